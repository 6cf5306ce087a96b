// The frame's own windows inside the test process: General Options, the date picker, the
// caption strip, the About box and the messages between users, with a plain window as the frame
// and the settings in a temporary program folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/frame/tests/ui/probe_driver.h"
#include "app/frame/ui/about_box.h"
#include "app/frame/ui/general_options_dialog.h"
#include "app/frame/ui/message_windows.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/fonts.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/month_grid.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/quick_new_items.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/user_messages.h"
#include "shell/frame/users_file.h"
#include "store/engine/user_settings_file.h"

namespace {

// A failed call leaves the zeroed buffer, so the result is empty. A title longer than 127
// characters comes back cut.
std::string TitleOf(HWND window) {
  char title[128] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

// Drives the modal dialogs of the code under test: each step waits for a dialog with its title
// and acts on it once. Steps never block; they post their button presses.
class DialogScript {
 public:
  // The title must equal the caption exactly. The callback runs inside a timer tick, so whatever
  // it captures by reference or pointer has to outlive the script.
  struct Step {
    std::string title;
    std::function<void(HWND)> act;
  };
  // Create the script before the call that opens the dialog: that call doesn't return until the
  // dialog closes. A timer without a window posts WM_TIMER to the thread's queue, so the dialog's
  // own message loop dispatches it to OnTimer and the steps run while the test is held inside the
  // call.
  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    active_ = this;
    timer_ = SetTimer(nullptr, 0, 60, OnTimer);
  }
  ~DialogScript() {
    KillTimer(nullptr, timer_);
    active_ = nullptr;
  }
  // Counts the steps started, including one that is still running. Tests compare it with the
  // number of steps to prove that every expected dialog appeared.
  std::size_t done() const { return next_; }

 private:
  // A tick does nothing until the enabled dialog of the thread bears the title of the next step.
  // Steps therefore run strictly in order, and a step for "General Options" that follows one for
  // "Confirm" waits until the box has gone and its owner is enabled again.
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    DialogScript* script = active_;
    if (!script || script->busy_ || script->next_ >= script->steps_.size()) return;
    HWND dialog = FindEnabledThreadDialog();
    if (!dialog || TitleOf(dialog) != script->steps_[script->next_].title) return;
    // A step may pump messages, which can bring in another tick before it returns. The flag keeps
    // that tick from starting the next step in the middle of this one.
    script->busy_ = true;
    // The index moves on before the callback runs, so a step is never repeated, even if its dialog
    // stays open under the same title.
    script->steps_[script->next_++].act(dialog);
    script->busy_ = false;
  }
  // The timer callback gets no user pointer, so it finds its script here. The script constructed
  // last wins: an older one in the same scope gets no more steps, though its timer still ticks and
  // serves the newer one.
  static inline DialogScript* active_ = nullptr;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  UINT_PTR timer_ = 0;
  bool busy_ = false;
};

// A step that notes the text of a message box and closes it.
DialogScript::Step AnswerBox(std::vector<std::string>* texts) {
  // The list is appended to, so one vector can collect the texts of several boxes in the order
  // they appeared.
  return {"Confirm", [texts](HWND box) {
            texts->push_back(MessageBoxText(box));
            PressDialogButton(box, IDOK);
          }};
}

bool IsChecked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

