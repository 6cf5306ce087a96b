/*
 * Judges text by its characters alone, without opening or looking up anything. A web address must
 * start with a known prefix, hold only listed characters and name a host; a mail address is
 * searched for forbidden characters; a file name is compared by its extension. The functions share
 * no state, and a refused web address leaves the caller's string as it was.
 */
#include "shell/common/safe_links.h"

#include <cctype>
#include <cstring>

namespace {

// The prefix must be given in lower case, since only the text's letters are lowered.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The characters of an address as written (letters, digits and the marks an address uses);
// quotes, blanks, backslashes, angle brackets and control or 8-bit characters are not.
bool IsAddressCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // This must come before strchr, which would also find a zero byte, the end of its own list.
  if (u >= 0x80 || std::iscntrl(u)) return false;
  if (std::isalnum(u)) return true;
  return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

bool IsHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

}  // namespace

bool MakeSafeWebAddress(const std::string& text, std::string* address) {
  std::string candidate;
  std::size_t hostStart = 0;
  if (StartsWithNoCase(text, "http://")) {
    candidate = text;
    hostStart = 7;
  } else if (StartsWithNoCase(text, "https://")) {
    candidate = text;
    hostStart = 8;
  } else if (StartsWithNoCase(text, "www.")) {
    candidate = "http://" + text;
    hostStart = 7;
  } else {
    return false;
  }
  for (char c : candidate) {
    if (!IsAddressCharacter(c)) return false;
  }
  // A host name must follow the scheme: letters, digits, '-' and '.', not starting with '.'.
  std::size_t hostEnd = hostStart;
  while (hostEnd < candidate.size() && IsHostCharacter(candidate[hostEnd])) ++hostEnd;
  if (hostEnd == hostStart || candidate[hostStart] == '.' || candidate[hostStart] == '-')
    return false;
  if (hostEnd < candidate.size() && std::strchr(":/?#", candidate[hostEnd]) == nullptr)
    return false;
  *address = candidate;
  return true;
}

bool IsPlainMailAddress(const std::string& text) {
  const std::size_t at = text.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= text.size()) return false;
  if (text.find('@', at + 1) != std::string::npos) return false;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80 || std::iscntrl(u) || std::isspace(u)) return false;
    // '%' is refused because a mail target would decode "%0A" into a line break.
    if (std::strchr("?&\"<>\\%:;,()[]", c) != nullptr) return false;
  }
  return true;
}

bool IsRunnableFileName(const std::string& path) {
  static const char* const kRunnable[] = {
      "exe", "com", "bat", "cmd", "pif", "scr", "lnk",         "url",       "vbs",   "vbe",
      "js",  "jse", "wsf", "wsh", "ws",  "hta", "msi",         "msp",       "cpl",   "jar",
      "ps1", "reg", "inf", "scf", "msc", "chm", "application", "appref-ms", "gadget"};
  // "setup.exe. ." is judged as "setup.exe"; a text of only dots and blanks, or an empty one,
  // counts as runnable.
  std::size_t end = path.find_last_not_of(". ");
  if (end == std::string::npos) return true;
  const std::string name = path.substr(0, end + 1);
  const std::size_t folder = name.find_last_of("\\/:");
  const std::size_t dot = name.find_last_of('.');
  // A dot before the last separator belongs to a folder, so "C:\a.b\tool" has no extension.
  if (dot == std::string::npos || (folder != std::string::npos && dot < folder)) return true;
  std::string extension = name.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* runnable : kRunnable)
    if (extension == runnable) return true;
  return false;
}
