// POSIX backend of the profile files: a small INI reader and writer that follows the
// Windows private-profile rules, so that files written by either backend read alike.
#include <strings.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/posix/power_loss_posix.h"
#include "platform/profile.h"
#include "platform/profile_kept.h"

namespace {

// Used by the system INI functions below. Until SetSystemIniPath replaces it, it is a relative
// name, looked up in the current folder.
std::string g_systemIni = "win.ini";

bool SameName(const std::string& a, const std::string& b) {
  return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// A file that cannot be opened gives no lines, the same as an empty one, so the writers below can
// start from nothing.
std::vector<std::string> ReadLines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode leaves the CR of a CRLF ending in the line. It must go, as WriteLines adds one
    // and the CRs would pile up with every rewrite.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Gives each line a CRLF ending, whatever it had before. The injected fault is tested before the
// file is opened, so it leaves the old contents whole.
bool WriteLines(const std::string& file, const std::vector<std::string>& lines) {
  if (FileFaultCheck(FileOp::Write)) return false;
  if (PowerLossArmed()) RememberCreation(file);  // rewritten whole, never flushed
  // Opening truncates, so the old contents must have been remembered by now.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : lines) out << line << "\r\n";
  // Flushing here lets a late error, such as a full disk, reach the result; the destructor would
  // drop it.
  return static_cast<bool>(out.flush());
}

// Finds the section's line range [first key line, end) or returns false.
bool FindSection(const std::vector<std::string>& lines, const std::string& section, size_t* begin,
                 size_t* end) {
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string name;
    if (ProfileSectionName(TrimProfileText(lines[i]), &name) && SameName(name, section)) {
      // The range runs to the next header or the end of the file. For the lines [a], x=1, [b], a
      // search for a gives begin 1 and end 2; a section without lines gives begin equal to end.
      size_t j = i + 1;
      while (j < lines.size() && !ProfileSectionName(TrimProfileText(lines[j]), &name)) ++j;
      *begin = i + 1;
      *end = j;
      return true;
    }
  }
  return false;
}

// Takes the first matching key in [begin, end). value may be null when just the position is
// wanted; neither output is touched when nothing matches.
bool FindKey(const std::vector<std::string>& lines, size_t begin, size_t end,
             const std::string& key, size_t* at, std::string* value) {
  std::string name, found;
  for (size_t i = begin; i < end; ++i) {
    if (ProfileKeyAndValue(TrimProfileText(lines[i]), &name, &found) && SameName(name, key)) {
      *at = i;
      if (value) *value = found;
      return true;
    }
  }
  return false;
}

// Common path of the reads: the fault check, then the copy kept in memory, then the file itself.
// The value comes back trimmed but with its quotes still on.
bool ReadRaw(const std::string& file, const std::string& section, const std::string& key,
             std::string* value) {
  std::string ignored;
  if (FileFaultCheck(FileOp::ProfileRead)) return false;  // read as missing
  bool found = false;
  // True means that the file is kept in memory; found then decides alone, even for a missing key,
  // and the file is not parsed here.
  if (ReadKeptProfileValue(file, section, key, &found, value ? value : &ignored)) return found;
  std::vector<std::string> lines = ReadLines(file);
  size_t begin, end, at;
  return FindSection(lines, section, &begin, &end) && FindKey(lines, begin, end, key, &at, value);
}

}  // namespace

