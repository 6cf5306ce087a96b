/*
 * Create, WriteRow and Finish run in that order and share ok_, which stays false after a failed
 * step until the next Create, so one lost row is enough to make Finish drop the new file.
 */
#include "store/sections/report_file.h"

namespace {

std::string FreshPath(const std::string& path) {
  return path + ".new";
}

}  // namespace

ReportFile::~ReportFile() {
  if (file_ == kNoFile) return;
  CloseFile(file_);
  DeleteFileByName(FreshPath(path_));
}

bool ReportFile::Create(const std::string& path) {
  path_ = path;
  file_ = CreateNewFile(FreshPath(path));
  ok_ = file_ != kNoFile && SeekFile(file_, kReportHeaderBytes, kSeekStart) == kReportHeaderBytes;
  return ok_;
}

bool ReportFile::WriteRow(const std::string& row) {
  if (!ok_) return false;
  const auto size = static_cast<std::int32_t>(row.size());
  ok_ = WriteFileBytes(file_, row.data(), size) == size;
  return ok_;
}

int ReportFile::Finish(const ReportHeader& header) {
  if (file_ == kNoFile) return kReportFailed;
  ok_ = ok_ && SeekFile(file_, 0, kSeekStart) == 0 &&
        WriteFileBytes(file_, &header, kReportHeaderBytes) == kReportHeaderBytes &&
        FlushIfSafe(file_, 0) >= 0;
  // CloseFile stands first so that the handle is released even after an earlier failure; kNoFile
  // then keeps the destructor from closing it again.
  ok_ = CloseFile(file_) != 0 && ok_;
  file_ = kNoFile;
  ok_ = ok_ && RenameFileByName(FreshPath(path_), path_);
  if (!ok_) DeleteFileByName(FreshPath(path_));
  return ok_ ? kReportWritten : kReportFailed;
}