class FrameWindowsTest : public ProgramFolderTest {
 protected:
  // The temporary program folder has to exist first, as the users file and the settings path are
  // made in it. If the users file can't be created, the assertion ends SetUp and the test body is
  // skipped, but TearDown still runs.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FrameWindowsTestFrame";
    // The class stays registered for the life of the process. From the second test on this call
    // fails because the name is taken, and CreateWindowA uses the class already there, so the
    // result is not checked.
    RegisterClassA(&wc);
    frame_ = CreateWindowA(wc.lpszClassName, "Orvane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900,
                           600, nullptr, nullptr, wc.hInstance, nullptr);
    Shell().instance = GetModuleHandleA(nullptr);
    Shell().frame = frame_;
    ASSERT_TRUE(CreateUsersFile());
    settings_ = ProgramPath("user.mli");
    SetUserSettingsFile(settings_);
  }
  // The message window and the timer go first, while the settings and the frame still exist. The
  // shell state is shared by all tests of the process, so the frame pointer is cleared before the
  // window is destroyed and can't reach the next test.
  void TearDown() override {
    CloseMessageCheck();
    StopMessageTimer();
    SetUserSettingsFile("");
    Shell().frame = nullptr;
    DestroyWindow(frame_);
    ProgramFolderTest::TearDown();
  }
  // The default "(missing)" lets a test tell an absent key from one that holds an empty text or
  // "0". Numbers come back as text, too, so they are compared with strings such as "-1".
  std::string Setting(const char* section, const char* key) {
    return ReadProfileText(settings_, section, key, "(missing)");
  }

  HWND frame_ = nullptr;
  std::string settings_;
};

// One dialog stays open through two refusals: speed 11 is above the range, 0 is below it, and 10,
// the upper limit itself, is accepted. The check between the refusals shows that a refused OK has
// already stored the settings handled before the speed.
TEST_F(FrameWindowsTest, GeneralOptionsSavesEverythingBeforeRefusingABadSpeed) {
  WriteProfileInt(settings_, "EmptySize", "EmptySize", 300);
  WriteProfileInt(settings_, "LastSection", "Section", 154);
  WriteProfileInt(settings_, "LastSection", "DefaultView", 1);
  WriteProfileInt(settings_, "Animate", "speed", 4);
  std::vector<std::string> boxTexts;
  DialogScript script({
      {"General Options",
       [&](HWND dialog) {
         SaveDialogShot(dialog, "dlg_GeneralOp");
         EXPECT_TRUE(IsChecked(dialog, IDC_COMPACT_NEVER));  // 300 is no choice of the list
         char view[32] = {};
         GetDlgItemTextA(dialog, IDC_DEFAULT_VIEW, view, sizeof view);
         EXPECT_STREQ(view, "Address");
         EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_DEFAULT_VIEW)));
         EXPECT_EQ(GetItemText(dialog, IDC_ANIMATE_SPEED), "4");
         EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SOUND)));
         SetItemText(dialog, IDC_ANIMATE_SPEED, "11");
         CheckRadioButton(dialog, IDC_FLUSH_SAFE, IDC_FLUSH_FAST, IDC_FLUSH_FAST);
         PressDialogButton(dialog, IDOK);
       }},
      AnswerBox(&boxTexts),
      {"General Options",
       [&](HWND dialog) {
         // Still open, and the settings before the speed are stored.
         EXPECT_EQ(Setting("EmptySize", "EmptySize"), "-1");
         // The flush mode is kept in the users file rather than in the user's settings, so
         // Setting() can't read it.
         EXPECT_EQ(ReadProfileText(GetUsersIniPath(), "FileFlush", "flush", ""), "0");
         SetItemText(dialog, IDC_ANIMATE_SPEED, "0");
         PressDialogButton(dialog, IDOK);
       }},
      AnswerBox(&boxTexts),
      {"General Options",
       [&](HWND dialog) {
         // Remembering the last view greys the list.
         CheckDlgButton(dialog, IDC_REMEMBER_VIEW, BST_CHECKED);
         // CheckDlgButton changes the mark but sends no notification. The command is sent by hand,
         // with BN_CLICKED (0) in the high word, so that the dialog reacts as to a click.
         SendMessageA(dialog, WM_COMMAND, IDC_REMEMBER_VIEW, 0);
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_DEFAULT_VIEW)));
         SetItemText(dialog, IDC_ANIMATE_SPEED, "10");
         PressDialogButton(dialog, IDOK);
       }},
  });
  EXPECT_EQ(ShowGeneralOptions(), 1);
  // Three visits to the dialog and two message boxes.
  EXPECT_EQ(script.done(), 5u);
  EXPECT_EQ(boxTexts,
            std::vector<std::string>(2, "The speed of animation must be between 1 and 10."));
  EXPECT_EQ(Setting("Animate", "speed"), "10");
  // With the last view remembered, the stored default changes from 1 to 0.
  EXPECT_EQ(Setting("LastSection", "DefaultView"), "0");
  EXPECT_EQ(Setting("LastSection", "Section"), "0");  // the active section: none open here
  // The test chose fast flushing; switching back to safe keeps that choice from carrying over to
  // later tests.
  SetSafeFlush(1);
}

