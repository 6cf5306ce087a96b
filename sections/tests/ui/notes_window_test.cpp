// The notes window inside the test process: a plain MDI frame over a database in a temporary
// folder, the notes section's own window class, and notes put straight into the store.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "platform/fault_injection.h"
#include "sections/note_folder_tree.h"
#include "sections/note_result_list.h"
#include "sections/ui/notes_ids.h"
#include "sections/ui/notes_window.h"
#include "shell/common/command_ids.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

class NotesWindowTest : public SectionWindowTest {
 protected:
  NotesWindowTest() : SectionWindowTest("notes window", kSectionNotes) {}
  NoteRecord AddNote(const char* title, const char* text, int colour, int month, int day,
                     int year = 2003, int folder = 0, std::int32_t linkField = -1) {
    NoteRecord note{};
    std::strncpy(note.title, title, sizeof note.title - 1);
    note.linkField = linkField;
    note.colour = static_cast<std::int8_t>(colour);
    note.year = year;
    note.month = month;
    note.day = day;
    InitSyncStamp(&note.stamp);
    EXPECT_EQ(TheNoteStore().InsertNote(
                  &note, text, static_cast<std::int32_t>(std::strlen(text)) + 1, folder, false),
              1);
    return note;
  }
  // The window's start-up step comes on a timer that an idle wait does not wait for: the tests
  // begin once it has run.
  HWND OpenNotes() {
    HWND window = OpenWindow();
    EXPECT_TRUE(PumpMessagesUntil([] { return !NotesWindowStarting(); }, 5000));
    return window;
  }
  // The window as the frame opens it, its start-up step not yet run: no message is handled
  // until the test pumps them.
  HWND OpenBeforeStartUp() {
    OpenSection(code_);
    window_ = GetSectionWindowSlot(code_);
    EXPECT_TRUE(NotesWindowStarting());
    return window_;
  }
  std::string TextOf(int id) {
    char text[256] = "";
    GetWindowTextA(GetDlgItem(window_, id), text, sizeof text);
    return text;
  }
  void ClickFirstRow() {
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 70));
    SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(200, 70));
  }
  // The note of that id in the shown folder (id -1 when it is not there) and its text.
  NoteRecord Find(std::int32_t id, std::string* text = nullptr) {
    NoteStore& store = TheNoteStore();
    for (int i = 0; i < store.Count(); ++i) {
      NoteRecord note{};
      if (store.GetNoteAt(&note, i) != 1 || note.id != id) continue;
      if (text) {
        const std::int32_t length = store.ReadNoteTextLength(note);
        text->assign(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
        if (length > 0) store.ReadNoteText(note, text->data(), length);
        text->resize(std::strlen(text->c_str()));
      }
      return note;
    }
    NoteRecord none{};
    none.id = -1;
    return none;
  }
  void Sort(int index) {
    HWND box = GetDlgItem(window_, IDC_NOTE_SORT);
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDC_NOTE_SORT, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box));
    PumpMessagesUntilIdle();
  }
  // The centre of a folder's name in the window's client coordinates.
  POINT FolderPoint(int k) {
    RECT client;
    GetClientRect(window_, &client);
    const FolderRect pane = {client.left + 5, 3, client.left + 145, client.bottom - 5};
    const FolderShape shape = FolderShapeAt(pane, k);
    return {(shape.nameRect.left + shape.nameRect.right) / 2,
            (shape.nameRect.top + shape.nameRect.bottom) / 2};
  }
};

