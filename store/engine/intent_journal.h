// The intent journal "intent.jnl" in the database folder: work that spans files (a link pair,
// a delete into the bin, a series added, a series or a folder's notes deleted, a series
// replaced by its changed rule, links broken or moved) writes what it is about to do there,
// flushed, before it touches any of them, and deletes the file once the work is done and on the
// disk. The next open of the database finds the file only after a crash or a power loss in the
// middle of such work and settles it (links/settle_journal.h). A journal cut short while it was
// written was written before the work began: it reads as none. A missing journal is the normal
// case; no other file changes its format for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

constexpr char kIntentJournalName[] = "intent.jnl";

// What a journal names; the body of each is laid out by the work that writes it.
constexpr std::int32_t kIntentLinkPair = 1;
constexpr std::int32_t kIntentBinDelete = 2;
constexpr std::int32_t kIntentBreakLink = 3;
constexpr std::int32_t kIntentProjectLinksDelete = 4;
constexpr std::int32_t kIntentLinksMove = 5;
constexpr std::int32_t kIntentSeriesDelete = 6;
constexpr std::int32_t kIntentFolderNotesDelete = 7;
constexpr std::int32_t kIntentSeriesReplace = 8;
constexpr std::int32_t kIntentHandheldSeriesDelete = 9;  // a series the handheld deleted
constexpr std::int32_t kIntentSeriesAdd = 10;

#pragma pack(push, 1)
struct IntentJournalHeader {
  char magic[4];           // "OIJ1"
  std::int32_t kind;       // one of the kinds above
  std::int32_t length;     // bytes after the header
  std::uint32_t checksum;  // FNV-1a of those bytes
};
#pragma pack(pop)
static_assert(sizeof(IntentJournalHeader) == 16);
static_assert(offsetof(IntentJournalHeader, kind) == 4);
static_assert(offsetof(IntentJournalHeader, length) == 8);
static_assert(offsetof(IntentJournalHeader, checksum) == 12);

std::uint32_t IntentHash(const void* bytes, std::size_t count);

// The journal's path in the database folder.
std::string IntentJournalPath();
// Writes the journal (replacing any) and flushes it whatever the safe-flush setting; true when
// every byte was written and flushed.
bool WriteIntentJournal(std::int32_t kind, const std::string& body);
// The kind and body of a whole journal; false when there is none or it was cut short.
bool ReadIntentJournal(std::int32_t* kind, std::string* body);
// Deletes the journal: the work it named is done. True when it is gone.
bool ClearIntentJournal();

// Work over several files that must end on the disk as it ended in the program: while it
// lasts, every write is flushed as the safe-flush setting would flush it, and Finish flushes
// every file it wrote (platform/written_files.h). Settling a journal runs as such work too.
class DurableWork {
 public:
  DurableWork();
  ~DurableWork();
  DurableWork(const DurableWork&) = delete;
  DurableWork& operator=(const DurableWork&) = delete;
  // Flushes what the work wrote; false when a flush failed. Called once (the end does it else).
  bool Finish();

 private:
  int previousSafeFlush_;
  bool finished_ = false;
};

// One journaled step: the journal is written before the work, and deleted by Finish once what
// the work wrote is on the disk. A step whose flush fails keeps its journal, so that the next
// open settles it.
class JournaledStep {
 public:
  JournaledStep(std::int32_t kind, const std::string& body);
  ~JournaledStep() { Finish(); }
  JournaledStep(const JournaledStep&) = delete;
  JournaledStep& operator=(const JournaledStep&) = delete;
  // False when the journal could not be written: the work must not begin.
  bool Started() const { return started_; }
  // True when the work is on the disk and the journal gone.
  bool Finish();

 private:
  DurableWork work_;
  bool started_;
  bool finished_ = false;
};

// A body's bytes from a fixed-layout value, and back (false when too few are left).
template <typename T>
void AppendIntent(std::string* body, const T& value) {
  body->append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <typename T>
bool TakeIntent(const std::string& body, std::size_t* at, T* value) {
  if (body.size() < *at || body.size() - *at < sizeof *value) return false;
  std::memcpy(value, body.data() + *at, sizeof *value);
  *at += sizeof *value;
  return true;
}