// The setting is absent at the start, so "(missing)" at the end proves that not even a default was
// written. The return value 0 marks the cancel, against 1 for OK.
TEST_F(FrameWindowsTest, GeneralOptionsCancelWritesNothing) {
  DialogScript script({{"General Options", [](HWND dialog) {
                          CheckRadioButton(dialog, IDC_COMPACT_VERY_OFTEN, IDC_COMPACT_NEVER,
                                           IDC_COMPACT_VERY_OFTEN);
                          PressDialogButton(dialog, IDCANCEL);
                        }}});
  EXPECT_EQ(ShowGeneralOptions(), 0);
  EXPECT_EQ(Setting("EmptySize", "EmptySize"), "(missing)");
}

// The face of an open picker, computed as the dialog computes it.
MonthGridLayout FaceOf(HWND dialog) {
  RECT client, prev;
  GetClientRect(dialog, &client);
  GetWindowRect(GetDlgItem(dialog, IDC_PICK_PREV), &prev);
  // The button's rectangle is in screen coordinates. Mapping it as two points turns both corners
  // into client coordinates, which the layout and the mouse messages use.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&prev), 2);
  HDC dc = GetDC(dialog);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  int height = GetLineHeight(dc, font);
  ReleaseDC(dialog, dc);
  // The grid begins below the row of the Prev button. The font and its line height must match
  // those the dialog paints with, or the computed cells drift away from the ones on screen.
  return LayOutMonthGrid({client.left, client.top, client.right, client.bottom}, prev.bottom,
                         height, height);
}

// True when the picked day's cell shows inverted (dark) at a point inside it.
bool CellLooksInverted(HWND dialog, int year, int month, int day) {
  GridRect cell = DayCellRect(FaceOf(dialog), year, month, day);
  HDC dc = GetDC(dialog);
  // Three pixels in from the corner misses the cell's edge. Blue is not tested, so a dark blue
  // highlight counts as inverted. A point outside the visible area yields CLR_INVALID, whose
  // channels are 255, and so counts as not inverted.
  COLORREF colour = GetPixel(dc, cell.left + 3, cell.top + 3);
  ReleaseDC(dialog, dc);
  return GetRValue(colour) < 128 && GetGValue(colour) < 128;
}

// April has no 31st, so one step on from 31 March must land on 30 April. The date is compared as
// one number: 2003 * 10000 + 4 * 100 + 30 = 20030430.
TEST_F(FrameWindowsTest, DatePickerStepsClampsAndReturnsTheDay) {
  int year = 2003, month = 3, day = 31;
  // Just large enough for the longest English name: "Wednesday" has nine letters, plus the
  // terminator.
  char weekday[10] = {};
  DialogScript script({{"Mini Calendar", [&](HWND dialog) {
                          SendMessageA(dialog, WM_COMMAND, IDC_PICK_NEXT, 0);
                          // Forces the pending repaint now; otherwise the pixel read next could
                          // still show March.
                          UpdateWindow(dialog);
                          EXPECT_TRUE(CellLooksInverted(dialog, 2003, 4, 30));
                          SaveDialogShot(dialog, "dlg_DateTime");
                          PressDialogButton(dialog, IDOK);
                        }}});
  EXPECT_EQ(PickDate(frame_, &year, &month, &day, weekday, 0, 0), 1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20030430);
  EXPECT_STREQ(weekday, "Wednesday");
}

