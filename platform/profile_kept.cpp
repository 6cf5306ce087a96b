/*
 * Holds the parsing rules for INI text and keeps chosen files parsed in memory. A file takes part
 * once KeepProfileInMemory has named it; ReadKeptProfileValue loads it on first use, and again
 * when its stamp differs or ForgetKeptProfile has marked it. While a KeptProfileReads object
 * lives, a loaded file has its stamp looked at once for the whole batch. The kept files and the
 * batch counters are global and unlocked, so callers must not use them from several threads at
 * once.
 */
#include "platform/profile_kept.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

#include "platform/hex_digit.h"

#include "platform/kept_profile_reads.h"
#include "platform/profile.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Size and time of the last change: a file written by anyone else is read again.
struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed{};
  bool operator==(const FileStamp& other) const {
    return exists == other.exists && size == other.size && changed == other.changed;
  }
};

// An error, a missing file included, gives the default stamp with exists false. Two such stamps
// are equal, so a file that stays missing is not loaded again on each read.
FileStamp StampOf(const std::string& file) {
  FileStamp stamp;
  std::error_code error;
  std::filesystem::directory_entry entry(std::filesystem::path(file), error);  // one query
  if (error) return {};
  stamp.size = entry.file_size(error);
  if (error) return {};
  stamp.changed = entry.last_write_time(error);
  if (error) return {};
  stamp.exists = true;
  return stamp;
}

// Sections and keys by their lower-case names; the first of equal names counts, as the
// platform's own reader takes it.
using Keys = std::map<std::string, std::string>;
struct KeptFile {
  bool loaded = false;
  FileStamp stamp;
  std::map<std::string, Keys> sections;
  unsigned lookedAtIn = 0;  // the batch of reads (KeptProfileReads) that last looked at the stamp
};

// The batch of reads now running (0: none) and how many nested KeptProfileReads hold it.
unsigned g_batch = 0;
// Last batch number given out. It is not reset when a batch ends, so the next batch does not match
// the lookedAtIn left by the one before.
unsigned g_lastBatch = 0;
int g_batchHolders = 0;

// Built on first use, so it is ready even while other globals are still being set up. The file
// name is the key as given: two spellings of one path are two entries.
std::map<std::string, KeptFile>& Kept() {
  static std::map<std::string, KeptFile> kept;
  return kept;
}

void Load(const std::string& file, KeptFile* kept) {
  kept->sections.clear();
  // Taken before reading: if the file is written meanwhile, the older stamp differs at the next
  // look and the file is loaded again.
  kept->stamp = StampOf(file);
  kept->loaded = true;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  // Null before the first header and inside a repeated section, so that key lines there are passed
  // over.
  Keys* keys = nullptr;
  std::string name, value;
  while (std::getline(in, line)) {
    std::string trimmed = TrimProfileText(line);
    if (ProfileSectionName(trimmed, &name)) {
      // Map nodes do not move, so the pointer taken here stays valid while more sections are
      // added.
      auto [at, added] = kept->sections.try_emplace(Lower(name));
      keys = added ? &at->second : nullptr;  // a repeated section is not looked into
      continue;
    }
    if (keys && ProfileKeyAndValue(trimmed, &name, &value)) keys->emplace(Lower(name), value);
  }
}

}  // namespace

std::string TrimProfileText(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// Expects a trimmed line, as [ must come first. The name ends at the first ] and the rest is
// ignored: [ a ] x gives a.
bool ProfileSectionName(const std::string& trimmedLine, std::string* name) {
  if (trimmedLine.size() < 2 || trimmedLine.front() != '[') return false;
  size_t close = trimmedLine.find(']');
  if (close == std::string::npos) return false;
  *name = TrimProfileText(trimmedLine.substr(1, close - 1));
  return true;
}

// Splits at the first =, so a=b=c gives the key a and the value b=c. A leading semicolon has no
// special meaning: ;a=1 gives the key ;a.
bool ProfileKeyAndValue(const std::string& trimmedLine, std::string* key, std::string* value) {
  size_t eq = trimmedLine.find('=');
  if (eq == std::string::npos) return false;
  *key = TrimProfileText(trimmedLine.substr(0, eq));
  *value = TrimProfileText(trimmedLine.substr(eq + 1));
  return true;
}

// Loading waits for the first read. Naming a file again leaves its entry and loaded contents
// alone.
void KeepProfileInMemory(const std::string& file) {
  Kept().emplace(file, KeptFile{});
}

// The result says whether the file is kept, found whether it holds the key. value is set only for
// a key that was found.
bool ReadKeptProfileValue(const std::string& file, const std::string& section,
                          const std::string& key, bool* found, std::string* value) {
  auto at = Kept().find(file);
  if (at == Kept().end()) return false;
  KeptFile& kept = at->second;
  // One look at the file's stamp instead of opening and reading it; one per batch of reads.
  const bool lookedAt = kept.loaded && g_batch != 0 && kept.lookedAtIn == g_batch;
  if (!lookedAt) {
    if (!kept.loaded || !(StampOf(file) == kept.stamp)) Load(file, &kept);
    // Outside a batch this stores 0, which the g_batch != 0 test above does not count as a look.
    kept.lookedAtIn = g_batch;
  }
  *found = false;
  auto keys = kept.sections.find(Lower(section));
  if (keys == kept.sections.end()) return true;
  auto entry = keys->second.find(Lower(key));
  if (entry == keys->second.end()) return true;
  *found = true;
  *value = entry->second;
  return true;
}

KeptProfileReads::KeptProfileReads() {
  // The outermost holder starts a batch and nested ones join it. As 0 means no batch, a counter
  // that wraps to 0 is moved on to 1.
  if (g_batchHolders++ == 0) g_batch = ++g_lastBatch == 0 ? ++g_lastBatch : g_lastBatch;
}

KeptProfileReads::~KeptProfileReads() {
  if (--g_batchHolders == 0) g_batch = 0;
}

// Marks the entry instead of erasing it, so the file stays registered and its next read loads it,
// even within a running batch.
void ForgetKeptProfile(const std::string& file) {
  auto at = Kept().find(file);
  if (at != Kept().end()) at->second.loaded = false;
}

// Stops at the first character that is no digit: -12px gives -12. Unsigned arithmetic lets a
// number that is too long wrap without signed overflow: 4294967297 gives 1.
int ParseProfileInt(const std::string& value) {
  std::uint32_t result = 0;
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  while (i < value.size() && value[i] >= '0' && value[i] <= '9')
    result = result * 10u + static_cast<std::uint32_t>(value[i++] - '0');
  return static_cast<int>(negative ? 0u - result : result);
}

bool DecodeProfileStruct(const std::string& value, void* buffer, std::size_t size) {
  // Two digits per byte and two for the checksum: a struct of 4 bytes needs exactly 10.
  if (value.size() != size * 2 + 2) return false;
  // Decoded aside, with the checksum as the last byte, so a bad value leaves the caller's buffer
  // as it was.
  std::vector<unsigned char> bytes(size + 1);
  for (std::size_t i = 0; i <= size; ++i) {
    int hi = HexDigitValue(value[2 * i]), lo = HexDigitValue(value[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum += bytes[i];
  if ((sum & 0xFF) != bytes[size]) return false;
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(size),
            static_cast<unsigned char*>(buffer));
  return true;
}
