// The records of a dump on their way into the dump file, written in large blocks. A record is
// composed whole before it is added, so the file never holds part of one.
#pragma once

#include <string>

#include "platform/file_io.h"

class DumpOutput {
 public:
  explicit DumpOutput(FileHandle file) : file_(file) {}
  // Adds one record (the bytes up to and including its CR). False once a write failed.
  bool Add(const std::string& record);
  // Writes what is buffered. False when any write failed.
  bool Flush();
  int RecordCount() const { return records_; }
  bool Failed() const { return failed_; }

 private:
  FileHandle file_;
  std::string buffer_;
  int records_ = 0;
  bool failed_ = false;
};
