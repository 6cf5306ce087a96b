// The To Do window inside the test process, on a database of its own in a temporary folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "sections/ui/todo_view_ids.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/command_ids.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_operations.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

class TodoWindowTest : public SectionWindowTest {
 protected:
  TodoWindowTest() : SectionWindowTest("todo window", kSectionTodo, {1100, 760}) {}
  std::int32_t Add(const char* text, int percent, int priority = 2) {
    TodoItem item = MakeEmptyTodoItem();
    item.priority = static_cast<std::int8_t>(priority);
    item.startYear = item.endYear = 2003;
    item.startMonth = item.endMonth = 4;
    item.startDay = 14;
    item.endDay = 18;
    item.percentComplete = static_cast<std::uint8_t>(percent);
    std::snprintf(item.text, sizeof item.text, "%s", text);
    InitSyncStamp(&item.stamp);
    // The length counts the terminating null. The insert gets the item by pointer, and the id
    // returned below is read only after it.
    EXPECT_EQ(TheTodoStore().InsertTodoRecord(
                  &item, text, static_cast<std::int32_t>(std::strlen(text)) + 1, true),
              1);
    return item.id;
  }
  void Open() {
    ASSERT_NE(OpenWindowSized("To Do", 1000, 680), nullptr);
    PumpMessagesUntilIdle();
  }
  void ClickRow(int row) {
    const TodoBox& area = TodoView().layout.rowArea;
    // Rows are taken as 43 pixels high: row 2 is clicked at area.top + 96, ten pixels below its
    // upper edge. No scroll offset is added, so row counts from the top of the visible rows.
    const LPARAM point = MAKELPARAM(area.left + 60, area.top + row * 43 + 10);
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(window_, WM_LBUTTONUP, 0, point);
    PumpMessagesUntilIdle();
  }
  // Loads the item with that id by clicking its row.
  void Load(std::int32_t id) {
    // No order of the rows is assumed: each is clicked in turn until the pane holds the wanted id,
    // so the rows before it are loaded and left on the way.
    for (int row = 0; row < TheTodoStore().Count(); ++row) {
      ClickRow(row);
      if (IsTodoItemLoaded() && TodoView().current.id == id) return;
    }
    ADD_FAILURE() << "no row for " << id;
  }
  std::string PaneText() {
    char text[256] = {};
    GetWindowTextA(TodoView().text, text, sizeof text);
    return text;
  }
  TodoItem Stored(std::int32_t id) {
    TodoStore& store = TheTodoStore();
    // Reads the item afresh and returns a copy, so a test must call this again after a change to
    // see the new values.
    for (int i = 0; i < store.Count(); ++i) {
      TodoItem item{};
      if (store.GetTodoItemAt(&item, i) == 1 && item.id == id) return item;
    }
    ADD_FAILURE() << "no item " << id;
    return {};
  }
};

TEST_F(TodoWindowTest, TypingOneHundredAndApplyCompletesTheRowKeepingItsId) {
  const std::int32_t id = Add("Send the catalogue proofs", 40);
  Open();
  ClickRow(0);
  ASSERT_TRUE(IsTodoItemLoaded());
  EXPECT_EQ(+TodoView().current.id, id);
  char text[64] = {};
  GetWindowTextA(TodoView().text, text, sizeof text);
  EXPECT_STREQ(text, "Send the catalogue proofs");

  // Setting the text alone must enable Apply. That is checked separately because the command sent
  // below goes straight to the window and does not pass through the button.
  SetWindowTextA(TodoView().percentage, "100");
  EXPECT_TRUE(IsWindowEnabled(TodoView().apply));
  SendMessageA(window_, WM_COMMAND, IDC_TODO_APPLY, 0);
  PumpMessagesUntilIdle();

  const TodoItem stored = Stored(id);
  // The unary plus hands gtest a promoted copy of the field, so an 8-bit value prints as a number
  // and not as a character.
  EXPECT_EQ(+stored.percentComplete, 100);
  // The test typed no date: reaching 100 percent fills in the test's today, 15 April, although the
  // item runs until the 18th.
  EXPECT_EQ(+stored.completionDay, 15) << "completed today";
  EXPECT_EQ(+stored.completionMonth, 4);
  // Still one item: Apply rewrote the row and did not add a second.
  EXPECT_EQ(TheTodoStore().Count(), 1);
}

