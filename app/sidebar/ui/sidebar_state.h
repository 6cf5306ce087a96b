// What the side bar's files share: its state for the run and the page objects.
#pragma once

#include <windows.h>

#include "app/sidebar/record_drag.h"
#include "app/sidebar/sidebar_pages.h"

// A page: shows the side bar's controls that one view needs and turns the user's choices into
// commands. Destroying it hides every control.
class SidebarPage {
 public:
  explicit SidebarPage(int section = 0) : section_(section) {}
  virtual ~SidebarPage();
  virtual void Paint(HDC, HWND) {}
  virtual LRESULT ButtonUp(HDC, HWND) { return 0; }
  virtual LRESULT Command(WPARAM, LPARAM) { return 0; }
  virtual LRESULT ControlColor(UINT, WPARAM, LPARAM) { return -1; }
  int section() const { return section_; }

 private:
  int section_;
};

// The page of a code, its controls shown; null for a code without a page.
SidebarPage* MakeSidebarPage(int code);

struct SidebarState {
  HWND window = nullptr;
  SidebarPage* page = nullptr;
  int pageCode = kNoPage;
  int shownYear = 2003, shownMonth = 1, shownDay = 1;
  char monthNames[12][16] = {};
  GridRect basket = {};
  RecordDrag drag;
  HWND dragSource = nullptr;
  HCURSOR cursorBeforeDrag = nullptr;
  HWND controls[kSidebarControlCount] = {};  // null until made (SidebarControlWindow)
  WNDPROC todayButtonProc = nullptr;
  // A page switched while redrawing was off (WM_SETREDRAW): its invalidation was lost, so the
  // whole bar with its controls is redrawn when redrawing comes back on.
  bool redrawWhenShown = false;
  // A page asked for while the bar is hidden is made only when it is needed: at start-up the
  // bar is switched through the calendar's page to the section left open before it shows.
  bool pagePending = false;
};

SidebarState& Sidebar();
// The control, made when it does not exist yet (null only without a side bar window).
HWND SidebarControlWindow(SidebarControl control);
HINSTANCE SidebarInstance();
// The small fonts and the measure L (the line height of the bold 11 font).
HFONT SidebarSmallFont();
HFONT SidebarSmallBoldFont();
int SidebarMeasureL();
int SidebarSmallLineHeight();

// Sends a command to the frame (posted when post is true).
void CommandToFrame(int id, LPARAM lParam, bool post = false);

// Creation of the controls (sidebar_controls.cpp): what they share, when the side bar is made;
// one control, hidden, when SidebarControlWindow is first asked for it.
void CreateSidebarControls(HWND sideBar);
HWND MakeSidebarControl(SidebarControl control);
void RegisterMiniCalendarClass();
// Paint of the basket (recycle_basket.cpp).
void PaintBasket(HDC dc);
void DrawPhoneZone(HDC dc, int kind);
// Owner drawing (sidebar_painter.cpp).
void MeasureSidebarItem(MEASUREITEMSTRUCT* item);
void DrawSidebarItem(const DRAWITEMSTRUCT* item);
