#include "platform/tool_command_line.h"

#include "platform/system.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Reads a quoted argument starting at the opening quote by the C runtime's rules: backslashes
// are literal except before a quote, where each pair gives one backslash and an odd one escapes
// the quote. Answers the position after the closing quote (the end when there is none).
std::size_t ReadQuoted(const std::string& line, std::size_t at, std::string* out) {
  std::size_t i = at + 1;
  while (i < line.size()) {
    std::size_t backslashes = 0;
    while (i < line.size() && line[i] == '\\') {
      ++backslashes;
      ++i;
    }
    if (i < line.size() && line[i] == '"') {
      out->append(backslashes / 2, '\\');
      if (backslashes % 2 == 0) return i + 1;
      out->push_back('"');
      ++i;
      continue;
    }
    out->append(backslashes, '\\');
    if (i < line.size()) out->push_back(line[i++]);
  }
  return i;
}

}  // namespace

std::vector<std::string> MakeToolArguments(const std::string& databaseName) {
  return {databaseName};
}

std::string MakeToolCommandLine(const std::string& databaseName) {
  std::string line;
  for (const std::string& argument : MakeToolArguments(databaseName)) {
    if (!line.empty()) line += ' ';
    line += QuoteArgument(argument);
  }
  return line;
}

bool ReadToolDatabaseName(const std::string& commandLine, std::string* name) {
  name->clear();
  std::string result;
  if (!commandLine.empty() && commandLine[0] == '"') {
    std::size_t end = ReadQuoted(commandLine, 0, &result);
    for (; end < commandLine.size(); ++end)
      if (!IsBlank(commandLine[end])) return false;
  } else {
    result = commandLine;
  }
  if (result.empty() || result.size() > kMaxToolDatabaseName) return false;
  *name = result;
  return true;
}
