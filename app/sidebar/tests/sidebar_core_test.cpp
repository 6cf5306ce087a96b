/*
 * Checks the side bar logic that needs no window: month layout and hit testing, appointment marks,
 * page tables, list choices, item colours and the record drag. Many of the tests call a function
 * with fixed numbers and compare the result. The appointment and sound tests work on process-wide
 * state instead, so they point the store or the user settings at a scratch folder first. The drag
 * tests drive one RecordDrag through Begin, Move and End in that order, because a release with no
 * move before it drops nothing.
 */
#include <gtest/gtest.h>

#include "app/sidebar/mini_calendar.h"
#include "app/sidebar/record_drag.h"
#include "app/sidebar/sidebar_pages.h"
#include "app/sidebar/status_colors.h"
#include "platform/fatal.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/sidebar_page_codes.h"
#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"

namespace {

// The calendar's client area in the side bar: 99 x 84 less its one-pixel frame is drawn
// outside, so the whole size.
constexpr int kWidth = 99;
// Six rows of 14 fill the 84 exactly, and seven columns of 14 take 98 of the 99.
constexpr int kHeight = 84;

// With Sunday first, day d of this month sits in slot 6 + d - 1. Day 2 is slot 7 (row 1, column 0)
// and day 31 is slot 36 (row 5, column 1), which gives the positions below.
TEST(MiniCalendar, FirstOnSaturdayFillsTheLastColumnThenWraps) {
  // March 2003 begins on a Saturday and needs all six rows.
  MiniCalendarLayout layout = LayOutMiniCalendar(kWidth, kHeight, 2003, 3);
  ASSERT_EQ(layout.dayCount, 31);
  EXPECT_EQ(layout.cellWidth, 14);
  EXPECT_EQ(layout.cellHeight, 14);
  EXPECT_EQ(layout.cells[1].left, 6 * 14);
  EXPECT_EQ(layout.cells[1].top, 0);
  EXPECT_EQ(layout.cells[2].left, 0);
  EXPECT_EQ(layout.cells[2].top, 14);
  EXPECT_EQ(layout.cells[31].left, 14);
  EXPECT_EQ(layout.cells[31].top, 5 * 14);
  EXPECT_EQ(MiniCalendarDayAt(layout, 6 * 14 + 3, 3), 1);
  // A cell owns its left and top edges: (14, 70) is the very corner of day 31.
  EXPECT_EQ(MiniCalendarDayAt(layout, 14, 5 * 14), 31);
  EXPECT_EQ(MiniCalendarDayAt(layout, 2 * 14, 5 * 14 + 1), 0);  // after the last day
  EXPECT_EQ(MiniCalendarDayAt(layout, 3, 3), 0);                // before the first
}

// Of these widths 95, 102 and 130 are the critical ones (98, 105 and 133 after adding 3); 99 is
// the ordinary one. The month starts on a Sunday, so day 7 must close the first row and day 8 open
// the second.
TEST(MiniCalendar, EverySizeKeepsSevenColumns) {
  // A width where (width + 3) is a multiple of seven puts the seventh column's right edge on
  // width + 3: the Saturdays must stay in their column.
  for (int width : {95, 99, 102, 130}) {
    MiniCalendarLayout layout = LayOutMiniCalendar(width, 84, 2004, 2);  // 1st on Sunday
    EXPECT_EQ(layout.cells[7].left, 6 * layout.cellWidth) << width;
    EXPECT_EQ(layout.cells[8].top, layout.cellHeight) << width;
    EXPECT_EQ(layout.dayCount, 29) << width;
  }
  // A year before the covered ones and a month 13 both give a layout without days, so dayCount is
  // what tells a usable layout.
  EXPECT_EQ(LayOutMiniCalendar(kWidth, kHeight, 1993, 12).dayCount, 0);
  EXPECT_EQ(LayOutMiniCalendar(kWidth, kHeight, 2003, 13).dayCount, 0);
}

// Each test gets its own item file, opened in a scratch folder and closed again because the day
// index table is shared by the whole process. The folder and the fatal-exit hook are members, so
// they are in place before SetUp and last until after TearDown.
class AppointmentDaysTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(OpenItemFile(folder_.path()), 1); }
  void TearDown() override { CloseItemFile(); }
  // Marks a day through a non-zero calendarHead alone; no appointment is written behind the 1000.
  // The entry is read first and written back so that its other fields keep their values.
  void GiveDayAnAppointment(int year, int month, int day) {
    DayIndexEntry entry;
    int index = GetDayIndex(year, month, day);
    ASSERT_EQ(TheDayIndexTable().GetEntry(&entry, index), 1);
    entry.calendarHead = 1000;
    ASSERT_EQ(TheDayIndexTable().PutEntry(entry, index), 1);
  }
  TestFolder folder_{"sidebar"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

// The array starts uninitialised, so MarkAppointmentDays has to set each slot itself, also when it
// finds no appointment. With the third argument false even the 15th comes out unmarked.
TEST_F(AppointmentDaysTest, DaysWithAppointmentsAreBlackOnlyOnTheCalendarPage) {
  bool black[32];
  MarkAppointmentDays(2003, 4, true, black);
  for (int day = 1; day <= 30; ++day) EXPECT_FALSE(black[day]) << day;
  GiveDayAnAppointment(2003, 4, 15);
  GiveDayAnAppointment(2003, 5, 1);  // the next month's first day stays out
  MarkAppointmentDays(2003, 4, true, black);
  // Slot 31 is checked although April has 30 days: it must be false and not pick up the
  // appointment of 1 May.
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(black[day], day == 15) << day;
  MarkAppointmentDays(2003, 4, false, black);
  EXPECT_FALSE(black[15]);
}

TEST(SidebarPages, CodesWithPagesAndTheirControls) {
  for (int code : {kSectionCalendar, kPageTodoDate, kPageTodoPriority, kPageTodoStatus,
                   kPageTodoCategory, kPageTodoAll, kPageTodoCustom, kSectionNotes, kPageNotesMonth,
                   kPageNotesColor, kSectionAnniversary, kSectionPlanner, kSectionAddressBook,
                   kSectionReports, kSectionLinks, kSectionHome, kSectionExpenses, kSectionGlobe}) {
    EXPECT_TRUE(IsSidebarPageCode(code)) << code;
  }
  // The to-do section shows one of its sub-pages; the others are neighbours of page codes.
  for (int code : {kNoPage, kSectionNotes + 1, kSectionReports - 1, kSectionTodo, kPageTodoDate + 1,
                   kSectionLinks - 1, kPageTodoAll + 1, kPageTodoCustom - 1})
    EXPECT_FALSE(IsSidebarPageCode(code)) << code;
  EXPECT_EQ(ControlsOfPage(kSectionCalendar).todayTop, 190);
  EXPECT_EQ(ControlsOfPage(kSectionPlanner).todayTop, 210);
  // The mask is indexed by the control's place in the enum: kTodayButton is 7, so its bit is 0x80.
  // With 32 bits the enum cannot grow past 32 controls.
  EXPECT_TRUE(ControlsOfPage(kSectionCalendar).shown & (1u << kMiniCalendar));
  EXPECT_TRUE(ControlsOfPage(kSectionCalendar).shown & (1u << kTodayButton));
  EXPECT_FALSE(ControlsOfPage(kSectionAddressBook).shown & (1u << kTodayButton));
  // The two to-do picture pages show the same button.
  EXPECT_EQ(ControlsOfPage(kPageTodoAll).shown, ControlsOfPage(kPageTodoCustom).shown);
  // An empty mask does not mean an unknown code: Reports has a page, but no controls on it.
  // IsSidebarPageCode is what tells the two apart.
  EXPECT_EQ(ControlsOfPage(kSectionReports).shown, 0u);
}

TEST(SidebarPages, FilterKindsAndListModesAskForTheirPages) {
  // {the to-do filter kind, its page}
  const int todo[][2] = {{1, kPageTodoDate},     {2, kPageTodoCategory}, {3, kPageTodoStatus},
                         {4, kPageTodoPriority}, {7, kPageTodoCustom},   {5, kPageTodoAll},
                         {0, kPageTodoAll}};
  // Kinds 5 and 0 share the page of all tasks, so that page does not lead back to one filter kind.
  for (const auto& row : todo) EXPECT_EQ(TodoFilterPage(row[0]), row[1]) << row[0];
  EXPECT_EQ(NotesListPage(1), kSectionNotes);
  EXPECT_EQ(NotesListPage(2), kPageNotesMonth);
  EXPECT_EQ(NotesListPage(3), kPageNotesColor);
  // A sub-page takes the colour of the section it belongs to, while a section's own page maps to
  // itself.
  EXPECT_EQ(TodayLeafSection(kPageTodoDate), kSectionTodo);
  EXPECT_EQ(TodayLeafSection(kPageNotesMonth), kSectionNotes);
  EXPECT_EQ(TodayLeafSection(kSectionPlanner), kSectionPlanner);
}

TEST(SidebarPages, StatusAndCategoryChoices) {
  // Items: Current, Future, Completed, -, Overdue, -.
  const int status[][3] = {{0, -1, 0}, {1, -1, 1}, {2, -1, 2}, {3, 4, 3}, {4, 4, 3}, {5, 4, 3}};
  // Each row holds the chosen item, the item selected instead and the status sent. Both separators
  // (3 and 5) move the selection to "Overdue". That is item 4 but status 3, since the separator
  // before it takes a place in the list.
  for (const auto& row : status) {
    StatusChoice choice = ChooseStatusItem(row[0]);
    EXPECT_EQ(choice.selectItem, row[1]) << row[0];
    EXPECT_EQ(choice.status, row[2]) << row[0];
  }
  // The filter counts differently from the status sent: its 2 is current (item 0) and its 4
  // completed (item 2). Its 1 falls to overdue, which is item 4 and not the separator at 3.
  EXPECT_EQ(StatusItemOfFilter(2), 0);
  EXPECT_EQ(StatusItemOfFilter(4), 2);
  EXPECT_EQ(StatusItemOfFilter(1), 4);

  EXPECT_EQ(ChooseCategoryItem(1).text, "Uncategorized");
  EXPECT_EQ(ChooseCategoryItem(1).selectItem, 0);
  EXPECT_EQ(ChooseCategoryItem(0).text, "Uncategorized");
  // Two items stand before the letters, so the letter is 'a' + item - 2: item 4 gives 'c' and item
  // 27 gives 'z'.
  EXPECT_EQ(ChooseCategoryItem(4).text, "c");
  EXPECT_EQ(ChooseCategoryItem(27).text, "z");
  EXPECT_EQ(CategoryItemOfFilter("Uncategorized"), 0);
  EXPECT_EQ(CategoryItemOfFilter("a"), 2);
  // The first letter decides, whatever its case: "Cars" gives 'c' - 'a' + 2 = 4. A text that
  // starts with a digit falls to "Uncategorized".
  EXPECT_EQ(CategoryItemOfFilter("Cars"), 4);
  EXPECT_EQ(CategoryItemOfFilter("7up"), 0);
}

TEST(SidebarPages, ListTextsAndTheTodayLeaf) {
  EXPECT_EQ(PriorityItemText(1), "Priority...  [ 1  ]");
  EXPECT_EQ(PriorityItemText(9), "Priority...  [ 9 ]");
  EXPECT_EQ(CategoryLetterText('C'), "From... [ C ]");
  EXPECT_EQ(CardsItemText(6), "6 items on page *");
  EXPECT_EQ(CardsItemText(15), "15 items on page");
  // Starts as true so that the two-line calendar text has to clear it.
  bool single = true;
  EXPECT_EQ(TodayLeafText(kSectionCalendar, 15, "Apr", 2003, &single), "15\nApr");
  EXPECT_FALSE(single);
  EXPECT_EQ(TodayLeafText(kPageNotesMonth, 15, "Apr", 2003, &single), "Apr\n2003");
  EXPECT_EQ(TodayLeafText(kSectionPlanner, 15, "Apr", 2003, &single), "2003");
  EXPECT_TRUE(single);
  EXPECT_EQ(TodayLeafText(kSectionAddressBook, 15, "Apr", 2003, &single), "");
  // The month is 1 + 3 * (id - 7). That id 10 gives month 10 is a coincidence of the numbers, not
  // an identity.
  EXPECT_EQ(QuarterMonthOfButton(7), 1);
  EXPECT_EQ(QuarterMonthOfButton(10), 10);
  EXPECT_EQ(QuarterMonthOfButton(11), 0);
}

// The numbers do not follow the ids by a fixed offset: 2208 becomes 5 but 2209 becomes 1, and 1039
// stays as it is. 2210 lies between taken ids and is still refused, so a range check could not
// replace the mapping.
TEST(SidebarPages, TheGlobePagePassesThePanelsCommandsWithWhatTheyCarry) {
  struct Case {
    int id;
    bool taken;
    int command;
    GlobeArgument argument;
  } cases[] = {{1039, true, 1039, GlobeArgument::kNone}, {2205, true, 2, GlobeArgument::kNone},
               {2208, true, 5, GlobeArgument::kNone},    {2209, true, 1, GlobeArgument::kSpeed},
               {2212, true, 6, GlobeArgument::kNone},    {2213, true, 9, GlobeArgument::kFlag},
               {2214, true, 8, GlobeArgument::kNone},    {2210, false, 0, GlobeArgument::kNone}};
  for (const Case& c : cases) {
    int command = 0;
    GlobeArgument argument = GlobeArgument::kNone;
    ASSERT_EQ(GlobeCommandOf(c.id, &command, &argument), c.taken) << c.id;
    // For a refused id the return value is the whole answer; the outputs are not looked at.
    if (!c.taken) continue;
    EXPECT_EQ(command, c.command) << c.id;
    // The city switch carries its flag itself: read as the address of a number it would crash.
    EXPECT_EQ(argument, c.argument) << c.id;
  }
}

TEST(RecordDrag, EachSectionsBasketDropSendsItsDeleteCommand) {
  // {the dragged record's code, the delete command of its section}
  const int table[][2] = {{kSectionNotes, 1006},     {kNoteFolderDragCode, 1002},
                          {kSectionCalendar, 8},     {kSectionTodo, 12},
                          {kSectionAnniversary, 7},  {kSectionPlanner, 2},
                          {kSectionAddressBook, 19}, {kSectionExpenses, 102},
                          {kSectionReports, 0},      {kSectionHome, 0}};
  // The basket's top is 500 - 73 - 15 = 412. The first move below, to y 100, is therefore outside
  // it and the second, to y 417, crosses into it and opens the lid.
  GridRect basket = BasketRect(117, 500, 73, kSectionCalendar);
  for (const auto& row : table) {
    RecordDrag drag;
    drag.Begin(row[0]);
    drag.Move(60, 100, basket);
    DragMove in = drag.Move(60, basket.top + 5, basket);
    EXPECT_EQ(in.lid, LidMove::kOpen);
    DragDrop drop = drag.End(60, basket.top + 5, basket);
    // A section whose delete command is 0 gets no basket drop even with the pointer inside. The
    // drag still ends and the cursor is still given back.
    EXPECT_EQ(drop.kind, row[1] ? DropKind::kBasket : DropKind::kNothing) << row[0];
    EXPECT_EQ(drop.deleteCommand, row[1]) << row[0];
    EXPECT_TRUE(drop.restoreCursor);
    EXPECT_FALSE(drag.active());
  }
}

TEST(RecordDrag, ReleaseWithoutAMoveDoesNothingAndTheLidFollowsEveryCrossing) {
  GridRect basket = BasketRect(117, 500, 73, kSectionCalendar);
  RecordDrag drag;
  EXPECT_EQ(drag.End(60, basket.top + 5, basket).kind, DropKind::kNothing);  // no drag
  drag.Begin(kSectionTodo);
  DragDrop still = drag.End(60, basket.top + 5, basket);
  EXPECT_EQ(still.kind, DropKind::kNothing);
  // No move came before the release, so the drag had not changed the cursor and there is nothing
  // to restore.
  EXPECT_FALSE(still.restoreCursor);

  drag.Begin(kSectionTodo);
  EXPECT_TRUE(drag.Move(60, 50, basket).takeCaptureCursor);
  std::vector<LidMove> lid;
  // The lid is reported at crossings: kOpen on entering, kNone for a further move inside, kClose
  // on leaving. Three rounds show that the state is reset each time the pointer leaves.
  for (int i = 0; i < 3; ++i) {
    lid.push_back(drag.Move(60, basket.top + 2, basket).lid);
    lid.push_back(drag.Move(60, basket.top + 3, basket).lid);  // still inside
    lid.push_back(drag.Move(60, 50, basket).lid);
  }
  const std::vector<LidMove> expected = {LidMove::kOpen, LidMove::kNone, LidMove::kClose,
                                         LidMove::kOpen, LidMove::kNone, LidMove::kClose,
                                         LidMove::kOpen, LidMove::kNone, LidMove::kClose};
  EXPECT_EQ(lid, expected);
  EXPECT_EQ(drag.End(60, 50, basket).kind, DropKind::kNothing);  // a to-do item lands nowhere
}

// The point (50, 120) is well above the basket, whose top is 412, so the kind of drop depends on
// the source alone.
TEST(RecordDrag, DropsOutsideTheBasketGoToTheSourcesOwnTargets) {
  GridRect basket = BasketRect(117, 500, 73, kSectionCalendar);
  const int table[][2] = {{kSectionCalendar, int(DropKind::kCalendarDay)},
                          {kNoteFolderDragCode, int(DropKind::kNoteFolder)},
                          {kSectionAnniversary, int(DropKind::kAnniversaryMonth)},
                          {kSectionNotes, int(DropKind::kNothing)}};
  for (const auto& row : table) {
    RecordDrag drag;
    drag.Begin(row[0]);
    DragMove move = drag.Move(50, 120, basket);
    EXPECT_EQ(move.trackNoteFolder, row[0] == kNoteFolderDragCode);
    EXPECT_EQ(move.trackAnniversaryMonth, row[0] == kSectionAnniversary);
    EXPECT_EQ(int(drag.End(50, 120, basket).kind), row[1]) << row[0];
  }
  RecordDrag address;
  address.Begin(kSectionAddressBook);
  // This move stays inside the side bar, so that the next one, to negative coordinates, is seen to
  // leave it.
  address.Move(50, 50, basket);
  EXPECT_EQ(address.Move(-50, -50, basket).phone, PhoneMove::kHighlight);
  EXPECT_EQ(address.End(-50, -50, basket).kind, DropKind::kPhone);
}

TEST(RecordDrag, BasketStaysBelowTheControls) {
  // A tall side bar puts it 15 pixels above the bottom; a short one never above 245, and on the
  // Anniversary page never above 290 (the fourth quarter button ends at 284).
  GridRect tall = BasketRect(117, 600, 73, kSectionCalendar);
  // 512, well below both minimums. At height 300 the same sum gives 212, which is raised to 245,
  // or to 290 on the Anniversary page.
  EXPECT_EQ(tall.top, 600 - 73 - 15);
  EXPECT_EQ(tall.bottom, tall.top + 77);
  EXPECT_EQ(tall.left, 3);
  EXPECT_EQ(tall.right, 111);
  EXPECT_EQ(BasketRect(117, 300, 73, kSectionCalendar).top, 245);
  EXPECT_EQ(BasketRect(117, 300, 73, kSectionAnniversary).top, 290);
  EXPECT_EQ(BasketRect(117, 600, 73, kSectionAnniversary).top, 600 - 73 - 15);
  int x = 0, y = 0;
  BasketPictureOrigin(tall, 51, 73, &x, &y);
  // The basket is 108 wide, so its middle is 3 + 54 = 57; less half of the 51 wide picture (25)
  // that gives 32.
  EXPECT_EQ(x, 3 + 54 - 25);
  // 589 - 75 = 514, so the 73 high picture ends two pixels above the basket's bottom.
  EXPECT_EQ(y, tall.bottom - 75);
}

// The target date comes first and the current date second, each as day, month, year. 29 February
// passes in the leap year 2004 and fails in 2003.
TEST(RecordDrag, CalendarDropTargets) {
  // Shown: February 2004; the calendar's date 31 January 2004.
  EXPECT_TRUE(CalendarDropDate(29, 2, 2004, 31, 1, 2004));
  EXPECT_FALSE(CalendarDropDate(0, 2, 2004, 31, 1, 2004));   // off the days
  EXPECT_FALSE(CalendarDropDate(30, 2, 2004, 31, 1, 2004));  // no such date
  EXPECT_FALSE(CalendarDropDate(29, 2, 2003, 31, 1, 2004));
  EXPECT_FALSE(CalendarDropDate(31, 1, 2004, 31, 1, 2004));  // the day already shown
  EXPECT_TRUE(CalendarDropDate(31, 3, 2004, 31, 1, 2004));   // same day number, other month
  EXPECT_FALSE(CalendarDropDate(1, 1, 2036, 31, 1, 2004));   // past the indexed years
}

// Carried through MoveSilently's context pointer: result goes in as the callback's answer and
// soundDuringMove comes out. A value still at -1 would show that the callback did not run.
struct MoveProbe {
  int soundDuringMove = -1;
  bool result = true;
};

// Runs both settings against both outcomes: the sound must read 0 during the move and come back
// afterwards, also when the move fails.
TEST(RecordDrag, AnAppointmentMovesSilentlyAndTheSoundSettingStays) {
  TestFolder folder("sidebar-sound");
  // Has to come before the first WriteSound, so that the setting goes to the scratch file.
  SetUserSettingsFile(folder.File("user.mli"));
  for (int sound : {0, 1}) {
    WriteSound(sound);
    for (bool moves : {true, false}) {
      MoveProbe probe;
      probe.result = moves;
      bool moved = MoveSilently(
          [](void* context) {
            auto* p = static_cast<MoveProbe*>(context);
            p->soundDuringMove = ReadSound();
            return p->result;
          },
          &probe);
      EXPECT_EQ(moved, moves);
      EXPECT_EQ(probe.soundDuringMove, 0);
      EXPECT_EQ(ReadSound(), sound);
    }
  }
  SetUserSettingsFile("");
}

TEST(StatusColors, StatusWordsHaveTheirOwnAndSeparatorsAreLines) {
  StatusColors current = StatusColorsOf("Current");
  EXPECT_TRUE(current.statusWord);
  EXPECT_EQ(current.normalText, MakeColor(0, 0x96, 0));            // green
  // The table keeps red in the low byte, so its 0xC81414 is red 0x14, green 0x14, blue 0xC8.
  // MakeColor takes them in the order red, green, blue.
  EXPECT_EQ(current.deselectedText, MakeColor(0x14, 0x14, 0xC8));  // blue
  EXPECT_EQ(StatusColorsOf("Overdue").selectedFill, MakeColor(0xFF, 0, 0));
  EXPECT_FALSE(StatusColorsOf("From... [ C ]").statusWord);
  EXPECT_EQ(StatusColorsOf("-").normalText, kDefaultColor);
  EXPECT_TRUE(IsSeparatorText("-"));
  EXPECT_FALSE(IsSeparatorText("Overdue"));
}

}  // namespace
