/*
 * Checks two pure calculations by their results: where stacked folder shapes lie in a pane and
 * which one a point hits, and which heading a row of a note list gets. The geometry calls keep
 * nothing between them. The heading call does: its marker remembers the previous row, so rows must
 * be passed in list order.
 */
#include <gtest/gtest.h>

#include <string>

#include "sections/note_folder_tree.h"
#include "sections/note_group_marker.h"

namespace {

constexpr FolderRect kPane = {5, 3, 145, 363};  // a pane 140 x 360: rows of 30

TEST(NoteFolderTreeTest, FoldersStackFromTheBottomAlternatingRightAndLeft) {
  const FolderShape first = FolderShapeAt(kPane, 0);   // "Private"
  const FolderShape second = FolderShapeAt(kPane, 1);  // "Business"
  EXPECT_FALSE(first.anchoredLeft);
  EXPECT_EQ(first.corners[0].x, kPane.right);
  EXPECT_EQ(first.corners[0].y, kPane.bottom - 10);
  EXPECT_TRUE(second.anchoredLeft);
  EXPECT_EQ(second.corners[0].x, kPane.left);
  EXPECT_EQ(second.corners[0].y, kPane.bottom - 10 - 30);
  EXPECT_LT(second.nameRect.bottom, first.nameRect.bottom);
  const FolderTreeFrame frame = FolderTreeFrameOf(kPane, 10);
  EXPECT_EQ(frame.stand[0].x, kPane.left + 40);  // 140 / 3.5
  // With ten folders the trunk ends 300 pixels above the bottom margin: 363 - 10 - 300 = 53.
  EXPECT_EQ(frame.trunkBottom.y, kPane.bottom - 10 - 10 * 30);
}

TEST(NoteFolderTreeTest, OverlappingRectanglesHitTheUpperFolder) {
  // base is 353, the exclusive lower edge of folder 0: y 352 hits it, 353 hits nothing.
  const int base = kPane.bottom - 10;
  struct Case {
    int y, folder;
  } cases[] = {{base - 1, 0},  {base - 31, 1}, {base - 45, 1},
               {base - 61, 2}, {base, -1},     {kPane.top, -1}};
  for (const Case& c : cases) EXPECT_EQ(HitFolderAt(kPane, 10, 70, c.y), c.folder) << c.y;
  EXPECT_EQ(HitFolderAt(kPane, 10, kPane.right + 1, base - 1), -1);
}

TEST(NoteGroupMarkerTest, DateMarkersShowTheYearAtTheFirstRowAndAtAChangeOfYear) {
  NoteGroupMarker marker;
  char text[32];
  struct Row {
    int month, year;
    const char* expected;  // null: no marker
  } rows[] = {{4, 2003, "Apr, 2003"},
              {4, 2003, nullptr},
              {5, 2003, "May"},
              {1, 2004, "Jan, 2004"},
              {3, 2004, "Mar"}};
  for (const Row& row : rows) {
    // One marker serves all five rows. May 2003 omits the year because the row before it had the
    // same one.
    const bool drawn = NextNoteGroupMarker(&marker, 2, "t", row.month, row.year, 0, text, 32);
    EXPECT_EQ(drawn, row.expected != nullptr);
    if (row.expected) {
      EXPECT_EQ(std::string(text), row.expected);
    }
  }
  NoteGroupMarker titles;
  EXPECT_TRUE(NextNoteGroupMarker(&titles, 1, "apple", 1, 2003, 0, text, 32));
  EXPECT_EQ(std::string(text), "A");
  // Both titles fall under "A" whatever their case, so the second starts no group.
  EXPECT_FALSE(NextNoteGroupMarker(&titles, 1, "Avocado", 1, 2003, 0, text, 32));
}

}  // namespace
