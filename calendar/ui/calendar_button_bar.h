// The calendar's view buttons: Daily, Weekly and Monthly as one radio group, drawn flush left
// from the "DIBITMAP" pictures, at the top left of the calendar window.
#pragma once

#include "shell/common/ui/button_bar.h"

class CalendarButtonBar : public ButtonBar {
 public:
  explicit CalendarButtonBar(HINSTANCE instance);
  // Adds the three view buttons.
  void AddViewButtons();
  int Place(int left, int top, int) override;

 protected:
  HBITMAP LoadItemBitmap(HDC dc, const char* name) const override;
};
