// The Home window and its page inside the test process: the window tests' MDI host, whose frame
// records the commands it gets, a side bar that does the same and holds the style box, and a
// temporary program folder with its own "Home Styles".
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/home/home_dates.h"
#include "app/home/home_styles.h"
#include "app/home/ui/home_ids.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/home_pane.h"
#include "app/home/ui/home_style_combo.h"
#include "app/home/ui/home_style_read.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/command_ids.h"
#include "shell/common/view_dates.h"
#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// The commands that reached the side bar, sent or posted, in order (the frame's are the host's).
struct Recorder {
  static inline std::vector<int> sideBar;
  static LRESULT CALLBACK SideBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam == 0) sideBar.push_back(LOWORD(wParam));
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

bool HasCommand(const std::vector<int>& commands, int command) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

POINT Centre(const HomeRect& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class HomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(folder_.path());
    // The page's new records open editors that read their lists from the database folder.
    SetDatabaseFolder(folder_.path());
    ASSERT_TRUE(CreateFolder(StylesFolder()));
    SetFixedToday(15, 4, 2004);
    HomeDate = {15, 4, 2004};
    host_.Create(kSectionHome, 1000, 740, 840);
    frame_ = host_.frame;
    ASSERT_TRUE(frame_);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.hInstance = instance;
    wc.lpfnWndProc = Recorder::SideBarProc;
    wc.lpszClassName = "HomeTestSideBar";
    RegisterClassA(&wc);
    Shell().sideBar = CreateWindowA("HomeTestSideBar", "", WS_CHILD | WS_VISIBLE, 840, 0, 150, 700,
                                    frame_, nullptr, instance, nullptr);
    styleBox_ = CreateWindowA("COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 5, 5, 130,
                              200, Shell().sideBar, nullptr, instance, nullptr);
  }
  void TearDown() override {
    host_.Destroy();  // the frame, with the side bar; no section opened any more
    Shell().sideBar = nullptr;
    SetFixedToday(-1, -1, -1);
    SetDatabaseFolder("");
    SetProgramFolder("");
  }

  std::string StylesFolder() const { return JoinPath(folder_.path(), "Home Styles"); }
  std::string StylesFile() const { return JoinPath(StylesFolder(), "styles.txt"); }
  // The styles delivered with the program.
  void CopyShippedStyles() {
    std::string shipped = JoinPath(TestProgramFolder(), "Home Styles");
    for (const char* style : {"meadow", "harbour", "dusk"}) {
      for (const char* kind : {"thumb", "nav", "title", "date", "topright", "pal"}) {
        std::string name = std::string(style) + "_" + kind + ".bmp";
        ASSERT_TRUE(CopyFileByName(JoinPath(shipped, name), JoinPath(StylesFolder(), name)));
      }
    }
    ASSERT_TRUE(CopyFileByName(JoinPath(shipped, "styles.txt"), StylesFile()));
  }
  HWND OpenHome() {
    OpenSection(kSectionHome);
    PumpMessagesUntilIdle();
    PumpMessagesUntil([] { return !Home().listsDirty; }, 5000);  // loaded on the lists' timer
    host_.commands.clear();
    Recorder::sideBar.clear();
    return GetSectionWindowSlot(kSectionHome);
  }
  // A point of the page in the Home window's client coordinates.
  static POINT InWindow(POINT page) { return {page.x + kHomePageLeft, page.y + kHomePageTop}; }
  static LPARAM At(POINT page) {
    POINT p = InWindow(page);
    return MAKELPARAM(p.x, p.y);
  }
  void Click(HWND home, POINT down, POINT up) {
    SendMessageA(home, WM_MOUSEMOVE, 0, At(down));
    SendMessageA(home, WM_LBUTTONDOWN, MK_LBUTTON, At(down));
    SendMessageA(home, WM_MOUSEMOVE, MK_LBUTTON, At(up));
    SendMessageA(home, WM_LBUTTONUP, 0, At(up));
    PumpMessagesUntilIdle();
  }

  TestFolder folder_{"home page"};
  MdiTestHost host_;
  HWND frame_ = nullptr;
  HWND styleBox_ = nullptr;
};

