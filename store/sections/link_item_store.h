// Link items: small records at one end of a link when the other end is not an item of the
// organizer but a file, a web address, an e-mail, a fax, a letter or a comment. They live in
// one chain of the item file, in ascending unique id, under the special head of 1 January
// 2005. Every field is in the fixed part; the text is one blank. One store per run, opened
// with the data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/record_set.h"

enum LinkItemKind : std::int32_t {
  kLinkItemFile = 0,
  kLinkItemUrl = 1,
  kLinkItemMail = 2,
  kLinkItemFax = 3,
  kLinkItemLetter = 4,
  kLinkItemComment = 5,
};
constexpr int kLinkItemKindCount = 6;
constexpr int kLinkDescriptionSize = 500;
constexpr int kLinkPathSize = 260;

#pragma pack(push, 1)
struct LinkItemRecord {
  std::int32_t uniqueId;
  std::int32_t kind;  // LinkItemKind
  char description[kLinkDescriptionSize];
  char path[kLinkPathSize];  // empty for a comment
};
#pragma pack(pop)
static_assert(sizeof(LinkItemRecord) == 768);
static_assert(offsetof(LinkItemRecord, kind) == 4);
static_assert(offsetof(LinkItemRecord, description) == 8);
static_assert(offsetof(LinkItemRecord, path) == 508);

class LinkItemStore : public RecordSet {
 public:
  int Compare(const void* storedKey, const void* otherKey) override;

  // Attaches the store to the open item file. 1.
  int OpenLinkItemStore();
  // Stores a new item under a new unique id (written into item). 1 with *position set; -1 when
  // no id can be had or the write fails (nothing stored, the id given back).
  int InsertLinkItem(LinkItemRecord* item, std::int32_t* position);
  // Removes the item with item.uniqueId and then gives its id back. 1 with the position it
  // had (position may be null); -1 when it is not in the chain (no id given back).
  int DeleteLinkItem(const LinkItemRecord& item, std::int32_t* position);
  // Rewrites the item under its id and moves its links when its position changes. 1; -1 when
  // it is missing or the new version cannot be stored (the old one is then put back).
  int UpdateLinkItem(const LinkItemRecord& item);
  // Finds an item by item->uniqueId and reads it whole. 1 with *position set, else -1.
  int FindLinkItem(LinkItemRecord* item, std::int32_t* position);

 private:
  int StoreItem(const LinkItemRecord& item, std::int32_t* position);
};

LinkItemStore& TheLinkItemStore();
