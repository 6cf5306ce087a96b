/*
 * Keeps the selection and the top row of the notes list and turns them into painted rows, hit
 * tests and searches. Once attached, a store change clears the selection and refills the result
 * list with ids and positions; the notes themselves are fetched from the store whenever they are
 * needed. Painting and hit testing share one row walk, so they agree on the rectangles. Selection
 * and top row are table indexes, valid until the table changes.
 */
#include "sections/note_result_list.h"

#include <algorithm>

#include "store/engine/dates.h"

namespace {
int g_rowHeight = kDefaultNoteRowHeight;

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

void SetNoteRowHeight(int pixels) {
  // At least 1, because VisibleRows divides by it.
  g_rowHeight = std::max(pixels, 1);
}

int NoteRowHeight() {
  return g_rowHeight;
}

void NoteResultView::Attach() {
  // The listener holds this view's address, so the view must outlive it or call Detach first.
  store_.SetChangeListener([this] {
    selected_ = -1;
    selectedRect_ = kNoRect;
    FillNoteResultList();
  });
}

void NoteResultView::Detach() {
  store_.SetChangeListener(nullptr);
}

int NoteResultView::FillNoteResultList() {
  if (!store_.ResultListFlag()) return 0;
  const int count = RefillItemList(&results_, store_.Count(), [&](int i, ResultListEntry* entry) {
    NoteRecord note;
    // A failed fetch reports false to RefillItemList instead of handing over an entry.
    if (store_.GetNoteAt(&note, i) != 1) return false;
    entry->id = note.id;
    entry->position = note.recordPosition;
    return true;
  });
  return count;
}

int NoteResultView::VisibleRows(const RowRect& area) const {
  return std::max(0, (area.bottom - area.top) / NoteRowHeight());
}

template <typename Visit>
void NoteResultView::ForEachVisibleRow(const RowRect& area, Visit visit) {
  int rows = VisibleRows(area);
  NoteRecord note;
  int y = area.top;
  // The walk stops at the page, the store's table or the result list, whichever ends first, since
  // the two counts may differ.
  for (int index = results_.top;
       index < results_.top + rows && index < store_.Count() && index < results_.count;
       ++index, y += NoteRowHeight()) {
    if (store_.GetNoteAt(&note, index) != 1) return;
    if (!visit(index, RowRect{area.left, y, area.right, y + NoteRowHeight()}, note)) return;
  }
}

int NoteResultView::DrawNotePage(const RowRect& area, const NoteRowPainter& row,
                                 const NoteRowPainter& selected) {
  ForEachVisibleRow(area, [&](int index, const RowRect& rect, const NoteRecord& note) {
    if (row) row(rect, note, kNoteRowPlain);
    // The selected row is painted a second time over its plain version, so the order of the two
    // painters matters. Its rectangle is recorded even without a painter.
    if (index == selected_) {
      selectedRect_ = rect;
      if (selected) selected(rect, note, kNoteRowSelected);
    }
    return true;
  });
  return 4;
}

int NoteResultView::SelectNoteAtPoint(NoteRecord* note, const RowRect& area, int x, int y,
                                      const NoteRowPainter& row, bool noPaint) {
  int hit = -1;
  RowRect hitRect = kNoRect;
  NoteRecord hitNote;
  NoteRecord oldNote;
  RowRect oldRect = kNoRect;
  // One walk finds both the row under the point and the visible part of the old selection; oldRect
  // stays kNoRect when the selected row is not on this page.
  ForEachVisibleRow(area, [&](int index, const RowRect& rect, const NoteRecord& candidate) {
    if (index == selected_) {
      oldNote = candidate;
      oldRect = rect;
    }
    if (hit < 0 && rect.Contains(x, y)) {
      hit = index;
      hitRect = rect;
      hitNote = candidate;
    }
    return true;
  });
  if (hit < 0) return kNoteHitNothing;
  if (!noPaint) {
    // The old row goes first: when the same row is hit again, it must end up painted as selected.
    if (oldRect.top != -1 && row) row(oldRect, oldNote, kNoteRowUnselected);
    selected_ = hit;
    selectedRect_ = hitRect;
    if (row) row(hitRect, hitNote, kNoteRowSelected);
  }
  *note = hitNote;
  // The mark is the top right corner of the row. With a right edge of 300 it begins at x = 286.
  bool inMark = x > hitRect.right - kNoteLinkMarkSize && y < hitRect.top + kNoteLinkMarkSize;
  return inMark && hitNote.linkField != -1 ? kNoteHitLinkMark : kNoteHitRow;
}

int NoteResultView::SelectNoteById(const RowRect& area, std::int32_t id) {
  // Both are reset before the search, so an unknown id leaves the list at the top with nothing
  // selected.
  selected_ = -1;
  results_.top = 0;
  // At least one row, as the page start below is a remainder by rows.
  int rows = std::max(1, VisibleRows(area));
  int count = std::min(results_.count, store_.Count());
  for (int index = 0; index < count; ++index) {
    if (results_.entries[index].id != id) continue;
    // Rounds down to the start of a page: index 23 with 10 rows gives top 20.
    results_.top = index - index % rows;
    selected_ = index;
    return 1;
  }
  return 0;
}

int NoteResultView::SelectNoteByIndex(const RowRect& area, int index) {
  if (store_.Count() == 0) return 0;
  NoteRecord note;
  // The index counts from 1, so with 5 notes 0 gives the first and 9 the last.
  if (store_.GetNoteAt(&note, std::clamp(index, 1, store_.Count()) - 1) != 1) return 0;
  return SelectNoteById(area, note.id);
}

template <typename Before>
int NoteResultView::SelectFirstOrLast(Before before) {
  if (store_.Count() == 0) return -1;
  NoteRecord note;
  // Starts from the last entry as the fallback. The scan then stops at the first note that
  // before() rejects, which is the start of a group only if the table is sorted by that key.
  selected_ = store_.Count() - 1;
  for (int i = 0; store_.GetNoteAt(&note, i) == 1; ++i) {
    if (before(note)) continue;
    selected_ = i;
    break;
  }
  return selected_;
}

int NoteResultView::SelectNoteByDate(int year, int month) {
  int first = GetDayIndex(year, month, 1);
  return SelectFirstOrLast([first](const NoteRecord& note) {
    return GetDayIndex(note.year, note.month, note.day) < first;
  });
}

int NoteResultView::SelectNoteByColour(int colour) {
  return SelectFirstOrLast([colour](const NoteRecord& note) { return note.colour < colour; });
}

int NoteResultView::SelectNoteByLetter(char letter) {
  // Compared as signed characters, so codes above 127 are negative and come before the letters.
  // Upper changes a..z alone.
  auto wanted = static_cast<signed char>(Upper(letter));
  return SelectFirstOrLast([wanted](const NoteRecord& note) {
    return static_cast<signed char>(Upper(note.title[0])) < wanted;
  });
}

int NoteResultView::SelectNextNoteResult(int n, const RowRect& area) {
  if (results_.count == 0) return 1;
  // With nothing selected, -1 + 1 selects the first entry.
  selected_ = std::clamp(selected_ + n, 0, results_.count - 1);
  // The top moves by one row whatever n is.
  if (selected_ >= results_.top + VisibleRows(area)) {
    ++results_.top;
  }
  return 1;
}

int NoteResultView::SelectPreviousNoteResult(int n) {
  if (results_.count == 0) return 1;
  selected_ = std::max(selected_ - n, 0);
  if (selected_ < results_.top) {
    --results_.top;
  }
  return 1;
}

int NoteResultView::ScrollNoteResultsDown(int n) {
  int top = results_.top;
  // The last entry may become the top row, so a page can be partly empty.
  for (int i = 0; i < n && results_.top < store_.Count() - 1; ++i) ++results_.top;
  return results_.top != top ? 1 : 0;
}

int NoteResultView::ScrollNoteResultsUp(int n) {
  int top = results_.top;
  for (int i = 0; i < n && results_.top > 0; ++i) --results_.top;
  return results_.top != top ? 1 : 0;
}

int NoteResultView::GetSelectedNote(NoteRecord* note) {
  if (selected_ < 0 || store_.GetNoteAt(note, selected_) != 1) return -1;
  return 1;
}

NoteResultView& TheNoteResultView() {
  // Built at the first call, and bound by reference to the global store and list.
  static NoteResultView view(TheNoteStore(), NotesResultList());
  return view;
}