TEST_F(HomePageTest, DayButtonsMoveTheDateAndStopAtTheEndOfTheRange) {
  HWND window = OpenHome();
  ASSERT_TRUE(window);
  ASSERT_EQ(Home().window, window);
  EXPECT_EQ(GetActiveSection(), kSectionHome);

  // Today while on today: no reload, nothing to repaint.
  UpdateWindow(window);
  SendMessageA(window, kHomePageCommand, kHomeFirstCommand + kHotToday, 0);
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
  EXPECT_FALSE(Home().listsDirty);

  SendMessageA(window, kHomePageCommand, kHomeFirstCommand + kHotNextDay, 0);
  EXPECT_TRUE(IsSameDate(HomeDate, {16, 4, 2004}));
  PumpMessagesUntilIdle();
  EXPECT_TRUE(HasCommand(Recorder::sideBar, IDM_VIEW_DATE_CHANGED));

  // Tomorrow when tomorrow is shown does nothing; Yesterday goes from today.
  SendMessageA(window, kHomePageCommand, kHomeFirstCommand + kHotTomorrow, 0);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsSameDate(HomeDate, {16, 4, 2004}));
  SendMessageA(window, kHomePageCommand, kHomeFirstCommand + kHotYesterday, 0);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsSameDate(HomeDate, {14, 4, 2004}));
  SendMessageA(window, kHomePageCommand, kHomeFirstCommand + kHotToday, 0);
  EXPECT_TRUE(IsSameDate(HomeDate, {15, 4, 2004}));

  HomeDate = {31, 12, 2035};
  Recorder::sideBar.clear();
  SendMessageA(window, kHomePageCommand, kHomeFirstCommand + kHotNextDay, 0);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsSameDate(HomeDate, {31, 12, 2035}));
  EXPECT_TRUE(Recorder::sideBar.empty());

  // Close from the system menu leaves the page open.
  SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  PumpMessagesUntilIdle();  // a close it posted would have been carried out
  EXPECT_TRUE(IsWindow(window));
}

