// The shell's controls on a test parent window: button bar, custom scroll bar, number grid,
// and the Win32 side of Dib and PictureFile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/common/scroll_bar_geometry.h"
#include "shell/common/tests/ui/controls_test_ids.h"
#include "shell/common/tests/ui/test_canvas.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/common/ui/button_bar.h"
#include "shell/common/ui/custom_scroll_bar.h"
#include "shell/common/ui/dib_drawing.h"
#include "shell/common/ui/number_grid.h"
#include "shell/common/ui/picture_file.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Writes the bar's painting and its own command handling into the log that the parent window also
// uses, so one comparison proves the order between the two windows.
class RecordingBar : public ButtonBar {
 public:
  using ButtonBar::ButtonBar;
  bool pressedLook() const { return pressedLook_; }

 protected:
  void Paint(HDC dc) override {
    TestLog().push_back("paint");
    // The base class still has to draw, since another test reads the pixels of this bar.
    ButtonBar::Paint(dc);
  }
  LRESULT OnCommand(WPARAM wParam, LPARAM) override {
    TestLog().push_back("bar " + std::to_string(LOWORD(wParam)));
    return 0;
  }
};

constexpr int kCommandA = 501, kCommandB = 502, kCommandC = 503;

// Radio A at x 10, a separator, radio B at 39, push button C at 63; cells 24 x 20 at y 5.
void AddTestButtons(ButtonBar* bar) {
  // The bar sizes its cells by this first bitmap, 24 wide. A ends at 34, the separator takes 5, so
  // B starts at 39 and C at 63. The x values in the clicks below depend on this.
  bar->AddButtonBarItem("TEST_BTN", "TEST_BTN_DOWN", "TEST_BTN_OFF", kButtonRadio, kCommandA,
                        IDS_TEST_BUTTON_HELP);
  bar->AddButtonBarItem(nullptr, nullptr, nullptr, kButtonSeparator, 0, 0);
  bar->AddButtonBarItem("TEST_BTN", "TEST_BTN_DOWN", "TEST_BTN_OFF", kButtonRadio, kCommandB,
                        IDS_TEST_BUTTON_HELP);
  bar->AddButtonBarItem("TEST_BTN", "TEST_BTN_DOWN", "TEST_BTN_OFF", kButtonPush, kCommandC,
                        kNoHelpText);
}

class ButtonBarTest : public ::testing::Test {
 protected:
  // parent_ is declared before bar_, so the parent window exists when the bar is created and
  // outlives it.
  ButtonBarTest() : parent_(100, 100, 300, 40), bar_(GetModuleHandleA(nullptr)) {
    bar_.Create(parent_.window());
    MoveWindow(bar_.window(), 0, 0, 300, 30, TRUE);
    AddTestButtons(&bar_);
    bar_.SelectButtonBarItem(kCommandA);
    // Selecting A paints the bar; emptying the log here lets each test start from nothing.
    TakeLog();
  }
  TestParent parent_;
  RecordingBar bar_;
};

TEST_F(ButtonBarTest, ARadioClickIsPaintedThenReachesTheParentOnceThenTheBar) {
  // The separator has an index of its own, so C is 3 and B is 2, both here and in items().
  EXPECT_EQ(bar_.Cells()[3].left, 63) << "cells sized by the first button's bitmap";
  Click(bar_.window(), 45, 10);
  EXPECT_EQ(TakeLog(), (Log{"paint", "parent 502 0", "bar 502"}));
  EXPECT_EQ(bar_.items().at(2).state, kButtonSelected);
  EXPECT_EQ(bar_.items().at(0).state, kButtonNotSelected);
  EXPECT_NE(GetCapture(), bar_.window());

  Click(bar_.window(), 45, 10);
  EXPECT_EQ(TakeLog(), Log{}) << "the selected radio sends nothing";
  // A push button reports its command but never becomes the selection, so B stays selected.
  Click(bar_.window(), 70, 10);
  EXPECT_EQ(TakeLog(), (Log{"paint", "parent 503 0", "bar 503"})) << "a push button";
  EXPECT_EQ(bar_.items().at(2).state, kButtonSelected);
}

