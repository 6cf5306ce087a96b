/*
 * Joins program names to the program folder and starts them, with the converter and the repair
 * tool both going through StartInstalledProgram.
 */
#include "shell/frame/tool_launch.h"

#include "platform/system.h"
#include "platform/tool_command_line.h"
#include "shell/frame/data_version.h"
#include "store/engine/database_paths.h"

bool StartInstalledProgram(const std::string& name, const std::vector<std::string>& args,
                           std::string* path) {
  std::string full = MakeProgramPath(name);
  // Filled in before the start, so the caller can name the program even when starting it fails.
  if (path) *path = full;
  return StartProgram(full, args) > 0;
}

bool StartConverter(std::int32_t stamp, std::string* path) {
  const char* converter = ConverterForStamp(stamp);
  if (!converter) return false;
  return StartInstalledProgram(converter, MakeToolArguments(GetDatabaseName()), path);
}

bool StartRepairTool() {
  return StartInstalledProgram(kRepairToolName, MakeToolArguments(GetDatabaseName()));
}