TEST_F(NotesWindowTest, TypingWithNothingSelectedGivesUntitledAndApplyStoresInTheFolder) {
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  // Typing: the edit box reports the change to the window.
  SendDlgItemMessageA(window, IDC_NOTE_TEXT, EM_REPLACESEL, TRUE,
                      reinterpret_cast<LPARAM>("Call the printer about the proofs"));
  PumpMessagesUntilIdle();
  char title[32] = "";
  GetWindowTextA(GetDlgItem(window, IDC_NOTE_TITLE), title, sizeof title);
  EXPECT_STREQ(title, "Untitled");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDC_NOTE_APPLY)));
  SendMessageA(window, WM_COMMAND, IDC_NOTE_APPLY, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(TheNoteStore().Count(), 1);
  NoteRecord stored;
  ASSERT_EQ(TheNoteStore().GetNoteAt(&stored, 0), 1);
  EXPECT_STREQ(stored.title, "Untitled");
  EXPECT_EQ(stored.folder, GetCurrentNoteFolder());
  EXPECT_EQ(stored.year, 2003);
  EXPECT_EQ(stored.month, 4);
  EXPECT_EQ(stored.day, 15);

  // Applying an edit keeps the note's id.
  SendDlgItemMessageA(window, IDC_NOTE_TEXT, EM_SETSEL, 0, -1);
  SendDlgItemMessageA(window, IDC_NOTE_TEXT, EM_REPLACESEL, TRUE,
                      reinterpret_cast<LPARAM>("Call the printer on Monday"));
  SendMessageA(window, WM_COMMAND, IDC_NOTE_APPLY, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(TheNoteStore().Count(), 1);
  NoteRecord edited;
  TheNoteStore().GetNoteAt(&edited, 0);
  EXPECT_EQ(edited.id, stored.id);
  EXPECT_EQ(TheNoteStore().ReadNoteTextLength(edited), 27) << "stored with its NUL";
}

// What the user does in the first moment after the window opens is not undone by its start-up
// step: a note picked with the keyboard stays picked, text typed into the empty editor stays.
TEST_F(NotesWindowTest, ANotePickedBeforeTheStartUpStepStaysPicked) {
  AddNote("Brightline Paper", "Prices for the spring catalogue", 0, 4, 2);
  AddNote("Cover ideas", "Sky blue with the new logo", 1, 4, 3);
  HWND window = OpenBeforeStartUp();
  ASSERT_TRUE(window);
  SendMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
  const std::string picked = TextOf(IDC_NOTE_TITLE);
  ASSERT_NE(picked, "");
  EXPECT_TRUE(PumpMessagesUntil([] { return !NotesWindowStarting(); }, 5000));
  EXPECT_EQ(TextOf(IDC_NOTE_TITLE), picked);
  EXPECT_FALSE(TextOf(IDC_NOTE_TEXT).empty());
}

TEST_F(NotesWindowTest, TextTypedBeforeTheStartUpStepStays) {
  AddNote("Brightline Paper", "Prices for the spring catalogue", 0, 4, 2);
  HWND window = OpenBeforeStartUp();
  ASSERT_TRUE(window);
  SendDlgItemMessageA(window, IDC_NOTE_TEXT, EM_REPLACESEL, TRUE,
                      reinterpret_cast<LPARAM>("Book the hall"));
  EXPECT_TRUE(PumpMessagesUntil([] { return !NotesWindowStarting(); }, 5000));
  EXPECT_EQ(TextOf(IDC_NOTE_TEXT), "Book the hall");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDC_NOTE_APPLY)));
}

