/*
 * Makes and removes the temporary folder that a TestFolder object stands for, and moves whole
 * files in and out of strings for checks. The folder lives exactly as long as its object, so paths
 * from File() are of use only while that object exists.
 */
#include "testsupport/test_folder.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"

TestFolder::TestFolder(const std::string& name) {
  static std::atomic<int> counter{0};
  std::uint8_t random[4];
  GetRandomBytes(random, sizeof random);
  char suffix[32];
  // The random part separates processes that run at once, the counter the folders within one
  // process: "steps" may give orvane-steps-0a1b2c3d-0.
  std::snprintf(suffix, sizeof suffix, "%02x%02x%02x%02x-%d", random[0], random[1], random[2],
                random[3], counter++);
  path_ = JoinPath(GetTempFolder(), "orvane-" + name + "-" + suffix);
  CreateFolder(path_);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TestFolder::File(const std::string& name) const {
  return JoinPath(path_, name);
}

bool CopyFolderFiles(const std::string& from, const std::string& to) {
  std::vector<std::string> names;
  if (!ListFolderFiles(from, &names)) return false;
  bool ok = true;
  // The copy stands before "&& ok" so that one failure does not keep the remaining files from
  // being copied.
  for (const std::string& name : names)
    ok = CopyFileByName(JoinPath(from, name), JoinPath(to, name)) && ok;
  return ok;
}

// A file that cannot be opened gives the same empty string as an empty file, and a read error
// gives the bytes read so far.
std::string ReadWholeFile(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return std::string();
  std::string bytes;
  char buffer[65536];
  for (;;) {
    std::int32_t got = ReadFileBytes(file, buffer, sizeof buffer);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  CloseFile(file);
  return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return false;
  bool ok = WriteFileBytes(file, bytes.data(), static_cast<std::int32_t>(bytes.size())) ==
            static_cast<std::int32_t>(bytes.size());
  return CloseFile(file) && ok;
}
