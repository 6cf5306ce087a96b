/*
 * Builds a plain-text report in memory and then writes it out in one call. MakeHistoryReportText
 * puts a heading with the contact's fields first and lets AppendEntry add one block per entry, in
 * the order of the array. WriteHistoryReport creates the file only after the text is complete, and
 * reports success only when both the write and the close succeeded.
 */
#include "address/history_report.h"

#include <cstdio>

#include "address/address_record.h"
#include "platform/file_io.h"
#include "store/engine/date_texts.h"
#include "store/engine/fixed_text.h"

namespace {

constexpr int kHomePhoneField = 8;
constexpr int kCompanyField = 13;
constexpr int kWorkPhoneField = 20;
constexpr std::size_t kTypeShown = 20;  // a longer type is cut and gets "..."
constexpr std::size_t kDetailsLine = 61;

void Append(std::string* text, const char* format, const std::string& a, const std::string& b,
            const std::string& c = std::string()) {
  // The buffer limits a formatted line to 511 characters; snprintf cuts the rest. A format with
  // two %s ignores the third argument.
  char line[512];
  std::snprintf(line, sizeof line, format, a.c_str(), b.c_str(), c.c_str());
  *text += line;
}

std::string Field(const AddressRecord& contact, int field) {
  return std::string(FixedTextView(contact.fields[field]));
}

void AppendEntry(std::string* text, const HistoryRecord& entry) {
  char date[32], time[32];
  FormatDate(entry.month, entry.day, entry.year, date, sizeof date, '/');
  FormatTime12(entry.hour, entry.minute, entry.halfOfDay, time, sizeof time);
  std::string type(FixedTextView(entry.type));
  if (type.size() > kTypeShown) {
    // A type of 29 characters becomes 20 plus the dots, 23 in all, which still fits the 24-wide
    // column.
    type.resize(kTypeShown);
    type += "...";
  }
  Append(text, "%-11s %-9s %-24s\r\n", date, time, type);
  *text += "---------------------------------------------\r\n";
  std::string_view details = FixedTextView(entry.details);
  // Cuts by count, not at words: 130 characters give lines of 61, 61 and 8. Exactly 61 leave an
  // empty rest, so one more blank line follows.
  while (details.size() >= kDetailsLine) {
    *text += details.substr(0, kDetailsLine);
    *text += "\r\n";
    details.remove_prefix(kDetailsLine);
  }
  *text += details;
  *text += "\r\n\r\n";
}

}  // namespace

std::string MakeHistoryReportText(const AddressRecord& contact, const HistoryRecord* records,
                                  int count) {
  std::string text;
  const std::string title = Field(contact, kTitleField);
  if (title.empty()) {
    Append(&text, "%-12s %s\r\n", "Name:", Field(contact, kNameField));
  } else {
    Append(&text, "%-12s %s %s\r\n", "Name:", title, Field(contact, kNameField));
  }
  Append(&text, "%-12s %s\r\n", "Home Phone:", Field(contact, kHomePhoneField));
  Append(&text, "%-12s %s\r\n", "Work Phone:", Field(contact, kWorkPhoneField));
  Append(&text, "%-12s %s\r\n", "Company:", Field(contact, kCompanyField));
  text += "\r\nH I S T O R Y\r\n\r\n";
  // Null records give the heading alone, whatever the count.
  for (int i = 0; records && i < count; ++i) AppendEntry(&text, records[i]);
  return text;
}

int WriteHistoryReport(const std::string& path, const AddressRecord& contact,
                       const HistoryRecord* records, int count) {
  const std::string text = MakeHistoryReportText(contact, records, count);
  const FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return 0;
  const auto size = static_cast<std::int32_t>(text.size());
  const bool written = WriteFileBytes(file, text.data(), size) == size;
  const bool closed = CloseFile(file) != 0;
  return written && closed ? 1 : 0;
}