// 1 March 2003 was a Saturday. In a week that starts on Monday it has column 5, so the 31st has
// index 5 + 30 = 35, which is row 5 counted from 0. A week starting on Sunday gives 36 and the
// same row.
TEST_F(FrameWindowsTest, DatePickerClickOnTheSixthRowChoosesThatDay) {
  int year = 2003, month = 3, day = 1;
  DialogScript script({{"Mini Calendar", [&](HWND dialog) {
                          GridRect cell = DayCellRect(FaceOf(dialog), 2003, 3, 31);
                          EXPECT_EQ(cell.top,
                                    FaceOf(dialog).grid.top + 5 * FaceOf(dialog).rowHeight);
                          int x = (cell.left + cell.right) / 2, y = (cell.top + cell.bottom) / 2;
                          // The click alone chooses the day and closes the picker, as no OK is
                          // pressed. It is posted so that the step returns before the dialog ends.
                          PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                        }}});
  EXPECT_EQ(PickDate(frame_, &year, &month, &day, nullptr, 0, 0), 1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20030331);
}

// The picker is asked to open 5 pixels from the bottom right corner of the desktop, where it can't
// fit, and must be moved until its edges meet the desktop's. Cancel returns -1 and leaves the
// caller's date alone, although the picker had moved on to another month.
TEST_F(FrameWindowsTest, DatePickerEscapeLeavesTheDateAndTheCornerStaysOnTheDesktop) {
  int year = 1994, month = 1, day = 15;
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  RECT placed = {};
  DialogScript script({{"Mini Calendar", [&](HWND dialog) {
                          GetWindowRect(dialog, &placed);
                          SendMessageA(dialog, WM_COMMAND, IDC_PICK_PREV, 0);  // beeps, stays
                          SendMessageA(dialog, WM_COMMAND, IDC_PICK_NEXT, 0);
                          PressDialogButton(dialog, IDCANCEL);
                        }}});
  EXPECT_EQ(PickDate(frame_, &year, &month, &day, nullptr, desktop.right - 5, desktop.bottom - 5),
            -1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 19940115);
  EXPECT_EQ(placed.right, desktop.right);
  EXPECT_EQ(placed.bottom, desktop.bottom);

  // In the first run Next followed Prev and Cancel dropped the result, so a wrong step back to
  // December 1993 would go unseen. Here Prev is the only step and OK returns what it left.
  DialogScript again({{"Mini Calendar", [&](HWND dialog) {
                         SendMessageA(dialog, WM_COMMAND, IDC_PICK_PREV, 0);
                         PressDialogButton(dialog, IDOK);
                       }}});
  EXPECT_EQ(PickDate(frame_, &year, &month, &day, nullptr, 0, 0), 1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 19940115);  // January 1994 is the first month
}

