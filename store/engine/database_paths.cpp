/*
 * Keeps the two folders and the database name in globals that the path makers read at each call,
 * so a path follows the folder set last. The getters return references to these globals, so a text
 * held by reference changes with the next setter.
 */
#include "store/engine/database_paths.h"

#include "platform/file_io.h"
#include "platform/system.h"

namespace {

std::string g_programFolder;  // empty: the running program's folder, found on first use
std::string g_databaseFolder;
std::string g_databaseName;

}  // namespace

void SetProgramFolder(const std::string& folder) {
  g_programFolder = folder;
}

const std::string& GetProgramFolderPath() {
  // Looked up once and then kept; setting an empty folder brings the lookup back.
  if (g_programFolder.empty()) g_programFolder = GetProgramFolder();
  return g_programFolder;
}

void SetDatabaseFolder(const std::string& folder) {
  g_databaseFolder = folder;
}

const std::string& GetDatabaseFolder() {
  return g_databaseFolder;
}

void SetDatabaseName(const std::string& name) {
  g_databaseName = name;
}

const std::string& GetDatabaseName() {
  return g_databaseName;
}

std::string MakeProgramPath(const std::string& name) {
  return JoinPath(GetProgramFolderPath(), name);
}

std::string MakeDatabasePath(const std::string& name) {
  return JoinPath(g_databaseFolder, name);
}
