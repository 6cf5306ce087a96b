/*
 * Keeps a header and a run of equal slots in one file and finds records by scanning from the first
 * slot, since no count or index is stored. Open sets the sizes that the later offsets are computed
 * from, so it comes first. FirstRecord sets the range that NextRecord then walks. Writes only mark
 * the file as changed; Close flushes it, or gives a newly made file its name.
 */
#include "store/engine/option_file.h"

#include <cstring>

#include "platform/fatal.h"
#include "store/engine/fixed_text.h"
#include "store/engine/open_or_create.h"
#include "store/engine/positioned_io.h"

namespace {

// The record as stored: the text cut to leave room for its NUL, then NUL padding.
std::string MakeRecord(const char* text, std::int32_t recordSize) {
  std::string record(static_cast<size_t>(recordSize), '\0');
  CopyFixedText(record.data(), record.size(), text);
  return record;
}

}  // namespace

int OptionFile::Open(const std::string& path, std::int32_t headerSize, std::int32_t recordSize) {
  // A file still open is finished under its old path before the fields below are overwritten.
  Close();
  headerSize_ = headerSize;
  recordSize_ = recordSize;
  end_ = -1;
  readPosition_ = -1;
  path_ = path;
  switch (OpenOrCreateAside(path, &handle_)) {
    case OpenOrCreateResult::kOpened:
      status_ = 0;
      break;
    case OpenOrCreateResult::kCreated:
      status_ = kOptionFileCreated;
      made_ = true;
      break;
    case OpenOrCreateResult::kCannotOpen:
      ExitWithError("Error in creating a database. No.10");
    case OpenOrCreateResult::kCannotReopen:
      ExitWithError("Error in creating a database. No.11");
  }
  return status_;
}

void OptionFile::Close() {
  if (handle_ != kNoFile && made_) {
    FinishCreation(path_, handle_);  // when it fails, the next open makes the file again
  } else if (handle_ != kNoFile) {
    // A task that changed the file is on the disk when it ends (with safe flushing on).
    if (written_) FlushIfSafe(handle_, 0);
    CloseFile(handle_);
  }
  handle_ = kNoFile;
  made_ = false;
  written_ = false;
  readPosition_ = -1;
}

int OptionFile::ReadHeader(void* buffer) {
  if (!IsOpen()) return -1;
  return positioned_io::ReadAt(handle_, 0, buffer, headerSize_);
}

int OptionFile::WriteHeader(const void* buffer) {
  if (!IsOpen()) return -1;
  written_ = true;
  return positioned_io::WriteAt(handle_, 0, buffer, headerSize_);
}

bool OptionFile::ReadSlot(std::int32_t position) {
  slot_.assign(static_cast<size_t>(SlotSize()), '\0');
  return positioned_io::ReadAt(handle_, position, slot_.data(), SlotSize()) == 1;
}

int OptionFile::AddRecord(const char* text) {
  if (!IsOpen()) return -1;
  std::int32_t length = GetFileLength(handle_);
  if (length < 0) return -1;
  // The first free slot, else the slot after the last one.
  std::int32_t position = headerSize_;
  // With a 4-byte header and 200-byte records, slots start at 4, 205 and 406. If a 406-byte file
  // has no free slot, the loop ends at 406 and the record is appended there.
  for (; position < length; position += SlotSize()) {
    std::uint8_t flag = 0;
    if (positioned_io::ReadAt(handle_, position, &flag, 1) != 1) return -1;
    if (flag == kSlotFree) break;
  }
  std::string slot(1, static_cast<char>(kSlotInUse));
  slot += MakeRecord(text, recordSize_);
  // Set before the write, because a failed write may still have changed the file.
  written_ = true;
  return positioned_io::WriteAt(handle_, position, slot.data(), SlotSize());
}

int OptionFile::DeleteRecord(const char* text) {
  if (!IsOpen()) return -1;
  std::int32_t length = GetFileLength(handle_);
  if (length < headerSize_ + SlotSize()) return -1;
  std::string wanted = MakeRecord(text, recordSize_);
  for (std::int32_t position = headerSize_; position + SlotSize() <= length;
       position += SlotSize()) {
    if (!ReadSlot(position)) return -1;
    if (static_cast<std::uint8_t>(slot_[0]) != kSlotInUse) continue;
    // The wanted text was cut as AddRecord cuts it, so an overlong text still matches its stored
    // form. The comparison stops at the NUL.
    if (std::strncmp(slot_.data() + 1, wanted.data(), static_cast<size_t>(recordSize_)) != 0)
      continue;
    // Only the flag byte changes; the old text stays in the slot until AddRecord reuses it.
    const std::uint8_t freed = kSlotFree;
    written_ = true;
    return positioned_io::WriteAt(handle_, position, &freed, 1);
  }
  return 1;
}

int OptionFile::FirstRecord(char* buffer) {
  if (!IsOpen()) return -1;
  // The end is fixed here, so a slot appended during the walk is not visited until the next
  // FirstRecord.
  end_ = GetFileLength(handle_);
  readPosition_ = headerSize_;
  return NextRecord(buffer);
}

int OptionFile::NextRecord(char* buffer) {
  // The position is -1 after Open and Close, so a walk has to begin with FirstRecord.
  if (!IsOpen() || readPosition_ < 0) return -1;
  while (readPosition_ + SlotSize() <= end_) {
    if (!ReadSlot(readPosition_)) return -1;
    // Moves on before the flag is tested, or a free slot would be read forever. A failed read
    // leaves the position where it was.
    readPosition_ += SlotSize();
    if (static_cast<std::uint8_t>(slot_[0]) == kSlotFree) continue;
    if (recordSize_ > 0) {
      std::memcpy(buffer, slot_.data() + 1, static_cast<size_t>(recordSize_));
      buffer[recordSize_ - 1] = '\0';
    }
    return 1;
  }
  return -1;
}
