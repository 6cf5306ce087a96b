// The links of a database carried from the dump to the rebuild: "veza.tmp", one entry per live
// record of the link table, keyed by the old positions of both ends (an address by its record
// number). The rebuild puts the new positions and ids in as it restores the items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#pragma pack(push, 1)
struct LinkTransferEntry {
  std::int32_t keyA;  // old position (or record number) of end A; its new one once restored
  std::int32_t keyB;
  std::int32_t newIdA;  // -1 until end A is restored
  std::int32_t newIdB;
  std::int32_t sectionA;
  std::int32_t sectionB;
  std::int32_t project;
};
#pragma pack(pop)
static_assert(sizeof(LinkTransferEntry) == 28);
static_assert(offsetof(LinkTransferEntry, newIdA) == 8);
static_assert(offsetof(LinkTransferEntry, sectionA) == 16);
static_assert(offsetof(LinkTransferEntry, project) == 24);

// The freed record numbers of a ".emp" list: a number is free when the first entry that names
// it has its flag set. A list that is missing or cannot be read frees nothing (the records
// stay), and a trailing partial entry is ignored.
class FreeSlotList {
 public:
  void Load(const std::string& path);
  bool IsFree(std::int32_t recordNumber) const;

 private:
  std::unordered_map<std::int32_t, bool> firstFlag_;
};

// How many links each item has, by the key of end A.
class LinkEndCounts {
 public:
  // An end of a live link that names an item of the item file (by section code and position),
  // whether or not the position can hold one: what the links know of the items there.
  struct ItemEnd {
    std::int32_t section;
    std::int32_t position;
  };

  void Add(std::int32_t keyA) { ++counts_[keyA]; }
  void AddItemEnd(std::int32_t section, std::int32_t position) {
    itemEnds_.push_back({section, position});
  }
  const std::vector<ItemEnd>& ItemEnds() const { return itemEnds_; }
  // The number of entries whose end A has this key, less one: -1 when there is none. It is the
  // link field an item gets back.
  std::int32_t CountLinkEnds(std::int32_t key) const;

 private:
  std::unordered_map<std::int32_t, std::int32_t> counts_;
  std::vector<ItemEnd> itemEnds_;
};

// What bounds where a link's ends may point in the files the dump reads.
struct LinkEndBounds {
  std::int32_t itemFileSize;
  std::int32_t addressFileSize;
  std::int32_t firstItemPosition = 445788;  // the end of the day index
  std::int32_t addressRecordSize = 3376;
  bool linkItems = true;  // links to link items (section 134) exist; not before 6.x
};

// The key of an end that cannot name an item (an unknown section, or a key outside its file):
// no restored item has it.
constexpr std::int32_t kUnknownEndKey = INT32_MIN;

// Creates "veza.tmp" in the folder from the live records of "link.fl" and counts the valid ones
// (both ends of a known section, each key pointing into its file) by end A; an end that is not
// valid gets kUnknownEndKey. 1, or -1 when a file cannot be created, opened, read whole or
// written. With salvage (the repair's own dump) a table that cannot be read, or its partial last
// record, costs those links only and is noted as lost.
int DumpLinkTable(const std::string& folder, const LinkEndBounds& bounds, LinkEndCounts* counts,
                  bool salvage = false);
