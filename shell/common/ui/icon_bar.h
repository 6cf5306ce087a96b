// A horizontal bar of large buttons ("IBar"): an icon with a short label under it on a shaded
// background, a hover frame, and a tooltip that comes up after the cursor rested on a button.
// The window is wrapped by an object whose operations are virtual, so that a derived bar can
// change the painting and the command handling. The bar has no window id; it is reached only
// through its object. Tooltips are drawn in a pop-up window of their own ("IBarTip").
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/common/icon_bar_layout.h"

constexpr char kIconBarClassName[] = "IBar";
constexpr char kIconBarTipClassName[] = "IBarTip";
constexpr std::uint32_t kIconBarEnabled = 0;
constexpr std::uint32_t kIconBarDisabled = 3;
constexpr std::uint8_t kIconBarSeparatorLeft = 2;
constexpr std::uint8_t kIconBarSeparatorRight = 4;

struct IconBarItem {
  std::uint32_t iconId;
  std::uint32_t disabledIconId;
  std::uint32_t labelId;
  std::uint32_t tooltipId;  // 0: no tooltip
  std::uint32_t itemId;
  std::int32_t command;  // -1 until set
  std::uint8_t pressed;
  std::uint8_t placement;  // kept with the item, not used by the bar
  std::uint8_t separator;  // 0, kIconBarSeparatorLeft or kIconBarSeparatorRight
  std::uint32_t state;     // kIconBarEnabled or kIconBarDisabled
};

class IconBar {
 public:
  explicit IconBar(HINSTANCE instance);
  virtual ~IconBar();
  IconBar(const IconBar&) = delete;
  IconBar& operator=(const IconBar&) = delete;

  virtual int Create(HWND parent);
  // 1, or 0 when the bar holds 50 items already. The item id comes before the tooltip id.
  virtual int AddItem(std::uint32_t iconId, std::uint32_t disabledIconId, std::uint32_t labelId,
                      std::uint32_t itemId, std::uint32_t tooltipId, std::uint8_t pressed,
                      std::uint8_t placement, std::uint8_t separator);
  // Height -1: -11, or -16 with icons wider than 32 pixels; weight -1: bold.
  virtual void SetFont(const char* face, int height, int weight);
  // Radio selection: this item pressed, every other one up. 1, or 0 when there is none.
  virtual int SelectItem(std::uint32_t itemId);
  // Moves the bar to x, y, as wide as the parent's client area less x, 51 pixels high.
  virtual void Place(int x, int y);
  virtual int GetItemRect(std::uint32_t itemId, RECT* rect);
  virtual int AdjustClass(WNDCLASSA* description);
  virtual void Paint(HDC dc);
  virtual void OnCreate();
  virtual void OnClose();
  virtual void OnLButtonDown(WPARAM keys, int x, int y);
  virtual void OnLButtonUp(WPARAM keys, int x, int y);
  virtual void OnMouseMove(WPARAM keys, int x, int y);
  virtual void OnRButtonDown(WPARAM keys, int x, int y);
  virtual void OnRButtonUp(WPARAM keys, int x, int y);
  // Posts WM_COMMAND with the same parameters to the parent. 0.
  virtual LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnDrawItem(WPARAM wParam, DRAWITEMSTRUCT* data);
  virtual LRESULT OnMeasureItem(WPARAM wParam, MEASUREITEMSTRUCT* data);
  virtual void OnTimer(UINT_PTR timerId);
  virtual void RedrawItems();
  virtual bool IsCursorOver();
  virtual void ShowTip();
  virtual void HideTip();
  // 1 when the cursor is where it was at the previous call; else remembers it and answers 0.
  virtual int IsCursorStill();

  // Copy a whole item out of or into the button with that item id; 1, or 0 when none.
  int GetItem(std::uint32_t itemId, IconBarItem* item) const;
  int SetItem(std::uint32_t itemId, const IconBarItem& item);

  HWND window() const { return window_; }
  int itemCount() const { return count_; }
  int hoveredIndex() const { return hovered_; }
  // The tooltip's pop-up window while a tooltip is up, else null.
  HWND tipWindow() const { return tipShown_ ? tip_ : nullptr; }
  HFONT font() const { return font_; }

 protected:
  void DrawItem(HDC dc, int index, int width);
  IconBarGeometry Geometry() const;
  int IndexOf(std::uint32_t itemId) const;
  void InvalidateArea(const BarRect& area);

 private:
  friend LRESULT CALLBACK IconBarProc(HWND, UINT, WPARAM, LPARAM);
  void DrawHoverFrame(int index);

  IconBarItem items_[kIconBarMaxItems] = {};
  int count_ = 0;
  HINSTANCE instance_;
  HFONT font_ = nullptr;
  int itemWidth_ = kIconBarItemWidth;
  HWND window_ = nullptr;
  // Mouse.
  bool captured_ = false;
  int held_ = -1;
  bool insideHeld_ = false;
  // Hover.
  int hovered_ = -1;
  bool hoverTimer_ = false;
  TooltipClock clock_;
  POINT lastCursor_ = {-1, -1};
  // Tooltip.
  HWND tip_ = nullptr;
  bool tipShown_ = false;
  RECT tipRect_ = {};
};

LRESULT CALLBACK IconBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The bar's shaded background on a device context over the client rectangle.
void DrawBarBackground(HDC dc, const RECT& client);
