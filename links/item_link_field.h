// The link field of the kinds whose records lie in the item file, for their rows
// (record_kind.h): the record at the position is read as Record and is the item while IdOf
// gives the item's id.
#pragma once

#include <cstdint>

#include "links/link_operations.h"
#include "store/engine/item_access.h"
#include "store/engine/store_changes.h"

template <typename Record, std::int32_t (*IdOf)(const Record&)>
bool ReadItemLinkField(std::int32_t position, std::int32_t id, std::int32_t* field) {
  Record record{};
  if (ReadItemRecord(&record, position, sizeof record) != sizeof record) return false;
  if (IdOf(record) != id) return false;
  *field = record.linkField;
  return true;
}

template <typename Record, std::int32_t (*IdOf)(const Record&), int Section>
bool WriteItemLinkField(std::int32_t position, std::int32_t id, std::int32_t field) {
  Record record{};
  if (ReadItemRecord(&record, position, sizeof record) != sizeof record) return false;
  if (IdOf(record) != id) return false;
  record.linkField = field;
  if (WriteItemRecord(&record, position, sizeof record) != sizeof record) return false;
  AnnounceStoreChange(ItemChange(Section, position));
  TellLinkFieldChanged(Section, &record);
  return true;
}
