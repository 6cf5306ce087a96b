#include "store/engine/intent_journal.h"

#include <cstring>

#include "platform/file_io.h"
#include "platform/written_files.h"
#include "store/engine/database_paths.h"

namespace {

constexpr char kMagic[4] = {'O', 'I', 'J', '1'};
// Larger than any body: a bin delete carries a fixed record and the ends of at most a few
// thousand links; a series or a folder its items.
constexpr std::int32_t kLargestBody = 1 << 24;

}  // namespace

std::uint32_t IntentHash(const void* bytes, std::size_t count) {
  std::uint32_t hash = 2166136261u;
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < count; ++i) hash = (hash ^ p[i]) * 16777619u;
  return hash;
}

std::string IntentJournalPath() {
  return JoinPath(GetDatabaseFolder(), kIntentJournalName);
}

bool WriteIntentJournal(std::int32_t kind, const std::string& body) {
  IntentJournalHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.kind = kind;
  header.length = static_cast<std::int32_t>(body.size());
  header.checksum = IntentHash(body.data(), body.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes += body;
  FileHandle file = CreateNewFile(IntentJournalPath());
  if (file == kNoFile) return false;
  const auto size = static_cast<std::int32_t>(bytes.size());
  bool ok = WriteFileBytes(file, bytes.data(), size) == size && FlushIfSafe(file, 1) == 1;
  ok = CloseFile(file) != 0 && ok;
  if (!ok) DeleteFileByName(IntentJournalPath());
  return ok;
}

bool ReadIntentJournal(std::int32_t* kind, std::string* body) {
  FileHandle file = OpenExistingFile(IntentJournalPath(), kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  IntentJournalHeader header{};
  bool ok = ReadFileBytes(file, &header, sizeof header) == sizeof header &&
            std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.length >= 0 &&
            header.length <= kLargestBody;
  if (ok) {
    body->assign(static_cast<std::size_t>(header.length), '\0');
    ok = ReadFileBytes(file, body->data(), header.length) == header.length &&
         IntentHash(body->data(), body->size()) == header.checksum;
  }
  CloseFile(file);
  if (ok) *kind = header.kind;
  return ok;
}

bool ClearIntentJournal() {
  const std::string path = IntentJournalPath();
  return !NameExists(path) || DeleteFileByName(path);
}

DurableWork::DurableWork() : previousSafeFlush_(SetSafeFlush(1)) {
  BeginWrittenFiles();
}

DurableWork::~DurableWork() {
  Finish();
}

bool DurableWork::Finish() {
  if (finished_) return true;
  finished_ = true;
  const bool flushed = EndWrittenFiles();
  SetSafeFlush(previousSafeFlush_);
  return flushed;
}

JournaledStep::JournaledStep(std::int32_t kind, const std::string& body)
    : started_(WriteIntentJournal(kind, body)) {}

bool JournaledStep::Finish() {
  if (finished_) return true;
  finished_ = true;
  // The journal goes only once the work's writes are on the disk: else a power loss right
  // after could leave the work half done with nothing to settle it.
  const bool flushed = work_.Finish();
  return started_ && flushed && ClearIntentJournal();
}
