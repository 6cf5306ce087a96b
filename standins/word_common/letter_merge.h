// The merge both word processor stand-ins do, as the processors' own merges do it: every record
// of the data fills the template's <<field>> marks, the date and time marks are the
// processor's own fields, an empty field takes the blank before it along (a line of nothing but
// empty fields goes), and each letter begins on a new page.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace standin {

struct MergeData {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> records;
  // Marks the processor fills itself where the data has no field of that name ("DATE", "TIME").
  std::vector<std::pair<std::string, std::string>> own;
};

// The whole file, or false when it cannot be read.
bool ReadText(const std::string& path, std::string* text);

// The date and time marks as the processor fills them: the clock's long date and its time.
std::vector<std::pair<std::string, std::string>> ClockFields();

// The letters, a form feed (a page break) between them: a mark whose name neither the data nor
// the processor knows stays as it is; values are never expanded again.
std::string MergeLetters(const std::string& form, const MergeData& data);

}  // namespace standin
