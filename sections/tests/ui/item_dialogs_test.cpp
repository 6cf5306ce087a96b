// The item dialogs of the To Do list, the notes, the anniversaries and the planner over a
// database of their own on 15 April 2003: what they open with and what OK stores.
#include <cstring>
#include <string>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "calendar/dialogs/ui/module_options_ids.h"
#include "calendar/dialogs/ui/planner_key_ids.h"
#include "calendar/planner_options.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/section_item_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/note_global.h"
#include "store/sections/note_store.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_store.h"

namespace {

// Takes the date as year, month, day and hands it to FormatShortDate as day, month, year. Expected
// texts come from the same formatter family the shell uses, so a test holds under whatever short
// date format is in force.
std::string ShortDate(int year, int month, int day) {
  char text[64];
  FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

// Common ground for the item dialog tests. A ModalDialogDriver is set up before each Show call and
// works the dialog from its callback while that call is still running; what the callback reads is
// kept in locals and checked once the call has returned.
class SectionItemDialogTest : public ItemDialogTest {
 protected:
  // The view dates are pinned to 15 April 2003, which is the date the tests below expect wherever
  // a dialog falls back on the current view.
  void SetUp() override {
    ItemDialogTest::SetUp();
    SetUserSettingsFile(folder_.File("user.mli"));
    SetViewDatesTo(2003, 4, 15);
  }
  // The EN_CHANGE is sent by hand because Windows sends none when the text of a multiline edit
  // control is set by a message. Without it the dialog would not learn of the new text and could
  // leave OK disabled.
  void Type(HWND dialog, int id, const char* text) {
    SetDlgItemTextA(dialog, id, text);
    Notify(dialog, id, EN_CHANGE);
  }
  // Relies on the nine button ids being consecutive: a check on IDC_TODO_ITEM_PRIORITY1 + 2 gives
  // 3. The result is 0 when no button is checked, which no real priority can be mistaken for.
  int CheckedPriority(HWND dialog) {
    for (int id = IDC_TODO_ITEM_PRIORITY1; id <= IDC_TODO_ITEM_PRIORITY9; ++id)
      if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) return id - IDC_TODO_ITEM_PRIORITY1 + 1;
    return 0;
  }
  // The filter is set and the list reloaded before counting, so the result does not depend on what
  // the dialog left loaded. A wrong count is reported but does not stop the test; the item starts
  // out empty for that case.
  TodoItem OnlyTodo() {
    TodoStore& store = TheTodoStore();
    store.SetTodoFilterAll(false);
    store.ReloadTodoList();
    EXPECT_EQ(store.Count(), 1);
    TodoItem item = MakeEmptyTodoItem();
    store.GetTodoItemAt(&item, 0);
    return item;
  }
};

TEST_F(SectionItemDialogTest, ANewToDoStartsOnTheViewsDateAndStores) {
  // Day, month, year. 3 March differs from the 15 April set in SetUp, so the test can tell the
  // section's own date from the general one.
  SetModuleDate(kSectionTodo, 3, 3, 2003);
  std::string start, end, completed;
  int priority = 0;
  bool okEmpty = true;
  ModalDialogDriver driver([&](HWND dialog) {
    start = ItemText(dialog, IDC_TODO_ITEM_START);
    end = ItemText(dialog, IDC_TODO_ITEM_END);
    completed = ItemText(dialog, IDC_TODO_ITEM_COMPLETED);
    priority = CheckedPriority(dialog);
    // Has to be read before the text is typed, as it records that OK is disabled while the task
    // has no text.
    okEmpty = Enabled(dialog, IDOK);
    Type(dialog, IDC_TODO_ITEM_TEXT, "Order paper\r\nfor the office");
    Shot(dialog, "todo_new");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowTaskDialog(nullptr, nullptr, nullptr, -1), 1);
  EXPECT_EQ(start, ShortDate(2003, 3, 3));
  EXPECT_EQ(end, ShortDate(2003, 3, 3));
  EXPECT_EQ(completed, "None");
  EXPECT_EQ(priority, 1);
  EXPECT_FALSE(okEmpty);
  TodoItem item = OnlyTodo();
  // The line break is dropped and no space takes its place, hence "paperfor".
  EXPECT_STREQ(item.text, "Order paperfor the office");
  EXPECT_EQ(item.priority, 1);
  EXPECT_EQ(item.startDay, 3);
  EXPECT_EQ(item.endMonth, 3);
  EXPECT_EQ(item.percentComplete, 0);
  EXPECT_EQ(item.linkField, -1);
}

TEST_F(SectionItemDialogTest, AnEditClampsThePriorityAndTyping100StoresTheDateShown) {
  // Stored priorities outside 1 to 9 and the button expected for each: 12 comes down to 9 and 0
  // goes up to 1.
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
    // The length 17 is the 16 characters of the text plus the terminating NUL.
    ASSERT_EQ(TheTodoStore().InsertTodoRecord(&item, "Call the printer", 17, false), 1);
    // The insert fills in the id on the item only. The record handed to the dialog needs it too,
    // or the edit could not keep it.
    record.id = item.id;
    int shown = 0;
    std::string completed;
    ModalDialogDriver driver([&](HWND dialog) {
      shown = CheckedPriority(dialog);
      Type(dialog, IDC_TODO_ITEM_PERCENT, "100");
      // Read before OK, so it shows that typing 100 alone fills in the completion date.
      completed = ItemText(dialog, IDC_TODO_ITEM_COMPLETED);
      PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(ShowTaskDialog(nullptr, &record, "Call the printer", item.recordPosition), 1);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(completed, ShortDate(2003, 4, 15));
    TodoItem stored = OnlyTodo();
    EXPECT_EQ(stored.id, item.id) << "an edit keeps the id";
    EXPECT_EQ(stored.priority, c.shown);
    EXPECT_EQ(stored.percentComplete, 100);
    EXPECT_EQ(stored.completionDay, 15);
    EXPECT_EQ(stored.completionMonth, 4);
    EXPECT_EQ(stored.completionYear, 2003);
    // Clears the store for the next case, since OnlyTodo expects exactly one task.
    ASSERT_EQ(TheTodoStore().DeleteTodoRecord(stored, false), 1);
  }
}

TEST_F(SectionItemDialogTest, ANewNoteIsUntitledInTheCurrentFolderAndAnEditKeepsItsFolder) {
  std::string title;
  bool okAtFirst = true;
  ModalDialogDriver driver([&](HWND dialog) {
    title = ItemText(dialog, IDC_NOTE_ITEM_TITLE);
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
  // GetNoteAt counts within the selected folder, so the folder is selected before index 0 is read.
  ASSERT_EQ(store.SelectNoteFolder(current), 1);
  NoteRecord first{};
  ASSERT_EQ(store.GetNoteAt(&first, 0), 1);
  EXPECT_STREQ(first.title, "Untitled");
  EXPECT_EQ(first.year, 2003);

  // A note of another folder, edited: it stays where it is.
  const int other = current == 2 ? 3 : 2;
  NoteRecord note{};
  note.linkField = -1;
  note.year = 2003, note.month = 4, note.day = 1;
  std::strcpy(note.title, "Budget");
  // The note goes into a folder other than the current one; an edit that stored it in the current
  // folder would be caught below. The length 8 is "Figures" plus its NUL.
  ASSERT_EQ(store.InsertNote(&note, "Figures", 8, other, false), 1);
  ModalDialogDriver edit([&](HWND dialog) {
    Type(dialog, IDC_NOTE_ITEM_TITLE, "Budget 2003");
    PressDialogButton(dialog, IDOK);
  });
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
    // The third icon button, which is stored as icon 1003.
    Notify(dialog, IDC_ANNIVERSARY_ITEM_ICON1 + 2, BN_CLICKED);
    Shot(dialog, "anniversary_new");
    PressDialogButton(dialog, IDOK);
  });
  // Asks for day 29, month 2. 2003 is not a leap year, so that date does not exist and the dialog
  // opens on 15 April instead.
  EXPECT_EQ(ShowAnniversaryDialog(nullptr, nullptr, nullptr, -1, 29, 2), 1);
  EXPECT_EQ(date, ShortDate(2003, 4, 15));
  std::vector<std::string> entries = AnniversaryDayEntries(15, 4, 2003);
  ASSERT_EQ(entries.size(), 1u);
  AnniversaryRecord stored{};
  // Fills the record, including the position that the edit below passes back to name the entry it
  // replaces.
  const char* text = ParseAnniversaryListText(entries[0].c_str(), &stored);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(stored.icon, 1003);

  // An edit moves it: the old entry goes, the new one is stored.
  ModalDialogDriver edit([&](HWND dialog) {
    Type(dialog, IDC_ANNIVERSARY_ITEM_TEXT, "Our wedding day");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowAnniversaryDialog(nullptr, &stored, "Wedding day", stored.position, -1, -1), 1);
  entries = AnniversaryDayEntries(15, 4, 2003);
  // A count of one shows that the old entry is gone; the text check after it shows that the
  // survivor is the new one.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("Our wedding day"), std::string::npos);
}

// The To Do options reached through the dialog's suggestion picker keep "Delete all completed"
// off (it could delete the item being edited); opened on their own they offer it.
TEST_F(SectionItemDialogTest, ToDoOptionsUnderTheDialogsPickerKeepDeleteCompletedOff) {
  // Both flags start at the value that fails the test, so a picker or options box that never opens
  // cannot pass unnoticed.
  bool deleteEnabled = true, pickerOpened = false;
  ModalDialogDriver todo([&](HWND dialog) {
    // Three dialogs are nested, and each driver is in place before the click that opens its
    // dialog. They are cancelled from the innermost outwards, and the task dialog then returns 0.
    ModalDialogDriver picker([&](HWND list) {
      pickerOpened = true;
      ModalDialogDriver options([&](HWND box) {
        deleteEnabled = Enabled(box, IDC_TODOOPT_DELETE_COMPLETED);
        PressDialogButton(box, IDCANCEL);
      });
      Notify(list, IDC_SUGGESTION_OPTIONS, BN_CLICKED);
      PressDialogButton(list, IDCANCEL);
    });
    Notify(dialog, IDC_TODO_ITEM_SUGGESTIONS, BN_CLICKED);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowTaskDialog(nullptr, nullptr, nullptr, -1), 0);
  EXPECT_TRUE(pickerOpened);
  EXPECT_FALSE(deleteEnabled);
}

TEST_F(SectionItemDialogTest, ANewProjectRunsTheDefaultDurationAndIsNotStoredTwice) {
  PlannerOptions options;
  GetPlannerOptions(&options);
  // Kept so that the last line of the test can put the user's options back.
  const PlannerOptions saved = options;
  // The duration counts the first day: 5 days from 15 April end on 19 April, not on the 20th.
  options.defaultDuration = 5;
  SetPlannerOptions(options, 0);
  std::string start, end;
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
    ModalDialogDriver driver(confirm);
    EXPECT_EQ(ShowPlannerDialog(nullptr, nullptr, nullptr, nullptr, 0), 1);
  }
  EXPECT_EQ(start, ShortDate(2003, 4, 15));
  EXPECT_EQ(end, ShortDate(2003, 4, 19));
  {
    // The same text and dates again. OK refuses the duplicate and leaves the dialog open, so the
    // queued Cancel closes it and the result is 0.
    ModalDialogDriver driver(confirm);
    EXPECT_EQ(ShowPlannerDialog(nullptr, nullptr, nullptr, nullptr, 0), 0);
  }
  PlannerProjectOfDay projects[4];
  // The 17th lies inside 15 to 19 April, so the project is found by its span and not by its first
  // day. With room for four entries, a second copy would show in the count.
  ASSERT_EQ(ListPlannerProjectsOfDay(17, 4, 2003, projects, 4), 1);
  EXPECT_EQ(projects[0].record.key, 1);
  EXPECT_EQ(projects[0].record.row, 1);
  EXPECT_EQ(projects[0].record.endDay, 19);

  // Only its percentage changed: rewritten where it is.
  const std::int32_t position = projects[0].position;
  // The first slot carries the position of the stored project being edited; the others stay at -1.
  const int presets[kPlannerPresetCount] = {position, -1, -1, -1, -1, -1, -1, -1};
  ModalDialogDriver edit([&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_PLANNER_ITEM_PERCENT, "40");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowPlannerDialog(nullptr, &projects[0].record, "Trade fair", presets, 0), 1);
  ASSERT_EQ(ListPlannerProjectsOfDay(17, 4, 2003, projects, 4), 1);
  // An unchanged position shows that the record was rewritten in place, not removed and added
  // again.
  EXPECT_EQ(projects[0].position, position);
  EXPECT_EQ(projects[0].record.percentComplete, 40);
  SetPlannerOptions(saved, 0);
}

// The key lists draw in the frame's small font; without a frame the test makes one.
class PlannerProjectKeyTest : public SectionItemDialogTest {
 protected:
  void SetUp() override {
    SectionItemDialogTest::SetUp();
    if (!Shell().fonts.small9) {
      Shell().fonts.small9 =
          CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Small Fonts");
      ownFont_ = true;
    }
  }
  // Deletes the font only if this fixture made it, and clears the shared handle so that the next
  // test does not draw with a deleted font.
  void TearDown() override {
    if (ownFont_) {
      DeleteObject(Shell().fonts.small9);
      Shell().fonts.small9 = nullptr;
    }
    SectionItemDialogTest::TearDown();
  }
  // True only when SetUp created the font; a font that was already there is left alone.
  bool ownFont_ = false;
};

TEST_F(PlannerProjectKeyTest, TheProjectDialogTakesTheKeyChosenInTheList) {
  int chosen = -1, preselected = -1;
  ModalDialogDriver project([&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_PLANNER_ITEM_TEXT, "Fair");
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the list's preselection of 2 has to come from the
    // combo box's current state when the list opens.
    SendDlgItemMessageA(dialog, IDC_PLANNER_ITEM_KEY, CB_SETCURSEL, 2, 0);
    {
      ModalDialogDriver list([&](HWND keys) {
        preselected =
            static_cast<int>(SendDlgItemMessageA(keys, IDC_PLANKEY_LIST, LB_GETCURSEL, 0, 0));
        // Picks an entry other than the preselected one, so that 4 in the combo box afterwards can
        // only have come from the list.
        SendDlgItemMessageA(keys, IDC_PLANKEY_LIST, LB_SETCURSEL, 4, 0);
        PressDialogButton(keys, IDOK);
      });
      Notify(dialog, IDC_PLANNER_ITEM_KEYS, BN_CLICKED);
    }
    chosen =
        static_cast<int>(SendDlgItemMessageA(dialog, IDC_PLANNER_ITEM_KEY, CB_GETCURSEL, 0, 0));
    Shot(dialog, "planner_project_key");
    PressDialogButton(dialog, IDCANCEL);
  });
  // The project dialog itself is cancelled, hence 0; only the passing of the key between the two
  // dialogs is tested.
  EXPECT_EQ(ShowPlannerDialog(nullptr, nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(preselected, 2);
  EXPECT_EQ(chosen, 4);
}

}  // namespace
