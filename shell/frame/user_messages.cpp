/*
 * Keeps a user's mail box in the "mail" section of a settings file: a message is a number with its
 * state, date, name and text under separate keys, beside a flag, a count and the highest number in
 * use. Scans run up to that highest number and go by the state, so gaps between messages are
 * normal. Delete leaves such gaps and DeliverMessage fills the lowest one first. The flag
 * kMailRejected stops both delivery and deletion.
 */
#include "shell/frame/user_messages.h"

#include <algorithm>
#include <cstdio>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/users_file.h"

namespace {

constexpr char kSection[] = "mail";
constexpr char kFlagKey[] = "message";
constexpr char kCountKey[] = "num_message";
constexpr char kLastKey[] = "last_message";
// No text of a message can hold this, so it tells a missing key from an empty one.
constexpr char kMissingValue[] = "\x01";

// Number 3 and field "state" give the key "3_state".
std::string MessageKey(int number, const char* field) {
  char key[32];
  std::snprintf(key, sizeof key, "%d_%s", number, field);
  return key;
}

// Cut to the size a reader takes, with line breaks and other control characters as blanks so
// that a text stays one value of the file.
std::string CleanText(const std::string& text, std::size_t size) {
  std::string clean = text.substr(0, size);
  for (char& c : clean) {
    // The cast matters where char is signed: accented letters would be negative there and turn
    // into blanks.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return clean;
}

}  // namespace

int UserMessageBox::ReadFlag() const {
  return ReadProfileInt(file_, kSection, kFlagKey, 0);
}
int UserMessageBox::ReadCount() const {
  return ReadProfileInt(file_, kSection, kCountKey, 0);
}
int UserMessageBox::ReadLast() const {
  return ReadProfileInt(file_, kSection, kLastKey, 0);
}

int UserMessageBox::HighestNumber() const {
  // A missing or negative value gives 0, which makes the scans find nothing; one too large is cut,
  // so a damaged file cannot make them run on.
  return std::clamp(ReadLast(), 0, kHighestMessageNumber);
}

int UserMessageBox::ReadState(int number) const {
  // Numbers out of range count as empty, so the callers need no range check of their own.
  if (number < 1 || number > kHighestMessageNumber) return kNoMessage;
  return ReadProfileInt(file_, kSection, MessageKey(number, "state"), kNoMessage);
}

int UserMessageBox::FirstNew() const {
  return NextNew(0);
}

int UserMessageBox::NextNew(int after) const {
  int last = HighestNumber();
  // The search starts behind the given number, so 0 begins at message 1; -1 means that no new
  // message follows.
  for (int n = std::max(after, 0) + 1; n <= last; ++n) {
    if (ReadState(n) == kMessageNew) return n;
  }
  return -1;
}

int UserMessageBox::PreviousNew(int before) const {
  // A start beyond the end is pulled back: with 7 as the highest number, a call with 100 looks at
  // 7 first.
  for (int n = std::min(before, HighestNumber() + 1) - 1; n >= 1; --n) {
    if (ReadState(n) == kMessageNew) return n;
  }
  return -1;
}

std::vector<int> UserMessageBox::KeptNumbers() const {
  std::vector<int> kept;
  int last = HighestNumber();
  for (int n = 1; n <= last; ++n) {
    if (ReadState(n) == kMessageKept) kept.push_back(n);
  }
  return kept;
}

bool UserMessageBox::ReadMessage(int number, UserMessage* out) const {
  if (ReadState(number) == kNoMessage) return false;
  // Filled aside and copied out at the end, so *out stays untouched when a field is missing. An
  // empty field is accepted.
  UserMessage message;
  struct Field {
    const char* name;
    std::string* value;
    std::size_t size;
  } fields[] = {{"date", &message.date, kMessageDateSize},
                {"name", &message.name, kMessageNameSize},
                {"text", &message.text, kMessageTextSize}};
  for (const Field& field : fields) {
    std::string value =
        ReadProfileText(file_, kSection, MessageKey(number, field.name), kMissingValue);
    if (value == kMissingValue) return false;
    *field.value = CleanText(value, field.size);
  }
  *out = message;
  return true;
}

bool UserMessageBox::Keep(int number) {
  if (ReadState(number) == kNoMessage) return false;
  // Only the state changes; the texts, the number and the count stay.
  return WriteProfileInt(file_, kSection, MessageKey(number, "state"), kMessageKept);
}

bool UserMessageBox::Delete(int number) {
  if (ReadFlag() == kMailRejected || ReadState(number) == kNoMessage) return false;
  // The message goes first (its state before its texts), then the end of the numbers: cut
  // short, the file never holds a message that the scans up to last_message pass over.
  if (!DeleteProfileKey(file_, kSection, MessageKey(number, "state"))) return false;
  for (const char* field : {"date", "name", "text"}) {
    DeleteProfileKey(file_, kSection, MessageKey(number, field));
  }
  // Only the loss of the last message moves the end, and it skips gaps: with 5 deleted and 3 and 4
  // empty, it falls to 2.
  if (number == ReadLast()) {
    int lower = number - 1;
    while (lower > 0 && ReadState(lower) == kNoMessage) --lower;
    if (!WriteProfileInt(file_, kSection, kLastKey, lower)) return false;
  }
  int count = ReadCount();
  // A count of -1 is left as it is. Others are first cut to one above the limit, so the result
  // never exceeds kMailBoxLimit.
  if (count != -1) {
    count = std::min(count, kMailBoxLimit + 1);
    WriteProfileInt(file_, kSection, kCountKey, count - 1);
  }
  return true;
}

void UserMessageBox::DeleteAllNew() {
  // Deleting renumbers nothing, so the scan can go on from n. It also moves past a message that
  // Delete refuses, so the loop ends.
  for (int n = FirstNew(); n > 0; n = NextNew(n)) Delete(n);
}

bool UserMessageBox::WriteFlag(int flag) {
  return WriteProfileInt(file_, kSection, kFlagKey, flag);
}

void UserMessageBox::SetReceiving(bool receive) {
  // Switching off overwrites the flag, so switching on works it out again from the messages
  // present. A box that was already receiving keeps its flag.
  if (!receive) {
    WriteFlag(kMailRejected);
  } else if (ReadFlag() == kMailRejected) {
    WriteFlag(AnyNew() ? kMailNewWaiting : kMailNothingNew);
  }
}

DeliveryResult DeliverMessage(UserMessageBox& recipient, const UserMessage& message,
                              int* delivered) {
  if (recipient.ReadFlag() == kMailRejected) return DeliveryResult::kRejected;
  if (recipient.IsFull()) return DeliveryResult::kBoxFull;
  const std::string& file = recipient.file();
  int last = std::clamp(recipient.ReadLast(), 0, kHighestMessageNumber);
  // Takes the lowest free number: with 4 as the last and 2 deleted, the message becomes 2 and the
  // last stays 4; without a gap it becomes 5.
  int number = 1;
  while (number <= last && recipient.ReadState(number) != kNoMessage) ++number;
  if (number > kHighestMessageNumber) return DeliveryResult::kBoxFull;
  bool written = true;
  // The end is raised before the message is written, so the scans already reach the number when
  // its state appears.
  if (number > last) written = WriteProfileInt(file, kSection, kLastKey, number);
  // After one failed write the later ones are skipped, and the result below reports the failure.
  auto put = [&](const char* field, const std::string& value, std::size_t size) {
    written = written &&
              WriteProfileText(file, kSection, MessageKey(number, field), CleanText(value, size));
  };
  put("date", message.date, kMessageDateSize);
  put("name", message.name, kMessageNameSize);
  put("text", message.text, kMessageTextSize);
  written = written && recipient.WriteFlag(kMailNewWaiting);
  // The state comes after the texts: until it is written the number counts as empty, so readers
  // meet no half-written message and a later delivery can reuse it.
  written = written && WriteProfileInt(file, kSection, MessageKey(number, "state"), kMessageNew);
  written = written && WriteProfileInt(file, kSection, kCountKey, recipient.ReadCount() + 1);
  if (!written) return DeliveryResult::kWriteFailed;
  if (delivered) *delivered = number;
  return DeliveryResult::kDelivered;
}

std::string FormatMessageDate(int day, int month, int year, int hour, int minute) {
  char text[48];
  // Day 5, month 3, year 1999 at 9:07 gives "05-03-1999/09:07".
  std::snprintf(text, sizeof text, "%02d-%02d-%d/%02d:%02d", day, month, year, hour, minute);
  return text;
}

bool GetOtherUserSettingsFile(const std::string& name, std::string* path) {
  std::string listed = FindListedDatabase(name);
  std::string folder;
  // *path is set only when the name is listed and its folder is found.
  if (listed.empty() || !GetDatabaseFolderFor(listed, &folder)) return false;
  *path = JoinPath(folder, "user.mli");
  return true;
}
