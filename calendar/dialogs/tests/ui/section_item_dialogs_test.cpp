// The to-do, note and anniversary dialogs and the calendar and to-do options over a database of
// their own on 15 April 2003: what they open with and what OK stores.
#include <cstring>
#include <string>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/item_dialogs.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/dialogs/ui/module_options_ids.h"
#include "calendar/dialogs/ui/section_item_ids.h"
#include "calendar/planner_options.h"
#include "shell/common/regional_format.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "store/engine/section_codes.h"
#include "store/engine/time_slots.h"
#include "store/engine/working_day.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/note_global.h"
#include "store/sections/note_store.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_store.h"

namespace {

// Takes year, month, day, while FormatShortDate wants day, month, year. Expected dates go through
// the formatter so that they follow the regional format of the machine.
std::string ShortDate(int year, int month, int day) {
  char text[64];
  FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

// Drives each dialog through its controls, then reads the result back from the store or the
// options instead of trusting the return value alone.
class SectionItemDialogTest : public ItemDialogTest {
 protected:
  // The base set-up runs first, then the settings are directed to a file in the fixture's folder.
  // The view date set here is the 15 April that the tests below expect in new items.
  void SetUp() override {
    ItemDialogTest::SetUp();
    SetUserSettingsFile(folder_.File("user.mli"));
    SetViewDatesTo(2003, 4, 15);
  }
  // A multi-line edit control sends no EN_CHANGE when its text is set by message, so it is sent by
  // hand. For a single-line field the handler simply runs twice.
  void Type(HWND dialog, int id, const char* text) {
    SetDlgItemTextA(dialog, id, text);
    Notify(dialog, id, EN_CHANGE);
  }
  // Relies on the nine priority buttons having consecutive ids. 0 means that none is checked.
  int CheckedPriority(HWND dialog) {
    for (int id = IDC_TODO_ITEM_PRIORITY1; id <= IDC_TODO_ITEM_PRIORITY9; ++id)
      if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) return id - IDC_TODO_ITEM_PRIORITY1 + 1;
    return 0;
  }
  // Reloads before counting, so that item 0 reflects what the dialog has just stored. The count
  // uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  TodoItem OnlyTodo() {
    TodoStore& store = TheTodoStore();
    store.SetTodoFilterAll(false);
    store.ReloadTodoList();
    EXPECT_EQ(store.Count(), 1);
    TodoItem item = MakeEmptyTodoItem();
    store.GetTodoItemAt(&item, 0);
    return item;
  }
  // CB_GETLBTEXT knows no buffer size, so entries must stay under 32 characters. Without a
  // selection the text stays empty.
  std::string Selected(HWND dialog, int list) {
    char text[32] = {};
    HWND box = GetDlgItem(dialog, list);
    SendMessageA(box, CB_GETLBTEXT, SendMessageA(box, CB_GETCURSEL, 0, 0),
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
  // The search covers the whole list and wants the exact text. A missing entry yields -1, which
  // clears the selection. CB_SETCURSEL sends no notification, so CBN_SELCHANGE follows by hand.
  void Choose(HWND dialog, int list, const char* text) {
    HWND box = GetDlgItem(dialog, list);
    SendMessageA(box, CB_SETCURSEL,
                 SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(text)),
                 0);
    Notify(dialog, list, CBN_SELCHANGE);
  }
};

TEST_F(SectionItemDialogTest, ANewToDoStartsOnTheViewsDateAndStores) {
  // Differs from the 15 April of the set-up, which shows that a new to-do takes the date of its
  // own module.
  SetModuleDate(kSectionTodo, 3, 3, 2003);
  std::string start, end, completed;
  int priority = 0;
  bool okEmpty = true;
  ModalDialogDriver driver([&](HWND dialog) {
    start = ItemText(dialog, IDC_TODO_ITEM_START);
    end = ItemText(dialog, IDC_TODO_ITEM_END);
    completed = ItemText(dialog, IDC_TODO_ITEM_COMPLETED);
    priority = CheckedPriority(dialog);
    okEmpty = Enabled(dialog, IDOK);
    Type(dialog, IDC_TODO_ITEM_TEXT, "Order paper\r\nfor the office");
    Shot(dialog, "todo_new");
    PressDialogButton(dialog, IDOK);
  });
  // Null record and text with position -1 ask for a new item.
  EXPECT_EQ(ShowTaskDialog(nullptr, nullptr, nullptr, -1), 1);
  EXPECT_EQ(start, ShortDate(2003, 3, 3));
  EXPECT_EQ(end, ShortDate(2003, 3, 3));
  EXPECT_EQ(completed, "None");
  EXPECT_EQ(priority, 1);
  EXPECT_FALSE(okEmpty);
  TodoItem item = OnlyTodo();
  // The line break typed above is dropped and nothing takes its place, so the two words run
  // together.
  EXPECT_STREQ(item.text, "Order paperfor the office");
  EXPECT_EQ(item.priority, 1);
  EXPECT_EQ(item.startDay, 3);
  EXPECT_EQ(item.endMonth, 3);
  EXPECT_EQ(item.percentComplete, 0);
  EXPECT_EQ(item.linkField, -1);
}

TEST_F(SectionItemDialogTest, AnEditClampsThePriorityAndTyping100StoresTheDateShown) {
  // Stored priorities outside 1 to 9 must show as the nearest button: 12 as 9 and 0 as 1.
  struct Case {
    int stored, shown;
  } cases[] = {{12, 9}, {0, 1}};
  for (const Case& c : cases) {
    TodoRecord record{};
    record.priority = static_cast<std::int8_t>(c.stored);
    record.startYear = record.endYear = 2003;
    record.startMonth = record.endMonth = 4;
    record.startDay = record.endDay = 1;
    record.linkField = -1;
    TodoItem item = MakeEmptyTodoItem();
    UnpackTodoItem(record, &item, "Call the printer");
    // The length 17 is the 16 characters of the text plus the terminating zero.
    ASSERT_EQ(TheTodoStore().InsertTodoRecord(&item, "Call the printer", 17, false), 1);
    // The insert gives the item its id. The record handed to the dialog needs the same one, or the
    // check that an edit keeps the id would compare different items.
    record.id = item.id;
    int shown = 0;
    std::string completed;
    ModalDialogDriver driver([&](HWND dialog) {
      shown = CheckedPriority(dialog);
      // Typing 100 fills in the completion date at once, before OK; it is read here and compared
      // with the stored one below.
      Type(dialog, IDC_TODO_ITEM_PERCENT, "100");
      completed = ItemText(dialog, IDC_TODO_ITEM_COMPLETED);
      PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(ShowTaskDialog(nullptr, &record, "Call the printer", item.recordPosition), 1);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(completed, ShortDate(2003, 4, 15));
    TodoItem stored = OnlyTodo();
    EXPECT_EQ(stored.id, item.id) << "an edit keeps the id";
    // The clamped priority is also what gets saved, although the test never touches the buttons.
    EXPECT_EQ(stored.priority, c.shown);
    EXPECT_EQ(stored.percentComplete, 100);
    EXPECT_EQ(stored.completionDay, 15);
    EXPECT_EQ(stored.completionMonth, 4);
    EXPECT_EQ(stored.completionYear, 2003);
    // OnlyTodo expects exactly one item, so each case must remove its own before the next one
    // inserts.
    ASSERT_EQ(TheTodoStore().DeleteTodoRecord(stored, false), 1);
  }
}

TEST_F(SectionItemDialogTest, ANewNoteIsUntitledInTheCurrentFolderAndAnEditKeepsItsFolder) {
  std::string title;
  bool okAtFirst = true;
  ModalDialogDriver driver([&](HWND dialog) {
    title = ItemText(dialog, IDC_NOTE_ITEM_TITLE);
    // The title is already filled in, but without note text OK stays disabled.
    okAtFirst = Enabled(dialog, IDOK);
    Type(dialog, IDC_NOTE_ITEM_TEXT, "Bring the slides");
    Shot(dialog, "note_new");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowNoteDialog(nullptr, nullptr, nullptr, -1), 1);
  EXPECT_EQ(title, "Untitled");
  EXPECT_FALSE(okAtFirst);
  NoteStore& store = TheNoteStore();
  const int current = GetCurrentNoteFolder();
  // GetNoteAt reads from the selected folder, so the selection has to come first.
  ASSERT_EQ(store.SelectNoteFolder(current), 1);
  NoteRecord first{};
  ASSERT_EQ(store.GetNoteAt(&first, 0), 1);
  EXPECT_STREQ(first.title, "Untitled");
  EXPECT_EQ(first.year, 2003);

  // A note of another folder, edited: it stays where it is.
  const int other = current == 2 ? 3 : 2;
  // The other folder is 3 when the current one is 2, and otherwise 2, so the two always differ.
  NoteRecord note{};
  note.linkField = -1;
  note.year = 2003, note.month = 4, note.day = 1;
  std::strcpy(note.title, "Budget");
  // 8 is the seven letters of "Figures" plus the terminating zero.
  ASSERT_EQ(store.InsertNote(&note, "Figures", 8, other, false), 1);
  ModalDialogDriver edit([&](HWND dialog) {
    Type(dialog, IDC_NOTE_ITEM_TITLE, "Budget 2003");
    PressDialogButton(dialog, IDOK);
  });
  // The call names no folder, yet the edited note must turn up in the one it was inserted into,
  // under the same id.
  EXPECT_EQ(ShowNoteDialog(nullptr, &note, "Figures", -1), 1);
  ASSERT_EQ(store.SelectNoteFolder(other), 1);
  NoteRecord edited{};
  ASSERT_EQ(store.GetNoteAt(&edited, 0), 1);
  EXPECT_STREQ(edited.title, "Budget 2003");
  EXPECT_EQ(edited.id, note.id);
}

TEST_F(SectionItemDialogTest, AnAnniversaryOn29FebruaryOpensAsTodayAndTakesTheClickedIcon) {
  std::string date;
  ModalDialogDriver driver([&](HWND dialog) {
    date = ItemText(dialog, IDC_ANNIVERSARY_ITEM_DATE);
    Type(dialog, IDC_ANNIVERSARY_ITEM_TEXT, "Wedding day");
    // The icon buttons have consecutive ids, so + 2 is the third. It is stored as 1003.
    Notify(dialog, IDC_ANNIVERSARY_ITEM_ICON1 + 2, BN_CLICKED);
    Shot(dialog, "anniversary_new");
    PressDialogButton(dialog, IDOK);
  });
  // 2003 has no 29 February, so the dialog falls back to the view date, 15 April.
  EXPECT_EQ(ShowAnniversaryDialog(nullptr, nullptr, nullptr, -1, 29, 2), 1);
  EXPECT_EQ(date, ShortDate(2003, 4, 15));
  std::vector<std::string> entries = AnniversaryDayEntries(15, 4, 2003);
  ASSERT_EQ(entries.size(), 1u);
  AnniversaryRecord stored{};
  // Fills the record from the list entry and returns its text, or null if the entry cannot be
  // read. The edit below needs the position obtained here.
  const char* text = ParseAnniversaryListText(entries[0].c_str(), &stored);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(stored.icon, 1003);

  // An edit moves it: the old entry goes, the new one is stored.
  ModalDialogDriver edit([&](HWND dialog) {
    Type(dialog, IDC_ANNIVERSARY_ITEM_TEXT, "Our wedding day");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowAnniversaryDialog(nullptr, &stored, "Wedding day", stored.position, -1, -1), 1);
  // Still one entry: an edit that only added the new text would leave two.
  entries = AnniversaryDayEntries(15, 4, 2003);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("Our wedding day"), std::string::npos);
}

TEST_F(SectionItemDialogTest, CalendarOptionsKeepThreeHoursAndAnOddDuration) {
  // 45 minutes is set before the dialog opens, which must then offer and select it, and OK must
  // write it back unchanged.
  WriteDefaultDuration(45);
  std::string from, to, duration;
  ModalDialogDriver driver([&](HWND dialog) {
    from = Selected(dialog, IDC_CALOPT_FROM);
    to = Selected(dialog, IDC_CALOPT_TO);
    duration = Selected(dialog, IDC_CALOPT_DURATION);
    // The working day keeps at least three hours. With the end at 10:00 the start can be no later
    // than 07:00, so the 09:00 chosen next does not hold and 7 to 10 is stored.
    Choose(dialog, IDC_CALOPT_TO, "10:00");
    Choose(dialog, IDC_CALOPT_FROM, "09:00");
    Shot(dialog, "calendar_options");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionCalendar), 1);
  EXPECT_EQ(from, "08:00");
  EXPECT_EQ(to, "18:00");
  EXPECT_EQ(duration, "45 mins.");
  EXPECT_EQ(CalendarOptionsChanged(), 1);
  CalendarOptions day = ReadCalendarOptions();
  EXPECT_EQ(day.startHour, 7);
  EXPECT_EQ(day.startFlag, kAm);
  EXPECT_EQ(day.endHour, 10);
  EXPECT_EQ(day.endFlag, kAm);
  EXPECT_EQ(ReadDefaultDuration(), 45);

  ModalDialogDriver cancel([&](HWND dialog) {
    // Only two hours lie between midnight and 02:00. The start goes to 00:00 and the end is pushed
    // on to 03:00 to keep the three hours.
    Choose(dialog, IDC_CALOPT_TO, "02:00");
    from = Selected(dialog, IDC_CALOPT_FROM);
    to = Selected(dialog, IDC_CALOPT_TO);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionCalendar), 0);
  EXPECT_EQ(from, "00:00");
  EXPECT_EQ(to, "03:00");
  // Cancel does not clear the mark left by the earlier OK.
  EXPECT_EQ(CalendarOptionsChanged(), 1);
  EXPECT_EQ(ReadCalendarOptions().startHour, 7) << "Cancel keeps the stored hours";
  // A section without an options dialog answers -1, distinct from the 0 of Cancel.
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionAddressBook), -1);
}

// The delete button is enabled even though this test has stored no to-do.
TEST_F(SectionItemDialogTest, ToDoOptionsOpen) {
  bool deleteEnabled = false;
  ModalDialogDriver driver([&](HWND dialog) {
    deleteEnabled = Enabled(dialog, IDC_TODOOPT_DELETE_COMPLETED);
    Shot(dialog, "todo_options");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionTodo), 1);
  EXPECT_TRUE(deleteEnabled);
}

TEST_F(SectionItemDialogTest, ANewProjectRunsTheDefaultDurationAndIsNotStoredTwice) {
  PlannerOptions options;
  GetPlannerOptions(&options);
  // The planner options are changed for this test only; the copy is written back at its end.
  const PlannerOptions saved = options;
  options.defaultDuration = 5;
  SetPlannerOptions(options, 0);
  std::string start, end;
  // Both runs enter exactly the same project, so the second one is a duplicate of the first.
  auto confirm = [&](HWND dialog) {
    start = ItemText(dialog, IDC_PLANNER_ITEM_START);
    end = ItemText(dialog, IDC_PLANNER_ITEM_END);
    Type(dialog, IDC_PLANNER_ITEM_TEXT, "Trade fair");
    Shot(dialog, "planner_new");
    PressDialogButton(dialog, IDOK);
    // Queued after OK: it reaches only a dialog that OK kept open (a duplicate).
    PressDialogButton(dialog, IDCANCEL);
  };
  {
    // The block ends this driver before the next one is created for the second dialog.
    ModalDialogDriver driver(confirm);
    EXPECT_EQ(ShowPlannerDialog(nullptr, nullptr, nullptr, nullptr, 0), 1);
  }
  EXPECT_EQ(start, ShortDate(2003, 4, 15));
  // The duration counts the first day: five days from the 15th end on the 19th.
  EXPECT_EQ(end, ShortDate(2003, 4, 19));
  {
    ModalDialogDriver driver(confirm);
    // 0 comes from the queued Cancel: OK refused the duplicate and left the dialog open.
    EXPECT_EQ(ShowPlannerDialog(nullptr, nullptr, nullptr, nullptr, 0), 0);
  }
  PlannerProjectOfDay projects[4];
  // The 17th lies inside the 15 to 19 April range. A single hit shows that the second run stored
  // nothing.
  ASSERT_EQ(ListPlannerProjectsOfDay(17, 4, 2003, projects, 4), 1);
  EXPECT_EQ(projects[0].record.key, 1);
  EXPECT_EQ(projects[0].record.row, 1);
  EXPECT_EQ(projects[0].record.endDay, 19);

  // Only its percentage changed: rewritten where it is.
  const std::int32_t position = projects[0].position;
  // The first preset carries the position of the stored project, and the others hold -1.
  const int presets[kPlannerPresetCount] = {position, -1, -1, -1, -1, -1, -1, -1};
  ModalDialogDriver edit([&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_PLANNER_ITEM_PERCENT, "40");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowPlannerDialog(nullptr, &projects[0].record, "Trade fair", presets, 0), 1);
  ASSERT_EQ(ListPlannerProjectsOfDay(17, 4, 2003, projects, 4), 1);
  // An unchanged position shows that the record was rewritten in place, not deleted and added
  // again.
  EXPECT_EQ(projects[0].position, position);
  EXPECT_EQ(projects[0].record.percentComplete, 40);
  SetPlannerOptions(saved, 0);
}

}  // namespace
