/*
 * Draws a closed drop-down list and puts off making a real COMBOBOX until one is needed.
 * CreateDrawnDropList hangs a DropList on a light window, and DrawnDropListProc answers simple
 * list, text and font messages from it and paints the picture. The first focus, click, key,
 * accessibility request or unanswered combo message makes MakeRealBox build the real control from
 * the stored state, swap it in and hide the drawn window. From then on the drawn window forwards
 * through ToRealBox, and the stored items and selection are no longer updated.
 */
#include "app/sidebar/ui/drawn_drop_list.h"

#include <oleacc.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/common/ui/fonts.h"

namespace {

constexpr const char* kClassName = "DrawnDropList";
// The combo box's own measures: its border, and the text area's height above the font's.
constexpr int kBorder = 2;
constexpr int kTextAreaPadding = 4;
// A combo box keeps neither scroll bars nor borders of its own: it hands them to its list.
constexpr DWORD kStylesOfTheList = WS_BORDER | WS_VSCROLL | WS_HSCROLL;

// State of one drawn box, owned by its window and freed on WM_NCDESTROY. The font is borrowed and
// never deleted here.
struct DropList {
  DWORD style = 0;  // as asked for: the real box is made with it
  DWORD exStyle = 0;
  int droppedHeight = 0;
  // Optional variable of the caller's that receives the real box's handle when it is made, so it
  // must stay valid as long as the drawn window can still make one.
  HWND* keeper = nullptr;
  HFONT font = nullptr;
  int textAreaHeight = 0;
  std::vector<std::string> items;
  // Either -1 or a valid index into items; Paint and the text messages index with it after
  // checking only the sign.
  int selection = -1;
  // Null while the box is drawn. Once set, the window procedure sends every message but
  // WM_NCDESTROY to ToRealBox.
  HWND real = nullptr;
};

DropList* BoxOf(HWND window) {
  return reinterpret_cast<DropList*>(GetWindowLongPtrA(window, 0));
}

int TextAreaHeight(HFONT font) {
  return GetScreenFontMetrics(font).tmHeight + kTextAreaPadding;
}

// A font 16 pixels high gives a text area of 20 and a window of 24.
int WindowHeight(const DropList& box) {
  return box.textAreaHeight + 2 * kBorder;
}

// The colours and brush the parent gives the box's text area, as the combo box asks for them.
HBRUSH PrepareColors(HWND window, HDC dc) {
  const bool enabled = IsWindowEnabled(window) != FALSE;
  HBRUSH brush = reinterpret_cast<HBRUSH>(
      SendMessageA(GetParent(window), enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                   reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
  // Comes after the parent's answer so that grey wins over whatever text colour the parent has put
  // into the device context.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  return brush ? brush : GetSysColorBrush(COLOR_WINDOW);
}

// The closed combo box's picture: a sunken frame, the text area with the selected item and the
// arrow button.
void Paint(HWND window, const DropList& box, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  // In a client area 100 by 24 with a text area of 20, this is (2, 2, 98, 22). If a scroll bar is
  // 17 wide, the button starts at 81 and the text ends there.
  RECT text = {client.left + kBorder, client.top + kBorder, client.right - kBorder,
               client.top + kBorder + box.textAreaHeight};
  RECT button = text;
  button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
  text.right = button.left;
  FillRect(dc, &text, PrepareColors(window, dc));
  DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
  DrawFrameControl(dc, &button, DFC_SCROLL,
                   DFCS_SCROLLCOMBOBOX | (IsWindowEnabled(window) ? 0 : DFCS_INACTIVE));
  InflateRect(&text, -1, -1);
  FillRect(dc, &text, PrepareColors(window, dc));
  HGDIOBJ oldFont = box.font ? SelectObject(dc, box.font) : nullptr;
  const std::string shown = box.selection >= 0 ? box.items[box.selection] : std::string();
  // The opaque flag fills the rectangle with the background colour even when nothing is selected
  // and the string is empty; clipping keeps a long item off the button.
  ExtTextOutA(dc, text.left + 1, text.top + 1, ETO_OPAQUE | ETO_CLIPPED, &text, shown.c_str(),
              static_cast<UINT>(shown.size()), nullptr);
  if (oldFont) SelectObject(dc, oldFont);
}

HWND MakeRealBox(HWND window, DropList& box) {
  HWND parent = GetParent(window);
  RECT place;
  GetWindowRect(window, &place);
  // CreateWindowExA places a child in its parent's client coordinates, while GetWindowRect answers
  // in screen coordinates.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  const DWORD now = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  // The requested style may be out of date about visibility and enabling, so the disabled bit
  // comes from the window as it is now. The box starts hidden, to be filled before anyone sees it.
  const DWORD style = (box.style & ~(WS_VISIBLE | WS_DISABLED)) | (now & WS_DISABLED);
  HWND real = CreateWindowExA(
      box.exStyle, "COMBOBOX", "", style, place.left, place.top, place.right - place.left,
      box.droppedHeight, parent, reinterpret_cast<HMENU>(GetWindowLongPtrA(window, GWLP_ID)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)), nullptr);
  if (!real) return nullptr;
  if (box.font) SendMessageA(real, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);
  for (const std::string& item : box.items) {
    SendMessageA(real, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageA(real, CB_SETCURSEL, static_cast<WPARAM>(box.selection), 0);
  // Set before the calls below, which can send messages back to the drawn window: with this still
  // null, one that needs the real box would make a second.
  box.real = real;
  if (box.keeper) *box.keeper = real;
  // In the drawn box's place in the order of the windows, shown before the drawn one hides, so
  // that nothing but the box itself repaints there.
  SetWindowPos(
      real, window, 0, 0, 0, 0,
      SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | ((now & WS_VISIBLE) ? SWP_SHOWWINDOW : 0));
  if (GetFocus() == window) SetFocus(real);
  ShowWindow(window, SW_HIDE);
  return real;
}

// What accessibility clients asking the drawn box get: the real box's own object.
LRESULT AnswerObject(HWND real, WPARAM wParam, LPARAM lParam) {
  // Object ids are 32-bit values, so the cast makes the comparison hold however the upper half of
  // a 64-bit lParam was filled.
  const LONG object = static_cast<LONG>(lParam);
  if (object != OBJID_CLIENT && object != OBJID_WINDOW) {
    return SendMessageA(real, WM_GETOBJECT, wParam, lParam);
  }
  using CreateStandardFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
  using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
  static CreateStandardFn createStandard = nullptr;
  static LresultFromObjectFn lresultFromObject = nullptr;
  static bool loaded = false;
  // Tried once per process: if the library or a function can't be found, later requests answer 0
  // without another attempt.
  if (!loaded) {
    loaded = true;
    if (HMODULE module = LoadLibraryA("oleacc.dll")) {
      createStandard = reinterpret_cast<CreateStandardFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
      lresultFromObject = reinterpret_cast<LresultFromObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
    }
  }
  if (!createStandard || !lresultFromObject) return 0;
  IAccessible* accessible = nullptr;
  if (FAILED(createStandard(real, object, __uuidof(IAccessible),
                            reinterpret_cast<void**>(&accessible)))) {
    return 0;
  }
  LRESULT answer = lresultFromObject(__uuidof(IAccessible), wParam, accessible);
  // LresultFromObject takes its own reference for the client, so the one from createStandard is
  // given up here whether or not that call succeeded.
  accessible->Release();
  return answer;
}

// A dropdown list's text: the selected item's, cut to the buffer as the combo box cuts it.
LRESULT CopySelectedText(const DropList& box, WPARAM size, char* buffer) {
  if (!size || !buffer) return 0;
  if (box.selection < 0) {
    buffer[0] = 0;
    return 0;
  }
  const std::string& text = box.items[box.selection];
  // With a size of 4, "Hello" is stored as "Hel" and a terminator, and the answer is 4. "abc" just
  // fits and takes the path below, answering 3.
  if (text.size() >= size) {
    std::memcpy(buffer, text.c_str(), size - 1);
    buffer[size - 1] = 0;
    return static_cast<LRESULT>(size);
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

// The index is unsigned, so -1 turns into a huge number and fails the test, as does any index into
// an empty list.
bool IsItem(const DropList& box, WPARAM index) {
  return index < box.items.size();
}

void Repaint(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
}

// The messages the drawn box answers as the real one would; false for those that need the real
// box.
bool AnswerAsDrawn(HWND window, DropList& box, UINT message, WPARAM wParam, LPARAM lParam,
                   LRESULT* result) {
  switch (message) {
    case CB_ADDSTRING:
      // A false answer here leads on to NeedsRealBox, whose range holds the combo messages, so the
      // real box gets to decide about the null pointer.
      if (!lParam) return false;
      box.items.emplace_back(reinterpret_cast<const char*>(lParam));
      *result = static_cast<LRESULT>(box.items.size() - 1);
      return true;
    case CB_RESETCONTENT:
      // Items and selection have to be reset together, or Paint would index into an empty list.
      box.items.clear();
      box.selection = -1;
      Repaint(window);
      *result = CB_OKAY;
      return true;
    case CB_SETCURSEL:
      // With three items, 2 selects the last, -1 clears the selection and answers CB_ERR, and 3 is
      // left to the real box.
      if (wParam != static_cast<WPARAM>(-1) && !IsItem(box, wParam)) return false;
      box.selection = IsItem(box, wParam) ? static_cast<int>(wParam) : -1;
      Repaint(window);
      *result = box.selection >= 0 ? box.selection : CB_ERR;
      return true;
    case CB_GETCURSEL:
      *result = box.selection >= 0 ? box.selection : CB_ERR;
      return true;
    case CB_GETCOUNT:
      *result = static_cast<LRESULT>(box.items.size());
      return true;
    case CB_GETLBTEXT:
      if (!IsItem(box, wParam) || !lParam) {
        *result = CB_ERR;
      } else {
        const std::string& text = box.items[wParam];
        // No size comes with this message: the caller's buffer must hold the length from
        // CB_GETLBTEXTLEN plus the terminator.
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        *result = static_cast<LRESULT>(text.size());
      }
      return true;
    case CB_GETLBTEXTLEN:
      *result = IsItem(box, wParam) ? static_cast<LRESULT>(box.items[wParam].size()) : CB_ERR;
      return true;
    case CB_GETDROPPEDSTATE:
      *result = FALSE;
      return true;
    case WM_GETTEXT:
      *result = CopySelectedText(box, wParam, reinterpret_cast<char*>(lParam));
      return true;
    case WM_GETTEXTLENGTH:
      *result = box.selection >= 0 ? static_cast<LRESULT>(box.items[box.selection].size()) : 0;
      return true;
    case WM_SETFONT: {
      box.font = reinterpret_cast<HFONT>(wParam);
      box.textAreaHeight = TextAreaHeight(box.font);
      RECT place;
      GetWindowRect(window, &place);
      // The height follows the font, as in a real combo box; only the width is kept from the
      // current window.
      SetWindowPos(window, nullptr, 0, 0, place.right - place.left, WindowHeight(box),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      if (lParam) Repaint(window);
      *result = 0;
      return true;
    }
    case WM_GETFONT:
      *result = reinterpret_cast<LRESULT>(box.font);
      return true;
    // Keeps a dialog's keyboard handling from taking the arrow keys and characters meant for the
    // list.
    case WM_GETDLGCODE:
      *result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return true;
  }
  return false;
}

// The messages that make the real box and go on to it.
bool NeedsRealBox(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_SETTEXT:
    case WM_SETFOCUS:
    case WM_ENABLE:
    case WM_GETOBJECT:
      return true;
  }
  // Asked only after AnswerAsDrawn has declined, so of the combo messages just the remaining ones,
  // such as CB_SHOWDROPDOWN, get this far. The upper bound is exclusive.
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= CB_GETEDITSEL && message < CB_MSGMAX);
}

// Once the real box is made, what the drawn window still receives goes on to it.
bool PassedOn(UINT message) {
  switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_GETDLGCODE:
      return true;
  }
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= CB_GETEDITSEL && message < CB_MSGMAX);
}

LRESULT ToRealBox(HWND window, HWND real, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      // Code still holding the drawn window's handle may focus it; the focus moves on to the
      // visible control.
      SetFocus(real);
      return 0;
    case WM_ENABLE:
      EnableWindow(real, static_cast<BOOL>(wParam));
      return 0;
    case WM_GETOBJECT:
      return AnswerObject(real, wParam, lParam);
  }
  if (PassedOn(message)) return SendMessageA(real, message, wParam, lParam);
  // Size and position changes end here, with the hidden window, and don't reach the real box.
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK DrawnDropListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(
        window, 0,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams));
  }
  DropList* box = BoxOf(window);
  // Some messages arrive before WM_NCCREATE has stored the pointer, and they get the default
  // handling.
  if (!box) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Cleared before the delete so that a later message can't find the freed state. The real box
    // is a child of the parent, not of this window, and is left alone.
    SetWindowLongPtrA(window, 0, 0);
    delete box;
    return DefWindowProcA(window, message, wParam, lParam);
  }
  if (box->real) return ToRealBox(window, box->real, message, wParam, lParam);
  LRESULT result = 0;
  if (AnswerAsDrawn(window, *box, message, wParam, lParam, &result)) return result;
  if (NeedsRealBox(message)) {
    HWND real = MakeRealBox(window, *box);
    // The stored state is untouched by a failure, so the box stays drawn and the next such message
    // tries again.
    if (!real) return DefWindowProcA(window, message, wParam, lParam);
    // MakeRealBox moves the focus if the drawn window has it, and copies the disabled bit, which
    // Windows changes before it sends WM_ENABLE.
    if (message == WM_SETFOCUS || message == WM_ENABLE) return 0;  // done by the making
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
      return SendMessageA(real, message, wParam, lParam);  // the same client coordinates
    }
    return ToRealBox(window, real, message, wParam, lParam);
  }
  switch (message) {
    case WM_ERASEBKGND:
      // Claims the background as erased, since Paint covers the box itself and a separate erase
      // would only flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Paint(window, *box, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(window, *box, reinterpret_cast<HDC>(wParam));
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterDrawnDropList(HINSTANCE instance) {
  static HINSTANCE registered = nullptr;
  if (registered == instance) return;
  WNDCLASSA wc = {};
  // Without CS_DBLCLKS no WM_LBUTTONDBLCLK would arrive. The redraw styles repaint everything on a
  // resize, as the button hangs on the right edge.
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DrawnDropListProc;
  // Room for the pointer that BoxOf reads at offset 0.
  wc.cbWndExtra = sizeof(DropList*);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  if (RegisterClassA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) registered = instance;
}

bool IsPlainDropList(DWORD style) {
  constexpr DWORD kTypes = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;
  // The types are values in two shared bits: CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST 3, so testing
  // for a nonzero overlap would let the others through. Sorted and owner-drawn lists are excluded
  // because the drawn box only appends items and paints plain text.
  return (style & kTypes) == CBS_DROPDOWNLIST &&
         !(style & (CBS_SORT | CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
}

}  // namespace

// Returns the drawn window, or a real combo box at once for styles that can't be drawn; in that
// case keeper isn't written. The dropped height is only stored for the real box, while the drawn
// window gets the closed height.
HWND CreateDrawnDropList(DWORD exStyle, DWORD style, int x, int y, int width, int droppedHeight,
                         HWND parent, int id, HINSTANCE instance, HFONT font, HWND* keeper) {
  HMENU menuId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  if (!IsPlainDropList(style)) {
    HWND real = CreateWindowExA(exStyle, "COMBOBOX", "", style, x, y, width, droppedHeight, parent,
                                menuId, instance, nullptr);
    if (real && font) SendMessageA(real, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return real;
  }
  RegisterDrawnDropList(instance);
  DropList* box = new DropList;
  box->style = style;
  box->exStyle = exStyle;
  box->droppedHeight = droppedHeight;
  box->keeper = keeper;
  box->font = font;
  box->textAreaHeight = TextAreaHeight(font);
  // Without the styles the combo box strips from itself, so that both have the same client area.
  HWND window =
      CreateWindowExA(exStyle & ~WS_EX_CLIENTEDGE, kClassName, "", style & ~kStylesOfTheList, x, y,
                      width, WindowHeight(*box), parent, menuId, instance, box);
  if (!window) delete box;
  return window;
}

HWND RealDropList(HWND box) {
  char name[32] = "";
  // The class is checked before BoxOf, because the extra bytes of another class's window hold no
  // DropList. Such windows come back unchanged, so callers may pass any handle CreateDrawnDropList
  // returned.
  if (!GetClassNameA(box, name, sizeof name) || std::strcmp(name, kClassName) != 0) return box;
  const DropList* list = BoxOf(box);
  return list && list->real ? list->real : box;
}
