// The intent journal "intent.jnl" in the database folder: work that spans files (a link pair,
// a delete into the bin) writes what it is about to do there, flushed, before it touches any of
// them, and deletes the file once the work is done. The next open of the database finds the
// file only after a crash in the middle of such work and settles it (bin_delete.h). A journal
// cut short while it was written was written before the work began: it reads as none. A
// missing journal is the normal case; no other file changes its format for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "links/link_table.h"

constexpr char kIntentJournalName[] = "intent.jnl";

constexpr std::int32_t kIntentLinkPair = 1;
constexpr std::int32_t kIntentBinDelete = 2;

#pragma pack(push, 1)
struct IntentJournalHeader {
  char magic[4];           // "OIJ1"
  std::int32_t kind;       // kIntentLinkPair or kIntentBinDelete
  std::int32_t length;     // bytes after the header
  std::uint32_t checksum;  // FNV-1a of those bytes
};
// A link pair about to be stored: both directions, and the link fields of both items before.
struct LinkPairIntent {
  LinkEnd first;
  LinkEnd second;
  std::int32_t project;
  std::int32_t firstField;   // kNoLinkFieldRead when the item keeps none
  std::int32_t secondField;  // likewise
};
// An item about to be deleted into the bin; followed by fixedSize bytes of its record as its
// store knows it, then otherEndCount OtherEndIntent.
struct BinDeleteIntent {
  std::int32_t section;
  std::int32_t id;
  std::int32_t position;
  std::uint32_t binRecordHash;  // FNV-1a of the record the bin receives
  std::int32_t binRecordLength;
  std::int32_t fixedSize;
  std::int32_t otherEndCount;
};
// The item at the other end of one of its links: the link field the delete leaves it (a link
// item, which goes with its link, has kNoLinkFieldRead).
struct OtherEndIntent {
  LinkEnd end;
  std::int32_t finalField;
};
#pragma pack(pop)
static_assert(sizeof(IntentJournalHeader) == 16);
static_assert(offsetof(IntentJournalHeader, kind) == 4);
static_assert(offsetof(IntentJournalHeader, length) == 8);
static_assert(offsetof(IntentJournalHeader, checksum) == 12);
static_assert(sizeof(LinkPairIntent) == 36);
static_assert(offsetof(LinkPairIntent, project) == 24);
static_assert(offsetof(LinkPairIntent, firstField) == 28);
static_assert(sizeof(BinDeleteIntent) == 28);
static_assert(offsetof(BinDeleteIntent, binRecordHash) == 12);
static_assert(offsetof(BinDeleteIntent, otherEndCount) == 24);
static_assert(sizeof(OtherEndIntent) == 16);

constexpr std::int32_t kNoLinkFieldRead = -0x7fffffff;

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
