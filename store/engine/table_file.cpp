#include "store/engine/table_file.h"

#include "platform/fatal.h"
#include "store/engine/open_or_create.h"

FileHandle OpenTableFile(const std::string& name, const std::string& openError,
                         const std::string& reopenError) {
  FileHandle file = kNoFile;
  switch (OpenOrCreateFile(name, &file)) {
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
