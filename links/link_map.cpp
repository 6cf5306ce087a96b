/*
 * Fills and updates the link map of one project. LoadLinkMap walks the link table in order of end
 * A ids and gives each item a box; SelectLinkMapEntry resets the states and walks the table again
 * from the chosen item to mark its partners. DeleteMarkedLink takes its two ends from the states
 * left in the model, and the text search asks each section's record kind for the texts of an item.
 * The model belongs to the caller; the link table is shared, so each walk selects its index and
 * releases it again.
 */
#include "links/link_map.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/record_kind.h"
#include "store/engine/section_codes.h"

// An entry's index here is its column number in the model, so reordering the list reorders the
// map.
const std::array<int, kLinkMapColumnCount> kLinkMapSections = {
    kSectionCalendar,    kSectionTodo,  kSectionPlanner,
    kSectionAddressBook, kSectionNotes, kSectionLinkItem};

namespace {

// Walks index 1 of the link table from the first record whose end A id is not less than from;
// visit answers false to stop. False when the table cannot be read.
template <typename Visit>
bool WalkEndA(std::int32_t from, bool fromFirst, Visit visit) {
  RecordTable& table = TheLinkTable();
  if (!table.IsOpen() || table.SelectIndex(kLinkIndexEndA) != 0) return false;
  LinkRecord link{};
  link.a.id = from;
  // Finding no record is not an error: the visitor is not called and the walk still returns true.
  int found = fromFirst ? table.First(&link) : table.Find(&link, kFindNextGreater);
  if (found == 0) {
    do {
      // Both ways of stopping leave only the loop, so the index is deselected below in either
      // case.
      if (table.ReadCurrent(&link) != 0 || !visit(link)) break;
    } while (table.Next() != -1);
  }
  table.DeselectIndex();
  return true;
}

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for the negative values that
  // bytes above 127 have where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Only the haystack is lowered here; the needle must arrive in lower case. An empty needle is
// found in every text.
bool Contains(const std::string& haystack, const std::string& lowerNeedle) {
  return Lower(haystack).find(lowerNeedle) != std::string::npos;
}

bool ItemContains(int section, std::int32_t position, const std::string& needle) {
  const RecordKind* kind = FindRecordKind(section);
  if (!kind || !kind->mapSearchTexts) return false;
  const std::vector<std::string> texts = kind->mapSearchTexts(position);
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return Contains(text, needle); });
}

}  // namespace

int LinkMapModel::LargestCount() const {
  std::size_t largest = 0;
  for (const LinkMapColumn& column : columns) largest = std::max(largest, column.entries.size());
  return static_cast<int>(largest);
}

int LinkMapColumnOf(int section) {
  auto found = std::find(kLinkMapSections.begin(), kLinkMapSections.end(), section);
  return found == kLinkMapSections.end() ? -1 : static_cast<int>(found - kLinkMapSections.begin());
}

int LoadLinkMap(LinkMapModel* model, std::int32_t project) {
  model->project = project;
  // Cleared before the walk, so a table that cannot be read leaves an empty map along with the -1.
  for (int c = 0; c < kLinkMapColumnCount; ++c) {
    model->columns[c].section = kLinkMapSections[c];
    model->columns[c].entries.clear();
  }
  int boxes = 0;
  bool any = false;
  std::int32_t lastAdded = 0;
  bool ok = WalkEndA(0, true, [&](const LinkRecord& link) {
    // The index brings an item's links together, so comparing with the last id added is enough:
    // end A ids 5, 5, 7 give two boxes. The any flag keeps an item with id 0 from being taken for
    // the initial value of lastAdded.
    if (any && link.a.id == lastAdded) return true;  // the item has its box already
    // A skipped link does not touch lastAdded, so an item whose first link lies in another project
    // still gets its box from a later one.
    if (link.project != project) return true;
    int column = LinkMapColumnOf(link.a.section);
    if (column < 0) return true;
    model->columns[column].entries.push_back({link.a.position, link.a.id, kMapEntryPlain});
    any = true;
    lastAdded = link.a.id;
    ++boxes;
    return true;
  });
  return ok ? boxes : -1;
}

void ClearLinkMapStates(LinkMapModel* model) {
  for (LinkMapColumn& column : model->columns) {
    for (LinkMapEntry& entry : column.entries) entry.state = kMapEntryPlain;
  }
}

namespace {
// Searches column by column, top to bottom, and returns at the first match; without one the
// default slot of -1, -1 is invalid.
template <typename Match>
LinkMapSlot FindSlot(const LinkMapModel& model, Match match) {
  for (int c = 0; c < kLinkMapColumnCount; ++c) {
    const auto& entries = model.columns[c].entries;
    for (std::size_t r = 0; r < entries.size(); ++r) {
      if (match(entries[r])) return {c, static_cast<int>(r)};
    }
  }
  return {};
}
}  // namespace

LinkMapSlot FindLinkMapState(const LinkMapModel& model, int state) {
  return FindSlot(model, [state](const LinkMapEntry& e) { return e.state == state; });
}

LinkMapSlot FindLinkMapPosition(const LinkMapModel& model, std::int32_t position) {
  return FindSlot(model, [position](const LinkMapEntry& e) { return e.position == position; });
}

// The slot must be valid, as at() indexes without a check.
void MarkLinkedEntries(LinkMapModel* model, const LinkMapSlot& slot) {
  const std::int32_t id = model->at(slot).id;
  WalkEndA(id, false, [&](const LinkRecord& link) {
    // Ids ascend, so the first different id ends the item's links; an item with no links stops at
    // once.
    if (link.a.id != id) return false;
    if (link.project != model->project) return true;
    int column = LinkMapColumnOf(link.b.section);
    if (column < 0) return true;
    for (LinkMapEntry& entry : model->columns[column].entries) {
      // Partners are matched by section and position, not by id, so the positions loaded into the
      // model must still agree with the link table.
      if (entry.position == link.b.position) {
        entry.state = kMapEntryLinked;
        break;
      }
    }
    return true;
  });
}

void SelectLinkMapEntry(LinkMapModel* model, const LinkMapSlot& slot) {
  // Clearing first removes the marks of the previous selection, including an entry marked for
  // deletion.
  ClearLinkMapStates(model);
  model->at(slot).state = kMapEntrySelected;
  MarkLinkedEntries(model, slot);
}

// Needs one entry selected and another marked beforehand. The model is not changed, so the boxes
// stay until the map is loaded again.
int DeleteMarkedLink(LinkMapModel* model) {
  LinkMapSlot selected = FindLinkMapState(*model, kMapEntrySelected);
  LinkMapSlot marked = FindLinkMapState(*model, kMapEntryMarked);
  if (!selected.valid() || !marked.valid()) return 0;
  const LinkMapEntry& s = model->at(selected);
  const LinkMapEntry& m = model->at(marked);
  LinkEnd from{s.id, model->columns[selected.column].section, s.position};
  LinkEnd to{m.id, model->columns[marked.column].section, m.position};
  return BreakLink(from, to, model->project) == 1 ? 1 : -1;
}

std::vector<std::int32_t> FindLinkMapHits(const LinkMapModel& model, const std::string& text) {
  std::vector<std::int32_t> hits;
  // Lowered once here, as ItemContains and Contains expect it.
  const std::string needle = Lower(text);
  for (const LinkMapColumn& column : model.columns) {
    for (const LinkMapEntry& entry : column.entries) {
      if (ItemContains(column.section, entry.position, needle)) hits.push_back(entry.position);
    }
  }
  return hits;
}