std::string ReadProfileText(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& fallback) {
  std::string value;
  if (!ReadRaw(file, section, key, &value)) return fallback;
  // Both ends must carry the same quote: 'a' gives a, while a value that opens with one kind and
  // closes with the other stays whole. The length test keeps a lone quote from counting as a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// A key that is there but has no leading digits, such as abc, gives 0 and not the fallback.
int ReadProfileInt(const std::string& file, const std::string& section, const std::string& key,
                   int fallback) {
  std::string value;
  if (!ReadRaw(file, section, key, &value)) return fallback;
  return ParseProfileInt(value);
}

// Edits the lines in memory and rewrites the file: a missing section is added at the end with its
// key, an existing key has its line replaced, and a new key joins its section.
bool WriteProfileText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value) {
  // Makes the next read load the file again, even if the rewrite leaves its size and time of
  // change looking the same.
  ForgetKeptProfile(file);
  std::vector<std::string> lines = ReadLines(file);
  size_t begin, end, at;
  std::string line = key + "=" + value;
  if (!FindSection(lines, section, &begin, &end)) {
    lines.push_back("[" + section + "]");
    lines.push_back(line);
  } else if (FindKey(lines, begin, end, key, &at, nullptr)) {
    lines[at] = line;
  } else {
    // Steps back over blank lines, so that the key lands beside the section's others and the gap
    // before the next header stays. For [a], x=1, a blank line and [b], end is 3 and insert
    // becomes 2.
    size_t insert = end;
    while (insert > begin && TrimProfileText(lines[insert - 1]).empty()) --insert;
    lines.insert(lines.begin() + static_cast<long>(insert), line);
  }
  return WriteLines(file, lines);
}

bool WriteProfileInt(const std::string& file, const std::string& section, const std::string& key,
                     int value) {
  return WriteProfileText(file, section, key, std::to_string(value));
}

bool DeleteProfileKey(const std::string& file, const std::string& section, const std::string& key) {
  ForgetKeptProfile(file);
  std::vector<std::string> lines = ReadLines(file);
  size_t begin, end, at;
  // Nothing to delete counts as success, and the file is not rewritten.
  if (!FindSection(lines, section, &begin, &end) || !FindKey(lines, begin, end, key, &at, nullptr))
    return true;
  lines.erase(lines.begin() + static_cast<long>(at));
  return WriteLines(file, lines);
}

bool DeleteProfileSection(const std::string& file, const std::string& section) {
  ForgetKeptProfile(file);
  std::vector<std::string> lines = ReadLines(file);
  size_t begin, end;
  if (!FindSection(lines, section, &begin, &end)) return true;
  // begin is the line after the header, so begin - 1 takes the header out too.
  lines.erase(lines.begin() + static_cast<long>(begin - 1), lines.begin() + static_cast<long>(end));
  return WriteLines(file, lines);
}

// The buffer is written only when length, digits and checksum all fit; otherwise it keeps what it
// held.
bool ReadProfileStruct(const std::string& file, const std::string& section, const std::string& key,
                       void* buffer, std::size_t size) {
  std::string value;
  return ReadRaw(file, section, key, &value) && DecodeProfileStruct(value, buffer, size);
}

// Writes two digits per byte, high half first, then the low byte of the sum as a checksum. The
// bytes 01 and FF give 01FF00, as 1 + 255 = 256 has the low byte 00.
bool WriteProfileStruct(const std::string& file, const std::string& section, const std::string& key,
                        const void* buffer, std::size_t size) {
  ForgetKeptProfile(file);
  static const char kHex[] = "0123456789ABCDEF";
  const unsigned char* bytes = static_cast<const unsigned char*>(buffer);
  std::string text;
  unsigned sum = 0;
  for (size_t i = 0; i < size; ++i) {
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 15]);
    sum += bytes[i];
  }
  text.push_back(kHex[(sum >> 4) & 15]);
  text.push_back(kHex[sum & 15]);
  return WriteProfileText(file, section, key, text);
}

std::string ReadSystemIniString(const std::string& section, const std::string& key,
                                const std::string& fallback) {
  return ReadProfileText(g_systemIni, section, key, fallback);
}

bool WriteSystemIniString(const std::string& section, const std::string& key,
                          const std::string& value) {
  return WriteProfileText(g_systemIni, section, key, value);
}

void SetSystemIniPath(const std::string& path) {
  g_systemIni = path;
}