// The caption strip painted into a bitmap of the frame's size.
struct StripCanvas {
  StripCanvas() {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    // Made from the screen's DC, since a new memory DC holds a monochrome bitmap of one pixel and
    // a bitmap compatible with that would lose the colours.
    bitmap = CreateCompatibleBitmap(screen, 1200, 60);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 1200, 60};
    // Black marks what the painting has not touched; the tests rely on it to find where the strip
    // ends.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  ~StripCanvas() {
    // A bitmap can't be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

TEST_F(FrameWindowsTest, CaptionStripPaintsColourPictureAndTitle) {
  Shell().workRect = {0, 0, 880, 500};
  Shell().mdiClientRect = {0, 40, 880, 500};
  // A known starting value, to show that an unknown section leaves the remembered one unchanged
  // while a valid one replaces it.
  Shell().captionSection = 150;
  {
    StripCanvas canvas;
    PaintCaptionStrip(frame_, canvas.dc, 999);  // outside the registry: nothing at all
    EXPECT_EQ(Shell().captionSection, 150);
    EXPECT_EQ(canvas.At(600, 10), RGB(0, 0, 0));
  }
  {
    StripCanvas canvas;
    PaintCaptionStrip(frame_, canvas.dc, 302);  // Home's default style has no picture
    EXPECT_EQ(Shell().captionSection, 302);
    // Both ends and the middle must have the same plain colour. The strip also has to reach x =
    // 1170, well past the right edge of the work rectangle at 880.
    for (int x : {5, 600, 1170}) EXPECT_EQ(canvas.At(x, 30), RGB(162, 188, 14)) << x;
    // The client area starts at y = 40, so the strip stops at 37: y = 30 above is coloured and y =
    // 40 is still black.
    EXPECT_EQ(canvas.At(600, 40), RGB(0, 0, 0));  // the strip ends 3 above the client
  }
  {
    StripCanvas canvas;
    PaintCaptionStrip(frame_, canvas.dc, 150);  // the Calendar's picture lightens to the right
    COLORREF left = canvas.At(3, 2), right = canvas.At(1170, 2);
    EXPECT_EQ(left, RGB(192, 0, 0));
    // The left end has no green at all, so a green part above 60 shows that the picture gets
    // lighter across the strip.
    EXPECT_GT(GetGValue(right), 60);
  }
}

TEST_F(FrameWindowsTest, AboutBoxShowsTheProductAndVersion) {
  std::string text;
  DialogScript script({{"About", [&](HWND dialog) {
                          text = GetItemText(dialog, IDC_ABOUT_TEXT, 2000);
                          SaveDialogShot(dialog, "dlg_About");
                          PressDialogButton(dialog, IDOK);
                        }}});
  ShowAboutBox(frame_);
  EXPECT_EQ(script.done(), 1u);
  // rfind with position 0 looks only at the start of the text, so this tests for a prefix and
  // leaves the rest of the text free.
  EXPECT_EQ(text.rfind("Orvane 1.0\r\n", 0), 0u) << text;
}

// The program's texts come from several resource scripts; a block of 16 string ids that two
// scripts share must still hold every text of both.
TEST(FrameWindowTexts, TheProgramHoldsTheTextsOfSharedStringBlocks) {
  // Loaded as a data file, the program is mapped without running any of its code, which is enough
  // for LoadStringA to read its string tables.
  HMODULE program = LoadLibraryExA(JoinPath(TestProgramFolder(), "Orvane95.exe").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr);
  for (int id :
       {IDS_CLOSE_BEFORE_SESSION_END, IDS_UNCLEAN_EXIT, IDS_TIMER_FAILED, IDS_SPEED_OUT_OF_RANGE,
        IDS_INCORRECT_PASSWORD, IDS_MESSAGES_REJECTED, IDS_TOO_MANY_DATABASES,
        IDS_WEEKDAY_SHORT + 6, IDS_VIEW_GLOBE, IDS_VIEW_REPORTS, IDS_QUICK_NEW_APPOINTMENT,
        IDS_QUICK_NEW_MESSAGE, IDS_TOOL_LABEL_NEW, IDS_REPAIR_TOOL_MISSING, IDS_TITLE_LINK_MANAGER,
        IDS_EXAMPLE_DATABASE, IDS_SAMPLE_NOTICE, IDS_CANNOT_START}) {
    char text[256] = {};
    // LoadStringA returns 0 for an id that isn't there, and the id is printed with the failure to
    // show which text was lost.
    EXPECT_GT(LoadStringA(program, id, text, sizeof text), 0) << id;
  }
  FreeLibrary(program);
}

// --- Messages between users ---

class MessagesTest : public FrameWindowsTest {
 protected:
  // [mail] message, num_message and last_message.
  void PutCounters(int flag, int count, int last) {
    // The tests show how the flag moves: opening the check window turns 2 into 1, rejecting stores
    // 0, and receiving again with a new message waiting stores 2. The count and the last number
    // are separate, because message numbers may have gaps.
    WriteProfileInt(settings_, "mail", "message", flag);
    WriteProfileInt(settings_, "mail", "num_message", count);
    WriteProfileInt(settings_, "mail", "last_message", last);
  }
  // Writes the entry under keys such as "3_text" and leaves the counters alone, so a test must set
  // those with PutCounters. Date and sender are the same for each message.
  void PutMessage(int n, int state, const char* text) {
    std::string prefix = std::to_string(n) + "_";
    WriteProfileText(settings_, "mail", prefix + "date", "14-04-2003/16:05");
    WriteProfileText(settings_, "mail", prefix + "name", "Tom");
    WriteProfileText(settings_, "mail", prefix + "text", text);
    WriteProfileInt(settings_, "mail", prefix + "state", state);
  }
  // Null while no check window is open. It is read afresh on each call, as the window may close
  // between two checks.
  HWND CheckWindow() { return Shell().modeless[kMailCheckDialog]; }
  // "Message Options" showing the shown radio button checked, closed with chosen checked.
  void ChooseMessageOption(int shown, int chosen) {
    DialogScript script({{"Message Options", [=](HWND dialog) {
                            SaveDialogShot(dialog, "DLG_MAILOPTIONS");
                            EXPECT_TRUE(IsChecked(dialog, shown));
                            CheckRadioButton(dialog, IDC_MAIL_RECEIVE, IDC_MAIL_REJECT, chosen);
                            PressDialogButton(dialog, IDOK);
                          }}});
    ShowMessageOptions();
    EXPECT_EQ(script.done(), 1u);
  }
};

// Messages 1 and 3 exist and 2 is a gap, so stepping has to skip the missing number. The window is
// modeless and needs no script: the test sends it commands directly, and each has been handled
// when the next line looks at the result.
TEST_F(MessagesTest, CheckWindowStepsSavesAndDeletes) {
  PutCounters(2, 2, 3);
  PutMessage(1, kMessageNew, "Lunch at one?");
  PutMessage(3, kMessageNew, "The report is on your desk.");
  CheckUserMessages();
  ASSERT_NE(CheckWindow(), nullptr);
  PumpMessagesUntilIdle();
  HWND window = CheckWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetItemText(window, IDC_MAIL_TEXT), "Lunch at one?");
  EXPECT_EQ(GetItemText(window, IDC_MAIL_SENDER), "Tom");
  EXPECT_EQ(Setting("mail", "message"), "1");
  SaveDialogShot(window, "DLG_MAILCHECK");
  SendMessageA(window, WM_COMMAND, IDC_MAIL_NEXT, 0);
  EXPECT_EQ(GetItemText(window, IDC_MAIL_TEXT), "The report is on your desk.");
  // There is nothing after 3, so the window only reports this and stays there; Previous then leads
  // back to 1.
  SendMessageA(window, WM_COMMAND, IDC_MAIL_NEXT, 0);
  EXPECT_EQ(GetItemText(window, IDC_MAIL_STATUS), "This is your last message.");
  SendMessageA(window, WM_COMMAND, IDC_MAIL_PREVIOUS, 0);
  EXPECT_EQ(GetItemText(window, IDC_MAIL_TEXT), "Lunch at one?");

