// The file a report writer fills: room for the header first, then the rows, then the header
// written over its room once the rows are counted. Every writer shares its one failure code, so
// that a report program and a test read the same answer whatever section wrote the file.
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
  ~ReportFile();  // closes a file that was never finished

  // Makes the file (replacing one there) and steps over the header's room; false when it
  // cannot.
  bool Create(const std::string& path);
  // Appends a row; a failed write is remembered and later rows are dropped.
  bool WriteRow(const std::string& row);
  bool Ok() const { return ok_; }
  // Writes the header over its room and closes the file: kReportWritten, or kReportFailed when
  // any step failed.
  int Finish(const ReportHeader& header);

 private:
  FileHandle file_ = kNoFile;
  bool ok_ = false;
};