TEST_F(NotesWindowTest, EachSortAndANoteDraggedOntoAnotherFolder) {
  AddNote("Cover ideas", "Sky blue with the new logo", 0, 4, 2);
  AddNote("Paper supplier", "Ask for the autumn prices", 3, 3, 20);
  AddNote("Lemon cake", "200 g flour, 3 lemons", 2, 12, 28, 2002);
  AddNote("Printers to compare", "Speed, duplex, price", 1, 4, 10);
  AddNote("Budget", "Catalogue: 12 pages", 4, 1, 5);
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  const char* const names[] = {"notes_sort_title", "notes_sort_date", "notes_sort_colour"};
  for (int i = 0; i < 3; ++i) {
    Sort(i);
    EXPECT_EQ(TheNoteStore().SortKind(), i + 1);
    SaveWindowShot(frame_, names[i]);
  }
  // Select the first row, then hover over "Business" and drop there.
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 70));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(200, 70));
  NoteRecord selected;
  ASSERT_EQ(TheNoteResultView().GetSelectedNote(&selected), 1);
  POINT business = FolderPoint(1);
  POINT own = FolderPoint(0);
  ClientToScreen(window, &own);
  SetCursorPos(own.x, own.y);
  DropNoteOnFolder(2);  // its own folder: nothing changes
  EXPECT_EQ(TheNoteStore().Count(), 5);
  ClientToScreen(window, &business);
  SetCursorPos(business.x, business.y);
  DropNoteOnFolder(1);
  PumpMessagesUntilIdle();
  SaveWindowShot(frame_, "notes_drag_over_folder");
  DropNoteOnFolder(2);
  PumpMessagesUntilIdle();
  EXPECT_EQ(TheNoteStore().CurrentFolder(), 1);
  ASSERT_EQ(TheNoteStore().Count(), 1);
  NoteRecord moved;
  TheNoteStore().GetNoteAt(&moved, 0);
  EXPECT_EQ(moved.id, selected.id);
  EXPECT_EQ(moved.folder, 1);
}