  SendMessageA(window, WM_COMMAND, IDOK, 0);  // keep 1: the first new one is now 3
  EXPECT_EQ(GetItemText(window, IDC_MAIL_TEXT), "The report is on your desk.");
  EXPECT_EQ(GetItemText(window, IDC_MAIL_STATUS), "Message has been saved.");
  SendMessageA(window, WM_COMMAND, IDCANCEL, 0);  // "Done" deletes 3
  EXPECT_EQ(CheckWindow(), nullptr);
  // Deleting 3 takes the last number down to 1, the highest one left, not to 2.
  EXPECT_EQ(Setting("mail", "last_message"), "1");
  EXPECT_EQ(Setting("mail", "num_message"), "1");
  EXPECT_EQ(Setting("mail", "3_state"), "(missing)");
  EXPECT_EQ(Setting("mail", "1_state"), "1");
}

TEST_F(MessagesTest, AFullBoxIsReportedOnceThenTheWindowOpens) {
  // The counter alone says 101; only one message is really stored. The full box must therefore be
  // recognised from the counter.
  PutCounters(2, 101, 1);
  PutMessage(1, kMessageNew, "Hello");
  std::vector<std::string> texts;
  {
    DialogScript script({AnswerBox(&texts)});
    CheckUserMessages();
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind("Number of the received messages has been exceeded.", 0), 0u);
  EXPECT_EQ(CheckWindow(), nullptr);
  // Still 2, so the report hasn't used up the notice and the next check can open the window.
  EXPECT_EQ(Setting("mail", "message"), "2");
  CheckUserMessages();  // the next check opens the window
  EXPECT_NE(CheckWindow(), nullptr);
}

