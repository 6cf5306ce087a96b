// Which database a maintenance tool works on. The tool is started with the database's name; it
// works only on a name that can be a database folder of its program folder and that the users
// file lists, so that no command line reaches a folder outside the installation.
#pragma once

#include <string>

struct DatabaseChoice {
  std::string name;    // as the users file lists it
  std::string folder;  // the program folder, a separator and the name
};

// From the command line after the program name; false when the name is missing, unusable or
// not listed.
bool ChooseDatabase(const std::string& commandTail, DatabaseChoice* choice);
