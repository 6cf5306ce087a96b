// Short text messages that the users of one installation leave for one another: the [mail]
// section of each user's "user.mli". The files of other users are outside input: every count
// and number read from them is bounded, every text cut to its size.
#pragma once

#include <string>
#include <vector>

// [mail] message: whether the user takes messages and whether a new one waits.
enum MailFlag : int { kMailRejected = 0, kMailNothingNew = 1, kMailNewWaiting = 2 };
// n_state of message n.
enum MessageState : int { kNoMessage = 0, kMessageKept = 1, kMessageNew = 2 };

// Above this many messages a box is full.
constexpr int kMailBoxLimit = 100;
// Message numbers never go past this (delivery takes the lowest free number, so a box of
// kMailBoxLimit + 1 messages uses at most that many); a larger last_message is not scanned.
constexpr int kHighestMessageNumber = 1000;

constexpr std::size_t kMessageDateSize = 29;
constexpr std::size_t kMessageNameSize = 255;
constexpr std::size_t kMessageTextSize = 199;

struct UserMessage {
  std::string date;  // "dd-mm-yyyy/hh:mm" as the sender wrote it
  std::string name;  // the sender's user name
  std::string text;
};

class UserMessageBox {
 public:
  explicit UserMessageBox(std::string settingsFile) : file_(std::move(settingsFile)) {}
  const std::string& file() const { return file_; }

  // The three counters, read as whole numbers; a missing key reads as 0.
  int ReadFlag() const;
  int ReadCount() const;
  int ReadLast() const;
  bool IsFull() const { return ReadCount() > kMailBoxLimit; }

  int ReadState(int number) const;
  // The first new message, the next after and the nearest before a number; -1 when none.
  int FirstNew() const;
  int NextNew(int after) const;
  int PreviousNew(int before) const;
  bool AnyNew() const { return FirstNew() > 0; }
  // The numbers of the kept messages, lowest first.
  std::vector<int> KeptNumbers() const;

  // A message with a state and all three texts present; false leaves out untouched.
  bool ReadMessage(int number, UserMessage* out) const;
  bool Keep(int number);
  // Removes message n, lowering last_message when it was the last and num_message by one.
  // False when the box rejects messages, n has no state, or a write fails.
  bool Delete(int number);
  // Deletes every new message.
  void DeleteAllNew();

  bool WriteFlag(int flag);
  // The message options: rejecting writes 0; receiving after a rejection writes 1, or 2 when a
  // new message waits; otherwise nothing changes.
  void SetReceiving(bool receive);

 private:
  int HighestNumber() const;
  std::string file_;
};

enum class DeliveryResult { kDelivered, kRejected, kBoxFull, kWriteFailed };

// Leaves a message in a recipient's box (what another user's program does): refused when the
// recipient rejects messages or the box is full; otherwise the lowest free number gets the
// texts (cut to their sizes, line breaks turned into blanks), then message=2, the state 2 and
// the raised count. number (when given) receives the message's number.
DeliveryResult DeliverMessage(UserMessageBox& recipient, const UserMessage& message,
                              int* number = nullptr);

// The date of a message as senders write it: "%d-%d-%d/%s", day and month with a leading zero
// below 10, and the 24-hour time "hh:mm".
std::string FormatMessageDate(int day, int month, int year, int hour, int minute);

// The "user.mli" of another user of the installation: only a name listed in the users file that
// can be a database folder there; false (and no path) for any other name.
bool GetOtherUserSettingsFile(const std::string& name, std::string* path);
