/*
 * Splits the report's argument text at blanks and decides, from a file's long path, whether it is
 * one of the main program's own print-data files; the file's folder and the temporary folder go
 * through the same normalisation before they are compared.
 */
#include "report/shell/start_args.h"

#include <cctype>

std::vector<std::string> SplitReportArguments(const std::string& text) {
  std::vector<std::string> tokens;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    std::string token = text.substr(pos, end - pos);
    if (token.empty() || token[0] != '~') tokens.push_back(token);
    pos = end;
    while (pos < text.size() && text[pos] == ' ') ++pos;
  }
  return tokens;
}

namespace {

bool IsSlash(char c) {
  return c == '\\' || c == '/';
}

// Lower case, backslashes, no trailing slash.
std::string FolderKey(std::string path) {
  while (!path.empty() && IsSlash(path.back())) path.pop_back();
  for (char& c : path) {
    c = IsSlash(c) ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return path;
}

}  // namespace

bool IsOwnPrintDataFile(const std::string& longPath, const std::string& longTempFolder) {
  std::size_t slash = longPath.find_last_of("\\/");
  if (slash == std::string::npos) return false;
  std::string name = longPath.substr(slash + 1);
  if (name.size() < 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != "prw"[i]) return false;
  }
  std::string folder = FolderKey(longPath.substr(0, slash));
  std::string temp = FolderKey(longTempFolder);
  // An empty key, from a folder text that is empty or only slashes, matches nothing. Without this
  // check a file in the root such as "/prw1", whose folder key is empty too, would pass.
  return !temp.empty() && folder == temp;
}
