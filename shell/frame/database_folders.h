// The folders of the installation and of its databases: the program folder as the working
// folder, the folder of a listed database, whether another instance has a database open, and
// the removal of a database's files.
#pragma once

#include <string>

// Makes the program folder the working folder; ends the program (1119) when its path does not
// fit 260 characters or it cannot be made the working folder.
void LocateProgramFolder();

// The folder of a database name (program folder + separator + name); false, and no folder,
// when the name cannot be a database folder.
bool GetDatabaseFolderFor(const std::string& name, std::string* folder);

// 1 when the database's "organiz.fl" exists but another process holds it open.
int IsDatabaseOpen(const std::string& folder);
// The full path of the first file of the database that exists but refuses to be opened for
// writing (read-only, no permission, a folder of that name); empty when there is none.
std::string FindDeniedDatabaseFile(const std::string& folder);
// Both at once, on one listing of the folder and one open of "organiz.fl": whether another
// process has the database open and, when not, the first file refusing writing (or empty).
struct DatabaseFolderState {
  bool open = false;
  std::string denied;
};
DatabaseFolderState CheckDatabaseFolder(const std::string& folder);

// Deletes the files a database consists of from its folder and from its "backup" folder,
// removes the backup folder and then the folder itself (each only once it is empty: files the
// program did not make stay where they are).
void DeleteDatabaseFiles(const std::string& folder);
