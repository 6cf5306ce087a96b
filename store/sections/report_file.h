// The file a report writer fills: room for the header first, then the rows, then the header
// written over its room once the rows are counted. The report is written beside the old one
// ("NAME.new") and replaces it only once it is complete, so that a crash or a failed write
// leaves the old report (with the last parameters and font it carries) or the new one, never
// a cut one. Every writer shares its one failure code, so that a report program and a test
// read the same answer whatever section wrote the file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_io.h"
#include "store/records/report_header.h"

constexpr int kReportWritten = 1;
constexpr int kReportFailed = 0;

class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ~ReportFile();  // drops a file that was never finished; the old report stays

  // Makes the file (replacing one there) and steps over the header's room; false when it
  // cannot.
  bool Create(const std::string& path);
  // Appends a row; a failed write is remembered and later rows are dropped.
  bool WriteRow(const std::string& row);
  bool Ok() const { return ok_; }
  // Writes the header over its room, closes the file and puts it in the old one's place:
  // kReportWritten, or kReportFailed when any step failed (the old report then stays).
  int Finish(const ReportHeader& header);

 private:
  FileHandle file_ = kNoFile;
  std::string path_;
  bool ok_ = false;
};
