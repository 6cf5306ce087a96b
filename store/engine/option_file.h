// Option files: a fixed header (a section's options) followed by slots of fixed-size text
// records (suggestions, field names). A slot is a flag byte, 1 in use or 0xFF free, then the
// record. Deleting frees a slot, a later add fills the first free slot, and the file never
// shrinks, so a list's order is the order of its slots.
// An OptionFile is opened for one task and destroyed right after; the file is held without
// sharing meanwhile. A missing file is made under a temporary name and takes its own at
// Close, with the defaults its opener wrote, so that a crash never leaves it half-made.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_io.h"

struct OptionFileLayout {
  const char* name;
  std::int32_t headerSize;
  std::int32_t recordSize;
};

// The option files of a database folder.
inline constexpr OptionFileLayout kCalendarOptionFile{"toremin2.op", 4, 200};
inline constexpr OptionFileLayout kTaskOptionFile{"task2.op", 3, 200};
inline constexpr OptionFileLayout kPlannerOptionFile{"planner2.op", 716, 200};
inline constexpr OptionFileLayout kAddressFieldNameFile{"adress1.op", 0, 20};
inline constexpr OptionFileLayout kNotesFolderFile{"notes.tem", 270, 0};

constexpr std::uint8_t kSlotInUse = 1;
constexpr std::uint8_t kSlotFree = 0xFF;
// Status after Open: the file was just created and the caller writes its defaults.
constexpr int kOptionFileCreated = 100;

class OptionFile {
 public:
  OptionFile() = default;
  OptionFile(const OptionFile&) = delete;
  OptionFile& operator=(const OptionFile&) = delete;
  ~OptionFile() { Close(); }

  // Opens the file, creating it when missing (status 100, else 0; see above). A file that can be
  // neither opened nor created, or not reopened after creation, is a fatal error. Returns the
  // status.
  int Open(const std::string& path, std::int32_t headerSize, std::int32_t recordSize);
  int Open(const std::string& path, const OptionFileLayout& layout) {
    return Open(path, layout.headerSize, layout.recordSize);
  }
  void Close();

  // The whole header; 1, or -1 when not open or the header cannot be read or written whole.
  int ReadHeader(void* buffer);
  int WriteHeader(const void* buffer);

  // Stores the text (cut to record size - 1 characters, NUL-padded) in the first free slot or
  // at the end; 1, or -1.
  int AddRecord(const char* text);
  // Frees the first slot in use whose record equals the text; 1 also when none matched; -1
  // when not open, the file holds no slot, or the slot cannot be written.
  int DeleteRecord(const char* text);
  // Iterates the records in use in slot order. The buffer holds record size bytes and always
  // ends up NUL-terminated. 1, or -1 when there is no further record.
  int FirstRecord(char* buffer);
  int NextRecord(char* buffer);

  int Status() const { return status_; }
  bool IsOpen() const { return handle_ != kNoFile; }

 private:
  std::int32_t SlotSize() const { return recordSize_ + 1; }
  // Reads the slot at the position into slot_ (flag and record); false at the end or on error.
  bool ReadSlot(std::int32_t position);

  std::string path_;
  std::int32_t headerSize_ = 0;
  std::int32_t recordSize_ = 0;
  FileHandle handle_ = kNoFile;
  std::int32_t end_ = -1;
  std::int32_t readPosition_ = -1;
  int status_ = 0;
  bool made_ = false;     // made by this Open, under the temporary name
  bool written_ = false;  // changed since Open: flushed at Close
  std::string slot_;
};
