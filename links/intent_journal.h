// The bodies of the intent journal (store/engine/intent_journal.h) for the work that spans the
// link table and the files of the linked items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "links/link_table.h"
#include "store/engine/intent_journal.h"

#pragma pack(push, 1)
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
// The item at the other end of one of its links: the link field the work leaves it (a link
// item, which goes with its link, has kNoLinkFieldRead).
struct OtherEndIntent {
  LinkEnd end;
  std::int32_t finalField;
};
// A link about to be broken: both ends with the link fields they are left, in a project.
struct BreakLinkIntent {
  OtherEndIntent item;
  OtherEndIntent other;
  std::int32_t project;
};
// A project's links about to be deleted (and the project itself when withProject is 1);
// followed by endCount OtherEndIntent, one per item at an end.
struct ProjectLinksIntent {
  std::int32_t project;
  std::int32_t withProject;
  std::int32_t endCount;
};
// Every link of an item about to be pointed at its new position.
struct LinksMoveIntent {
  std::int32_t id;
  std::int32_t newPosition;
};
#pragma pack(pop)
static_assert(sizeof(LinkPairIntent) == 36);
static_assert(offsetof(LinkPairIntent, project) == 24);
static_assert(offsetof(LinkPairIntent, firstField) == 28);
static_assert(sizeof(BinDeleteIntent) == 28);
static_assert(offsetof(BinDeleteIntent, binRecordHash) == 12);
static_assert(offsetof(BinDeleteIntent, otherEndCount) == 24);
static_assert(sizeof(OtherEndIntent) == 16);
static_assert(sizeof(BreakLinkIntent) == 36);
static_assert(offsetof(BreakLinkIntent, other) == 16);
static_assert(offsetof(BreakLinkIntent, project) == 32);
static_assert(sizeof(ProjectLinksIntent) == 12);
static_assert(offsetof(ProjectLinksIntent, endCount) == 8);
static_assert(sizeof(LinksMoveIntent) == 8);

constexpr std::int32_t kNoLinkFieldRead = -0x7fffffff;

// Appends count ends to a body, and takes them back (false when the body is too short).
void AppendOtherEnds(std::string* body, const std::vector<OtherEndIntent>& ends);
bool TakeOtherEnds(const std::string& body, std::size_t* at, std::int32_t count,
                   std::vector<OtherEndIntent>* ends);
