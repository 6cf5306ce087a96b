// The notes view as a list model over the global notes store: which table entries are drawn in
// which row, the selection, hit tests, paging and the quick selections by index, date, colour
// and letter. The store's table is mirrored into the notes result list (entry i is table entry
// i, with its id and record position) after every load, sort and delete.
//
// Visible rows = area height / NoteRowHeight(); row k covers the area's width from area top +
// k * row height for the entry at index top + k.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/common/result_tables.h"
#include "store/sections/note_global.h"
#include "store/sections/note_store.h"
#include "store/sections/row_rect.h"

// The row height of the notes list (28 pixels; the frame sets it when it is created).
constexpr int kDefaultNoteRowHeight = 28;
void SetNoteRowHeight(int pixels);
int NoteRowHeight();

// States passed to the painters.
constexpr int kNoteRowPlain = 0;
constexpr int kNoteRowSelected = 1;
constexpr int kNoteRowUnselected = 2;
// What a point hits.
constexpr int kNoteHitNothing = 1;
constexpr int kNoteHitRow = 2;
constexpr int kNoteHitLinkMark = 3;
constexpr int kNoteLinkMarkSize = 15;

using NoteRowPainter = std::function<void(const RowRect& rect, const NoteRecord& note, int state)>;

class NoteResultView {
 public:
  NoteResultView(NoteStore& store, ResultList& results) : store_(store), results_(results) {}

  // Listens to the store: every change clears the selection and refills the list.
  void Attach();
  void Detach();

  // Copies {id, record position} of the table into the result list (top 0, nothing selected)
  // and repaints it; the number copied (0 without the store's result-list flag).
  int FillNoteResultList();
  // Paints the visible rows (state kNoteRowPlain), the selected one also through the selected-
  // row painter (kNoteRowSelected); 4.
  int DrawNotePage(const RowRect& area, const NoteRowPainter& row, const NoteRowPainter& selected);
  // kNoteHitNothing, kNoteHitRow or kNoteHitLinkMark; a hit row becomes the selection (the old
  // one repainted unselected, the new one selected) unless noPaint; the note is copied out.
  int SelectNoteAtPoint(NoteRecord* note, const RowRect& area, int x, int y,
                        const NoteRowPainter& row, bool noPaint);
  // Finds the id page by page (at least one row a page) and shows its page; 1, or 0.
  int SelectNoteById(const RowRect& area, std::int32_t id);
  // The entry at index - 1 (an index below 1 counts as 1); 0 for an empty table.
  int SelectNoteByIndex(const RowRect& area, int index);
  // The first entry on or after the first of the month / with a colour at least the given one /
  // whose title's first character, upper-cased, is at least the upper-cased character; else the
  // last. The selected index, -1 for an empty table; the top row stays.
  int SelectNoteByDate(int year, int month);
  int SelectNoteByColour(int colour);
  int SelectNoteByLetter(char letter);
  // Moves the selection by n within the list, scrolling by one row past the page; 1.
  int SelectNextNoteResult(int n, const RowRect& area);
  int SelectPreviousNoteResult(int n);
  // Moves the top row by up to n (down: never past the last entry); 1 when it moved.
  int ScrollNoteResultsDown(int n);
  int ScrollNoteResultsUp(int n);

  // 1 with the selected note, -1 when nothing (valid) is selected.
  int GetSelectedNote(NoteRecord* note);
  int GetSelectedNoteIndex() const { return selected_; }
  void ClearNoteSelection() { selected_ = -1; }
  const RowRect& SelectedRect() const { return selectedRect_; }
  int TopRow() const { return results_.top; }

 private:
  int VisibleRows(const RowRect& area) const;
  template <typename Visit>
  void ForEachVisibleRow(const RowRect& area, Visit visit);
  template <typename Before>
  int SelectFirstOrLast(Before before);

  NoteStore& store_;
  ResultList& results_;
  int selected_ = -1;
  RowRect selectedRect_ = kNoRect;
};

// The notes view's model over the global store and the notes result list. OpenAllData attaches
// it before the store opens; CloseAllData clears its selection.
NoteResultView& TheNoteResultView();