// A sync stores and deletes items while the window is open and nobody asks the window to
// refresh: it shows them once the sync's step returns, and the item in the pane stays loaded.
TEST_F(TodoWindowTest, ItemsASyncStoresAndDeletesShowKeepingTheLoadedItem) {
  const std::int32_t kept = Add("Send the catalogue proofs", 40);
  Add("Book the venue", 0);
  Open();
  Load(kept);
  ASSERT_EQ(TheTodoStore().Count(), 2);
  TodoItem received = MakeEmptyTodoItem();
  received.priority = 3;
  received.startYear = received.endYear = 2003;
  received.startMonth = received.endMonth = 4;
  received.startDay = received.endDay = 16;
  InitSyncStamp(&received.stamp);
  TodoRecord record{};
  PackTodoItem(received, &record);
  constexpr std::int32_t kHandheldId = 4711;
  record.stamp.handheldId = kHandheldId;  // as the handheld's record carries it
  ASSERT_EQ(AddTodoFromSync(record, "Call the printer", "", kHandheldId), 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(TheTodoStore().Count(), 3);
  ASSERT_TRUE(IsTodoItemLoaded());
  // The list has gained a row by now. Checking the id and the text, and not a row number, catches
  // a pane that slipped to another item.
  EXPECT_EQ(+TodoView().current.id, kept);
  EXPECT_EQ(PaneText(), "Send the catalogue proofs");

  // The sync names the item by its handheld id, not by the store's id.
  ASSERT_EQ(DeleteTodoFromSync(kHandheldId), 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(TheTodoStore().Count(), 2);
  EXPECT_EQ(+TodoView().current.id, kept);
}

// The title above the priority buttons names the loaded item's priority: what the pane shows
// after loading equals what it paints afresh.
TEST_F(TodoWindowTest, ThePaneNamesTheLoadedItemsPriority) {
  const std::int32_t id = Add("Book the sales conference hall", 0, 8);
  Open();
  Load(id);
  ASSERT_EQ(TodoView().priorityGrid.current(), 8);
  RECT grid = ToRect(TodoView().layout.priorityGrid);
  // The strip 18 pixels high directly above the priority buttons, starting 2 pixels further left.
  RECT title = {grid.left - 2, grid.top - 18, grid.right, grid.top};
  // Must be taken before the forced repaint, which would wipe out a stale title.
  std::vector<COLORREF> shown = ShownPixels(window_, title);
  // RDW_UPDATENOW paints before the call returns, and RDW_ERASE clears the background first, so
  // nothing of the earlier picture can hide a difference.
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessagesUntilIdle();
  EXPECT_EQ(CountChangedPixels(window_, title, shown), 0u) << "a stale title";
  SaveWindowShot(frame_, "todo_priority_8");
}

TEST_F(TodoWindowTest, ClicksInTheDeadCornersOrLeftOfTheListLeaveNothingLoaded) {
  Add("Renew the car insurance", 0);
  Open();
  const TodoBox& list = TodoView().layout.list;
  // Five pixels in from the list's corner is inside its box but on no row.
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(list.left + 5, list.top + 5));
  EXPECT_FALSE(IsTodoItemLoaded());
  // Loads an item first, so that the click left of the list has something to empty; on an empty
  // pane the last check would prove nothing.
  ClickRow(0);
  ASSERT_TRUE(IsTodoItemLoaded());
  SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(list.left - 50, list.top + 50));
  EXPECT_FALSE(IsTodoItemLoaded()) << "a click left of the list empties the pane";
}

