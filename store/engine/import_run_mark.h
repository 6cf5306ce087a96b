// The mark an import leaves in the database folder while it runs, "import.run": the file it
// reads and how many records it has stored so far, rewritten after every stored record (without
// a flush: what a killed program wrote stays with the system). A run that ends removes it, so a
// mark found at the next start is that of an import cut short, which the program tells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_io.h"

constexpr char kImportRunMarkName[] = "import.run";
constexpr int kImportPathSize = 260;

#pragma pack(push, 1)
struct ImportRunRecord {
  std::int32_t stored;         // records stored so far
  char path[kImportPathSize];  // the file imported, NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(ImportRunRecord) == 264);
static_assert(offsetof(ImportRunRecord, path) == 4);

class ImportRunMark {
 public:
  ImportRunMark() = default;
  ImportRunMark(const ImportRunMark&) = delete;
  ImportRunMark& operator=(const ImportRunMark&) = delete;
  ~ImportRunMark() { End(); }

  // Leaves the mark of an import of the file in the folder. False when it cannot be written
  // (the import goes on; a cut then goes untold).
  bool Begin(const std::string& folder, const std::string& importPath);
  // The records stored so far.
  void Stored(std::int32_t count);
  // Removes the mark: the import ended.
  void End();

 private:
  FileHandle file_ = kNoFile;
  std::string path_;
};

// The mark of an import cut short in the folder, removed as it is read: the file it read and the
// records it had stored. False when there is none.
bool TakeImportRunMark(const std::string& folder, std::string* importPath, std::int32_t* stored);