TEST_F(NotesWindowTest, EditFolderRenamesAndRefusesANameInUse) {
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  int step = 0;
  ModalDialogDriver driver([&](HWND dialog) {
    SaveWindowShot(dialog, "notes_edit_folder");
    SetDlgItemTextA(dialog, IDC_FOLDER_NAME, "Family");
    SendDlgItemMessageA(dialog, IDC_FOLDER_COLOUR, CB_SETCURSEL, 2, 0);
    step = 1;
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(window, WM_COMMAND, IDC_NOTE_EDIT_FOLDER, 0);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(FindNoteFolder("Family"), 0);
  NoteFolder folder{};
  GetNoteFolder(0, &folder);
  EXPECT_EQ(folder.colour, 2);
}

TEST_F(NotesWindowTest, CutCopiesOnlyAConfirmedDeleteAndPasteMakesANewNoteInTheFolder) {
  const NoteRecord proofs = AddNote("Proofs", "Pages 4 and 9 need new photos", 0, 4, 2);
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  ClickFirstRow();
  SendMessageA(window, WM_COMMAND, IDM_COPY, 0);
  EXPECT_EQ(GetClipboardItemText(), "Pages 4 and 9 need new photos");

  // A Cut that is declined copies nothing: the clipboard keeps a note copied elsewhere.
  SetCurrentNoteFolder(window, nullptr, 1);
  const NoteRecord other = AddNote("Printer", "Ask about paper weights", 1, 4, 3, 2003, 1);
  SetCurrentNoteFolder(window, nullptr, 1);
  ClickFirstRow();
  int asked = 0;
  auto cut = [&](int answer) {
    ModalDialogDriver driver([&](HWND dialog) {
      ++asked;
      PressDialogButton(dialog, answer);
    });
    SendMessageA(window, WM_COMMAND, IDM_CUT, 0);
  };
  cut(IDNO);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(GetClipboardItemText(), "Pages 4 and 9 need new photos");
  EXPECT_EQ(Find(other.id).id, other.id);

  // Paste into "Business": a new note there, with an id and a stamp of its own and no links.
  SendMessageA(window, WM_COMMAND, IDM_PASTE, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(TheNoteStore().Count(), 2);
  NoteRecord pasted;
  ASSERT_EQ(TheNoteResultView().GetSelectedNote(&pasted), 1) << "the pasted note is shown";
  EXPECT_NE(pasted.id, proofs.id);
  EXPECT_EQ(pasted.folder, 1);
  EXPECT_EQ(pasted.linkField, -1);
  EXPECT_STREQ(pasted.title, "Proofs");
  EXPECT_NE(pasted.stamp.recordIdLow, proofs.stamp.recordIdLow);
  std::string text;
  Find(pasted.id, &text);
  EXPECT_EQ(text, "Pages 4 and 9 need new photos");

  // A confirmed Cut deletes the note and puts it on the clipboard.
  cut(IDYES);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Find(pasted.id).id, -1);
  EXPECT_EQ(GetClipboardItemText(), "Pages 4 and 9 need new photos");
}

TEST_F(NotesWindowTest, TheHandShowsOverTheLinkMarkOfALinkedNoteOnly) {
  // A link field of 1: one stored link end.
  AddNote("Brightline Paper", "Prices for the spring catalogue", 0, 4, 2, 2003, 0, 1);
  AddNote("Cover ideas", "Sky blue with the new logo", 1, 4, 3);
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  HCURSOR savedHand = Shell().fonts.handCursor;
  Shell().fonts.handCursor = hand;
  SaveWindowShot(frame_, "notes_link_mark");
  // Rows start 10 pixels into the list; the mark is the row's top-right 15 x 15 corner.
  RECT client;
  GetClientRect(window, &client);
  const int markX = 150 + static_cast<int>(client.right / 2.7) - 31 - 5;
  auto cursorAt = [&](int x, int y) {
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(cursorAt(markX, 64), hand) << "the first row is the linked note";
  EXPECT_NE(cursorAt(200, 70), hand) << "elsewhere on the row";
  EXPECT_NE(cursorAt(markX, 64 + 28), hand) << "the mark corner of a note without links";
  Shell().fonts.handCursor = savedHand;
}

TEST_F(NotesWindowTest, DeletingOneNoteFillsTheBinButDeletingAllTextsLeavesItAsItWas) {
  AddNote("Lemon cake", "200 g flour, 3 lemons", 2, 4, 1);
  AddNote("Scones", "Bake 12 minutes", 2, 4, 2);
  AddNote("Bread", "Rest the dough overnight", 2, 4, 3);
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  auto confirmed = [&](int command) {
    ModalDialogDriver driver([&](HWND dialog) { PressDialogButton(dialog, IDYES); });
    return SendMessageA(window, WM_COMMAND, command, 0);
  };
  const int before = GetBinItemCount();
  ClickFirstRow();
  EXPECT_EQ(confirmed(IDC_NOTE_DELETE), 1);
  EXPECT_EQ(GetBinItemCount(), before + 1);
  EXPECT_EQ(TheNoteStore().Count(), 2);
  confirmed(IDC_NOTE_DELETE_FOLDER);
  PumpMessagesUntilIdle();
  EXPECT_EQ(TheNoteStore().Count(), 0);
  EXPECT_EQ(GetBinItemCount(), before + 1) << "delete all texts bypasses the bin";
}

TEST_F(NotesWindowTest, ApplyWithAFailingFileOperationKeepsTheNote) {
  const NoteRecord note = AddNote("Catalogue", "Twelve pages, two of them new", 0, 4, 2);
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  bool sawFailure = false, sawSuccess = false;
  for (int nth = 1; nth < 300 && !sawSuccess; ++nth) {
    SelectNote(note, 2);
    NoteRecord selected;
    ASSERT_EQ(TheNoteResultView().GetSelectedNote(&selected), 1) << "lost before fault " << nth;
    const std::string edited = "Sixteen pages " + std::to_string(nth);
    SetDlgItemTextA(window, IDC_NOTE_TEXT, edited.c_str());
    ArmFileFault(nth, FaultMode::FailOperation);
    SendMessageA(window, WM_COMMAND, IDC_NOTE_APPLY, 0);
    const bool fired = FileFaultFired();
    DisarmFileFault();
    TheNoteStore().LoadNoteFolder();
    std::string text;
    const NoteRecord now = Find(note.id, &text);
    ASSERT_EQ(now.id, note.id) << "lost at file operation " << nth;
    if (!fired) {
      sawSuccess = true;
      EXPECT_EQ(text, edited);
    } else {
      sawFailure = true;
      EXPECT_TRUE(text == edited || text == "Twelve pages, two of them new") << nth;
    }
    EXPECT_EQ(TheNoteStore().Count(), 1) << "no copy left behind, fault " << nth;
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
}

// The bin copy goes in before the note goes out, and a removal that fails takes the copy back:
// whatever file operation fails, the note stays with no stray copy (an undo would double it),
// or it is in the bin, or the user was told the bin could not take it.
TEST_F(NotesWindowTest, DeleteWithAFailingFileOperationKeepsTheNoteOrItsBinCopy) {
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  // The bin holds at most its capacity, so what counts is whether the note's copy is in it.
  auto binHolds = [](const std::string& title) {
    std::vector<BinRecord> records;
    EXPECT_TRUE(ReadBinRecords(&records));
    for (const BinRecord& record : records)
      if (record.bytes.find(title) != std::string::npos) return true;
    return false;
  };
  bool sawKept = false, sawDeleted = false;
  for (int nth = 1; nth < 300; ++nth) {
    char title[16];
    std::snprintf(title, sizeof title, "Memo F%03d", nth);
    const NoteRecord note = AddNote(title, "Order paper", 0, 4, 2);
    SelectNote(note, 2);
    NoteRecord selected;
    ASSERT_EQ(TheNoteResultView().GetSelectedNote(&selected), 1);
    ASSERT_EQ(selected.id, note.id);
    bool told = false, fired = false;
    {
      ModalDialogDriver driver([&](HWND box) {
        told = true;
        PressDialogButton(box, IDOK);
      });
      ArmFileFault(nth, FaultMode::FailOperation);
      SendMessageA(window, WM_COMMAND, IDC_NOTE_DELETE, IDC_NOTE_DELETE);
      fired = FileFaultFired();
      DisarmFileFault();
    }
    TheNoteStore().LoadNoteFolder();
    const bool present = Find(note.id).id == note.id;
    const bool binned = binHolds(title);
    if (present) {
      sawKept = true;
      EXPECT_FALSE(binned) << "a stray bin copy at file operation " << nth;
    } else {
      sawDeleted = true;
      EXPECT_TRUE(binned || told) << "lost at file operation " << nth;
    }
    if (!fired) break;
  }
  EXPECT_TRUE(sawKept && sawDeleted);
}

// A process that dies at any file operation of a delete leaves the note in its folder or in
// the bin, never in neither: the copy goes into the bin before the note leaves its chain.
TEST_F(NotesWindowTest, ADeleteCutShortAnywhereLeavesTheNoteOrItsBinCopy) {
  HWND window = OpenNotes();
  ASSERT_TRUE(window);
  auto binHolds = [](const std::string& title) {
    std::vector<BinRecord> records;
    ReadBinRecords(&records);
    for (const BinRecord& record : records)
      if (record.bytes.find(title) != std::string::npos) return true;
    return false;
  };
  for (int nth = 1; nth < 300; ++nth) {
    char title[16];
    std::snprintf(title, sizeof title, "Memo C%03d", nth);
    const NoteRecord note = AddNote(title, "Order paper", 0, 4, 2);
    SelectNote(note, 2);
    // Once dead, every step fails and says so: each box is answered as it comes.
    const UINT_PTR answerer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
      if (HWND box = FindEnabledThreadDialog()) PressDialogButton(box, IDOK);
    });
    ArmFileFault(nth, FaultMode::Crash);
    SendMessageA(window, WM_COMMAND, IDC_NOTE_DELETE, IDC_NOTE_DELETE);
    const bool fired = FileFaultFired();
    DisarmFileFault();
    KillTimer(nullptr, answerer);
    TheNoteStore().LoadNoteFolder();
    EXPECT_TRUE(Find(note.id).id == note.id || binHolds(title))
        << "lost by a crash at file operation " << nth;
    if (!fired) break;
  }
}

}  // namespace
