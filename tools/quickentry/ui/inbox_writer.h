// Appending one record to a database's inbox file ("Anniver.ext", "Planner.ext"), which the main
// program takes over and imports. The file is opened with read and write sharing; the main
// program's import renames it first, which fails while a tool holds it open, so an append and an
// import never interleave.
#pragma once

#include <string>
#include <vector>

// The folder of the running program, ending in a separator.
std::string GetToolFolder();
// Makes the user's data folder (program folder + user) the current folder; false when it
// cannot be entered.
bool EnterUserFolder(const std::string& user);

// One try: opens (or creates) the file, appends block and text at its end and flushes. A write
// that fails after the end moved is undone (the file cut back) before the answer. 1 or 0.
int AppendInboxRecord(const std::string& path, const std::vector<char>& block,
                      const std::string& text);
// Up to tries tries, a short pause between them, into the user's data folder; 0 at once when
// the folder cannot be entered. 1 or 0.
int AppendInboxRecordRetry(const std::string& user, const char* fileName,
                           const std::vector<char>& block, const std::string& text, int tries);
