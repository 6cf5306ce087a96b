// The notes folders file "notes.tem" of a rebuilt database: the folders of the dump stored in
// the order it lists them, then the file completed to ten named folders with exactly one
// current folder.
#pragma once

#include <string>

#include "store/sections/note_folders.h"

class NotesTemplate {
 public:
  explicit NotesTemplate(const std::string& folder);

  // Adds the folder unless a used slot has its name; its slot 0..9, or -1 (no free slot, or
  // the file cannot be read or written).
  int WriteGroup(const std::string& name, int colour);
  // The slot of the used folder with that name (case-sensitive), or -1.
  int FindGroup(const std::string& name);
  // Once per rebuild: makes the file exist (with the default folders when it did not), names
  // every free or nameless slot and every repeated name afresh, and leaves exactly one current
  // folder. 1, or 0 on a file failure.
  int Complete();

 private:
  // The file as last read or written whole: every note asks for its folder.
  bool Read(NoteFolder (&folders)[kNoteFolderCount]);
  bool Write(const NoteFolder (&folders)[kNoteFolderCount]);
  std::string path_;
  bool completed_ = false;
  bool kept_ = false;
  NoteFolder keptFolders_[kNoteFolderCount] = {};
};

// The first name "Unused N" (N from 1) that no slot holds.
std::string MakeSpareFolderName(const NoteFolder (&folders)[kNoteFolderCount]);
