// Starting the installation's other programs. Every program is started by its full path in the
// program folder, each argument passed as one quoted argument, so that neither the working
// folder nor blanks in a path or a database name can change what runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr char kRepairToolName[] = "Tavrin95.exe";
constexpr char kBackupProgramName[] = "backup.exe";
constexpr char kReminderProgramName[] = "Reminder.exe";

// Starts the program of the program folder; true when it runs. path receives its full path.
bool StartInstalledProgram(const std::string& name, const std::vector<std::string>& args,
                           std::string* path = nullptr);

// The converter of the stamp, with the current database name as its argument (the command line
// every tool takes: platform/tool_command_line.h).
bool StartConverter(std::int32_t stamp, std::string* path);
// "Tavrin95.exe" with the current database name as its argument.
bool StartRepairTool();
