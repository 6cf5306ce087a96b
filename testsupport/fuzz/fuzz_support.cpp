/*
 * Gives fuzz targets a scratch folder and helpers to write, clear and patch files. The first
 * FuzzFolder call makes the folder, and a function-local static keeps it until exit, so the path
 * stays the same for the whole process. ApplyFuzzPatches changes a string in memory, not a file.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/file_io.h"
#include "testsupport/fuzz/fuzz_target.h"
#include "testsupport/test_folder.h"

namespace {

// In memory where the system offers it (/dev/shm): the targets flush what they write, and a
// flush there costs nothing. Removed with everything in it at exit.
class FuzzFolderHolder {
 public:
  FuzzFolderHolder() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) {
      path_ = "/dev/shm/orvane-fuzz-" + std::to_string(::getpid());
      // Also false when the folder already exists, so a leftover of the same process id is not
      // reused and the fallback below is taken.
      if (std::filesystem::create_directory(path_, error)) return;
    }
    folder_ = std::make_unique<TestFolder>("fuzz");
    path_ = folder_->path();
  }
  ~FuzzFolderHolder() {
    std::error_code error;
    if (!folder_) std::filesystem::remove_all(path_, error);
  }
  const std::string& path() const { return path_; }

 private:
  // Null while path_ lies in /dev/shm, which the destructor then removes itself.
  std::unique_ptr<TestFolder> folder_;
  std::string path_;
};

}  // namespace

const std::string& FuzzFolder() {
  static FuzzFolderHolder folder;
  return folder.path();
}

bool WriteFuzzFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

void ClearFuzzFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (!ListFolderFiles(folder, &names)) return;
  for (const std::string& name : names) std::remove(JoinPath(folder, name).c_str());
}

void ApplyFuzzPatches(FuzzInput* input, std::string* file) {
  while (!input->Empty()) {
    // For 10 bytes, offset 12 becomes 12 % 11 = 1; offset 10 stays 10 and appends.
    std::size_t at = input->U32() % (file->size() + 1);
    std::size_t length = input->Byte();
    if (length == 0) {
      file->resize(at);
      continue;
    }
    if (at + length > file->size()) file->resize(at + length);
    // Once the input runs out, Byte() gives 0, so a cut-off patch ends in zeros.
    for (std::size_t i = 0; i < length; ++i) (*file)[at + i] = static_cast<char>(input->Byte());
  }
}
