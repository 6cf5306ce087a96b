// The switches of the program's command line, read once at start-up.
#pragma once

#include <string>

struct StartOptions {
  // None of the switches below: the only start that shows the start-up window.
  bool normalStart = true;
  // "0": show the database chooser even when a default database exists.
  bool openAnotherDatabase = false;
  // "New": the chooser opens ready to create a database.
  bool newDatabase = false;
  // "sync:<name>": the database to open directly for a handheld synchronisation.
  std::string syncDatabase;
};

constexpr std::size_t kMaxSyncDatabaseName = 259;

// Fills the options from the whole command line (without the program name). The comparisons
// are exact and case-sensitive: "0 " is not the switch "0".
void ParseCommandLine(const std::string& commandLine, StartOptions* options);

// The options of this run (filled by WinMain).
StartOptions& GetStartOptions();