TEST_F(MessagesTest, RejectThenReceiveWithAMessageWaitingOpensAtTheNextCheck) {
  PutCounters(1, 1, 1);
  PutMessage(1, kMessageNew, "Meeting moved to Friday.");
  ChooseMessageOption(IDC_MAIL_RECEIVE, IDC_MAIL_REJECT);
  // The message stays stored and new, yet the check that follows opens nothing: the flag decides,
  // not the message.
  EXPECT_EQ(Setting("mail", "message"), "0");
  CheckUserMessages();
  EXPECT_EQ(CheckWindow(), nullptr);
  ChooseMessageOption(IDC_MAIL_REJECT, IDC_MAIL_RECEIVE);
  EXPECT_EQ(Setting("mail", "message"), "2");
  CheckUserMessages();
  EXPECT_NE(CheckWindow(), nullptr);
}

// Covers the way from the list to one message and back, then both deletions. OK and Delete need a
// selected line, so each deletion is preceded by a new selection.
TEST_F(MessagesTest, DeletingTheOnlySavedMessageClosesTheList) {
  PutCounters(1, 2, 2);
  PutMessage(1, kMessageKept, "Please call the garage about the car.");
  PutMessage(2, kMessageKept, "Dinner on Saturday?");
  std::string shown;
  DialogScript script({
      {"Saved Messages",
       [&](HWND dialog) {
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
         EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_MAIL_LIST, LB_GETCOUNT, 0, 0), 2);
         SelectListEntry(dialog, IDC_MAIL_LIST, 0);
         EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
         SaveDialogShot(dialog, "DLG_MAILPREVIEW");
         PressDialogButton(dialog, IDOK);
       }},
      {"Show complete Message",
       [&](HWND dialog) {
         shown = GetItemText(dialog, IDC_MAIL_TEXT);
         SaveDialogShot(dialog, "DLG_MAILSHWITEM");
         PressDialogButton(dialog, IDOK);
       }},
      {"Saved Messages",
       [&](HWND dialog) {
         SelectListEntry(dialog, IDC_MAIL_LIST, 0);
         // Sent, not posted, so the message is gone before the next line counts the entries.
         SendMessageA(dialog, WM_COMMAND, IDC_MAIL_DELETE, 0);
         EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_MAIL_LIST, LB_GETCOUNT, 0, 0), 1);
         EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_MAIL_DELETE)));
         SelectListEntry(dialog, IDC_MAIL_LIST, 0);
         // Posted this time: handling it ends the dialog, which should happen after the step has
         // returned.
         PressDialogButton(dialog, IDC_MAIL_DELETE);  // the last one: the list closes
       }},
  });
  ShowSavedMessages();
  EXPECT_EQ(script.done(), 3u);
  EXPECT_EQ(shown, "Dinner on Saturday?");  // the list sorts its lines
  EXPECT_EQ(Setting("mail", "num_message"), "0");
  EXPECT_EQ(Setting("mail", "last_message"), "0");
  std::vector<std::string> texts;
  // Takes over from the finished script above. With no message left, the call shows a box and no
  // list.
  DialogScript none({AnswerBox(&texts)});
  ShowSavedMessages();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "There are no saved messages.");
}

}  // namespace
