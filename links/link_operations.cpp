#include "links/link_operations.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "links/record_kind.h"
#include "links/removed_links.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/link_item_store.h"
#include "store/sections/link_project_store.h"

namespace {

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

// The link table changed: the Links window's map, which follows kSectionLinks, loads again.
void AnnounceLinksChanged() {
  AnnounceStoreChange(StoreChange{kSectionLinks});
}

// A link item lives only as long as its link.
void DeleteLinkItemAt(const LinkEnd& end) {
  if (end.section != kSectionLinkItem) return;
  LinkItemRecord item{};
  item.uniqueId = end.id;
  TheLinkItemStore().DeleteLinkItem(item, nullptr);
}

}  // namespace

void TellLinkFieldChanged(int section, const void* record) {
  if (const auto& tell = InstalledHooks<LinkViewHooks>().linkCountChanged) tell(section, record);
}

void SetLinkingProject(std::int32_t project) {
  g_linkingProject = project;
}
std::int32_t GetLinkingProject() {
  return g_linkingProject;
}

int AdjustLinkCount(const LinkRecord& link, int end, int delta) {
  const LinkEnd item = end == kLinkEndA ? link.a : link.b;
  std::int32_t field = 0;
  return ReadLinkField(item, &field) == 1 ? SetLinkField(item, field + delta) : 0;
}

int SetLinkField(const LinkEnd& item, std::int32_t value) {
  const RecordKind* kind = FindRecordKind(item.section);
  if (!kind || !kind->writeLinkField) return 0;
  return kind->writeLinkField(item.position, item.id, value) ? 1 : 0;
}

int ReadLinkField(const LinkEnd& item, std::int32_t* value) {
  const RecordKind* kind = FindRecordKind(item.section);
  if (!kind || !kind->readLinkField) return 0;
  return kind->readLinkField(item.position, item.id, value) ? 1 : 0;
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

int InsertLinkPair(RecordTable& table, const LinkEnd& first, const LinkEnd& second,
                   std::int32_t project) {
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
  AnnounceLinksChanged();
  return 1;
}

std::int32_t LinkFieldBefore(const LinkEnd& item) {
  std::int32_t field = kNoLinkFieldRead;
  return ReadLinkField(item, &field) == 1 ? field : kNoLinkFieldRead;
}

// Deletes the records from one item to the other in the project; the link fields are left.
void DeleteRecordsBetween(RecordTable& table, std::int32_t from, std::int32_t to,
                          std::int32_t project) {
  for (;;) {
    std::int32_t number = FindLink(table, from, to, project);
    LinkRecord removed{};
    if (number < 0 || !DeleteByNumber(table, number, &removed)) return;
  }
}

}  // namespace

int StoreLinkPair(const LinkEnd& first, const LinkEnd& second, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen()) return kLinkInsertFailed;
  // The two records and the two link fields span three files: the intent goes first, so that a
  // crash in between is taken back whole at the next open.
  const LinkPairIntent intent{first, second, project, LinkFieldBefore(first),
                              LinkFieldBefore(second)};
  std::string body;
  AppendIntent(&body, intent);
  JournaledStep step(kIntentLinkPair, body);
  if (!step.Started()) return kLinkInsertFailed;
  const int result = InsertLinkPair(table, first, second, project);
  // A journal kept by a failed flush takes the pair back at the next open: it is not stored.
  if (!step.Finish() && result == 1) return kLinkInsertFailed;
  return result;
}

int UndoLinkPair(const LinkPairIntent& intent) {
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen()) return -1;
  DeleteRecordsBetween(table, intent.first.id, intent.second.id, intent.project);
  DeleteRecordsBetween(table, intent.second.id, intent.first.id, intent.project);
  if (intent.firstField != kNoLinkFieldRead) SetLinkField(intent.first, intent.firstField);
  if (intent.secondField != kNoLinkFieldRead) SetLinkField(intent.second, intent.secondField);
  AnnounceLinksChanged();
  return 1;
}

std::vector<LinkEnd> LinkedEnds(std::int32_t id) {
  std::vector<LinkEnd> ends;
  RecordTable& table = TheLinkTable();
  SelectedIndex index(table, kLinkIndexEndA);
  if (!index.ok()) return ends;
  LinkRecord link{};
  link.a.id = id;
  if (table.Find(&link, kFindNextGreater) != 0) return ends;
  while (link.a.id == id) {
    ends.push_back(link.b);
    if (table.Next() == -1 || table.ReadCurrent(&link) != 0) break;
  }
  return ends;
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
  AnnounceLinksChanged();
  return 1;
}

namespace {

// True when a record has the item at its end A.
bool HasLinks(RecordTable& table, std::int32_t id) {
  SelectedIndex index(table, kLinkIndexEndA);
  LinkRecord link{};
  link.a.id = id;
  return index.ok() && table.Find(&link, kFindNextGreater) == 0 && link.a.id == id;
}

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
  if (!HasLinks(table, id)) return -1;
  // The records of the item are rewritten one by one: a crash among them is finished at the
  // next open, so that no link keeps the old position.
  std::string body;
  AppendIntent(&body, LinksMoveIntent{id, newPosition});
  JournaledStep step(kIntentLinksMove, body);
  if (!step.Started()) return -1;
  if (!MoveEnds(table, kLinkEndA, id, newPosition)) return -1;
  if (!MoveEnds(table, kLinkEndB, id, newPosition)) return -1;
  AnnounceLinksChanged();
  return step.Finish() ? 1 : -1;
}

