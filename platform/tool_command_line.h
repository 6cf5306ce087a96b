// The command line between the main program and its maintenance tools: the repair tool
// "Tavrin95.exe" and the converters "Velmor2.exe", "Velmor4.exe" and "Velmor5.exe". Both sides
// include this header; a tool must accept every form described here.
//
// The only argument is the database name, which is also the name of the database's folder
// under the program folder. Names may hold blanks. The main program passes the name bare when
// it holds no blank, tab or quote, and otherwise in double quotes by the C runtime's rules
// (QuoteArgument), so that the tool's command line (WinMain's, after the program name) reads
//     Example         for the database "Example"
//     "My Data"       for the database "My Data"
// A tool reads it with ReadToolDatabaseName, which also takes the bare form with blanks that
// earlier launchers wrote ("Tavrin95.exe My Data" gives "My Data").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The longest database name a tool keeps.
constexpr std::size_t kMaxToolDatabaseName = 255;

// The arguments the main program starts a tool with (StartProgram, system.h): the name alone.
std::vector<std::string> MakeToolArguments(const std::string& databaseName);
// The text StartProgram writes for them after the tool's program path.
std::string MakeToolCommandLine(const std::string& databaseName);

// The database name of a tool's command line (the text after its program name). A line that
// begins with a quote holds the name in quotes and nothing but blanks after it; any other line
// is the name as it stands. False, with the name cleared, for an empty name, a name longer than
// kMaxToolDatabaseName, or text after a quoted name.
bool ReadToolDatabaseName(const std::string& commandLine, std::string* name);
