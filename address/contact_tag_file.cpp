#include "address/contact_tag_file.h"

#include <climits>
#include <cstring>

#include "platform/file_io.h"
#include "store/engine/replace_file.h"

namespace {

constexpr char kContactTagMagic[8] = {'O', 'R', 'V', 'T', 'A', 'G', 'S', '1'};
constexpr std::int32_t kHeaderSize = sizeof(ContactTagFileHeader);
constexpr std::int32_t kEntrySize = sizeof(ContactTagEntry);

// Eight bytes a step, so that checking half a megabyte costs a fraction of reading it.
std::uint64_t Checksum(const void* bytes, std::size_t count) {
  const auto* at = static_cast<const std::uint8_t*>(bytes);
  std::uint64_t hash = 0xcbf29ce484222325ull ^ count;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, at + i, 8);
    hash = (hash ^ word) * 0x100000001b3ull;
    hash ^= hash >> 29;
  }
  for (; i < count; ++i) hash = (hash ^ at[i]) * 0x100000001b3ull;
  return hash;
}

}  // namespace

std::string ContactTagFileName(const std::string& dataFile) {
  std::size_t slash = dataFile.find_last_of("/\\");
  std::size_t dot = dataFile.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return dataFile + ".grp";
  return dataFile.substr(0, dot) + ".grp";
}

bool ReadContactTagFile(const std::string& path, std::int32_t recordSize, std::int32_t recordCount,
                        std::vector<ContactTagEntry>* tags) {
  tags->clear();
  if (recordCount < 0 || recordCount > (INT32_MAX - kHeaderSize) / kEntrySize) return false;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  const std::int32_t bodySize = recordCount * kEntrySize;
  ContactTagFileHeader header{};
  bool whole = GetFileLength(file) == kHeaderSize + bodySize &&
               ReadFileBytes(file, &header, kHeaderSize) == kHeaderSize &&
               std::memcmp(header.magic, kContactTagMagic, sizeof header.magic) == 0 &&
               header.recordSize == recordSize && header.recordCount == recordCount;
  if (whole) {
    tags->resize(static_cast<std::size_t>(recordCount));
    whole = bodySize == 0 || ReadFileBytes(file, tags->data(), bodySize) == bodySize;
  }
  CloseFile(file);
  if (whole && Checksum(tags->data(), static_cast<std::size_t>(bodySize)) == header.checksum)
    return true;
  tags->clear();
  return false;
}

bool DropContactTagFile(const std::string& path) {
  DeleteFileByName(path + ".new");  // left by a close cut short; never taken, only in the way
  if (DeleteFileByName(path) || !NameExists(path)) return true;
  // Removing it failed: spoil its header instead, flushed so that a power loss keeps that.
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return false;
  const ContactTagFileHeader spoiled{};
  bool done =
      WriteFileBytes(file, &spoiled, kHeaderSize) == kHeaderSize && FlushIfSafe(file, 1) == 1;
  done = CloseFile(file) != 0 && done;
  return done;
}

bool WriteContactTagFile(const std::string& path, std::int32_t recordSize,
                         const std::vector<ContactTagEntry>& tags) {
  if (tags.size() > static_cast<std::size_t>((INT32_MAX - kHeaderSize) / kEntrySize)) return false;
  const std::int32_t bodySize = static_cast<std::int32_t>(tags.size()) * kEntrySize;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kHeaderSize + bodySize));
  ContactTagFileHeader header{};
  std::memcpy(header.magic, kContactTagMagic, sizeof header.magic);
  header.recordSize = recordSize;
  header.recordCount = static_cast<std::int32_t>(tags.size());
  header.checksum = Checksum(tags.data(), static_cast<std::size_t>(bodySize));
  std::memcpy(bytes.data(), &header, kHeaderSize);
  if (bodySize > 0) std::memcpy(bytes.data() + kHeaderSize, tags.data(), bodySize);
  return ReplaceFileContents(path, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}