int FinishLinksMove(const std::string& body) {
  LinksMoveIntent intent{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || at != body.size()) return 1;
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen()) return -1;
  MoveEnds(table, kLinkEndA, intent.id, intent.newPosition);
  MoveEnds(table, kLinkEndB, intent.id, intent.newPosition);
  return 1;
}

namespace {

// The link field an item is left with once count of its link ends go.
OtherEndIntent LoweredEnd(const LinkEnd& end, int count) {
  std::int32_t field = kNoLinkFieldRead;
  if (end.section != kSectionLinkItem && ReadLinkField(end, &field) == 1)
    field -= count;
  else
    field = kNoLinkFieldRead;
  return {end, field};
}

void BreakLinkRecords(RecordTable& table, const BreakLinkIntent& intent) {
  DeleteRecordsBetween(table, intent.other.end.id, intent.item.end.id, intent.project);
  DeleteRecordsBetween(table, intent.item.end.id, intent.other.end.id, intent.project);
  SetFinalLinkFields({intent.item, intent.other});  // a link item lives for its one link
}

}  // namespace

int BreakLink(const LinkEnd& item, const LinkEnd& other, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  const std::int32_t fromOther = FindLink(table, other.id, item.id, project);
  const std::int32_t fromItem = FindLink(table, item.id, other.id, project);
  if (fromOther < 0 || fromItem < 0) return -1;
  // Two records, two link fields and maybe a link item: settled forward after a crash.
  const BreakLinkIntent intent{LoweredEnd(item, 1), LoweredEnd(other, 1), project};
  std::string body;
  AppendIntent(&body, intent);
  JournaledStep step(kIntentBreakLink, body);
  if (!step.Started()) return -1;
  LinkRecord removed{};
  if (!DeleteByNumber(table, fromOther, &removed)) return -1;
  if (!DeleteByNumber(table, fromItem, &removed)) return -1;
  SetFinalLinkFields({intent.item, intent.other});
  AnnounceLinksChanged();
  step.Finish();
  return 1;
}

int FinishBreakLink(const std::string& body) {
  BreakLinkIntent intent{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || at != body.size()) return 1;
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen()) return -1;
  BreakLinkRecords(table, intent);
  return 1;
}

namespace {

// The record numbers of a project's links, in record-number order.
std::vector<LinkRecord> ProjectLinks(RecordTable& table, std::int32_t project) {
  std::vector<LinkRecord> links;
  SelectedIndex index(table, kLinkIndexRecordNumber);
  if (!index.ok()) return links;
  LinkRecord link{};
  if (table.First(&link) == 0) {
    do {
      if (table.ReadCurrent(&link) != 0) break;
      if (link.project == project) links.push_back(link);
    } while (table.Next() != -1);
  }
  return links;
}

void DeleteProjectRecords(RecordTable& table, const std::vector<LinkRecord>& links) {
  SelectedIndex index(table, kLinkIndexRecordNumber);
  if (!index.ok()) return;
  for (const LinkRecord& link : links) {
    LinkRecord removed{};
    removed.recordNumber = link.recordNumber;
    table.Delete(&removed);  // nothing when it went already
  }
}

}  // namespace

int DeleteProjectLinks(LinkProjectStore* store, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen()) return -1;
  const std::vector<LinkRecord> links = ProjectLinks(table, project);
  // Every item at an end with the field it is left (both directions are stored: each link
  // item once, each end once per link).
  std::vector<OtherEndIntent> ends;
  for (const LinkRecord& link : links) {
    auto seen = std::find_if(ends.begin(), ends.end(),
                             [&](const OtherEndIntent& end) { return end.end.id == link.a.id; });
    if (seen == ends.end())
      ends.push_back(LoweredEnd(link.a, 1));
    else if (seen->finalField != kNoLinkFieldRead)
      --seen->finalField;
  }
  // The project, its link records, the link items and the link fields: settled forward.
  std::string body;
  AppendIntent(&body,
               ProjectLinksIntent{project, store ? 1 : 0, static_cast<std::int32_t>(ends.size())});
  AppendOtherEnds(&body, ends);
  JournaledStep step(kIntentProjectLinksDelete, body);
  if (!step.Started()) return -1;
  if (store) {
    LinkProjectRecord record{};
    record.id = project;
    store->DeleteLinkProject(record, kReleaseProjectId);
  }
  DeleteProjectRecords(table, links);
  SetFinalLinkFields(ends);
  AnnounceLinksChanged();
  step.Finish();
  return 1;
}

int FinishProjectLinksDelete(const std::string& body) {
  ProjectLinksIntent intent{};
  std::vector<OtherEndIntent> ends;
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || !TakeOtherEnds(body, &at, intent.endCount, &ends) ||
      at != body.size())
    return 1;
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen()) return -1;
  if (intent.withProject == 1) {
    LinkProjectRecord record{};
    record.id = intent.project;
    LinkProjectStore projects;  // there is no global one
    if (projects.OpenLinkProjectStore() == 1) projects.DeleteLinkProject(record, kReleaseProjectId);
  }
  DeleteProjectRecords(table, ProjectLinks(table, intent.project));
  SetFinalLinkFields(ends);
  return 1;
}
