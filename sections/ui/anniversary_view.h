// What the files of the Anniversary window (sections/ui/anniversary_*.cpp) share: the window's
// state, its month lists and pane, and the steps the others take on them. anniversary_window.cpp
// holds the window procedure and the entry points of anniversary_window.h; the others store
// from the pane, paint and lay out the window, and take the month lists' mouse.
#pragma once

#include <windows.h>

#include <string>

#include "shell/common/ui/button_bar.h"
#include "store/sections/anniversary_store.h"

namespace anniversary_view {

constexpr int kTextLimit = 1024;
constexpr COLORREF kListBack = RGB(249, 251, 197);
constexpr COLORREF kStrip = RGB(117, 142, 235);
constexpr COLORREF kPaneBack = RGB(255, 227, 161);
constexpr COLORREF kHeaderFill = RGB(191, 220, 30);
constexpr COLORREF kHeaderFrame = RGB(255, 150, 16);
constexpr int kDefaultKind = 1007;

// The pane's icon bar: the shared button bar, flush left.
class AnniversaryBar : public ButtonBar {
 public:
  using ButtonBar::ButtonBar;
};

struct AnniversaryView {
  HWND window = nullptr;
  HWND lists[3] = {};
  AnniversaryBar* bar = nullptr;
  HBRUSH listBrush = nullptr;
  HFONT yearFont = nullptr, linkFont = nullptr;
  HBITMAP pictures[7] = {};
  RECT area{};
  int columnWidth = 0, listHeight = 0;
  AnniversaryRecord item{-1, -1, -1, kDefaultKind};  // month -1: nothing loaded
  int month = -1, day = -1;                          // the pane date
  int kind = kDefaultKind;
  // Where the last context menu was asked for (the view's coordinates): New and Paste take
  // their month from it.
  POINT menuPoint{};
  bool menuPointSet = false;
};
extern AnniversaryView g_view;
// The month lists' and the appointment button's own procedures, which the window's replace.
extern WNDPROC g_monthListProc;
extern WNDPROC g_appointmentButtonProc;

// The window's state (anniversary_view.cpp): a control, the shown quarter, the loaded entry.
HWND Item(int id);
int ShownYear();
int FirstMonth();
bool ItemLoaded();
// The loaded anniversary's stored text; a beep and false when none is loaded or it is unreadable.
bool ReadLoadedText(std::string* text);
int MonthBandAt(POINT point);
int MonthForNewItem();
void RememberMenuPoint(HWND from, POINT point);
RECT ListFrame(int i);
RECT MonthHeader(int i);
void FillLists();
void ShowDate();
void NewItemState();
std::string EntryText(HWND list, int index);
void LoadEntry(int listIndex);
// Selects the record's entry in its month's list and loads it; false when it is not listed.
bool SelectListedEntry(const AnniversaryRecord& record);

// The pane's storing and the clipboard (anniversary_editing.cpp).
std::string PaneText();
void Apply();
int Delete(LPARAM lParam);
void Cut();
void Copy();
void Paste();
void CreateAppointment();
void PickPaneDate();

// Painting and layout (anniversary_paint.cpp).
void LayOutAnniversaryWindow(HWND window);
void PaintAnniversaryWindow(HWND window);
void DrawEntry(const DRAWITEMSTRUCT& item);
void DrawAppointmentButton(const DRAWITEMSTRUCT& item);

// The month lists' mouse and menus (anniversary_mouse.cpp).
void OpenNewAnniversaryDialog(int month);
void OpenAnniversaryDialog();
void ShowContextMenu(bool onEntry);
LRESULT CALLBACK MonthListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK AppointmentButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace anniversary_view
