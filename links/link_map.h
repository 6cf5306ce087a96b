// The model of the Links window's map: six columns, one per linkable section, each holding one
// entry per item that has at least one link in the shown project, with the entry's state
// (plain, selected, linked with the selected one, marked for deletion).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kLinkMapColumnCount = 6;
// The section of each column, in column order: calendar, to-do, planner, address book, notes,
// link items.
extern const std::array<int, kLinkMapColumnCount> kLinkMapSections;

constexpr int kMapEntryPlain = -1;
constexpr int kMapEntrySelected = 1;
constexpr int kMapEntryLinked = 2;  // linked with the selected entry
constexpr int kMapEntryMarked = 3;  // marked for deletion

struct LinkMapEntry {
  std::int32_t position;  // record position ("adress.fl" record number for a contact)
  std::int32_t id;        // the item's unique id
  int state;
};

struct LinkMapColumn {
  int section = 0;
  std::vector<LinkMapEntry> entries;  // in ascending item id
};

// Where an entry stands: column and row.
struct LinkMapSlot {
  int column = -1;
  int row = -1;
  bool valid() const { return column >= 0 && row >= 0; }
};

struct LinkMapModel {
  std::int32_t project = 0;
  std::array<LinkMapColumn, kLinkMapColumnCount> columns;

  LinkMapEntry& at(const LinkMapSlot& slot) { return columns[slot.column].entries[slot.row]; }
  const LinkMapEntry& at(const LinkMapSlot& slot) const {
    return columns[slot.column].entries[slot.row];
  }
  // The largest number of entries in a column.
  int LargestCount() const;
};

// The column of a section; -1 for a section the map does not show.
int LinkMapColumnOf(int section);

// Loads the boxes of a project: every item that is end A of a link of the project, once, in
// the column of its section. The number of boxes, or -1 when the link table cannot be read
// (the map is then empty).
int LoadLinkMap(LinkMapModel* model, std::int32_t project);

// Every entry back to plain.
void ClearLinkMapStates(LinkMapModel* model);
// The first entry in a state (columns in order, entries in order); invalid when none is.
LinkMapSlot FindLinkMapState(const LinkMapModel& model, int state);
// The first entry at a position; invalid when none is.
LinkMapSlot FindLinkMapPosition(const LinkMapModel& model, std::int32_t position);
// Marks linked (2) every entry linked in the model's project with the entry at slot.
void MarkLinkedEntries(LinkMapModel* model, const LinkMapSlot& slot);
// Clears all states, selects the entry at slot and marks the entries linked with it.
void SelectLinkMapEntry(LinkMapModel* model, const LinkMapSlot& slot);

// Deletes the link between the selected entry and the marked one (both directions, a link item
// at either end with it). 1 deleted; 0 when there is no selected or no marked entry (nothing
// done); -1 when a direction is missing or cannot be deleted (nothing deleted when one is
// missing).
int DeleteMarkedLink(LinkMapModel* model);

// The positions of the entries whose item contains the text (case-insensitive), in column and
// entry order: a note's title or text; a link item's description or path; the text of an
// appointment, a to-do item or a planner project; a contact's fields from the first on, up to
// its first empty field.
std::vector<std::int32_t> FindLinkMapHits(const LinkMapModel& model, const std::string& text);
