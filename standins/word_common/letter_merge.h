// The merge both word processor stand-ins do: every record of the data fills the template's
// <<field>> marks, and the letters follow each other in one text, a page break between them.
#pragma once

#include <string>
#include <vector>

namespace standin {

struct MergeData {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> records;
};

// The whole file, or false when it cannot be read.
bool ReadText(const std::string& path, std::string* text);

// The letters: a mark whose name the data lacks stays as it is; values are never expanded again.
std::string MergeLetters(const std::string& form, const MergeData& data);

}  // namespace standin
