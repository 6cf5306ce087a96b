#include "store/engine/table_file.h"

#include "platform/fatal.h"

FileHandle OpenTableFile(const std::string& name, const std::string& openError,
                         const std::string& reopenError) {
  FileHandle file = OpenExistingFile(name, kAccessReadWrite, kShareNone);
  if (file != kNoFile) return file;
  if (FileExists(name) == 1) {
    // The file is there and was refused only for a moment: creating it would empty it.
    file = OpenExistingFile(name, kAccessReadWrite, kShareNone);
    if (file == kNoFile) ExitWithError(openError);
    return file;
  }
  file = CreateNewFile(name);
  if (file == kNoFile) ExitWithError(openError);
  CloseFile(file);
  file = OpenExistingFile(name, kAccessReadWrite, kShareNone);
  if (file == kNoFile) ExitWithError(reopenError);
  return file;
}
