/*
 * Cuts the database name out of a command tail, with or without quotes.
 */
#include "shell/frame/tool_arguments.h"

namespace {

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string ReadToolDatabaseName(const std::string& commandTail) {
  std::string text = Trimmed(commandTail);
  if (text.empty() || text.front() != '"') return text;
  std::size_t closing = text.find('"', 1);
  // For "My Data" in quotes the closing quote is at 8, so 7 characters from index 1 are taken.
  return text.substr(1, closing == std::string::npos ? std::string::npos : closing - 1);
}
