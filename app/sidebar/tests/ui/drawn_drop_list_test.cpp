// The drawn drop-down list against a real combo box made the same way beside it: the same
// picture and answers while it is drawn, and the real box in its place once it is used.
#include "app/sidebar/ui/drawn_drop_list.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>
#include <vector>

#include "testsupport/ui/window_driver.h"

namespace {

constexpr int kId = 24;
constexpr int kWidth = 102;
// A drop-down combo box counts its dropped list in the height it is created with; the closed box
// is much lower.
constexpr int kDroppedHeight = 200;

struct HostWindow {
  static inline std::vector<std::pair<WPARAM, LPARAM>> commands;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) commands.push_back({wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

// Reads the client area row by row from the window itself, so the window must be visible and
// already painted when this is called.
std::vector<COLORREF> Pixels(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  ReleaseDC(window, dc);
  return pixels;
}

RECT PlaceIn(HWND window, HWND parent) {
  RECT place;
  GetWindowRect(window, &place);
  // A count of 2 maps the rectangle as its two corners, and the null source window means the
  // coordinates start as screen ones.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

class DrawnDropListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostWindow::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    // The + 1 is how Windows tells a system colour index from a real brush handle here.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "DrawnDropListHost";
    // Runs before each test. Once the class exists a further call fails, and the result is ignored
    // because the first registration still stands.
    RegisterClassA(&wc);
    host_ = CreateWindowA("DrawnDropListHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr,
                          nullptr, GetModuleHandleA(nullptr), nullptr);
    small_ =
        CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Small Fonts");
    HostWindow::commands.clear();
  }
  // The host goes first and takes its child boxes with it, so no window still uses the font when
  // it is deleted.
  void TearDown() override {
    DestroyWindow(host_);
    DeleteObject(small_);
  }

  // A real combo box as the side bar made its drop lists, and a drawn one below it.
  HWND MakeReal(DWORD style, HFONT font, int y = 10) {
    HWND real = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | style,
                                10, y, kWidth, kDroppedHeight, host_, reinterpret_cast<HMENU>(kId),
                                GetModuleHandleA(nullptr), nullptr);
    // Without this message the box keeps the system font, which one of the cases below relies on.
    if (font) SendMessageA(real, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return real;
  }
  // keeper_ is passed by address as well as assigned: when a real box takes the drawn one's place,
  // the new handle is stored there without the test asking for it.
  HWND MakeDrawn(DWORD style, HFONT font, int y = 60) {
    keeper_ =
        CreateDrawnDropList(0, WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | style, 10, y, kWidth,
                            kDroppedHeight, host_, kId, GetModuleHandleA(nullptr), font, &keeper_);
    return keeper_;
  }
  // A selection of -1 leaves nothing selected. Filling sends ordinary combo box messages, so it
  // works alike on a real and a drawn box.
  static void Fill(HWND box, int count, int selection) {
    for (int i = 0; i < count; ++i) {
      std::string text = "Style " + std::to_string(i + 1);
      SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
  }

  HWND host_ = nullptr;
  HFONT small_ = nullptr;
  HWND keeper_ = nullptr;
};

TEST_F(DrawnDropListTest, LooksAndSizesAsTheComboBoxUntilUsed) {
  const struct {
    const char* name;
    DWORD style;
    bool smallFont;
    int count, selection;
  } cases[] = {
      {"bordered, small font", WS_BORDER, true, 3, 1},
      {"no border, nothing selected", 0, true, 4, -1},
      {"system font", WS_BORDER, false, 2, 0},
      {"disabled", WS_DISABLED, true, 3, 2},
  };
  for (const auto& c : cases) {
    HFONT font = c.smallFont ? small_ : nullptr;
    HWND real = MakeReal(c.style, font);
    HWND drawn = MakeDrawn(c.style, font);
    Fill(real, c.count, c.selection);
    Fill(drawn, c.count, c.selection);
    // Neither box was created visible. Both are shown after filling and painted before any pixel
    // is read, so the comparison sees their finished state.
    ShowWindow(real, SW_SHOW);
    ShowWindow(drawn, SW_SHOW);
    UpdateWindow(host_);
    PumpMessagesUntilIdle();
    RECT realPlace = PlaceIn(real, host_), drawnPlace = PlaceIn(drawn, host_);
    EXPECT_EQ(drawnPlace.right - drawnPlace.left, realPlace.right - realPlace.left) << c.name;
    EXPECT_EQ(drawnPlace.bottom - drawnPlace.top, realPlace.bottom - realPlace.top) << c.name;
    EXPECT_TRUE(Pixels(drawn) == Pixels(real)) << c.name;
    // The same handle back means that filling, showing and painting did not bring the real box
    // into being.
    EXPECT_EQ(RealDropList(drawn), drawn) << c.name;
    // Both go before the next case, which puts its own boxes in the same two places.
    DestroyWindow(real);
    DestroyWindow(drawn);
  }
}

TEST_F(DrawnDropListTest, AnswersAsTheComboBoxWithoutBecomingOne) {
  HWND real = MakeReal(WS_BORDER, small_);
  HWND drawn = MakeDrawn(WS_BORDER, small_);
  for (HWND box : {real, drawn}) Fill(box, 3, 2);
  // Sends one message to both boxes and compares the answer and the buffer. The buffers start as
  // "?", so a message that writes text for one box and none for the other shows up as a
  // difference.
  auto same = [&](UINT message, WPARAM wParam, const char* what) {
    char fromReal[16] = "?", fromDrawn[16] = "?";
    LPARAM realBuffer = reinterpret_cast<LPARAM>(fromReal);
    LPARAM drawnBuffer = reinterpret_cast<LPARAM>(fromDrawn);
    EXPECT_EQ(SendMessageA(drawn, message, wParam, drawnBuffer),
              SendMessageA(real, message, wParam, realBuffer))
        << what;
    EXPECT_STREQ(fromDrawn, fromReal) << what;
  };
  same(CB_GETCOUNT, 0, "count");
  same(CB_GETCURSEL, 0, "selection");
  same(CB_GETLBTEXT, 1, "an item");
  // Index 7 is past the three items, so the point is that both boxes refuse alike.
  same(CB_GETLBTEXT, 7, "no item");
  same(CB_GETLBTEXTLEN, 0, "an item's length");
  same(WM_GETTEXT, 16, "the text");
  // A size of 3 leaves room for two characters and the terminator: "Style 3" is cut to "St".
  same(WM_GETTEXT, 3, "the text cut");
  same(WM_GETTEXTLENGTH, 0, "the text's length");
  same(CB_SETCURSEL, 0, "a new selection");
  same(WM_GETTEXT, 16, "its text");
  // Windows answers CB_ERR to a selection of -1 although it does clear the selection; the drawn
  // box has to copy that too.
  same(CB_SETCURSEL, static_cast<WPARAM>(-1), "no selection");
  same(WM_GETTEXT, 16, "no text");
  same(CB_GETDROPPEDSTATE, 0, "not dropped");
  SendMessageA(real, CB_RESETCONTENT, 0, 0);
  SendMessageA(drawn, CB_RESETCONTENT, 0, 0);
  same(CB_GETCOUNT, 0, "emptied");
  same(WM_GETTEXTLENGTH, 0, "no text after emptying");
  EXPECT_EQ(SendMessageA(drawn, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(small_));
  // After all these messages the box is still the drawn one, and the keeper still holds it.
  EXPECT_EQ(RealDropList(drawn), drawn);
  EXPECT_EQ(keeper_, drawn);
}

// What the drawn box cannot answer (here a selection out of range, and focus) makes the real box
// in its place: same id, place and contents, kept by the keeper; the drawn window passes on.
TEST_F(DrawnDropListTest, AnythingElseMakesTheRealBoxInItsPlace) {
  // Way 0 asks for an item out of range, way 1 gives the box the focus.
  for (int way = 0; way < 2; ++way) {
    HWND drawn = MakeDrawn(WS_BORDER | WS_VISIBLE, small_);
    Fill(drawn, 3, 1);
    RECT before = PlaceIn(drawn, host_);
    if (way == 0) {
      EXPECT_EQ(SendMessageA(drawn, CB_SETCURSEL, 5, 0), CB_ERR);
    } else {
      SetFocus(drawn);
    }
    HWND real = RealDropList(drawn);
    ASSERT_NE(real, drawn) << way;
    EXPECT_EQ(keeper_, real);
    EXPECT_FALSE(IsWindowVisible(drawn));
    EXPECT_TRUE(IsWindowVisible(real));
    EXPECT_EQ(GetDlgCtrlID(real), kId);
    RECT after = PlaceIn(real, host_);
    EXPECT_TRUE(EqualRect(&before, &after)) << way;
    EXPECT_EQ(SendMessageA(real, CB_GETCOUNT, 0, 0), 3);
    // Checked for the focus way alone: the failed CB_SETCURSEL of way 0 clears a combo box's
    // selection, so item 1 is no longer selected there.
    if (way == 1) {
      EXPECT_EQ(GetFocus(), real);
      EXPECT_EQ(SendMessageA(real, CB_GETCURSEL, 0, 0), 1);
    }
    SendMessageA(real, CB_SETCURSEL, 2, 0);
    // Code that still holds the old handle must keep working: the selection made on the real box
    // is read back through the drawn window.
    EXPECT_EQ(SendMessageA(drawn, CB_GETCURSEL, 0, 0), 2);
    char text[16] = "";
    // Within one process this sends WM_GETTEXT, so it checks that the text is passed on as well.
    GetWindowTextA(drawn, text, sizeof text);
    EXPECT_STREQ(text, "Style 3");
    // The list drops as long as the one of a combo box made the same way.
    HWND reference = MakeReal(WS_BORDER | WS_VISIBLE, small_);
    Fill(reference, 3, 0);
    SIZE dropped[2] = {};
    for (HWND box : {drawn, reference}) {
      SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
      COMBOBOXINFO info = {sizeof info};
      // The drawn window is not a combo box itself, so the list's handle has to be asked of the
      // real one.
      ASSERT_TRUE(GetComboBoxInfo(RealDropList(box), &info));
      RECT list;
      GetWindowRect(info.hwndList, &list);
      // The comparison serves as the index: 0 for the drawn box, 1 for the reference.
      dropped[box == reference] = {list.right - list.left, list.bottom - list.top};
      SendMessageA(box, CB_SHOWDROPDOWN, FALSE, 0);
    }
    EXPECT_EQ(dropped[0].cx, dropped[1].cx);
    EXPECT_EQ(dropped[0].cy, dropped[1].cy);
    DestroyWindow(reference);
    DestroyWindow(real);
    DestroyWindow(drawn);
  }
}

// An accessibility client asking the drawn box gets the combo box's own object.
TEST_F(DrawnDropListTest, AccessibilityClientsSeeTheComboBox) {
  HWND drawn = MakeDrawn(WS_BORDER | WS_VISIBLE, small_);
  Fill(drawn, 3, 1);
  using FromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  // The function is looked up at run time, so the test needs no import library for it.
  HMODULE oleacc = LoadLibraryA("oleacc.dll");
  ASSERT_NE(oleacc, nullptr);
  auto fromWindow = reinterpret_cast<FromWindow>(
      reinterpret_cast<void*>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
  IAccessible* asked = nullptr;
  ASSERT_EQ(fromWindow(drawn, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                       reinterpret_cast<void**>(&asked)),
            S_OK);
  // The request above is what made the real box. The object it returned must therefore already be
  // the real box's, which the comparisons with own check.
  HWND real = RealDropList(drawn);
  ASSERT_NE(real, drawn);
  IAccessible* own = nullptr;
  ASSERT_EQ(fromWindow(real, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                       reinterpret_cast<void**>(&own)),
            S_OK);
  // CHILDID_SELF asks about the object itself and not about one of its children.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT askedRole{}, ownRole{}, askedState{}, ownState{};
  ASSERT_EQ(asked->get_accRole(self, &askedRole), S_OK);
  ASSERT_EQ(own->get_accRole(self, &ownRole), S_OK);
  EXPECT_EQ(askedRole.lVal, ownRole.lVal);
  asked->get_accState(self, &askedState);
  own->get_accState(self, &ownState);
  EXPECT_EQ(askedState.lVal, ownState.lVal);
  long askedBox[4] = {}, ownBox[4] = {};
  asked->accLocation(&askedBox[0], &askedBox[1], &askedBox[2], &askedBox[3], self);
  own->accLocation(&ownBox[0], &ownBox[1], &ownBox[2], &ownBox[3], self);
  // accLocation gives left, top, width and height on the screen, so equal values mean the same
  // place and size.
  EXPECT_EQ(std::vector<long>(askedBox, askedBox + 4), std::vector<long>(ownBox, ownBox + 4));
  asked->Release();
  own->Release();
}

}  // namespace
