/*
 * Gathers records in memory and writes them once 65536 bytes are reached; the last ones need a
 * closing Flush, and one failure sticks.
 */
#include "tools/maintenance/dump_output.h"

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

bool DumpOutput::Add(const std::string& record) {
  buffer_ += record;
  ++records_;
  if (buffer_.size() >= kBlockSize) return Flush();
  return !failed_;
}

bool DumpOutput::Flush() {
  if (!buffer_.empty() && !failed_) {
    auto count = static_cast<std::int32_t>(buffer_.size());
    failed_ = file_ == kNoFile || WriteFileBytes(file_, buffer_.data(), count) != count;
  }
  buffer_.clear();
  return !failed_;
}
