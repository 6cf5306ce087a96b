// Reading a text file into the notes editor: the editor holds at most 29998 characters, so a
// file is taken only while its size + 1 stays below 29999.
#pragma once

#include <string>

enum class NoteImportResult { kRead, kCannotRead, kTooBig };

constexpr int kNoteImportLimit = 29999;

NoteImportResult ReadNoteImportFile(const std::string& path, std::string* text);
