// A row of picture buttons ("MsButtonBar"): every button draws a bitmap resource for its
// normal, pressed and disabled looks; radio members stay pressed while selected. A click sends
// WM_COMMAND (command, 0) to the parent, then to the bar itself. Holding the right button over
// a button shows its help balloon. Section bars derive from it and replace the virtual steps.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "shell/common/button_bar_items.h"
#include "shell/common/ui/screen_patch.h"

constexpr char kButtonBarClassName[] = "MsButtonBar";

class ButtonBar {
 public:
  // Registers the window class the first time and starts with no buttons.
  explicit ButtonBar(HINSTANCE instance);
  virtual ~ButtonBar();
  ButtonBar(const ButtonBar&) = delete;
  ButtonBar& operator=(const ButtonBar&) = delete;

  // The bar's window: a visible child of size 0 without id; its owner places it.
  virtual HWND Create(HWND parent);
  // 1, or -1 when the bar holds 50 items. A null name is not stored (that look is never
  // asked for). kind: kButtonRadio, kButtonSeparator or anything else for a push button.
  int AddButtonBarItem(const char* normal, const char* selected, const char* disabled, int kind,
                       int commandId, int helpTextId);
  // Makes the enabled radio member with the command the selected one: 1, or -1 when there is
  // none. A changed selection is painted at once and the bar takes the focus, unless the caller
  // gives it to another window right after (takeFocus false).
  int SelectButtonBarItem(int commandId, bool takeFocus = true);
  void SetButtonBarFlushLeft() { flushLeft_ = true; }

  HWND window() const { return window_; }
  const ButtonBarItems& items() const { return items_; }
  ButtonBarItems& items() { return items_; }
  // Every button's cell for the current client size (separators get empty ones).
  std::vector<BarRect> Cells() const;
  // The help balloon's rectangle on the screen while it is up.
  bool IsHelpShown() const { return helpShown_; }
  RECT HelpRect() const { return helpPatch_.rect(); }

 protected:
  virtual void AdjustButtonBarClass(WNDCLASSA* windowClass);
  virtual void Paint(HDC dc);
  virtual void OnLButtonDown(WPARAM keys, int x, int y);
  virtual void OnRButtonDown(WPARAM keys, int x, int y);
  virtual void OnRButtonUp(WPARAM keys, int x, int y);
  virtual void OnMouseMove(WPARAM keys, int x, int y);
  virtual void OnLButtonUp(WPARAM keys, int x, int y);
  virtual LRESULT OnEraseBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  virtual void OnCreate() {}
  // The derived bars move themselves here; the base does nothing.
  virtual int Place(int, int, int) { return 1; }
  virtual LRESULT OnCommand(WPARAM, LPARAM) { return 0; }
  virtual HBITMAP LoadItemBitmap(HDC dc, const char* name) const;

  void ShowHelp(POINT point, int index);
  void HideHelp();
  // Draws a bitmap of the item recoloured into its cell (nothing when it cannot be loaded).
  void DrawItemBitmap(HDC dc, const char* name, const RECT& cell);
  // The item's bitmap recoloured to the system's button colours, kept by the bar while those
  // colours stay (loading and recolouring three pictures cost a paint about a millisecond).
  HBITMAP ItemPicture(HDC dc, const char* name) const;
  void DrawItemLook(int index, bool pressed);
  SIZE CellSize() const;

  HINSTANCE instance_;
  HWND parent_ = nullptr;
  HWND window_ = nullptr;
  ButtonBarItems items_;
  bool flushLeft_ = false;

  // A press: from button-down to button-up.
  bool captured_ = false;
  bool pressedLook_ = false;
  RECT pressedRect_ = {};

  // The help balloon: from right-button-down to right-button-up.
  bool helpShown_ = false;
  int helpItem_ = -1;
  ScreenPatch helpPatch_;  // the balloon's rectangle and the pixels under it
  HCURSOR previousCursor_ = nullptr;
  struct Picture {
    std::string name;
    HBITMAP bitmap;
  };
  mutable std::vector<Picture> pictures_;
  mutable COLORREF picturesFace_ = CLR_INVALID;
  mutable COLORREF picturesHighlight_ = CLR_INVALID;

 private:
  static LRESULT CALLBACK ButtonBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
