// The Undo Delete dialog over a prepared bin: its list, restoring, deleting, the capacity and
// the file after "Done".
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/database/database.h"
#include "links/bin_format.h"
#include "links/recycle_bin.h"
#include "links/tests/ui/links_ui_fixture.h"
#include "links/ui/bin_dialog_ids.h"
#include "links/ui/recycle_bin_dialog.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"
#include "store/sections/appointment_record.h"
#include "store/sections/note_global.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// One record of each kind, oldest first, as deleting them would have written them.
std::vector<std::string> PreparedRecords() {
  // The tests name entries by their place in this list: 1 is the to-do, 4 the note, 5 the contact
  // and 6, the newest, the expense. A record put in between would shift the indexes they use.
  std::vector<std::string> records(7);
  AppointmentRecord appointment{};
  appointment.start = {10, 30, 1};
  appointment.end = {11, 30, 1};
  appointment.day = 14, appointment.month = 4, appointment.year = 2003;
  appointment.alarmKind = kNoAlarm;
  appointment.seriesId = kNoSeries;
  appointment.rule = kNoRecurrence;
  WriteBinAppointment(appointment, "Dentist - Dr. Patel, bring the insurance card", "",
                      &records[0]);
  TodoRecord todo{};
  todo.priority = 2;
  todo.startDay = 10, todo.startMonth = 4, todo.startYear = 2003;
  todo.endDay = 18, todo.endMonth = 4, todo.endYear = 2003;
  CopyFixedText(todo.category, "Business");
  WriteBinTodo(todo, "Order the spring brochures from Brightline Paper", "", &records[1]);
  PlannerProjectRecord project{};
  project.key = 3, project.row = 1;
  project.startDay = 1, project.startMonth = 5, project.startYear = 2003;
  project.endDay = 20, project.endMonth = 5, project.endYear = 2003;
  WriteBinPlannerProject(project, "Harbour fair stand", &records[2]);
  AnniversaryRecord anniversary{0, 6, 21, 1007};
  WriteBinAnniversary(anniversary, "Anna's birthday", &records[3]);
  NoteRecord note{};
  CopyFixedText(note.title, "Book list");
  note.day = 12, note.month = 4, note.year = 2003;
  WriteBinNote(note, "Private", "The Shipping News, Middlemarch", &records[4]);
  AddressRecord contact{};
  contact.group = 2;
  CopyFixedText(contact.fields[1], "Mills, Anna");
  CopyFixedText(contact.fields[13], "Harbour Supplies Ltd.");
  WriteBinAddress(contact, "Business", 30, "", &records[5]);
  ExpenseRecord expense{};
  expense.day = 9, expense.month = 4, expense.year = 2003;
  CopyFixedText(expense.typeName, "Meals");
  CopyFixedText(expense.currency, "$");
  CopyFixedText(expense.amount, "42.80");
  WriteBinExpense(expense, &records[6]);
  return records;
}