TEST_F(HomePageTest, AClickGoesWhereTheButtonWentDownAndCameUp) {
  OpenHome();
  HWND home = Home().window;
  POINT title = Centre(Home().targets.Rect(kHotCalendarTitle));
  POINT today = Centre(Home().targets.Rect(kHotToday));
  POINT empty = {400, 400};
  HomeDate = {3, 2, 2005};

  Click(home, title, empty);
  Click(home, title, today);
  EXPECT_FALSE(HasCommand(host_.commands, kSectionCalendar));
  EXPECT_TRUE(IsSameDate(HomeDate, {3, 2, 2005}));  // Today was not clicked either

  Click(home, title, title);
  EXPECT_TRUE(HasCommand(host_.commands, kSectionCalendar));
  EXPECT_TRUE(HasCommand(host_.commands, IDM_VIEW_DATE_CHANGED));
  EXPECT_TRUE(IsSameDate(CalendarDate, {3, 2, 2005}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(HomePageTest, TheHoverEndsOnceTheMouseLeftThePage) {
  CopyShippedStyles();
  OpenHome();
  HWND home = Home().window;
  POINT today = Centre(Home().targets.Rect(kHotToday));
  POINT screen = InWindow(today);
  ClientToScreen(home, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageA(home, WM_MOUSEMOVE, 0, At(today));
  PumpMessagesUntil([] { return Home().targets.HotEntry() == kHotToday; }, 5000);
  ASSERT_EQ(Home().targets.HotEntry(), kHotToday);
  SaveWindowShot(frame_, "home_hover");
  {
    // The checkered frame has the phase it has when drawn at the page's own origin.
    UpdateWindow(home);
    HomeRect r = Home().targets.Rect(kHotToday);
    HomeRect edge = {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    HDC window = GetDC(home);
    HDC reference = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, r.right, r.bottom);
    HGDIOBJ old = SelectObject(reference, bitmap);
    DrawHomeHoverFrame(reference, edge, false, false);
    int differing = 0;
    for (int x = edge.left; x < edge.right - 1; ++x) {
      COLORREF shown = GetPixel(window, x + kHomePageLeft, edge.top + kHomePageTop);
      if (shown != GetPixel(reference, x, edge.top)) ++differing;
    }
    SelectObject(reference, old);
    DeleteObject(bitmap);
    DeleteDC(reference);
    ReleaseDC(home, window);
    EXPECT_EQ(differing, 0);
  }
  RECT frame;
  GetWindowRect(frame_, &frame);
  SetCursorPos(frame.right + 20, frame.bottom + 20);
  PumpMessagesUntil([] { return Home().targets.HotEntry() == -1; }, 5000);
  EXPECT_EQ(Home().targets.HotEntry(), -1);
}

TEST_F(HomePageTest, ThePageTakesTheMouseAndFocusOnlyInsideItsMargin) {
  HWND home = OpenHome();
  ASSERT_TRUE(home);
  HomeRect r = Home().targets.Rect(kHotToday);
  SetFocus(Shell().sideBar);
  SetCurrentSection(kSectionCalendar);

  // The margin around the page is the window's: no hover, no focus.
  SendMessageA(home, WM_MOUSEMOVE, 0, MAKELPARAM(kHomePageLeft - 1, kHomePageTop - 1));
  EXPECT_EQ(Home().targets.HotEntry(), -1);
  EXPECT_EQ(GetFocus(), Shell().sideBar);

  // The page's pixels start at the margin: a target's corner is on it, the pixel before is not.
  SendMessageA(home, WM_MOUSEMOVE, 0, At({r.left, r.top}));
  EXPECT_EQ(Home().targets.HotEntry(), kHotToday);
  EXPECT_EQ(GetFocus(), home);
  EXPECT_EQ(GetGreyedSection(), kSectionHome) << "the focus made Home the current section";
  SendMessageA(home, WM_MOUSEMOVE, 0, At({r.left - 1, r.top - 1}));
  EXPECT_NE(Home().targets.HotEntry(), kHotToday);

  // A press on the page holds the mouse into the margin, where the release ends it unclicked.
  HomeDate = {3, 2, 2005};
  POINT today = Centre(r);
  SendMessageA(home, WM_MOUSEMOVE, 0, At(today));
  SendMessageA(home, WM_LBUTTONDOWN, MK_LBUTTON, At(today));
  EXPECT_EQ(GetCapture(), home);
  SendMessageA(home, WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
  PumpMessagesUntilIdle();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(IsSameDate(HomeDate, {3, 2, 2005}));

  // The frame hands the active window the commands it does not take: one in the page's range
  // is not a click on the page.
  SendMessageA(home, WM_COMMAND, kHomeFirstCommand + kHotToday, 0);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsSameDate(HomeDate, {3, 2, 2005}));
}

TEST_F(HomePageTest, SelectSectionCountsForOneNewRecord) {
  ASSERT_TRUE(WriteProfileInt(StylesFile(), "main", "new_button_action", kNewBySelectSection));
  OpenHome();
  HWND home = Home().window;
  int dialogs = 0;
  std::string editor;
  {
    std::optional<ModalDialogDriver> editorDriver;
    ModalDialogDriver driver([&](HWND dialog) {
      ++dialogs;
      // The choice opens the to-do editor next, which is cancelled.
      editorDriver.emplace([&](HWND opened) {
        char caption[32] = "";
        GetWindowTextA(opened, caption, sizeof caption);
        editor = caption;
        PressDialogButton(opened, IDCANCEL);
      });
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SELECT_TODO, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_SELECT_TODO)));
    });
    SendMessageA(home, kHomePageCommand, IDM_VIEW_UPDATE, 0);
    PumpMessagesUntilIdle();
  }
  // The choice made one new to-do without asking again, and the page asks next time.
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(editor, "To Do");
  EXPECT_EQ(Home().settings.newRecordAction, kNewBySelectSection);
  {
    ModalDialogDriver driver([&](HWND dialog) {
      ++dialogs;
      PressDialogButton(dialog, IDCANCEL);
    });
    SendMessageA(home, kHomePageCommand, IDM_VIEW_UPDATE, 0);
  }
  EXPECT_EQ(dialogs, 2);
}

TEST_F(HomePageTest, StyleBoxListsTheStylesWithoutGaps) {
  const struct {
    const char* text;
    int entries;
    int selected;
  } cases[] = {
      {"[main]\ncurr_styles=1\n[styles_0]\nszThumbBmp=a.bmp\n[styles_1]\nszThumbBmp=b.bmp\n"
       "[styles_2]\nszThumbBmp=c.bmp\n[styles_4]\nszThumbBmp=e.bmp\n",
       3, 1},
      {"[main]\ncurr_styles=250\n[styles_0]\nszThumbBmp=a.bmp\n[styles_1]\nszThumbBmp=b.bmp\n", 2,
       0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteWholeFile(StylesFile(), c.text));
    FillHomeStyleCombo(styleBox_);
    EXPECT_EQ(SendMessageA(styleBox_, CB_GETCOUNT, 0, 0), c.entries) << c.text;
    EXPECT_EQ(SendMessageA(styleBox_, CB_GETCURSEL, 0, 0), c.selected) << c.text;
    char text[32] = {};
    SendMessageA(styleBox_, CB_GETLBTEXT, static_cast<WPARAM>(c.entries - 1),
                 reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::string(text), "Style " + std::to_string(c.entries));
  }
  // The page looks for the style the file names, and finds nothing there.
  OpenHome();
  EXPECT_EQ(Home().currentStyleIndex, 250);
  EXPECT_FALSE(Home().style.pageBack.has_value());
  EXPECT_FALSE(Home().style.elements[kElementNavButtons].normal.loaded());
}

TEST_F(HomePageTest, OptionsWithoutAStylesFileKeepStyleZeroAndWriteTheChoices) {
  DeleteFileByName(StylesFile());
  int items = -1;
  ModalDialogDriver driver([&](HWND dialog) {
    items = static_cast<int>(SendDlgItemMessageA(dialog, IDC_HOME_STYLE_LIST, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_HOME_NEW_CALENDAR), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_HOME_FONT_SIZE_2), BST_CHECKED);
    CheckRadioButton(dialog, IDC_HOME_NEW_CALENDAR, IDC_HOME_NEW_SELECT, IDC_HOME_NEW_TODO);
    CheckRadioButton(dialog, IDC_HOME_FONT_SIZE_1, IDC_HOME_FONT_SIZE_3, IDC_HOME_FONT_SIZE_3);
    PressDialogButton(dialog, IDOK);
  });
  ShowHomeOptions(frame_);
  EXPECT_EQ(items, 0);
  EXPECT_EQ(ReadProfileText(StylesFile(), "main", "curr_styles", ""), "0");
  EXPECT_EQ(ReadProfileText(StylesFile(), "main", "font_size", ""), "3");
  EXPECT_EQ(ReadProfileText(StylesFile(), "main", "new_button_action", ""), "2");
}

