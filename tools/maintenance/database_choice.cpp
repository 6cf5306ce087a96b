#include "tools/maintenance/database_choice.h"

#include "platform/file_io.h"
#include "platform/tool_command_line.h"
#include "shell/frame/database_names.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"

bool ChooseDatabase(const std::string& commandTail, DatabaseChoice* choice) {
  std::string name;
  if (!ReadToolDatabaseName(commandTail, &name)) return false;
  const std::string& programFolder = GetProgramFolderPath();
  if (!IsUsableDatabaseName(name, programFolder)) return false;
  std::string listed = FindListedDatabase(name);
  // A users file that lost its list is listed again from the database folders, as the main
  // program does at its start: the repair of a database must not wait for a good users file.
  if (listed.empty() && IsUsersFileDamaged() && RelistDatabaseFolders() > 0)
    listed = FindListedDatabase(name);
  if (listed.empty()) return false;
  choice->name = listed;
  choice->folder = JoinPath(programFolder, listed);
  return true;
}