TEST_F(ButtonBarTest, AReleaseOutsideSendsNothingAndDraggingBackPressesAgain) {
  // Pressing takes the mouse capture, so moves and the release still reach the bar when the cursor
  // is off the button.
  Send(bar_.window(), WM_LBUTTONDOWN, 45, 10, MK_LBUTTON);
  EXPECT_EQ(GetCapture(), bar_.window());
  Send(bar_.window(), WM_MOUSEMOVE, 200, 10, MK_LBUTTON);
  EXPECT_FALSE(bar_.pressedLook());
  Send(bar_.window(), WM_LBUTTONUP, 200, 10);
  // Neither the press nor the drag adds an entry to the log. The command and its repaint come only
  // with a release over the pressed button.
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(bar_.items().at(0).state, kButtonSelected) << "the selection is kept";
  EXPECT_NE(GetCapture(), bar_.window());

  Send(bar_.window(), WM_LBUTTONDOWN, 45, 10, MK_LBUTTON);
  Send(bar_.window(), WM_MOUSEMOVE, 200, 10, MK_LBUTTON);
  Send(bar_.window(), WM_MOUSEMOVE, 50, 12, MK_LBUTTON);
  EXPECT_TRUE(bar_.pressedLook());
  Send(bar_.window(), WM_LBUTTONUP, 50, 12);
  EXPECT_EQ(TakeLog(), (Log{"paint", "parent 502 0", "bar 502"}));
}

TEST_F(ButtonBarTest, SelectingTheCurrentCommandDoesNotRepaint) {
  EXPECT_EQ(bar_.SelectButtonBarItem(kCommandA), 1);
  EXPECT_EQ(TakeLog(), Log{});
  // 1 means that the command is a radio button, even if it was selected already; -1 means that
  // nothing was changed.
  EXPECT_EQ(bar_.SelectButtonBarItem(kCommandC), -1) << "not a radio member";
  EXPECT_EQ(bar_.SelectButtonBarItem(kCommandB), 1);
  EXPECT_EQ(TakeLog(), Log{"paint"});
  EXPECT_EQ(GetFocus(), bar_.window());
  SetFocus(parent_.window());
  // By default selecting also moves the focus to the bar. Passing false leaves it alone, for a
  // caller whose focus is in use elsewhere.
  EXPECT_EQ(bar_.SelectButtonBarItem(kCommandA, false), 1);
  EXPECT_EQ(TakeLog(), Log{"paint"});
  EXPECT_EQ(GetFocus(), parent_.window()) << "left where the caller has it";

  bar_.items().at(0).enable = kButtonDisabled;
  Click(bar_.window(), 15, 10);
  EXPECT_EQ(TakeLog(), Log{}) << "a disabled button";
}

TEST(ButtonBar, TheHelpBalloonStaysOnePixelInsideTheDesktop) {
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  // The parent touches the right edge of the desktop. The press at x 15 is 65 pixels from that
  // edge and the balloon is wider than 64, so its right side is held at desktop.right - 1.
  TestParent parent(desktop.right - 80, 100, 80, 40);
  RecordingBar bar(GetModuleHandleA(nullptr));
  bar.Create(parent.window());
  MoveWindow(bar.window(), 0, 0, 80, 30, TRUE);
  AddTestButtons(&bar);

  Send(bar.window(), WM_RBUTTONDOWN, 15, 10, MK_RBUTTON);
  ASSERT_TRUE(bar.IsHelpShown());
  EXPECT_EQ(bar.HelpRect().right, desktop.right - 1);
  // Parent top 100, cursor 10 and the bar's own shift of 10 - 15 put the balloon's top at 105.
  EXPECT_EQ(bar.HelpRect().top, 100 + 10 + 10 - 15);
  EXPECT_GT(bar.HelpRect().right - bar.HelpRect().left, 24 + 40);
  EXPECT_EQ(GetCapture(), bar.window());
  RECT first = bar.HelpRect();
  // The balloon is drawn on the screen itself: a screenshot of the display shows it.
  // Held up for a while for a screenshot taken from outside, only when asked for.
  if (std::getenv("ORVANE_SCREEN_HOLD")) PumpMessagesFor(3000);
  // x 70 lies on C, which was added with kNoHelpText.
  Send(bar.window(), WM_MOUSEMOVE, 70, 10, MK_RBUTTON);
  EXPECT_TRUE(bar.IsHelpShown()) << "a button without help leaves the balloon where it is";
  EXPECT_EQ(bar.HelpRect().top, first.top);
  Send(bar.window(), WM_MOUSEMOVE, 45, 12, MK_RBUTTON);
  EXPECT_EQ(bar.HelpRect().top, first.top + 2) << "the balloon follows to another button";
  Send(bar.window(), WM_RBUTTONUP, 45, 10);
  EXPECT_FALSE(bar.IsHelpShown());
  EXPECT_NE(GetCapture(), bar.window());
}

