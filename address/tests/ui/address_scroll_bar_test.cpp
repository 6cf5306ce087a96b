// The Address Book's scroll bar at the window's opening: its arrows, track and thumb move the
// card list before a card was clicked or the wheel turned.
#include <gtest/gtest.h>
#include <windows.h>

#include "address/tests/ui/address_window_fixture.h"
#include "address/ui/address_view_state.h"
#include "shell/common/result_tables.h"
#include "shell/common/scroll_bar_geometry.h"
#include "testsupport/ui/window_driver.h"

namespace {

class AddressScrollBarTest : public AddressWindowTest {
 protected:
  HWND Bar() { return AddressView().scrollBar.window; }
  int BarHeight() {
    RECT client;
    GetClientRect(Bar(), &client);
    return client.bottom;
  }
  // A press and release on the bar at y, and the commands it posted to the window handled.
  void Press(int y) {
    SendMessageA(Bar(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, y));
    SendMessageA(Bar(), WM_LBUTTONUP, 0, MAKELPARAM(4, y));
    PumpMessagesUntilIdle();
  }
};

TEST_F(AddressScrollBarTest, ArrowsTrackAndThumbMoveTheListFromTheOpening) {
  Open();
  PumpMessagesUntilIdle();
  const ResultList& list = AddressResultList();
  ASSERT_EQ(list.count, 14);
  EXPECT_EQ(AddressView().scrollBar.range, 14) << "the bar knows the list once it is shown";
  EXPECT_EQ(AddressView().recordSelected, 0);
  const int height = BarHeight();
  ASSERT_GT(height, 3 * kScrollArrowHeight + kScrollThumbHeight);

  Press(height - kScrollArrowHeight / 2);  // the down arrow
  EXPECT_EQ(list.top, 1);
  EXPECT_EQ(AddressView().scrollBar.position, 1);
  Press(kScrollArrowHeight / 2);  // the up arrow
  EXPECT_EQ(list.top, 0);
  Press(height - kScrollArrowHeight - 2);  // the track below the thumb: a page step
  EXPECT_EQ(list.top, 2);
  Shot("address_scroll_bar_paged");

  // The thumb dragged to the bottom of the track shows the last cards.
  const int thumb = ScrollThumbTop(height, list.count, list.top) + kScrollThumbHeight / 2;
  SendMessageA(Bar(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, thumb));
  SendMessageA(Bar(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(4, height - kScrollArrowHeight - 1));
  SendMessageA(Bar(), WM_LBUTTONUP, 0, MAKELPARAM(4, height - kScrollArrowHeight - 1));
  PumpMessagesUntilIdle();
  EXPECT_EQ(list.top, list.count - 1);
}

}  // namespace
