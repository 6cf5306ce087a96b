/*
 * Delegates to the section's record kind; without a mapBox there, both texts stay empty.
 */
#include "links/link_map_text.h"

#include "links/record_kind.h"

MapBoxText LinkMapBoxText(int section, std::int32_t position) {
  const RecordKind* kind = FindRecordKind(section);
  return kind && kind->mapBox ? kind->mapBox(position) : MapBoxText{};
}
