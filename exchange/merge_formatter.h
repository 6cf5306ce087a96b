// Turns the merge data file into the calls of the merge formatter library, which writes the
// data file of the WordPerfect letters: the names line once, then every value of every record
// and the end of each record.
#pragma once

#include <string>

class MergeFormatterSink {
 public:
  virtual ~MergeFormatterSink() = default;
  // The field names separated by ";", and how many there are.
  virtual void CreateFieldNames(const std::string& names, int count) = 0;
  virtual void AddField(const std::string& value) = 0;
  virtual void EndRecord() = 0;
};

// Feeds the whole text of a merge data file to the sink: line 1 with its "," made ";" and a
// count of the commas + 1, then each later line split at ",", values in order, empty ones as
// empty texts, and the end of the line after its last value. CR before a line end is ignored;
// an empty last line is no record.
void FeedMergeDataText(const std::string& text, MergeFormatterSink& sink);
