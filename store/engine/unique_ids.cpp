#include "store/engine/unique_ids.h"

#include <bit>
#include <limits>
#include <vector>

#include "platform/fatal.h"
#include "store/engine/open_or_create.h"
#include "store/engine/positioned_io.h"

namespace {

std::string g_path;
bool g_holding = false;  // while a UniqueIdsHeldOpen lives
// Meanwhile the first operation opens the file and reads its words; the operations then work
// on the words, which go back to the file whole when the holder lets go (or at a flush).
FileHandle g_held = kNoFile;
std::vector<std::int32_t> g_words;
bool g_wordsChanged = false;
// Words in use: the counter plus the released ids (1 = none released).
std::int32_t g_stackTop = 1;

constexpr std::int32_t kWordSize = 4;
static_assert(std::endian::native == std::endian::little, "the file holds little-endian words");

bool ReadWord(FileHandle file, std::int32_t word, std::int32_t* value) {
  if (file == g_held && file != kNoFile) {
    if (word < 0 || static_cast<std::size_t>(word) >= g_words.size()) return false;
    *value = g_words[static_cast<std::size_t>(word)];
    return true;
  }
  return positioned_io::ReadAt(file, word * kWordSize, value, kWordSize) == 1;
}

// Not flushed: an id handed out in a run that ends uncleanly never outlives it (the start after
// such a run hands the database to the repair tool, whose rebuild gives every item a new id), and
// a clean close flushes the file before the clean exit is marked (FlushUniqueIds). A flush here
// would double what storing an item costs with safe flush on.
bool WriteWord(FileHandle file, std::int32_t word, std::int32_t value) {
  if (file == g_held && file != kNoFile) {
    if (word < 0) return false;
    if (static_cast<std::size_t>(word) >= g_words.size())
      g_words.resize(static_cast<std::size_t>(word) + 1, 0);
    g_words[static_cast<std::size_t>(word)] = value;
    g_wordsChanged = true;
    return true;
  }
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

// The held file with its words read, or kNoFile.
FileHandle Hold() {
  FileHandle file = OpenExistingFile(g_path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return kNoFile;
  const std::int32_t length = GetFileLength(file);
  g_words.assign(length > 0 ? static_cast<std::size_t>(length / kWordSize) : 0, 0);
  if (length < 0 ||
      (!g_words.empty() &&
       positioned_io::ReadAt(file, 0, g_words.data(),
                             static_cast<std::int32_t>(g_words.size()) * kWordSize) != 1)) {
    CloseFile(file);
    return kNoFile;
  }
  g_wordsChanged = false;
  return g_held = file;
}

// The file for one operation: the held one, or the file opened for it (closed by Done).
FileHandle Use() {
  if (g_held != kNoFile) return g_held;
  return g_holding ? Hold() : OpenExistingFile(g_path, kAccessReadWrite, kShareNone);
}

void Done(FileHandle file) {
  if (file != g_held) CloseFile(file);
}

// Puts the held words into the file. False when they could not all be written.
bool WriteBack() {
  if (g_held == kNoFile || !g_wordsChanged) return true;
  const auto bytes = static_cast<std::int32_t>(g_words.size()) * kWordSize;
  if (positioned_io::WriteAt(g_held, 0, g_words.data(), bytes) != 1) return false;
  g_wordsChanged = false;
  return true;
}

// Writes back and closes the held file. False when the words could not be written.
bool LetGo() {
  if (g_held == kNoFile) return true;
  const bool written = WriteBack();
  const bool closed = CloseFile(g_held) != 0;
  g_held = kNoFile;
  g_words.clear();
  return written && closed;
}

}  // namespace

UniqueIdsHeldOpen::UniqueIdsHeldOpen() : holding_(!g_holding) {
  g_holding = true;
}

UniqueIdsHeldOpen::~UniqueIdsHeldOpen() {
  Release();
}

int UniqueIdsHeldOpen::Release() {
  if (!holding_) return 1;
  holding_ = false;
  g_holding = false;
  return LetGo() ? 1 : -1;
}

int OpenUniqueIds(const std::string& path, std::int32_t firstId) {
  LetGo();  // the held file goes back before a file of this name may replace it
  g_path = path;
  FileHandle file = kNoFile;
  switch (OpenOrCreateAside(path, &file)) {
    case OpenOrCreateResult::kOpened:
      // A file cut before its counter would hand out no id at all.
      if (GetFileLength(file) < kWordSize && !WriteWord(file, 0, firstId)) {
        CloseFile(file);
        ExitWithError("Error in creating a database. No.15");
      }
      g_stackTop = FindStackTop(file);
      break;
    case OpenOrCreateResult::kCreated:
      // The counter is in place before the file takes its name: a file without it would
      // hand out no id at all.
      g_stackTop = 1;
      if (!WriteWord(file, 0, firstId)) {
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
  FileHandle file = Use();
  if (file == kNoFile) return kNoUniqueId;
  std::int32_t id = TakeId(file);
  Done(file);
  return id;
}

void ReleaseUniqueId(std::int32_t id) {
  if (id < 0) return;
  FileHandle file = Use();
  if (file == kNoFile) return;
  if (WriteWord(file, g_stackTop, id)) ++g_stackTop;
  Done(file);
}

int FlushUniqueIds() {
  if (g_path.empty()) return 1;
  FileHandle file = Use();
  if (file == kNoFile) return -1;
  if (file == g_held) return WriteBack() && FlushIfSafe(file, 0) >= 0 ? 1 : -1;
  const bool flushed = FlushIfSafe(file, 0) >= 0;
  return CloseFile(file) != 0 && flushed ? 1 : -1;
}