TEST_F(HomePageTest, OptionsApplyTheChosenStyleToTheOpenPageAndTheStyleBox) {
  CopyShippedStyles();
  OpenHome();
  FillHomeStyleCombo(styleBox_);
  ASSERT_EQ(SendMessageA(styleBox_, CB_GETCOUNT, 0, 0), 3);
  ASSERT_TRUE(Home().style.elements[kElementTitlePicture].normal.loaded());
  int items = -1;
  ModalDialogDriver driver([&](HWND dialog) {
    items = static_cast<int>(SendDlgItemMessageA(dialog, IDC_HOME_STYLE_LIST, LB_GETCOUNT, 0, 0));
    SendDlgItemMessageA(dialog, IDC_HOME_STYLE_LIST, LB_SETCURSEL, 2, 0);
    SaveWindowShot(dialog, "home_options");
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(GetSectionWindowSlot(kSectionHome), WM_COMMAND, IDM_VIEW_DATE_CHANGED,
               IDM_HOME_OPTIONS);
  EXPECT_EQ(items, 3);
  EXPECT_EQ(Home().currentStyleIndex, 2);
  EXPECT_EQ(SendMessageA(styleBox_, CB_GETCURSEL, 0, 0), 2);
  COLORREF background = 0, text = 0;
  std::string picture;
  GetHomeCaptionStyle(&background, &text, &picture);
  EXPECT_EQ(background, RGB(128, 62, 140));
  EXPECT_NE(picture.find("dusk_pal.bmp"), std::string::npos);

  // A choice in the side bar's box reaches the page as command 400.
  SendMessageA(styleBox_, CB_SETCURSEL, 1, 0);
  SendMessageA(GetSectionWindowSlot(kSectionHome), WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
  EXPECT_EQ(Home().currentStyleIndex, 1);
  EXPECT_EQ(ReadHomeStyleIndex(StylesFile()), 1);
}

// A start reads the style on another thread and offers it: the load takes it only for its own
// file, while fresh and once, and then shows what reading the files itself shows.
TEST_F(HomePageTest, AnOfferedStyleReadIsTakenFreshForItsFileOnce) {
  CopyShippedStyles();
  const HomeStyleRead fromFiles = ReadHomeStyleFiles(StylesFile(), StylesFolder());
  ASSERT_EQ(fromFiles.description.name, "Meadow");
  ASSERT_FALSE(fromFiles.normal[kElementTitlePicture].empty());
  const struct {
    const char* what;
    bool otherFile;
    ULONGLONG age;
    bool forgotten;
    const char* name;  // of the style loaded
  } cases[] = {{"fresh", false, 0, false, "offered"},
               {"another file's", true, 0, false, "Meadow"},
               {"stale", false, 5000, false, "Meadow"},
               {"forgotten", false, 0, true, "Meadow"}};
  for (const auto& c : cases) {
    HomeStyleRead offer = fromFiles;
    offer.description.name = "offered";
    if (c.otherFile) offer.file = JoinPath(folder_.path(), "styles.txt");
    offer.madeAt -= c.age;
    int finished = 0;
    OfferHomeStyleRead(offer.file, offer.madeAt, [&] {
      ++finished;
      return offer;
    });
    if (c.forgotten) ForgetHomeStyleRead();
    HomeStyle style;
    LoadHomeStyle(&style);
    EXPECT_EQ(style.name, c.name) << c.what;
    const HomePicture& title = style.elements[kElementTitlePicture].normal;
    EXPECT_EQ(title.dib.bytes, fromFiles.normal[kElementTitlePicture].bytes) << c.what;
    EXPECT_FALSE(title.bitmap) << c.what;
    FreeHomeStyleBitmaps(&style);
    LoadHomeStyle(&style);
    EXPECT_EQ(style.name, "Meadow") << c.what << ": taken once";
    EXPECT_EQ(finished, std::string(c.name) == "offered" ? 1 : 0) << c.what;
    FreeHomeStyleBitmaps(&style);
  }
}

}  // namespace
