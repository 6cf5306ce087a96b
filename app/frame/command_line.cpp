/*
 * Turns the command line into one of four kinds of start and keeps the result in one object shared
 * by the run.
 */
#include "app/frame/command_line.h"

void ParseCommandLine(const std::string& commandLine, StartOptions* options) {
  options->syncDatabase.clear();
  options->openAnotherDatabase = false;
  options->newDatabase = false;
  bool anySwitch = true;
  if (commandLine == "0") {
    options->openAnotherDatabase = true;
  } else if (commandLine == "New") {
    options->newDatabase = true;
  } else if (auto at = commandLine.find("sync:"); at != std::string::npos) {
    // The switch may stand anywhere: "x sync:Work" gives "Work", cut at 259 characters.
    options->syncDatabase = commandLine.substr(at + 5, kMaxSyncDatabaseName);
  } else {
    anySwitch = false;
  }
  options->normalStart = !anySwitch;
}

StartOptions& GetStartOptions() {
  static StartOptions options;
  return options;
}
