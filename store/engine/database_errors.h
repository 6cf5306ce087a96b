// The fatal errors of opening a database. Each place that can fail while a database is created
// or opened ends the program with its own "Error in creating a database. No.N":
//   1, 2    the address groups file "adress.op"
//   3, 4    the data file of a record table
//   5, 6    the ".emp" free-slot stack of a record table
//   7       an index file of a record table
//   8, 9    the free-space map "organiz.emp"
//   10, 11  an option file
//   12..14  the item file "organiz.fl"
//   15, 16  the unique-id file "unique.fl"
// Of each pair the first number is a file that can be neither opened nor created, the second a
// file that was just created and then refused to open again.
#pragma once

#include <string>

#include "platform/message_ids.h"

constexpr int kFirstDatabaseError = 1;
constexpr int kLastDatabaseError = 16;

// "Error in creating a database. No.N".
std::string DatabaseErrorText(int number);
// The N of such a text; 0 for any other text.
int DatabaseErrorNumber(const std::string& text);
// Ends the program with the text of number N.
[[noreturn]] void ExitWithDatabaseError(int number);
