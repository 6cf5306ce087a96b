/*
 * Pages, selects and hit-tests the address result list as a column of cards. Each operation gets
 * the list through List(), which may build it first, and works on its shared top and selected
 * rows. The list holds ids and record numbers, so a card's contents are read from the table when
 * needed. Drawing is left to the caller's callbacks, and g_selectedCard carries the highlighted
 * rectangle from one hit test to the call that takes the highlight off.
 */
#include "address/address_list.h"

#include <algorithm>

#include "address/address_base.h"
#include "address/address_records.h"
#include "shell/common/result_tables.h"
#include "store/engine/fixed_text.h"

namespace {

// The card last highlighted by a hit test, so that its highlight can be taken off again.
CardRect g_selectedCard{};

// The address list, built first when the table was opened since it was last built.
ResultList& List() {
  // Called for its rebuild alone: it answers a const list, while the callers here move the top and
  // selected rows.
  GetAddressList();
  return AddressResultList();
}

// A selected row of -1 fails here, so reading the selection when nothing is selected ends in -1
// without touching the table.
bool IsValidRow(const ResultList& list, std::int32_t row) {
  return row >= 0 && row < list.count;
}

// The record of a list row: 1, or -1.
int ReadRow(std::int32_t row, AddressRecord* record) {
  const ResultList& list = List();
  if (!IsValidRow(list, row)) return -1;
  return ReadAddressRecord(record, list.entries[row].position) == 0 ? 1 : -1;
}

std::int32_t FindRowById(std::int32_t uniqueId) {
  const ResultList& list = List();
  for (std::int32_t row = 0; row < list.count; ++row) {
    if (list.entries[row].id == uniqueId) return row;
  }
  return -1;
}

// The division drops the remainder: 400 pixels for 3 cards give 133 each, and the last pixel row
// stays unused. The page size must not be 0.
int CardHeight(int top, int bottom) {
  return (bottom - top) / GetAddressPageSize();
}

CardRect CardAt(int left, int top, int right, int height, int k) {
  return {left, top + k * height, right, top + (k + 1) * height};
}

// The link mark is the 15-pixel top right corner: with right at 200, x from 186 on. The picture
// mark spans left + 4 to left + 12. Either counts only when the record has a link or a picture.
int HitPart(const AddressRecord& record, const CardRect& card, int x, int y) {
  if (x > card.right - 15 && y < card.top + 15 && record.linkField != -1) return kCardHitLinkMark;
  if (record.picture[0] != '\0' && x > card.left + 3 && x <= card.left + 12 && y >= card.top + 17 &&
      y <= card.top + 25) {
    return kCardHitPictureMark;
  }
  return kCardHitCard;
}

}  // namespace

int ScrollAddressListDown(int n) {
  ResultList& list = List();
  std::int32_t old = list.top;
  // The last row may become the top one. An empty list has the bound -1, so nothing moves and the
  // answer is 0.
  for (int i = 0; i < n && list.top < list.count - 1; ++i) ++list.top;
  return list.top != old ? 1 : 0;
}

int ScrollAddressListUp(int n) {
  ResultList& list = List();
  std::int32_t old = list.top;
  for (int i = 0; i < n && list.top > 0; ++i) --list.top;
  return list.top != old ? 1 : 0;
}

int MoveAddressSelectionDown(int n) {
  ResultList& list = List();
  if (list.count == 0) return 1;
  list.selected = std::min(list.selected + n, list.count - 1);
  if (list.selected >= list.top + GetAddressPageSize()) {
    ++list.top;
  }
  return 1;
}

int MoveAddressSelectionUp(int n) {
  ResultList& list = List();
  // Without this return, max would select row 0 of an empty list.
  if (list.count == 0) return 1;
  list.selected = std::max(list.selected - n, 0);
  if (list.selected < list.top) {
    --list.top;
  }
  return 1;
}

