#include "links/link_moves.h"

#include <utility>
#include <vector>

#include "links/link_table.h"

namespace {

bool IsEnd(const LinkEnd& end, int section, std::int32_t id) {
  return end.section == section && end.id == id;
}

}  // namespace

// The records are collected by a walk of the record-number index first and rewritten in place
// afterwards (the position is no key), so the walk never sees a record it changed.
int MoveLinksInTable(int section, std::int32_t uniqueId, std::int32_t newPosition) {
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen() || table.SelectIndex(kLinkIndexRecordNumber) != 0) return -1;
  std::vector<std::pair<std::int32_t, LinkRecord>> moved;  // record number, new record
  LinkRecord link;
  if (table.First(&link) == 0) {
    do {
      if (table.ReadCurrent(&link) < 0) return -1;
      bool changed = false;
      for (LinkEnd* end : {&link.a, &link.b}) {
        if (IsEnd(*end, section, uniqueId) && end->position != newPosition) {
          end->position = newPosition;
          changed = true;
        }
      }
      if (changed) moved.emplace_back(table.CurrentRecordNumber(), link);
    } while (table.Next() != -1);
  }
  for (const auto& [number, record] : moved) {
    if (table.WriteRecordAt(&record, number) < 0) return -1;
  }
  return 1;
}

int StoreLinkBothWays(const LinkEnd& first, const LinkEnd& second, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen() || table.SelectIndex(kLinkIndexRecordNumber) != 0) return -1;
  LinkRecord forward{table.PeekNextRecordNumber(), first, second, project};
  if (table.Insert(&forward, 0) != 0) return -1;
  LinkRecord backward{table.PeekNextRecordNumber(), second, first, project};
  if (table.Insert(&backward, 0) != 0) {
    table.Delete(&forward);
    return -1;
  }
  return 1;
}
