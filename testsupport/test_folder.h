// A fresh temporary folder per test ("orvane-NAME-RANDOM"), removed with everything in it
// afterwards.
#pragma once

#include <string>

class TestFolder {
 public:
  explicit TestFolder(const std::string& name = "t");
  ~TestFolder();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const;

 private:
  std::string path_;
};

// Copies the plain files of folder from (not its subfolders) into folder to; false when from
// cannot be listed or a file cannot be copied.
bool CopyFolderFiles(const std::string& from, const std::string& to);

// Whole-file helpers for checks.
std::string ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::string& bytes);
