// The rows of the sections until their own parts are built: each section is a
// plain window of its class that keeps the contract of every section window (current section on
// focus, close and next/previous window ignored, SectionClosedMessage when destroyed), with its
// real edit popup and context menus (section_menus.h). A section built in its own folder takes
// its row from here and replaces its line in section_list.cpp.
#include "app/search/ui/search_dialog.h"
#include "shell/common/command_ids.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/globe_clocks.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

void PaintPlainSection(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EndPaint(window, &paint);
}

LRESULT PlainSectionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int code) {
  LRESULT result = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, code, &result)) return result;
  switch (message) {
    case WM_CREATE:
      SetClassLongPtrA(window, GCLP_HCURSOR, 0);
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_PAINT:
      PaintPlainSection(window);
      return 0;
    case WM_COMMAND:
      // The search of the section's records (F3).
      if (LOWORD(wParam) == IDM_SEARCH_KEY) {
        ShowSearchDialog(window, code);
        return 0;
      }
      break;
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

template <int kCode>
LRESULT CALLBACK PlainSectionWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PlainSectionProc(window, message, wParam, lParam, kCode);
}

// Until the sections report their selection, the edit popup shows nothing selected.
template <int kCode>
void UpdateWithNothingSelected(int) {
  UpdateMenuStates(kCode, kSelectionNone, 0, 0);
}

// The globe turns while it is the opened section and the frame is active.
void GlobeFrameActivated(bool active) {
  if (active) {
    StartGlobeAnimation();
  } else {
    StopGlobeAnimation();
  }
}
void GlobeTimeChanged(HWND window) {
  UpdateCityClocks();
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

// Globe carries its own title in the caption strip too.
extern const SectionDescriptor kGlobeSection = {
    .code = kSectionGlobe,
    .viewMenuText = "&Globe",
    .windowClass = "WorldGlobeClass",
    .classStyle = kRedraw,
    .windowProc = PlainSectionWndProc<kSectionGlobe>,
    .acceleratorTable = "ACC_GLOBE",
    .windowTitleId = IDS_TITLE_GLOBE,
    .captionTitleId = IDS_TITLE_GLOBE,
    .red = 107,
    .green = 140,
    .blue = 25,
    .captionPicture = "pal_10.bmp",
    .fillMenu = FillGlobeMenu,
    .updateMenuStates = UpdateUndoMenuState,
    .initMenuPopup = UpdateWithNothingSelected<kSectionGlobe>,
    .activate = StartGlobeAnimation,
    .deactivate = StopGlobeAnimation,
    .frameActivated = GlobeFrameActivated,
    .timeChanged = GlobeTimeChanged,
};