int SelectAddressInList(const AddressRecord& record) {
  ResultList& list = List();
  std::int32_t row = FindRowById(record.uniqueId);
  if (row < 0) return -1;
  std::int32_t page = GetAddressPageSize();
  // Rounds down to a page start: row 7 with 3 cards per page gives 7 / 3 * 3 = 6, showing rows 6
  // to 8.
  list.top = row / page * page;
  list.selected = row;
  return 1;
}

int ScrollAddressListTo(const AddressRecord& record) {
  std::int32_t row = FindRowById(record.uniqueId);
  if (row < 0) return 0;
  List().top = row;
  return 1;
}

int ReadSelectedAddress(AddressRecord* record) {
  return ReadRow(List().selected, record) == 1 ? 1 : 0;
}

int GetSelectedAddress(AddressRecord* record) {
  return ReadRow(List().selected, record);
}

int ReadTopAddress(AddressRecord* record) {
  return ReadRow(List().top, record);
}

void ClearAddressSelection(void* context, DrawAddressHighlight draw) {
  ResultList& list = List();
  AddressRecord record;
  // The record must be read before the selection is dropped, as the row leads to it.
  if (ReadRow(list.selected, &record) == 1 && draw) draw(context, g_selectedCard, record, 2, 2);
  list.selected = -1;
}

int ForEachShownCard(void* context, int left, int top, int right, int bottom,
                     DrawAddressCard drawCard, DrawAddressHighlight drawHighlight) {
  const ResultList& list = List();
  int height = CardHeight(top, bottom);
  AddressRecord record;
  for (int k = 0; k < GetAddressPageSize() && list.top + k < list.count; ++k) {
    std::int32_t row = list.top + k;
    // An unreadable contact leaves its place blank; the cards after it keep theirs, since k sets
    // the position.
    if (ReadRow(row, &record) != 1) continue;
    CardRect card = CardAt(left, top, right, height, k);
    if (drawCard) drawCard(context, card, record);
    if (row == list.selected && drawHighlight) drawHighlight(context, card, record, 1, 1);
  }
  return 1;
}

int HitTestAddressCards(void* context, AddressRecord* record, int left, int top, int right,
                        int bottom, int x, int y, DrawAddressHighlight draw, int keepSelection) {
  ResultList& list = List();
  int height = CardHeight(top, bottom);
  AddressRecord hit;
  for (int k = 0; k < GetAddressPageSize() && list.top + k < list.count; ++k) {
    std::int32_t row = list.top + k;
    CardRect card = CardAt(left, top, right, height, k);
    // Neighbouring cards share an edge, and a point on it goes to the upper card, which is tried
    // first.
    if (x < card.left || x > card.right || y < card.top || y > card.bottom) continue;
    if (ReadRow(row, &hit) != 1) return kCardHitNothing;
    if (!keepSelection) {
      AddressRecord old;
      // The old highlight comes off at the remembered rectangle, so this must run before
      // g_selectedCard and the selected row are overwritten.
      if (ReadRow(list.selected, &old) == 1 && draw) draw(context, g_selectedCard, old, 2, 2);
      g_selectedCard = card;
      list.selected = row;
      if (draw) draw(context, card, hit, 1, 2);
    }
    *record = hit;
    return HitPart(hit, card, x, y);
  }
  return kCardHitNothing;
}

int FindAndSelectAddress(const char* text, const AddressRecord* record) {
  AddressBase& base = TheAddressBase();
  AddressRecord key{};
  if (record) {
    key = *record;
  } else {
    int field = GetSortField(base.sortIndex);
    if (field == 0 || text == nullptr) return -1;
    CopyFixedText(key.fields[field], text);
  }
  if (base.table.SelectIndex(base.sortIndex) != 0) return -1;
  int found = FindFirstInGroup(&key);
  base.table.DeselectIndex();
  // The search has replaced key by the contact it found, whose unique id now leads to the row.
  if (found == 1) return SelectAddressInList(key);
  ReloadAddressList();
  return -1;
}
