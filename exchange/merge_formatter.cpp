/*
 * Splits the text of a merge data file into lines and hands them to a sink as one set of field
 * names followed by the values of each record.
 */
#include "exchange/merge_formatter.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

void FeedMergeDataText(const std::string& text, MergeFormatterSink& sink) {
  std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return;
  std::string names = lines[0];
  int count = static_cast<int>(std::count(names.begin(), names.end(), ',')) + 1;
  std::replace(names.begin(), names.end(), ',', ';');
  sink.CreateFieldNames(names, count);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Only an empty line at the very end is dropped; one between records still gives one empty
    // value and an EndRecord.
    if (line.empty() && i + 1 == lines.size()) break;
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = line.find(',', start);
      sink.AddField(
          line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      // Tested after AddField so that the value behind the last comma is sent too: "a," gives "a"
      // and an empty text.
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    sink.EndRecord();
  }
}
