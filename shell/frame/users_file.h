// The installation's users file "orgusers.ini" in the program folder: the list of databases
// ([USERS] LASTUSER and the numbered slots 1..LASTUSER, which may be empty after deletions),
// and per database [<name>] DIR (written when the database is created) and default (1 on the
// one default database).
#pragma once

#include <string>
#include <vector>

constexpr char kUsersFileName[] = "orgusers.ini";
constexpr char kExampleDatabase[] = "Example";
constexpr int kMaxDatabases = 255;

// The full path of the users file in the program folder.
std::string GetUsersIniPath();
bool UsersFileExists();

// First start of the installation: creates the users file, listing "Example" as the default
// database, with [OpenGL] using=1, when its folder was installed. False when the file cannot be
// created.
bool CreateUsersFile();

// The users file is there and holds something, but no [USERS] LASTUSER number: its list of
// databases is lost (it would read as empty).
bool IsUsersFileDamaged();
// Lists every folder of the program folder that holds a database ("organiz.fl") and is not
// listed yet, so that a damaged users file costs no database; the number added.
int RelistDatabaseFolders();

// The names of the non-empty slots 1..LASTUSER, in slot order.
std::vector<std::string> ListDatabases();
int CountDatabases();
// The listed spelling of a name (names compare without case); empty when it is not listed.
std::string FindListedDatabase(const std::string& name);
// Listed and created by the program: its section carries DIR with its own name.
bool IsCreatedDatabase(const std::string& name);

// 1 and the name of the first listed database marked default, or 0.
int FindDefaultDatabase(std::string* name);
// Removes the default mark from the first database that has it; unless how is -1, then marks
// the current database (GetDatabaseName) as default.
void ClearDefaultDatabase(int how);

// Where a new database goes. With LASTUSER 0 it is slot 1; otherwise the first empty slot below
// LASTUSER, else LASTUSER + 1. exists is set when a listed name equals it without regard to case
// (the walk stops there).
struct NewDatabaseSlot {
  int slot = 0;
  int lastUser = 0;
  bool exists = false;
};
NewDatabaseSlot ChooseNewDatabaseSlot(const std::string& name);
// Writes [USERS] LASTUSER, [USERS] <slot> and [<name>] DIR.
bool AddDatabaseEntry(const NewDatabaseSlot& slot, const std::string& name);
// Deletes the slot holding the name and the section [<name>], and sets LASTUSER to the highest
// slot still in use (0 when none).
void RemoveDatabaseEntry(const std::string& name);
