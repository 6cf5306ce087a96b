#include "store/engine/table_file.h"

#include "platform/fatal.h"
#include "store/engine/open_or_create.h"

FileHandle OpenTableFile(const std::string& name, const std::string& openError,
                         const std::string& reopenError) {
  FileHandle file = kNoFile;
  OpenOrCreateResult result = OpenOrCreateFile(name, &file);
  if (result == OpenOrCreateResult::kCannotOpen)  // may have been refused only for a moment
    result = OpenOrCreateFile(name, &file);
  switch (result) {
    case OpenOrCreateResult::kOpened:
    case OpenOrCreateResult::kCreated:
      return file;
    case OpenOrCreateResult::kCannotReopen:
      ExitWithError(reopenError);
    case OpenOrCreateResult::kCannotOpen:
      break;
  }
  ExitWithError(openError);
}