TEST_F(TodoWindowTest, CutCopiesOnlyAConfirmedDeleteAndPasteStoresANewItemWithTheNote) {
  const std::int32_t room = Add("Book the room for the quarterly review", 0);
  const std::int32_t paper = Add("Order paper for the catalogue", 0);
  const TodoItem roomItem = Stored(room);
  // The note is tied to the two halves of the record id in the sync stamp, not to item.id, which
  // is why the item is read back from the store first.
  ASSERT_EQ(AddAttachedNote(kSectionTodo, static_cast<std::uint32_t>(roomItem.stamp.recordIdLow),
                            roomItem.stamp.recordIdHigh, "Room 4, with the projector"),
            1);
  Open();
  Load(paper);
  // Puts a known text on the clipboard, so that a declined Cut shows by leaving it unchanged.
  SendMessageA(window_, WM_COMMAND, IDM_COPY, 0);
  EXPECT_EQ(GetClipboardItemText(), "Order paper for the catalogue");

  int asked = 0;
  // Loads the room item, sends the command and answers No. The driver has to exist before the
  // command is sent, since SendMessageA returns only after the modal dialog has closed. The count
  // in asked proves that the question really appeared.
  auto declined = [&](int command) {
    ModalDialogDriver driver([&](HWND dialog) {
      ++asked;
      PressDialogButton(dialog, IDNO);
    });
    Load(room);
    SendMessageA(window_, WM_COMMAND, command, 0);
  };
  declined(IDM_CUT);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(GetClipboardItemText(), "Order paper for the catalogue") << "declined: nothing copied";
  declined(IDM_CUT_SPECIAL);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(GetClipboardItemText(), "Book the room for the quarterly review")
      << "Cut Special copies whatever the answer";
  ASSERT_NE(GetClipboardAttachedNote(), nullptr);
  EXPECT_EQ(TheTodoStore().Count(), 2);

  SendMessageA(window_, WM_COMMAND, IDM_PASTE, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(TheTodoStore().Count(), 3);
  TodoItem pasted{};
  // The pasted item is found by elimination: of the three stored, it is the one with neither known
  // id.
  for (int i = 0; i < 3; ++i) {
    TodoItem item{};
    TheTodoStore().GetTodoItemAt(&item, i);
    if (item.id != room && item.id != paper) pasted = item;
  }
  Load(pasted.id);
  EXPECT_NE(pasted.id, room);
  EXPECT_NE(pasted.id, paper);
  EXPECT_EQ(pasted.linkField, -1);
  EXPECT_EQ(PaneText(), "Book the room for the quarterly review");
  std::string note;
  ASSERT_TRUE(GetAttachedNote(static_cast<std::uint32_t>(pasted.stamp.recordIdLow),
                              pasted.stamp.recordIdHigh, &note));
  EXPECT_EQ(note, "Room 4, with the projector");
  // Gives the note check above its meaning: with a shared record id the lookup would have found
  // the original's note.
  EXPECT_NE(pasted.stamp.recordIdLow, roomItem.stamp.recordIdLow) << "a stamp of its own";
}

TEST_F(TodoWindowTest, TheSuggestionPickerFillsTheTextBoxAndCancelKeepsTheTypedText) {
  Open();
  // Picks "Send quote" in the suggestion dialog, closes it with the given button and returns the
  // pane's text as it stood while the dialog was still open.
  auto choose = [&](int button) {
    std::string shownWhilePicking;
    ModalDialogDriver driver([&](HWND dialog) {
      HWND list = FindWindowExA(dialog, nullptr, "ListBox", nullptr);
      // A start index of -1 makes the list box search from its first entry.
      const LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>("Send quote"));
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
      // LB_SETCURSEL does not notify the parent, so the test sends the LBN_SELCHANGE that a user's
      // click would have caused.
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
      shownWhilePicking = PaneText();
      PressDialogButton(dialog, button);
    });
    SendMessageA(window_, WM_COMMAND, IDM_TODO_SUGGESTION, 0);
    return shownWhilePicking;
  };
  SetWindowTextA(TodoView().text, "Call the printer");
  EXPECT_EQ(choose(IDCANCEL), "Send quote") << "each selection shows at once";
  // Cancel must bring back the typed text, which the selection had already replaced in the pane.
  EXPECT_EQ(PaneText(), "Call the printer");
  choose(IDOK);
  PumpMessagesUntilIdle();
  SaveWindowShot(frame_, "todo_suggestion_chosen");
  EXPECT_EQ(PaneText(), "Send quote");
  EXPECT_TRUE(IsWindowEnabled(TodoView().apply));
}

}  // namespace
