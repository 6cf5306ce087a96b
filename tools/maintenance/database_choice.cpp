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
  if (listed.empty()) return false;
  choice->name = listed;
  choice->folder = JoinPath(programFolder, listed);
  return true;
}
