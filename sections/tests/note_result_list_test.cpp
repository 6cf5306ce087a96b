/*
 * Fills a note store, then drives the result view over a small area and checks selection, paging,
 * scrolling, painting and hits. The view reads the shared result list that loading the folder
 * fills, so notes are stored first, then sorted and loaded. Painting is observed through a
 * recording painter, whose entries add up until a test clears them.
 */
#include "sections/note_result_list.h"

#include <gtest/gtest.h>

#include "store/sections/tests/note_fixture.h"

namespace {

// Five rows of 28 pixels, from y 50 to 190.
constexpr RowRect kFiveRows{0, 50, 300, 50 + 5 * 28};

class NoteResultListTest : public NoteTest {
 protected:
  // n notes titled A, B, C, ... in title order, one a day from 1 April 2003.
  std::vector<std::int32_t> AddMany(int n) {
    std::vector<std::int32_t> ids;
    std::vector<std::string> titles;
    for (int i = 0; i < n; ++i) titles.push_back(std::string(1, static_cast<char>('A' + i)));
    // Colours repeat 0 to 4, so the first note of colour 3 has index 3. The unary plus yields a
    // copy of the id instead of a reference to the record's field.
    for (int i = 0; i < n; ++i)
      ids.push_back(+Store({titles[i].c_str(), i % 5, {2003, 4, 1 + i}}, false).id);
    store_.SortNoteList(kNoteSortTitle);
    store_.LoadNoteFolder();
    return ids;
  }
  NoteResultView& view_ = TheNoteResultView();
  std::vector<std::pair<RowRect, int>> painted_;
  NoteRowPainter Painter() {
    return [this](const RowRect& rect, const NoteRecord&, int state) {
      painted_.push_back({rect, state});
    };
  }
};

TEST_F(NoteResultListTest, PagesSelectionsAndHits) {
  ResultList& results = NotesResultList();
  delete[] results.entries;  // a table smaller than the list grows to hold it
  // The capacity must match the new array's length, as the list relies on it to decide when to
  // grow.
  results.entries = new ResultListEntry[5]();
  results.capacity = 5;
  std::vector<std::int32_t> ids = AddMany(12);
  ASSERT_EQ(results.count, 12);
  EXPECT_EQ(+results.entries[11].id, ids[11]) << "listed in title order";
  // Five rows fit, so index 11 lies on the page starting at 10.
  EXPECT_EQ(view_.SelectNoteById(kFiveRows, ids[11]), 1);
  EXPECT_EQ(view_.TopRow(), 10);
  EXPECT_EQ(view_.GetSelectedNoteIndex(), 11);
  view_.DrawNotePage(kFiveRows, Painter(), Painter());
  ASSERT_EQ(painted_.size(), 3u) << "rows 10 and 11, and the selection";
  // Index 11 is the second row shown, 50 + 28 = 78, and is painted again as selected after the
  // plain rows.
  EXPECT_EQ(painted_[2], (std::pair<RowRect, int>{{0, 78, 300, 106}, kNoteRowSelected}));

  painted_.clear();
  RowRect lowArea{0, 50, 300, 70};
  view_.DrawNotePage(lowArea, Painter(), Painter());
  EXPECT_TRUE(painted_.empty()) << "a list lower than a row paints nothing";
  EXPECT_EQ(view_.SelectNoteById(lowArea, ids[3]), 1) << "but still finds";

  EXPECT_EQ(view_.SelectNoteByIndex(kFiveRows, 0), 1);
  EXPECT_EQ(view_.GetSelectedNoteIndex(), 0);
  // All the notes are of April 2003, so the first one is taken.
  EXPECT_EQ(view_.SelectNoteByDate(2003, 4), 0);
  EXPECT_EQ(view_.SelectNoteByDate(2004, 1), 11) << "past every note: the last";
  EXPECT_EQ(view_.SelectNoteByColour(3), 3);
  EXPECT_EQ(view_.SelectNoteByLetter('c'), 2);
  // No title starts with z, and the last note is selected instead.
  EXPECT_EQ(view_.SelectNoteByLetter('z'), 11);

  view_.SelectNoteById(kFiveRows, ids[0]);
  // Index 4 is still visible, so the top stays. The next step, to 5, scrolls by one row and not by
  // a page.
  view_.SelectNextNoteResult(4, kFiveRows);
  EXPECT_EQ(view_.TopRow(), 0);
  view_.SelectNextNoteResult(1, kFiveRows);
  EXPECT_EQ(view_.TopRow(), 1);
  view_.SelectNextNoteResult(30, kFiveRows);
  EXPECT_EQ(view_.GetSelectedNoteIndex(), 11);
  EXPECT_EQ(view_.ScrollNoteResultsDown(100), 1);
  // Scrolling stops with the last note alone at the top.
  EXPECT_EQ(view_.TopRow(), 11);
  EXPECT_EQ(view_.ScrollNoteResultsUp(100), 1);
  EXPECT_EQ(view_.TopRow(), 0);
}

TEST_F(NoteResultListTest, TheLinkMarkAnswersOnlyForLinkedNotes) {
  NoteRecord linked = MakeNote({"A"});
  linked.linkField = 1;
  ASSERT_EQ(store_.InsertNote(&linked, "a", 2, 0, false), 1);
  Store({"B"});
  store_.SortNoteList(kNoteSortTitle);
  NoteRecord hit;
  EXPECT_EQ(view_.SelectNoteAtPoint(&hit, kFiveRows, 290, 55, Painter(), false), kNoteHitLinkMark);
  EXPECT_STREQ(hit.title, "A");
  // y 83 is in the second row, whose note has no link, so the same x counts as the row.
  EXPECT_EQ(view_.SelectNoteAtPoint(&hit, kFiveRows, 290, 83, Painter(), false), kNoteHitRow);
  EXPECT_EQ(view_.SelectNoteAtPoint(&hit, kFiveRows, 280, 55, Painter(), false), kNoteHitRow);
  // (150 - 50) / 28 gives row 3, past the two notes. The miss leaves the selection at 0.
  EXPECT_EQ(view_.SelectNoteAtPoint(&hit, kFiveRows, 100, 150, Painter(), false), kNoteHitNothing);
  EXPECT_EQ(view_.GetSelectedNoteIndex(), 0);
}

}  // namespace
