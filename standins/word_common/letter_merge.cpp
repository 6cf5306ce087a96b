/*
 * Turns a form and a set of records into one text of filled letters. MergeLetters runs FillForm
 * once per record, FillForm cuts the form into lines, and FillLine replaces the marks of a line
 * with what ValueOf finds. Nothing is kept between calls. The clock's marks are filled only if the
 * caller has put them into MergeData::own before the merge.
 */
#include "standins/word_common/letter_merge.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace standin {
namespace {

// The value of a mark: from the record, else the processor's own; false when neither knows it.
bool ValueOf(const std::string& name, const MergeData& data, const std::vector<std::string>& values,
             std::string* value) {
  // The record's fields are tried first, so a data field named DATE hides the clock's. A record
  // shorter than the names still knows the mark, with an empty value.
  for (std::size_t field = 0; field < data.names.size(); ++field) {
    if (data.names[field] != name) continue;
    *value = field < values.size() ? values[field] : "";
    return true;
  }
  for (const auto& [ownName, ownValue] : data.own) {
    if (ownName != name) continue;
    *value = ownValue;
    return true;
  }
  return false;
}

bool IsBlankText(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// One line of the form (with its line end) filled.
std::string FillLine(const std::string& line, const MergeData& data,
                     const std::vector<std::string>& values) {
  // literal gathers the line without the values put in, to tell at the end whether the form itself
  // had text there.
  std::string filled, literal;
  bool anyMark = false, anyValue = false;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t open = line.find("<<", at);
    std::size_t close = open == std::string::npos ? open : line.find(">>", open + 2);
    if (close == std::string::npos) break;
    std::string before = line.substr(at, open - at);
    filled += before;
    literal += before;
    std::string value;
    at = close + 2;
    // An unknown mark goes into literal too, so a line holding one is never dropped.
    if (!ValueOf(line.substr(open + 2, close - open - 2), data, values, &value)) {
      filled += line.substr(open, close + 2 - open);
      literal += line.substr(open, close + 2 - open);
      continue;
    }
    anyMark = true;
    if (!value.empty()) {
      anyValue = true;
      filled += value;
    } else if (!filled.empty() && filled.back() == ' ') {
      filled.pop_back();  // "Dear <<Title>> <<Last_Name>>" without a title: "Dear Lee"
    } else if (at < line.size() && line[at] == ' ') {
      // With no blank before the empty mark the one after it goes: "<<Title>> <<Last_Name>>"
      // without a title gives "Lee".
      ++at;
    }
  }
  filled += line.substr(at);
  literal += line.substr(at);
  // A dropped line takes its line end along, so an empty address line leaves no gap. A line
  // without known marks stays, even a blank one.
  if (anyMark && !anyValue && IsBlankText(literal)) return "";
  return filled;
}

std::string FillForm(const std::string& form, const MergeData& data,
                     const std::vector<std::string>& values) {
  std::string letter;
  for (std::size_t at = 0; at < form.size();) {
    std::size_t end = form.find('\n', at);
    end = end == std::string::npos ? form.size() : end + 1;
    letter += FillLine(form.substr(at, end - at), data, values);
    at = end;
  }
  return letter;
}

std::string ClockText(bool date) {
  char text[128] = {};
  if (date)
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, text, sizeof text);
  else
    GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, text, sizeof text);
  return text;
}

}  // namespace

bool ReadText(const std::string& path, std::string* text) {
  // Binary mode keeps "\r\n" as it stands in the file; readers of the text may split on it.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

std::vector<std::pair<std::string, std::string>> ClockFields() {
  return {{"DATE", ClockText(true)}, {"TIME", ClockText(false)}};
}

std::string MergeLetters(const std::string& form, const MergeData& data) {
  std::string letters;
  for (std::size_t i = 0; i < data.records.size(); ++i) {
    // The next letter starts on a page and a line of its own.
    if (i) letters += letters.empty() || letters.back() == '\n' ? "\f" : "\r\n\f";
    letters += FillForm(form, data, data.records[i]);
  }
  return letters;
}

}  // namespace standin