// A bin file is its records end to end with nothing around them, so a plain join serves both to
// write one and to state its expected contents.
std::string Joined(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

// Gives each test a bin file of the seven prepared records and keeps the same bytes in records_. A
// test that takes an entry out through the dialog can erase it here too and compare the file with
// what is left.
class RecycleBinDialogTest : public LinksUiTest {
 protected:
  RecycleBinDialogTest() : LinksUiTest("bin_ui") {}
  void SetUp() override {
    LinksUiTest::SetUp();
    records_ = PreparedRecords();
    ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), Joined(records_)));
    LoadBinCapacity();
  }
  static HWND List(HWND dialog) { return GetDlgItem(dialog, IDC_BIN_LIST); }
  static int Count(HWND dialog) {
    return static_cast<int>(SendMessageA(List(dialog), LB_GETCOUNT, 0, 0));
  }
  // LB_GETSEL gives a positive number for a selected entry, 0 for an unselected one and LB_ERR,
  // which is negative, for a bad index; an index past the end therefore counts as not selected.
  static bool Selected(HWND dialog, int index) {
    return SendMessageA(List(dialog), LB_GETSEL, index, 0) > 0;
  }
  static void SelectOnly(HWND dialog, int index) {
    // Index -1 addresses all entries at once, so the old selection is cleared before the one entry
    // is set.
    SendMessageA(List(dialog), LB_SETSEL, FALSE, -1);
    SendMessageA(List(dialog), LB_SETSEL, TRUE, index);
    // LB_SETSEL sends no notification, so the dialog is told by hand; otherwise its buttons would
    // still reflect the earlier selection.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_BIN_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List(dialog)));
  }
  // A click on an entry as the mouse gives it (ctrl: with the Ctrl key held).
  static void ClickEntry(HWND dialog, int index, bool ctrl = false) {
    // The entry is scrolled into view first, because the rectangle of an entry outside the visible
    // part lies outside the list's client area and a click at its centre would miss it.
    SendMessageA(List(dialog), LB_SETTOPINDEX, index, 0);
    RECT item{};
    SendMessageA(List(dialog), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    const WPARAM keys = ctrl ? MK_CONTROL : 0;
    // The list box captures the mouse on the button-down and releases it on the button-up, so the
    // two messages have to come as a pair.
    SendMessageA(List(dialog), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    SendMessageA(List(dialog), WM_LBUTTONUP, keys, at);
  }
  // The indexes come out in ascending order whatever the order of the clicks, so a test can
  // compare them with a sorted list.
  static std::vector<int> SelectedEntries(HWND dialog) {
    std::vector<int> selected;
    for (int i = 0; i < Count(dialog); ++i)
      if (Selected(dialog, i)) selected.push_back(i);
    return selected;
  }
  int Run(std::function<void(HWND)> handler) {
    // The driver must be in place before the dialog opens, as ShowRecycleBinDialog returns only
    // when the dialog has ended. The handler therefore has to bring about that end itself. The
    // check of handled() catches a dialog that never came up, where the handler's own checks would
    // silently not have run.
    ModalDialogDriver driver(std::move(handler));
    int result = ShowRecycleBinDialog(parent_.window());
    EXPECT_TRUE(driver.handled());
    return result;
  }

  std::vector<std::string> records_;
};

TEST_F(RecycleBinDialogTest, UndoRestoresTheNoteAndDoneWritesTheOthersBack) {
  Run([&](HWND dialog) {
    ASSERT_EQ(Count(dialog), 7);
    EXPECT_TRUE(Selected(dialog, 6));  // the newest
    EXPECT_FALSE(Selected(dialog, 0));
    // Only one of the seven entries is selected at the opening, so "Select All" starts clear.
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BIN_SELECT_ALL), 0u);
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_BIN_COUNT, nullptr, FALSE), 7u);
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_BIN_CAPACITY, nullptr, FALSE), 20u);
    SelectOnly(dialog, 1);
    SendMessageA(List(dialog), LB_SETTOPINDEX, 0, 0);
    SaveDialogShot(dialog, "recycle_bin_kinds_1");
    SendMessageA(List(dialog), LB_SETTOPINDEX, 3, 0);
    SelectOnly(dialog, 4);
    SaveDialogShot(dialog, "recycle_bin_kinds_2");
    Click(dialog, IDC_BIN_UNDO);
    EXPECT_EQ(Count(dialog), 6);
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_BIN_COUNT, nullptr, FALSE), 6u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_BIN_UNDO)));
    // IDCANCEL is the id of "Done": it does not take the undo back, but writes the six entries
    // left to the file.
    PressDialogButton(dialog, IDCANCEL);
  });
  // The note is back in its folder as a new note; the file keeps the six others in order.
  TheNoteStore().SelectNoteFolder(0);
  NoteRecord note{};
  ASSERT_EQ(TheNoteStore().GetNoteAt(&note, 0), 1);
  EXPECT_STREQ(note.title, "Book list");
  // The + passes a copy of the value, since EXPECT_EQ binds its arguments by reference, which a
  // member of a packed struct does not allow. The restored note has no links, hence -1.
  EXPECT_EQ(+note.linkField, -1);
  // Entry 4 is the note, so records 0 to 3, 5 and 6 remain.
  records_.erase(records_.begin() + 4);
  EXPECT_EQ(ReadWholeFile(GetBinFilePath()), Joined(records_));
  EXPECT_EQ(GetBinItemCount(), 6);
}

// A bin of one entry opens the same way whatever its kind: the entry selected, "Select All"
// ticked, Undo and Delete enabled; a click on it leaves it selected.
TEST_F(RecycleBinDialogTest, OneEntryOfEveryKindOpensSelected) {
  // In the order of PreparedRecords, because a name and its record are paired by index.
  const char* kKinds[] = {"appointment", "to-do",   "project", "anniversary",
                          "note",        "contact", "expense"};
  for (std::size_t kind = 0; kind < records_.size(); ++kind) {
    SCOPED_TRACE(kKinds[kind]);
    // Each pass replaces the whole file, so no kind depends on what the dialog did with the one
    // before.
    ASSERT_TRUE(WriteWholeFile(GetBinFilePath(), records_[kind]));
    ASSERT_EQ(CountBinRecords(), 1);
    Run([&](HWND dialog) {
      ASSERT_EQ(Count(dialog), 1);
      EXPECT_EQ(SelectedEntries(dialog), std::vector<int>{0});
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BIN_SELECT_ALL), BST_CHECKED);
      EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_BIN_UNDO)));
      EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_BIN_DELETE)));
      if (kind == 1) SaveDialogShot(dialog, "recycle_bin_one_todo");
      ClickEntry(dialog, 0);
      EXPECT_EQ(SelectedEntries(dialog), std::vector<int>{0}) << "the click keeps it selected";
      EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BIN_SELECT_ALL), BST_CHECKED);
      PressDialogButton(dialog, IDCANCEL);
    });
    // Opening, clicking and "Done" without an undo or a delete must give back the same bytes.
    EXPECT_EQ(ReadWholeFile(GetBinFilePath()), records_[kind]);
  }
}

