/*
 * Carries the recycle bin across a rebuild by way of a copy in the same folder. KeepBinForRebuild
 * makes the copy beforehand, but only from a bin that IsWholeBin accepts, and PutBackKeptBin later
 * replaces the bin's contents with it.
 */
#include "tools/maintenance/bin_carry.h"

#include <vector>

#include "links/bin_format.h"
#include "links/recycle_bin.h"
#include "platform/file_io.h"
#include "store/engine/replace_file.h"
#include "tools/maintenance/whole_file.h"

namespace {

bool ReadWhole(const std::string& path, std::string* bytes) {
  std::vector<char> read;
  if (ReadWholeFileBytes(path, &read) != 1) return false;
  bytes->assign(read.begin(), read.end());
  return true;
}

}  // namespace

// Steps from record to record, each end being the next start, and refuses the bin at the first
// record that has no end, is too long or is of unknown kind. An empty bin passes.
bool IsWholeBin(const std::string& bytes) {
  std::int32_t start = 0;
  const auto size = static_cast<std::int32_t>(bytes.size());
  while (start < size) {
    std::int32_t end = FindBinRecordEnd(bytes, start);
    if (end < 0 || end - start > kLongestBinRecord) return false;
    if (GetBinRecordKind(std::string_view(bytes).substr(start, end - start)) == -1) return false;
    start = end;
  }
  return true;
}

int KeepBinForRebuild(const std::string& folder) {
  const std::string copy = JoinPath(folder, kBinCopyName);
  // An earlier copy is removed first, so that PutBackKeptBin does not find it when this run keeps
  // nothing.
  DeleteFileByName(copy);
  const std::string bin = JoinPath(folder, kBinFileName);
  if (!NameExists(bin)) return 1;
  std::string bytes;
  if (!ReadWhole(bin, &bytes) || !IsWholeBin(bytes)) return 0;
  return WriteNewFile(copy, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

int PutBackKeptBin(const std::string& folder) {
  std::string bytes;
  const std::string copy = JoinPath(folder, kBinCopyName);
  if (!NameExists(copy)) return 1;
  if (!ReadWhole(copy, &bytes)) return -1;
  // An empty copy counts as success and leaves the present bin as it is.
  if (bytes.empty()) return 1;
  return ReplaceFileContents(JoinPath(folder, kBinFileName), bytes.data(),
                             static_cast<std::int32_t>(bytes.size()))
             ? 1
             : -1;
}
