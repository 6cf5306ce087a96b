/*
 * Fills a general button bar with three radio buttons, each tied to a view command, and overrides
 * where the bar stands and how its pictures are loaded. The buttons are not added by the
 * constructor, so AddViewButtons has to be called separately.
 */
#include "calendar/ui/calendar_button_bar.h"

#include "calendar/ui/calendar_ids.h"
#include "shell/common/button_bar_items.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/frame/frame_string_ids.h"

CalendarButtonBar::CalendarButtonBar(HINSTANCE instance) : ButtonBar(instance) {
  SetButtonBarFlushLeft();
}

void CalendarButtonBar::AddViewButtons() {
  AddButtonBarItem("_day1.bmp", "_day2.bmp", nullptr, kButtonRadio, IDM_CAL_DAY_VIEW,
                   IDS_VIEW_DAILY);
  AddButtonBarItem("_week1.bmp", "_week2.bmp", nullptr, kButtonRadio, IDM_CAL_WEEK_VIEW,
                   IDS_CAL_WEEKLY);
  AddButtonBarItem("_month1.bmp", "_month2.bmp", nullptr, kButtonRadio, IDM_CAL_MONTH_VIEW,
                   IDS_CAL_MONTHLY);
}

// The bar stands at the client area's top left with room for its three buttons.
int CalendarButtonBar::Place(int left, int top, int) {
  // Only the position follows the arguments: left 0 and top 0 give 3 and 2.
  PlaceChildWindow(window_, left + 3, top + 2, 294, 28);
  return 1;
}

HBITMAP CalendarButtonBar::LoadItemBitmap(HDC dc, const char* name) const {
  return LoadDibResource(dc, "DIBITMAP", name);
}
