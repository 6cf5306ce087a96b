#include "calendar/ui/calendar_button_bar.h"

#include "calendar/ui/calendar_ids.h"
#include "shell/common/button_bar_items.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/frame/frame_string_ids.h"

CalendarButtonBar::CalendarButtonBar(HINSTANCE instance) : ButtonBar(instance) {
  SetButtonBarFlushLeft();
}

void CalendarButtonBar::AddViewButtons() {
  AddButtonBarItem("day1.bmp", "day2.bmp", nullptr, kButtonRadio, IDM_CAL_DAY_VIEW, IDS_VIEW_DAILY);
  AddButtonBarItem("week1.bmp", "week2.bmp", nullptr, kButtonRadio, IDM_CAL_WEEK_VIEW,
                   IDS_CAL_WEEKLY);
  AddButtonBarItem("month1.bmp", "month2.bmp", nullptr, kButtonRadio, IDM_CAL_MONTH_VIEW,
                   IDS_CAL_MONTHLY);
}

// The pictures are named without the leading underscore of the older names: Wine looks resource
// names up in an order in which "_" sorts before the letters, the linker sorts it after them,
// so that a name starting with "_" is never found.

// The bar stands at the client area's top left with room for its three buttons.
int CalendarButtonBar::Place(int left, int top, int) {
  MoveWindow(window_, left + 3, top + 2, 294, 28, FALSE);
  return 1;
}

HBITMAP CalendarButtonBar::LoadItemBitmap(HDC dc, const char* name) const {
  return LoadDibResource(dc, "DIBITMAP", name);
}
