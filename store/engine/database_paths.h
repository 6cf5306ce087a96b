// Where the files of the installation and of the open database live. The program folder is the
// folder of the running program unless one was set (tests, tools working on another
// installation); the database folder and name are set when a database is chosen. Every file of
// the system is named through MakeProgramPath or MakeDatabasePath.
#pragma once

#include <string>

// An empty folder returns to the folder of the running program.
void SetProgramFolder(const std::string& folder);
// The program folder, without a trailing separator.
const std::string& GetProgramFolderPath();

void SetDatabaseFolder(const std::string& folder);
// The folder of the current database, without a trailing separator; empty before one is set.
const std::string& GetDatabaseFolder();

// The name of the current database as listed in the users file.
void SetDatabaseName(const std::string& name);
const std::string& GetDatabaseName();

// The full path of a file in the program folder or in the database folder.
std::string MakeProgramPath(const std::string& name);
std::string MakeDatabasePath(const std::string& name);
