/*
 * Reads a whole file into a string, which is assigned only after a complete read, so the caller's
 * text survives a failure.
 */
#include "sections/note_import.h"

#include <vector>

#include "platform/file_io.h"

NoteImportResult ReadNoteImportFile(const std::string& path, std::string* text) {
  const FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return NoteImportResult::kCannotRead;
  const std::int32_t size = GetFileLength(file);
  if (size < 0) {
    CloseFile(file);
    return NoteImportResult::kCannotRead;
  }
  // 29997 bytes still pass, 29998 are refused.
  if (size + 1 >= kNoteImportLimit) {
    CloseFile(file);
    return NoteImportResult::kTooBig;
  }
  std::vector<char> bytes(static_cast<std::size_t>(size));
  // An empty file skips the read and succeeds with an empty text.
  const std::int32_t got = size ? ReadFileBytes(file, bytes.data(), size) : 0;
  CloseFile(file);
  if (got != size) return NoteImportResult::kCannotRead;
  text->assign(bytes.begin(), bytes.end());
  return NoteImportResult::kRead;
}
