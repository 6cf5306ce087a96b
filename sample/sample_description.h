// The readable description of the sample database: sections ("[Calendar]") of lines whose
// fields are separated by "|". Blank lines and lines starting with "#" are skipped.
#pragma once

#include <string>
#include <vector>

struct SampleLine {
  int number;  // in the file, for messages
  std::vector<std::string> fields;
};

struct SampleSection {
  std::string name;
  std::vector<SampleLine> lines;
};

// Reads the description; false with a message when the file cannot be read or a line lies
// outside any section.
bool ReadSampleDescription(const std::string& path, std::vector<SampleSection>* sections,
                           std::string* error);

// The text of a field: "\n" in the description starts a new line (CR LF).
std::string SampleText(const std::string& field);
// A date written YYYY-MM-DD that has a day index (1994..2035); false otherwise.
bool ParseSampleDate(const std::string& field, int* year, int* month, int* day);