// The commands the bar posted to its parent (their positions), taken from the queue without
// dispatching anything else (the repeat timer stays under the test's control).
std::vector<int> TakeNotifications(HWND parent) {
  std::vector<int> positions;
  MSG message;
  // The filter takes only WM_COMMAND, so a waiting WM_TIMER is neither removed nor dispatched. The
  // bar posts its positions, and they stay in the queue until they are fetched here.
  while (PeekMessageA(&message, parent, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    // 77 is the id given to the bar on creation. Commands with other ids are removed from the
    // queue and dropped.
    if (LOWORD(message.wParam) == 77) positions.push_back(static_cast<int>(message.lParam));
  }
  return positions;
}

class ScrollBarTest : public ::testing::Test {
 protected:
  ScrollBarTest() : parent_(100, 100, 60, 220) {
    // The owner sets this field before the creation call, which must not reset it along with the
    // rest of the structure.
    bar_.shadingSide = 1;
    CreateCustomScrollBar(&bar_, 77, parent_.window(), MakeColor(50, 50, 50),
                          MakeColor(241, 241, 241), MakeColor(90, 140, 200),
                          MakeColor(255, 255, 255), MakeColor(203, 203, 203),
                          MakeColor(40, 80, 160), MakeColor(255, 255, 255));
    MoveWindow(bar_.window, 0, 0, 16, 200, TRUE);
    SetScrollBarRange(&bar_, 10, true);
  }
  // Delivers a repeat step at once, without waiting for the real timer, which keeps the counts of
  // steps exact.
  void Tick() { SendMessageA(bar_.window, WM_TIMER, kScrollRepeatTimerId, 0); }
  TestParent parent_;
  CustomScrollBar bar_ = {};
};

TEST_F(ScrollBarTest, ArrowsStepByOneAndStaySilentAtTheEnds) {
  EXPECT_EQ(bar_.shadingSide, 1) << "kept from the owner";
  // With a range of 10 the last position is 9. Setting it from code posts nothing, as the empty
  // list below also shows.
  SetScrollBarPosition(&bar_, 9, true);
  Send(bar_.window, WM_LBUTTONDOWN, 5, 190, MK_LBUTTON);
  EXPECT_EQ(bar_.mouseMode, kScrollDownArrow);
  Tick();
  Tick();
  EXPECT_EQ(TakeNotifications(parent_.window()), std::vector<int>{});
  Send(bar_.window, WM_LBUTTONUP, 5, 190);
  EXPECT_EQ(bar_.mouseMode, kScrollIdle);
  EXPECT_NE(GetCapture(), bar_.window);

  Send(bar_.window, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  Tick();
  // The press itself makes the first step, 9 to 8, and the tick makes the second.
  EXPECT_EQ(TakeNotifications(parent_.window()), (std::vector<int>{8, 7}));
  EXPECT_EQ(bar_.repeatPeriod, kScrollArrowPeriodMs);
  Send(bar_.window, WM_LBUTTONUP, 5, 5);

  // A range of 1 has position 0 only, so both arrows are at their end.
  SetScrollBarRange(&bar_, 1, false);
  SetScrollBarPosition(&bar_, 0, true);
  Click(bar_.window, 5, 5);
  Click(bar_.window, 5, 190);
  EXPECT_EQ(TakeNotifications(parent_.window()), std::vector<int>{}) << "range 1";
}

TEST_F(ScrollBarTest, PagingMovesTwoPerTickTowardsTheTargetUnderTheCursor) {
  Send(bar_.window, WM_LBUTTONDOWN, 5, 140, MK_LBUTTON);  // position 7 under the cursor
  EXPECT_EQ(bar_.mouseMode, kScrollPaging);
  // kPagingUp goes with growing positions, that is, with movement down the bar.
  EXPECT_EQ(bar_.pagingDirection, kPagingUp);
  for (int i = 0; i < 4; ++i) Tick();
  // The press pages from 0 to 2, and the ticks give 4, 6 and 7. The last step is shortened to stop
  // at the target, and the fourth tick posts nothing.
  EXPECT_EQ(TakeNotifications(parent_.window()), (std::vector<int>{2, 4, 6, 7}));
  EXPECT_EQ(bar_.repeatPeriod, kScrollPagingPeriodMs);
  Send(bar_.window, WM_MOUSEMOVE, 5, 190, MK_LBUTTON);
  Tick();
  // The cursor now points at the end, so the next tick goes on from 7 by 2.
  EXPECT_EQ(TakeNotifications(parent_.window()), std::vector<int>{9}) << "the target follows";
  Send(bar_.window, WM_LBUTTONUP, 5, 190);
  EXPECT_EQ(bar_.pagingDirection, kPagingNone);
}

TEST_F(ScrollBarTest, ADragPostsOncePerPosition) {
  Send(bar_.window, WM_LBUTTONDOWN, 5, 25, MK_LBUTTON);
  EXPECT_EQ(bar_.mouseMode, kScrollDragging);
  // The moves to 30, 45 and 61 stay within a position already reported and post nothing; 41, 60
  // and 35 give 1, 2 and 0. The tick shows that a drag does not repeat.
  for (int y : {30, 41, 45, 60, 61, 35}) Send(bar_.window, WM_MOUSEMOVE, 5, y, MK_LBUTTON);
  Tick();
  EXPECT_EQ(TakeNotifications(parent_.window()), (std::vector<int>{1, 2, 0}));
  Send(bar_.window, WM_LBUTTONUP, 5, 35);
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsAfterItsFirstDelay) {
  // A long range keeps the end of the bar from stopping the repeat.
  SetScrollBarRange(&bar_, 1000, false);
  Send(bar_.window, WM_LBUTTONDOWN, 5, 190, MK_LBUTTON);
  // Fixed times: the first delay and the rate of the repeat are what is checked.
  PumpMessagesFor(300);
  int early = bar_.position;
  PumpMessagesFor(700);
  Send(bar_.window, WM_LBUTTONUP, 5, 190);
  EXPECT_EQ(early, 1) << "nothing but the press before 500 ms";
  // A lower bound only, because timer messages may arrive late on a busy machine. One press and
  // three repeats in the half second after the delay are enough.
  EXPECT_GE(bar_.position, 4);
}

TEST(NumberGrid, ClicksHitTheCellsAsDrawnAndRefuseWhileOutside) {
  TestParent parent(100, 100, 200, 150);
  NumberGrid grid;
  grid.InitNumberGrid(parent.window(), "Priority", "bmp_BallEnable", "bmp_BallDisable", 1, 9);
  ASSERT_EQ(grid.cellWidth(), 28);
  ASSERT_EQ(grid.cellHeight(), 22);
  HDC dc = GetDC(parent.window());
  // Drawing comes before the clicks, since only this call tells the grid where it lies. 120 pixels
  // hold four columns of 28.
  grid.DrawNumberGrid(dc, {0, 20, 120, 120});
  ReleaseDC(parent.window(), dc);

  // y 47 is 27 below the grid's top, which is row 1 with rows of 22, and x 5 is column 0. That
  // makes index 4, and the values start at 1, so 5.
  EXPECT_EQ(grid.ClickNumberGrid(MAKELPARAM(5, 20 + 22 + 5)), 1);
  EXPECT_EQ(grid.current(), 5) << "index 4";
  EXPECT_EQ(TakeLog(), Log{"parent 5 0"});
  EXPECT_EQ(grid.ClickNumberGrid(MAKELPARAM(5, 47)), 1);
  EXPECT_EQ(TakeLog(), Log{}) << "the current cell";
  // Four columns end at x 112, so 115 hits no cell. It still returns 1, and the empty log further
  // down shows that nothing was sent.
  EXPECT_EQ(grid.ClickNumberGrid(MAKELPARAM(115, 25)), 1) << "beside the cells";

  EXPECT_EQ(grid.SelectNumberGridCell(5, 1), 0);
  // 10 is outside 1 to 9 but is accepted as a current value. Until a value inside the range is
  // selected, clicks are refused with -2. The second argument says whether the parent is told.
  EXPECT_EQ(grid.SelectNumberGridCell(10, 0), 1);
  EXPECT_EQ(grid.ClickNumberGrid(MAKELPARAM(5, 25)), -2);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(grid.SelectNumberGridCell(3, 1), 1);
  EXPECT_EQ(TakeLog(), Log{"parent 3 0"});
}

TEST(DibDrawing, TheProgramsMapLoadsAndDrawsWithAndWithoutDrawDib) {
  Dib dib;
  LoadProgramDib(&dib);
  ASSERT_EQ(dib.GetDibWidth(), 4);
  EXPECT_EQ(*dib.GetDibPixelAddress(1, 0), 65);
  const COLORREF entry1 = RGB(4, 251, 128);  // the fixture's colour 1
  Canvas plain(8, 4);
  // Without a DrawDib handle the size 99 x 99 is ignored and the picture covers columns 0 to 3
  // only, so column 4 keeps the canvas white.
  DrawDib(&dib, nullptr, plain.dc(), 0, 0, 99, 99);
  EXPECT_EQ(plain.At(1, 1), entry1) << "row 0 is the bottom row";
  EXPECT_EQ(plain.At(4, 0), RGB(255, 255, 255)) << "drawn in its own size";
  EXPECT_EQ(std::uint32_t{dib.Info()->colorsUsed}, 256u);

  HDRAWDIB drawDib = DrawDibOpen();
  Canvas stretched(8, 4);
  DrawDib(&dib, drawDib, stretched.dc(), 0, 0, 8, 4);
  DrawDibClose(drawDib);
  // At double size the pixel that was at (1, 1) covers x and y from 2 to 3.
  EXPECT_EQ(stretched.At(3, 3), entry1) << "stretched twice";
}

// A 24-bit bitmap file of one colour.
std::string SolidBitmapFile(int width, int height) {
  // Bitmap rows are padded to a multiple of four bytes: 10 pixels take 30 bytes, so the stride is
  // 32 with two zero bytes at the end.
  int stride = (width * 3 + 3) & ~3;
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    // The bytes are stored blue, green, red, so this colour reads back as RGB(0xC0, 0x40, 0x20).
    for (int x = 0; x < width; ++x) pixels += std::string("\x20\x40\xC0", 3);
    pixels += std::string(static_cast<std::size_t>(stride - width * 3), '\0');
  }
  BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB};
  BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info + pixels.size()), 0,
                           0, static_cast<DWORD>(sizeof file + sizeof info)};
  std::string bytes(reinterpret_cast<char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<char*>(&info), sizeof info);
  bytes += pixels;
  return bytes;
}

