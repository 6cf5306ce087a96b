/*
 * Parses the text description into sections and offers the helpers that interpret single fields.
 * ReadSampleDescription trims each line, opens a new section at a bracketed name and appends other
 * lines, split into fields, to the latest section. Fields stay raw text until a caller passes them
 * to SampleText or ParseSampleDate.
 */
#include "sample/sample_description.h"

#include <cstdio>
#include <fstream>

#include "store/engine/dates.h"

namespace {

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
    fields.push_back(Trimmed(line.substr(start, bar - start)));
  // The rest after the last bar is always a field, even when empty, so "a | b |" gives three
  // fields.
  fields.push_back(Trimmed(line.substr(start)));
  return fields;
}

}  // namespace

bool ReadSampleDescription(const std::string& path, std::vector<SampleSection>* sections,
                           std::string* error) {
  std::ifstream file(path);
  if (!file) {
    *error = "cannot read " + path;
    return false;
  }
  std::string line;
  // Skipped lines are counted too, which keeps the numbers in messages true to the file.
  for (int number = 1; std::getline(file, line); ++number) {
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      sections->push_back({line.substr(1, line.size() - 2), {}});
    } else if (sections->empty()) {
      *error = "line " + std::to_string(number) + " lies outside any section";
      return false;
    } else {
      sections->back().lines.push_back({number, SplitFields(line)});
    }
  }
  return true;
}

std::string SampleText(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field.compare(i, 2, "\\n") == 0) {
      text += "\r\n";
      ++i;
    } else {
      text += field[i];
    }
  }
  return text;
}

bool ParseSampleDate(const std::string& field, int* year, int* month, int* day) {
  char tail;
  // The day index is computed only once all three numbers are read. The outputs may be changed
  // even when the result is false.
  return std::sscanf(field.c_str(), "%d-%d-%d%c", year, month, day, &tail) == 3 &&
         GetDayIndex(*year, *month, *day) >= 0;
}
