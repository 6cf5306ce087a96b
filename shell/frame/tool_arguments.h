// The command line between the main program and the installation's maintenance tools (the repair
// tool and the converters): one argument, the database name, which may contain blanks. The main
// program quotes it (StartProgram, QuoteArgument); a tool takes it back quoted or not.
#pragma once

#include <string>

// The database name from the tool's command line after the program name: surrounding blanks
// dropped, and when the text starts with a double quote, what stands up to the closing quote
// (a missing closing quote takes the rest). Empty when nothing is given.
std::string ReadToolDatabaseName(const std::string& commandTail);
