/*
 * Builds the text that carries each recipient into a mail merge, either as lines of a data file or
 * as values put straight into an e-mail. For the file, WriteMergeDataFile must first run without a
 * recipient, because a call with one opens the existing file and adds a line at its end. The
 * e-mail path runs from SubstituteMergeFields through GetMergeFieldValue, which finds group fields
 * by their place in the field-name list. Both paths split names with the same two helpers, so
 * letters and e-mails agree.
 */
#include "exchange/merge_data.h"

#include <algorithm>

#include "exchange/mail_merge_run.h"
#include "platform/file_io.h"
#include "store/engine/fixed_text.h"

namespace {

constexpr int kStandardNames = 3;  // Title, First_Name, Last_Name

std::string Field(const AddressRecord& record, int slot) {
  return std::string(FixedTextView(record.fields[slot]));
}

// The values of one record line, in the order of the names line.
std::vector<std::string> RecordValues(const AddressRecord& record, const MailMergeSender& sender,
                                      std::size_t groupFields) {
  std::string name = Field(record, 1);
  std::vector<std::string> values = {Field(record, 0), CopyFirstWord(name),
                                     CopyAfterFirstWord(name)};
  for (std::size_t k = 0; k < groupFields; ++k)
    values.push_back(Field(record, kFirstGroupField + static_cast<int>(k)));
  // The six sender values close the line, matching the six names that WriteMergeDataFile subtracts
  // to find the group field count; a value added here needs a change there too.
  std::string mine(FixedTextView(sender.name));
  values.push_back(CopyFirstWord(mine));
  values.push_back(CopyAfterFirstWord(mine));
  values.push_back(std::string(FixedTextView(sender.company)));
  values.push_back(std::string(FixedTextView(sender.email)));
  values.push_back(std::string(FixedTextView(sender.phone)));
  values.push_back(std::string(FixedTextView(sender.address)));
  return values;
}

// Word gets line breaks and commas unchanged inside quotes, and a"b becomes "a""b". Otherwise no
// quotes are written, so a comma or line break in a value would shift the columns or split the
// record; each becomes one blank, and CR LF becomes two.
std::string DataValue(const std::string& value, bool word) {
  if (!word) {
    std::string plain = value;
    for (char& c : plain)
      if (c == '\r' || c == '\n' || c == ',') c = ' ';
    return plain;
  }
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

bool WriteAll(FileHandle file, const std::string& text) {
  return WriteFileBytes(file, text.data(), static_cast<std::int32_t>(text.size())) ==
         static_cast<std::int32_t>(text.size());
}

// The slot of a group field's merge name in the run's names: names 3.. up to the separator or
// the sender's first name stand for slots 2...
int SlotOfName(const std::string& name, const std::vector<std::string>& fieldNames) {
  // The first three names are fixed and skipped; index 5 gives 5 - 3 + kFirstGroupField, two slots
  // past the first group field. With duplicate labels the first one wins.
  for (std::size_t i = kStandardNames; i < fieldNames.size(); ++i) {
    if (fieldNames[i] == kMergeFieldSeparator || fieldNames[i] == "MY_First_Name") break;
    if (fieldNames[i] == name) return static_cast<int>(i) - kStandardNames + kFirstGroupField;
  }
  return -1;
}

}  // namespace

// Without a blank the whole name comes back, as find then gives npos. "Ann van Dyke" gives "Ann"
// here and "van Dyke" below, and a leading blank gives an empty first word.
std::string CopyFirstWord(const std::string& name) {
  return name.substr(0, name.find(' '));
}

std::string CopyAfterFirstWord(const std::string& name) {
  std::size_t blank = name.find(' ');
  if (blank == std::string::npos) return "";
  std::size_t rest = name.find_first_not_of(' ', blank);
  return rest == std::string::npos ? "" : name.substr(rest);
}

int WriteMergeDataFile(std::string* path, const MailMergeSettings& settings,
                       const AddressRecord* current, const AddressRecord* recipient,
                       bool headerOnly) {
  *path = GetMergeDataFilePath();
  std::vector<std::string> names = ListMergeFields(settings, current, false);
  bool word = settings.textProcessor == kProcessorWord;
  std::string text;
  if (recipient) {
    // The list is three standard names, the group fields and six sender names, so 12 names leave 3
    // group fields. It must hold at least nine, as the subtraction is unsigned.
    std::vector<std::string> values =
        RecordValues(*recipient, settings.sender, names.size() - kStandardNames - 6);
    for (std::size_t i = 0; i < values.size(); ++i)
      text += (i ? "," : "") + DataValue(values[i], word);
    text += "\r\n";
    FileHandle file = OpenExistingFile(*path, kAccessReadWrite, kShareNone);
    if (file == kNoFile) return 0;
    bool written = SeekFile(file, 0, kSeekEnd) >= 0 && WriteAll(file, text);
    CloseFile(file);
    return written ? 1 : 0;
  }
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
  text += "\r\n";
  // One comma fewer than names makes a record of empty values: 9 names give 8 commas.
  if (!headerOnly) text += std::string(names.size() - 1, ',') + "\r\n";
  FileHandle file = CreateNewFile(*path);
  if (file == kNoFile) return 0;
  bool written = WriteAll(file, text);
  CloseFile(file);
  return written ? 1 : 0;
}

std::string GetMergeFieldValue(const std::string& name, const AddressRecord& recipient,
                               const MailMergeSender& sender,
                               const std::vector<std::string>& fieldNames,
                               const MergeClock& clock) {
  std::string full = Field(recipient, 1), mine(FixedTextView(sender.name));
  if (name == "Title") return Field(recipient, 0);
  if (name == "First_Name") return CopyFirstWord(full);
  if (name == "Last_Name") return CopyAfterFirstWord(full);
  if (name == "MY_First_Name") return CopyFirstWord(mine);
  if (name == "MY_Last_Name") return CopyAfterFirstWord(mine);
  if (name == "MY_Company") return std::string(FixedTextView(sender.company));
  if (name == "MY_Email") return std::string(FixedTextView(sender.email));
  if (name == "MY_Phone") return std::string(FixedTextView(sender.phone));
  if (name == "MY_Address") return std::string(FixedTextView(sender.address));
  if (name == "DATE") return clock.date;
  if (name == "TIME") return clock.time;
  // The fixed names were tested first, so a group label that equals one of them does not get here.
  // An unknown name gives -1 and so an empty text.
  int slot = SlotOfName(name, fieldNames);
  return slot >= 0 && slot < kAddressFieldCount ? Field(recipient, slot) : "";
}

std::string SubstituteMergeFields(const std::string& message, const AddressRecord& recipient,
                                  const MailMergeSender& sender,
                                  const std::vector<std::string>& fieldNames,
                                  const MergeClock& clock) {
  // One pass from left to right: what a value brings in is never read as a field again.
  std::string text;
  std::size_t at = 0;
  while (at < message.size()) {
    std::size_t open = message.find("<<", at);
    if (open == std::string::npos) break;
    std::size_t close = message.find(">>", open + 2);
    if (close == std::string::npos) break;
    std::string name = message.substr(open + 2, close - open - 2);
    bool known = name != kMergeFieldSeparator &&
                 std::find(fieldNames.begin(), fieldNames.end(), name) != fieldNames.end();
    text.append(message, at, open - at);
    if (known) {
      text += GetMergeFieldValue(name, recipient, sender, fieldNames, clock);
      at = close + 2;
    } else {
      // Only the opening mark is passed over, so a field inside the unknown stretch is still
      // found: in "<<x <<Title>>" the first name read is "x <<Title", and the next turn reads
      // "Title".
      text += "<<";
      at = open + 2;
    }
  }
  if (at < message.size()) text.append(message, at, std::string::npos);
  return text;
}
