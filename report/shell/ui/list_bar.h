// The thumbnail bar down the left edge of the report view: one picture per offered report
// (the "TBMP" resources IDR_TBMP<icon> and, under the pointer, IDR_TBMPS<icon>), an outline
// around the selected one, arrow buttons while there is more to see, and a click that posts
// the report's number to the parent window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "report/shell/list_bar_layout.h"
#include "standins/framework/window.h"

class CBarButton {
 public:
  virtual ~CBarButton() = default;
  // False when hidden; else whether the point is in the button, which a hit with a context
  // also presses.
  bool HitTest(int x, int y, HDC dc);
  void Draw(HDC dc);
  void Press(HDC dc);
  void Release(HDC dc);

  RECT Rect = {};
  int Visible = 0;
  int Kind = 0;  // 0 up, 1 down
  int Pushed = 0;
};

class CBarItem {
 public:
  virtual ~CBarItem();
  void Set(HBITMAP normal, HBITMAP highlighted, const std::string& caption, int number);
  SIZE GetBitmapSize() const;
  void Draw(HDC dc, bool highlighted);

  HDC MemoryDC = nullptr;
  HBITMAP Normal = nullptr;
  HBITMAP Highlighted = nullptr;
  int Number = 0;
  std::string Caption;
  RECT Rect = {};
};

class CListBar : public CWnd {
 public:
  bool Create(const RECT& rect, HWND parent, UINT id);
  void SetItemSize(int width, int height);
  void SetItems(const char* normalPrefix, const char* highlightedPrefix,
                const std::vector<std::string>& names, const std::vector<int>& icons);
  // Draws the "TBMP" picture of the name at (0, 0); nothing when it is missing or no bitmap.
  static void LoadThumbnail(const char* name, HDC dc);

  int ItemCount() const { return static_cast<int>(Items.size()); }
  const CBarItem& Item(int index) const { return *Items[index]; }

  std::vector<std::unique_ptr<CBarItem>> Items;
  RECT Client = {};
  int ScrollOffset = 0;
  CBarButton UpButton;
  CBarButton DownButton;
  COLORREF Background = RGB(255, 255, 255);
  int ItemGap = 0;
  int ContentHeight = 0;
  int ScrollStep = 1;
  int RepeatCount = 0;
  int MouseX = -1, MouseY = 0;
  int HoverX = -1, HoverY = 0;
  int ReleaseTicks = 0;
  int MouseFlags = 0;
  int ItemHeight = 100, ItemWidth = 100;
  int Selected = 1;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void DeleteItems();
  void RecalcLayout();
  int TrackMouse(bool buttons);
  void StopTracking(bool redraw);
  void ScrollBy(int distance, bool redraw);
  void Paint(HDC dc);
  void RedrawNow();
  int ItemAtHover() const;
  void OnTimer(UINT_PTR id);
  UINT id_ = 0;
};