TEST(PictureFile, LoadsMeasuresAndDrawsAndKeepsOrDropsThePictureOnFailure) {
  TestFolder folder;
  ASSERT_TRUE(WriteWholeFile(folder.File("face.bmp"), SolidBitmapFile(10, 5)));
  ASSERT_TRUE(WriteWholeFile(folder.File("bad.jpg"), "not a picture at all"));
  PictureFile picture;
  ASSERT_EQ(picture.LoadPictureFile(folder.File("face.bmp").c_str()), 1);
  Canvas canvas(20, 20);
  int dpi = GetDeviceCaps(canvas.dc(), LOGPIXELSX);
  // The width follows the resolution of the device: 10 pixels at 96 dpi, 12 at 120 dpi.
  EXPECT_EQ(picture.GetPictureWidth(canvas.dc()), 10 * dpi / 96);
  RECT target = {2, 2, 12, 7};
  picture.DrawPicture(canvas.dc(), &target, nullptr);
  EXPECT_EQ(canvas.At(5, 4), RGB(0xC0, 0x40, 0x20));
  EXPECT_EQ(canvas.At(15, 15), RGB(255, 255, 255));

  EXPECT_EQ(picture.LoadPictureFile(folder.File("none.bmp").c_str()), 0);
  EXPECT_TRUE(picture.HasPicture()) << "a missing file keeps the picture";
  // The file opens but cannot be decoded, and by then the old picture is gone. A caller that gets
  // 0 must therefore ask HasPicture before it relies on the previous one.
  EXPECT_EQ(picture.LoadPictureFile(folder.File("bad.jpg").c_str()), 0);
  EXPECT_FALSE(picture.HasPicture()) << "an undecodable file leaves none";
  EXPECT_EQ(picture.GetPictureWidth(canvas.dc()), 0);
}

