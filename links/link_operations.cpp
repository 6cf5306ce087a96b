#include "links/link_operations.h"

#include <utility>
#include <vector>

#include "address/address_record.h"
#include "address/address_records.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/appointment_record.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

LinkViewHooks g_hooks;
std::int32_t g_linkingProject = 0;

// Selects an index for one operation and deselects it again whatever happens.
class SelectedIndex {
 public:
  SelectedIndex(RecordTable& table, int key) : table_(table) {
    ok_ = table.IsOpen() && table.SelectIndex(key) == 0;
  }
  ~SelectedIndex() { table_.DeselectIndex(); }
  bool ok() const { return ok_; }

 private:
  RecordTable& table_;
  bool ok_;
};

void RefreshLinkMap() {
  if (g_hooks.refreshLinkMap) g_hooks.refreshLinkMap();
}

// Adds delta to the link field of the fixed part of type Record at the item's position, when
// the record there still carries the item's id.
template <typename Record, typename IdOf>
int AdjustItemRecord(int section, const LinkEnd& end, int delta, IdOf idOf) {
  Record record{};
  if (ReadItemRecord(&record, end.position, sizeof record) != sizeof record) return 0;
  if (idOf(record) != end.id) return 0;
  record.linkField += delta;
  if (WriteItemRecord(&record, end.position, sizeof record) != sizeof record) return 0;
  AnnounceStoreChange(ItemChange(section, end.position));
  if (g_hooks.linkCountChanged) g_hooks.linkCountChanged(section, &record);
  return 1;
}

int AdjustAddressRecord(const LinkEnd& end, int delta) {
  AddressRecord record{};
  if (ReadAddressRecord(&record, end.position) != 0 || record.uniqueId != end.id) return 0;
  record.linkField += delta;
  if (WriteAddressRecord(record) != 0) return 0;
  AnnounceStoreChange(ItemChange(kSectionAddressBook, end.position));
  if (g_hooks.linkCountChanged) g_hooks.linkCountChanged(kSectionAddressBook, &record);
  return 1;
}

// A link item lives only as long as its link.
void DeleteLinkItemAt(const LinkEnd& end) {
  if (end.section != kSectionLinkItem) return;
  LinkItemRecord item{};
  item.uniqueId = end.id;
  TheLinkItemStore().DeleteLinkItem(item, nullptr);
}

}  // namespace

LinkViewHooks SetLinkViewHooks(LinkViewHooks hooks) {
  return std::exchange(g_hooks, std::move(hooks));
}

void SetLinkingProject(std::int32_t project) {
  g_linkingProject = project;
}
std::int32_t GetLinkingProject() {
  return g_linkingProject;
}

int AdjustLinkCount(const LinkRecord& link, int end, int delta) {
  const LinkEnd& item = end == kLinkEndA ? link.a : link.b;
  switch (item.section) {
    case kSectionNotes:
      return AdjustItemRecord<NoteRecord>(item.section, item, delta,
                                          [](const NoteRecord& r) { return r.id; });
    case kSectionCalendar:
      return AdjustItemRecord<AppointmentRecord>(
          item.section, item, delta, [](const AppointmentRecord& r) { return r.uniqueId; });
    case kSectionTodo:
      return AdjustItemRecord<TodoRecord>(item.section, item, delta,
                                          [](const TodoRecord& r) { return r.id; });
    case kSectionPlanner:
      return AdjustItemRecord<PlannerProjectRecord>(
          item.section, item, delta, [](const PlannerProjectRecord& r) { return r.id; });
    case kSectionAddressBook:
      return AdjustAddressRecord(item, delta);
    default:
      return 0;  // link items and the sections that cannot be linked
  }
}

int StoreLinkPair(const LinkEnd& first, const LinkEnd& second, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  LinkRecord forward{};
  LinkRecord backward{};
  {
    SelectedIndex index(table, kLinkIndexRecordNumber);
    if (!index.ok()) return kLinkInsertFailed;
    forward = {table.PeekNextRecordNumber(), first, second, project};
    int result = table.Insert(&forward, 0);
    if (result != 0) return result == kDuplicateKey ? kLinkKeyRefused : kLinkInsertFailed;
    backward = {table.PeekNextRecordNumber(), second, first, project};
    result = table.Insert(&backward, 0);
    if (result != 0) {
      // A one-way link would show on one side only and never be counted: take it back.
      LinkRecord key = forward;
      table.Delete(&key);
      return result == kDuplicateKey ? kLinkKeyRefused : kLinkInsertFailed;
    }
  }
  AdjustLinkCount(forward, kLinkEndA, +1);
  AdjustLinkCount(backward, kLinkEndA, +1);
  RefreshLinkMap();
  return 1;
}

int LinkExists(std::int32_t firstId, std::int32_t secondId) {
  RecordTable& table = TheLinkTable();
  SelectedIndex index(table, kLinkIndexEndA);
  if (!index.ok()) return -1;
  LinkRecord link{};
  link.a.id = firstId;
  if (table.Find(&link, kFindNextGreater) != 0) return 0;
  while (link.a.id == firstId) {
    if (link.b.id == secondId && link.project == g_linkingProject) return 1;
    int step = table.Next();
    if (step == -1 || table.ReadCurrent(&link) != 0) break;
  }
  return 0;
}

