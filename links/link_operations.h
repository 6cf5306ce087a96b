// The link operations over the link table: storing a link in both directions, finding one,
// removing every link of an item or of a project, re-pointing an item's links after a rewrite,
// and the link field that every linkable record (except link items) counts its link ends in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "links/intent_journal.h"
#include "links/link_table.h"
#include "platform/hook_table.h"

class LinkProjectStore;

// What the views are told beside the store announcements (a change of the link table is
// announced as a change of kSectionLinks). Unset hooks do nothing.
struct LinkViewHooks {
  // An item's link field changed: its section and its fixed part as now stored (an
  // AddressRecord for a contact).
  std::function<void(int section, const void* record)> linkCountChanged;
};

// Tells the link views that the item's link field changed (its record as now stored).
void TellLinkFieldChanged(int section, const void* record);

// The project of the current linking run, which LinkExists asks about. 0 at start.
void SetLinkingProject(std::int32_t project);
std::int32_t GetLinkingProject();

constexpr int kLinkEndA = 1;
constexpr int kLinkEndB = 2;
// Adds delta to the link field of one end's item (end A for kLinkEndA, else end B) and tells
// its view. The record at the end's position is changed only when it is still that item (its
// unique id there equals the end's id). 1 when a link field was changed, 0 when the section
// has no link field or the item is not there any more.
int AdjustLinkCount(const LinkRecord& link, int end, int delta);

// The link field of the item at the end, when its section keeps one and the record at the end's
// position is still that item: 1 (ReadLinkField fills value; SetLinkField stores value and tells
// its view), else 0.
int ReadLinkField(const LinkEnd& item, std::int32_t* value);
int SetLinkField(const LinkEnd& item, std::int32_t value);
// The other end of each link stored from the item (one entry per link record).
std::vector<LinkEnd> LinkedEnds(std::int32_t id);

// StoreLinkPair's refusals; the ui layer shows the message of each.
constexpr int kLinkInsertFailed = -1;
constexpr int kLinkKeyRefused = 100;
// Stores a link between two items in a project in both directions and raises both link
// fields. 1; kLinkInsertFailed or kLinkKeyRefused when either record was refused (a first
// direction already stored is taken back; no count is raised) or the intent journal could not
// be written. The work spans the link table and the files of both items: a crash in the middle
// is taken back whole at the next open (UndoLinkPair).
int StoreLinkPair(const LinkEnd& first, const LinkEnd& second, std::int32_t project);
// Takes back a link pair cut short by a crash (the intent journal names it): the records
// between the two items in the project go, both link fields get their values from before. 1, or
// -1 when the table is not open.
int UndoLinkPair(const LinkPairIntent& intent);
// 1 when first is linked to second in the linking project, 0 when not, -1 when the table
// cannot be read.
int LinkExists(std::int32_t firstId, std::int32_t secondId);
// Removes every link of the item in every project and lowers the link field of each other
// end; a link item at the other end goes with its link. The item's own link field is left
// (it is being deleted). 1, or -1 when the table cannot be read.
int RemoveLinksInTable(int section, std::int32_t id, std::int32_t position);
// Re-points both directions of every link of the item (found by its unique id) at its new
// position. 1, or -1 when the item has no link, the table cannot be read or the intent journal
// cannot be written. A crash among the records is finished at the next open (FinishLinksMove).
int MoveLinksInTable(int section, std::int32_t id, std::int32_t newPosition);
int FinishLinksMove(const std::string& body);
// Removes the link between an item and another end in a project, both directions. Both
// records are found before either is deleted: 1, or -1 when one is missing or a delete fails
// (nothing is deleted when one is missing) or the intent journal cannot be written. The two
// link fields go down by one; a link item at either end goes with its link. A crash in the
// middle is finished at the next open (FinishBreakLink).
int BreakLink(const LinkEnd& item, const LinkEnd& other, std::int32_t project);
int FinishBreakLink(const std::string& body);
// Removes every link of a project (a link item at an end goes with it) and lowers the link
// fields of their items; with a project store, the project itself is deleted first. 1, or -1
// when the table cannot be read or the intent journal cannot be written. A crash in the middle
// is finished at the next open (FinishProjectLinksDelete).
int DeleteProjectLinks(LinkProjectStore* store, std::int32_t project);
int FinishProjectLinksDelete(const std::string& body);