// One click selects the clicked entry alone (the newest, selected at the opening, included);
// Ctrl adds an entry to the selection. Undo restores only what is selected.
TEST_F(RecycleBinDialogTest, OneClickSelectsOneEntryAndUndoRestoresOnlyIt) {
  Run([&](HWND dialog) {
    ASSERT_EQ(Count(dialog), 7);
    EXPECT_EQ(SelectedEntries(dialog), std::vector<int>{6});
    ClickEntry(dialog, 0);  // the appointment
    EXPECT_EQ(SelectedEntries(dialog), std::vector<int>{0});
    // With Ctrl, entry 0 stays selected and 5 joins it, giving {0, 5}; the plain click on 4
    // afterwards drops both.
    ClickEntry(dialog, 5, true);  // and the contact
    EXPECT_EQ(SelectedEntries(dialog), (std::vector<int>{0, 5}));
    ClickEntry(dialog, 4);  // the note alone
    EXPECT_EQ(SelectedEntries(dialog), std::vector<int>{4});
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_BIN_SELECT_ALL), 0u);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_BIN_UNDO)));
    SaveDialogShot(dialog, "recycle_bin_one_click");
    Click(dialog, IDC_BIN_UNDO);
    EXPECT_EQ(Count(dialog), 6);
    PressDialogButton(dialog, IDCANCEL);
  });
  records_.erase(records_.begin() + 4);
  EXPECT_EQ(ReadWholeFile(GetBinFilePath()), Joined(records_));
}

TEST_F(RecycleBinDialogTest, DeleteAllEndsTheDialogAndTheBinIsEmptyAfterwards) {
  Run([&](HWND dialog) {
    CheckDlgButton(dialog, IDC_BIN_SELECT_ALL, BST_CHECKED);
    // CheckDlgButton sends no BN_CLICKED, so the tick alone would select nothing. The message
    // follows it by hand.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_BIN_SELECT_ALL, BN_CLICKED), 0);
    EXPECT_EQ(SendMessageA(List(dialog), LB_GETSELCOUNT, 0, 0), 7);
    // The question box runs inside the click on Delete, so its driver has to be waiting before
    // that click.
    ModalDialogDriver question([](HWND box) { PressDialogButton(box, IDYES); });
    Click(dialog, IDC_BIN_DELETE);
    EXPECT_TRUE(question.handled());
    EXPECT_EQ(Count(dialog), 0);  // "Done" is posted and ends the dialog
  });
  // An emptied bin leaves no file at all rather than one of zero length.
  EXPECT_FALSE(NameExists(GetBinFilePath()));
  std::string notice;
  ModalDialogDriver empty([&](HWND box) {
    // The text is taken while the box is open, as its window is gone once ShowRecycleBinDialog
    // returns.
    notice = DescribeDialog(box);
    PressDialogButton(box, IDOK);
  });
  // With nothing to list, the call shows the notice in place of the dialog and returns -1.
  EXPECT_EQ(ShowRecycleBinDialog(parent_.window()), -1);
  EXPECT_NE(notice.find("Bin is empty !"), std::string::npos) << notice;
}

TEST_F(RecycleBinDialogTest, OptionsWritePendingRemovalsAndDropTheOldest) {
  Run([&](HWND dialog) {
    SelectOnly(dialog, 6);
    ModalDialogDriver question([](HWND box) { PressDialogButton(box, IDYES); });
    Click(dialog, IDC_BIN_DELETE);
    ASSERT_EQ(Count(dialog), 6);
    ModalDialogDriver options([](HWND box) {
      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(box, IDOK)));
      SetDlgItemTextA(box, IDC_BIN_OPTIONS_EDIT, "4");
      // An edit control sends EN_CHANGE for text set from code too, so setting "4" is enough to
      // enable OK.
      EXPECT_TRUE(IsWindowEnabled(GetDlgItem(box, IDOK)));
      SaveDialogShot(box, "recycle_bin_options");
      PressDialogButton(box, IDOK);
    });
    Click(dialog, IDC_BIN_OPTIONS);
    EXPECT_TRUE(options.handled());
    EXPECT_EQ(Count(dialog), 4);  // the deleted expense stays deleted
    EXPECT_EQ(GetDlgItemInt(dialog, IDC_BIN_CAPACITY, nullptr, FALSE), 4u);
    PressDialogButton(dialog, IDCANCEL);
  });
  // Deleting entry 6 leaves six, and a capacity of 4 then drops the two oldest, 0 and 1, so
  // records 2 to 5 remain. The bytes show that both removals reached the file.
  EXPECT_EQ(ReadWholeFile(GetBinFilePath()),
            Joined({records_[2], records_[3], records_[4], records_[5]}));
}

}  // namespace
