#include "store/engine/unique_ids.h"

#include <bit>
#include <limits>

#include "platform/fatal.h"
#include "store/engine/open_or_create.h"
#include "store/engine/positioned_io.h"

namespace {

std::string g_path;
// Words in use: the counter plus the released ids (1 = none released).
std::int32_t g_stackTop = 1;

constexpr std::int32_t kWordSize = 4;
static_assert(std::endian::native == std::endian::little, "the file holds little-endian words");

bool ReadWord(FileHandle file, std::int32_t word, std::int32_t* value) {
  return positioned_io::ReadAt(file, word * kWordSize, value, kWordSize) == 1;
}

// Not flushed: an id handed out in a run that ends uncleanly never outlives it (the start after
// such a run hands the database to the repair tool, whose rebuild gives every item a new id), and
// a clean close flushes the file before the clean exit is marked (FlushUniqueIds). A flush here
// would double what storing an item costs with safe flush on.
bool WriteWord(FileHandle file, std::int32_t word, std::int32_t value) {
  return positioned_io::WriteAt(file, word * kWordSize, &value, kWordSize) == 1;
}

// The stack top of an open file: its words, less the taken-back entries at its end.
std::int32_t FindStackTop(FileHandle file) {
  std::int32_t length = GetFileLength(file);
  std::int32_t top = length > 0 ? length / kWordSize : 1;
  while (top > 1) {
    std::int32_t last = 0;
    if (!ReadWord(file, top - 1, &last) || last != kNoUniqueId) break;
    --top;
  }
  return top < 1 ? 1 : top;
}

std::int32_t TakeId(FileHandle file) {
  // Released ids first, last in first out; entries already taken back are passed over.
  while (g_stackTop > 1) {
    std::int32_t id = 0;
    if (!ReadWord(file, g_stackTop - 1, &id)) return kNoUniqueId;
    if (id < 0) {
      --g_stackTop;
      continue;
    }
    if (!WriteWord(file, g_stackTop - 1, kNoUniqueId)) return kNoUniqueId;
    --g_stackTop;
    return id;
  }
  std::int32_t counter = 0;
  if (!ReadWord(file, 0, &counter)) return kNoUniqueId;
  if (counter < 0 || counter == std::numeric_limits<std::int32_t>::max()) return kNoUniqueId;
  if (!WriteWord(file, 0, counter + 1)) return kNoUniqueId;
  return counter;
}

}  // namespace

int OpenUniqueIds(const std::string& path) {
  g_path = path;
  FileHandle file = kNoFile;
  switch (OpenOrCreateAside(path, &file)) {
    case OpenOrCreateResult::kOpened:
      g_stackTop = FindStackTop(file);
      break;
    case OpenOrCreateResult::kCreated:
      // The counter is in place before the file takes its name: a file without it would
      // hand out no id at all.
      g_stackTop = 1;
      if (!WriteWord(file, 0, 0)) {
        CloseFile(file);
        ExitWithError("Error in creating a database. No.15");
      }
      if (!FinishCreation(path, file)) ExitWithError("Error in creating a database. No.15");
      return 1;
    case OpenOrCreateResult::kCannotOpen:
      ExitWithError("Error in creating a database. No.15");
    case OpenOrCreateResult::kCannotReopen:
      ExitWithError("Error in creating a database. No.16");
  }
  CloseFile(file);
  return 1;
}

std::int32_t AllocateUniqueId() {
  FileHandle file = OpenExistingFile(g_path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return kNoUniqueId;
  std::int32_t id = TakeId(file);
  CloseFile(file);
  return id;
}

void ReleaseUniqueId(std::int32_t id) {
  if (id < 0) return;
  FileHandle file = OpenExistingFile(g_path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return;
  if (WriteWord(file, g_stackTop, id)) ++g_stackTop;
  CloseFile(file);
}

int FlushUniqueIds() {
  if (g_path.empty()) return 1;
  FileHandle file = OpenExistingFile(g_path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return -1;
  const bool flushed = FlushIfSafe(file, 0) >= 0;
  return CloseFile(file) != 0 && flushed ? 1 : -1;
}
