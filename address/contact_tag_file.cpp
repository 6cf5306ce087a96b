#include "address/contact_tag_file.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/file_io.h"
#include "store/engine/replace_file.h"

namespace {

// "2": written only after every index file was closed cleanly (a "1" file was not).
constexpr char kContactTagMagic[8] = {'O', 'R', 'V', 'T', 'A', 'G', 'S', '2'};
constexpr std::int32_t kHeaderSize = sizeof(ContactTagFileHeader);
constexpr std::int32_t kEntrySize = sizeof(ContactTagEntry);
// Enough that a file of that many entries and as long an order fits an int32 length.
constexpr std::int32_t kMostRecords = (INT32_MAX - kHeaderSize) / (kEntrySize + 4);

std::int32_t FileSize(std::int32_t recordCount, std::int32_t nameOrderCount) {
  return kHeaderSize + recordCount * kEntrySize + std::max(nameOrderCount, 0) * 4;
}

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

// The header of a kept file that describes recordCount records of recordSize bytes and is as long
// as such a file with its Name order is.
bool DescribesRecords(const ContactTagFileHeader& header, std::int32_t length,
                      std::int32_t recordSize, std::int32_t recordCount) {
  return std::memcmp(header.magic, kContactTagMagic, sizeof header.magic) == 0 &&
         header.recordSize == recordSize && header.recordCount == recordCount &&
         header.nameOrderCount >= -1 && header.nameOrderCount <= recordCount &&
         length == FileSize(recordCount, header.nameOrderCount);
}

}  // namespace

std::string ContactTagFileName(const std::string& dataFile) {
  std::size_t slash = dataFile.find_last_of("/\\");
  std::size_t dot = dataFile.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return dataFile + ".grp";
  return dataFile.substr(0, dot) + ".grp";
}

bool ReadContactTagFileHeader(const std::string& path, std::int32_t recordSize,
                              std::int32_t recordCount, ContactTagFileHeader* header) {
  *header = ContactTagFileHeader{};
  if (recordCount < 0 || recordCount > kMostRecords) return false;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  const std::int32_t length = GetFileLength(file);
  const bool read = ReadFileBytes(file, header, kHeaderSize) == kHeaderSize;
  CloseFile(file);
  return read && DescribesRecords(*header, length, recordSize, recordCount);
}

bool ContactTagFileStands(const std::string& path, std::int32_t recordSize,
                          std::int32_t recordCount) {
  ContactTagFileHeader header;
  return ReadContactTagFileHeader(path, recordSize, recordCount, &header);
}

bool ReadContactTagFile(const std::string& path, std::int32_t recordSize, std::int32_t recordCount,
                        KeptContacts* kept, const ContactTagFileHeader* expected) {
  *kept = KeptContacts{};
  if (recordCount < 0 || recordCount > kMostRecords) return false;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  // Read in one call, so that the system fetches the file in one request.
  const std::int32_t length = GetFileLength(file);
  std::vector<std::uint8_t> bytes;
  bool whole = length >= kHeaderSize && length <= FileSize(recordCount, recordCount);
  if (whole) {
    bytes.resize(static_cast<std::size_t>(length));
    whole = ReadFileBytes(file, bytes.data(), length) == length;
  }
  CloseFile(file);
  ContactTagFileHeader header{};
  if (whole) std::memcpy(&header, bytes.data(), kHeaderSize);
  whole = whole && DescribesRecords(header, length, recordSize, recordCount) &&
          (expected == nullptr || std::memcmp(&header, expected, kHeaderSize) == 0);
  if (!whole) return false;
  const std::uint8_t* body = bytes.data() + kHeaderSize;
  if (Checksum(body, bytes.size() - kHeaderSize) != header.checksum) return false;
  kept->tags.resize(static_cast<std::size_t>(recordCount));
  const std::size_t tagBytes = static_cast<std::size_t>(recordCount) * kEntrySize;
  if (tagBytes > 0) std::memcpy(kept->tags.data(), body, tagBytes);
  if (header.nameOrderCount < 0) return true;
  kept->nameOrder.resize(static_cast<std::size_t>(header.nameOrderCount));
  if (!kept->nameOrder.empty())
    std::memcpy(kept->nameOrder.data(), body + tagBytes, kept->nameOrder.size() * 4);
  for (std::int32_t number : kept->nameOrder) {
    if (number < 1 || number > recordCount) {
      kept->nameOrder.clear();
      return true;  // the tags hold; the order is not taken
    }
  }
  kept->hasNameOrder = true;
  return true;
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
                         const KeptContacts& kept) {
  const std::size_t count = kept.tags.size();
  const std::size_t ordered = kept.hasNameOrder ? kept.nameOrder.size() : 0;
  if (count > static_cast<std::size_t>(kMostRecords) || ordered > count) return false;
  ContactTagFileHeader header{};
  std::memcpy(header.magic, kContactTagMagic, sizeof header.magic);
  header.recordSize = recordSize;
  header.recordCount = static_cast<std::int32_t>(count);
  header.nameOrderCount = kept.hasNameOrder ? static_cast<std::int32_t>(ordered) : -1;
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(FileSize(header.recordCount, header.nameOrderCount)));
  std::uint8_t* body = bytes.data() + kHeaderSize;
  if (count > 0) std::memcpy(body, kept.tags.data(), count * kEntrySize);
  if (ordered > 0) std::memcpy(body + count * kEntrySize, kept.nameOrder.data(), ordered * 4);
  header.checksum = Checksum(body, bytes.size() - kHeaderSize);
  std::memcpy(bytes.data(), &header, kHeaderSize);
  return ReplaceFileContents(path, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}