int RemoveLinksInTable(int section, std::int32_t id, std::int32_t position) {
  RecordTable& table = TheLinkTable();
  {
    SelectedIndex index(table, kLinkIndexEndA);
    if (!index.ok()) return -1;
    for (;;) {
      LinkRecord own{};
      own.a = LinkEnd{id, section, position};
      if (table.Delete(&own) != 0) break;
      DeleteLinkItemAt(own.b);
    }
  }
  {
    SelectedIndex index(table, kLinkIndexEndB);
    if (!index.ok()) return -1;
    for (;;) {
      LinkRecord mirror{};
      mirror.b.id = id;
      if (table.Delete(&mirror) != 0) break;
      AdjustLinkCount(mirror, kLinkEndA, -1);
    }
  }
  RefreshLinkMap();
  return 1;
}

namespace {

// Sets the position of the end (kLinkEndA or kLinkEndB) of every record whose end has the id,
// walking the index of that end. False when none has it.
bool MoveEnds(RecordTable& table, int end, std::int32_t id, std::int32_t newPosition) {
  SelectedIndex index(table, end == kLinkEndA ? kLinkIndexEndA : kLinkIndexEndB);
  if (!index.ok()) return false;
  LinkRecord link{};
  LinkEnd& moved = end == kLinkEndA ? link.a : link.b;
  moved.id = id;
  if (table.Find(&link, kFindNextGreater) != 0 || moved.id != id) return false;
  while (moved.id == id) {
    moved.position = newPosition;
    table.WriteRecordAt(&link, table.CurrentRecordNumber());
    if (table.Next() == -1 || table.ReadCurrent(&link) != 0) break;
  }
  return true;
}

}  // namespace

int MoveLinksInTable(int, std::int32_t id, std::int32_t newPosition) {
  RecordTable& table = TheLinkTable();
  if (!MoveEnds(table, kLinkEndA, id, newPosition)) return -1;
  if (!MoveEnds(table, kLinkEndB, id, newPosition)) return -1;
  RefreshLinkMap();
  return 1;
}

namespace {

// The record number of the record from one end to the other in the project, or -1.
std::int32_t FindLink(RecordTable& table, std::int32_t from, std::int32_t to,
                      std::int32_t project) {
  SelectedIndex index(table, kLinkIndexEndA);
  if (!index.ok()) return -1;
  LinkRecord link{};
  link.a.id = from;
  if (table.Find(&link, kFindNextGreater) != 0) return -1;
  while (link.a.id == from) {
    if (link.b.id == to && link.project == project) return link.recordNumber;
    if (table.Next() == -1 || table.ReadCurrent(&link) != 0) break;
  }
  return -1;
}

bool DeleteByNumber(RecordTable& table, std::int32_t number, LinkRecord* removed) {
  SelectedIndex index(table, kLinkIndexRecordNumber);
  *removed = LinkRecord{};
  removed->recordNumber = number;
  return index.ok() && table.Delete(removed) == 0;
}

}  // namespace

int BreakLink(const LinkEnd& item, const LinkEnd& other, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  const std::int32_t fromOther = FindLink(table, other.id, item.id, project);
  const std::int32_t fromItem = FindLink(table, item.id, other.id, project);
  if (fromOther < 0 || fromItem < 0) return -1;
  LinkRecord removed{};
  if (!DeleteByNumber(table, fromOther, &removed)) return -1;
  AdjustLinkCount(removed, kLinkEndA, -1);
  if (!DeleteByNumber(table, fromItem, &removed)) return -1;
  AdjustLinkCount(removed, kLinkEndA, -1);
  DeleteLinkItemAt(item);  // a link item lives for its one link
  DeleteLinkItemAt(other);
  RefreshLinkMap();
  return 1;
}

int DeleteProjectLinks(LinkProjectStore* store, std::int32_t project) {
  if (store) {
    LinkProjectRecord record{};
    record.id = project;
    store->DeleteLinkProject(record, kReleaseProjectId);
  }
  RecordTable& table = TheLinkTable();
  SelectedIndex index(table, kLinkIndexRecordNumber);
  if (!index.ok()) return -1;
  std::vector<std::int32_t> numbers;
  LinkRecord link{};
  if (table.First(&link) == 0) {
    do {
      if (table.ReadCurrent(&link) != 0) break;
      if (link.project == project) numbers.push_back(link.recordNumber);
    } while (table.Next() != -1);
  }
  for (std::int32_t number : numbers) {
    LinkRecord removed{};
    removed.recordNumber = number;
    if (table.Delete(&removed) != 0) continue;
    DeleteLinkItemAt(removed.a);  // both directions are removed: each link item once
    AdjustLinkCount(removed, kLinkEndA, -1);
  }
  RefreshLinkMap();
  return 1;
}