TEST(PictureFile, ChoosingOffersTheSevenFiltersAndCancelLeavesTheBufferEmpty) {
  char path[260] = "old";
  std::string title;
  LRESULT filters = 0;
  {
    // ChoosePictureFile does not return while its dialog is open, so the driver is set up first
    // and its callback reads the dialog and closes it. The results go into variables outside the
    // block so that they can be checked afterwards.
    ModalDialogDriver driver([&](HWND dialog) {
      char text[64] = {};
      GetWindowTextA(dialog, text, sizeof text);
      title = text;
      filters = SendMessageA(GetDlgItem(dialog, 0x470), CB_GETCOUNT, 0, 0);
      PressDialogButton(dialog, IDCANCEL);
    });
    EXPECT_FALSE(ChoosePictureFile(nullptr, path));
  }
  EXPECT_EQ(title, "Open Picture File");
  EXPECT_EQ(filters, 7);
  // Cancelling does not bring back "old": the buffer no longer holds the earlier path, so the
  // caller must keep its own copy.
  EXPECT_STREQ(path, "");
}

// Every control on one window; with ORVANE_SCREEN_DIR set the picture is saved there.
TEST(Controls, DrawTogetherOnATestWindow) {
  TestParent parent(50, 50, 260, 230);
  RecordingBar bar(GetModuleHandleA(nullptr));
  bar.Create(parent.window());
  MoveWindow(bar.window(), 0, 0, 200, 30, TRUE);
  AddTestButtons(&bar);
  bar.AddButtonBarItem("TEST_BTN", "TEST_BTN_DOWN", "TEST_BTN_OFF", kButtonPush, 504, -1);
  bar.items().at(4).enable = kButtonDisabled;
  bar.SelectButtonBarItem(kCommandB);

  CustomScrollBar scroll = {};
  CreateCustomScrollBar(&scroll, 77, parent.window(), MakeColor(50, 50, 50),
                        MakeColor(241, 241, 241), MakeColor(90, 140, 200), MakeColor(255, 255, 255),
                        MakeColor(203, 203, 203), MakeColor(40, 80, 160), MakeColor(255, 255, 255));
  MoveWindow(scroll.window, 230, 10, 17, 210, TRUE);
  SetScrollBarRange(&scroll, 10, false);
  SetScrollBarPosition(&scroll, 3, true);
  // The button stays down until the picture has been copied, so the bar is captured in its held
  // state.
  Send(scroll.window, WM_LBUTTONDOWN, 5, 180, MK_LBUTTON);  // paging down, arrow look

  NumberGrid grid;
  grid.InitNumberGrid(parent.window(), "Priority", "bmp_BallEnable", "", 1, 9);
  grid.SelectNumberGridCell(4, 0);
  // Pending paint messages have to run first. The grid is drawn straight onto the parent
  // afterwards, where a later repaint could cover it.
  PumpMessagesUntilIdle();
  HDC dc = GetDC(parent.window());
  grid.DrawNumberGrid(dc, {20, 70, 140, 160});
  Canvas canvas(260, 230);
  BitBlt(canvas.dc(), 0, 0, 260, 230, dc, 0, 0, SRCCOPY);
  ReleaseDC(parent.window(), dc);
  Send(scroll.window, WM_LBUTTONUP, 5, 180);

  // The canvas uses the parent's coordinates: the scroll bar stands at (230, 10), so this is its
  // point (5, 5).
  EXPECT_EQ(canvas.At(235, 15), RGB(90, 140, 200)) << "the up arrow's face";
  EXPECT_EQ(canvas.At(18, 11), RGB(0, 0, 160)) << "button A's mark, not pressed";
  // A's mark shows at (8, 6) within its cell. B's cell starts at 39, where the same offset is
  // plain face and the mark appears at (9, 7), since a pressed button is drawn one pixel right and
  // down.
  EXPECT_EQ(canvas.At(47, 11), GetSysColor(COLOR_BTNFACE))
      << "button B pressed: its mark one lower";
  EXPECT_EQ(canvas.At(48, 12), RGB(0, 0, 160));
  if (const char* folder = std::getenv("ORVANE_SCREEN_DIR")) {
    EXPECT_TRUE(canvas.SaveAs((std::string(folder) + "\\controls.bmp").c_str()));
  }
}

}  // namespace
