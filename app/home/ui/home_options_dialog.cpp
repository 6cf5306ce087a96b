// "Home Options": the style from a list of thumbnails, what New does on the Home page and the
// page's font size.
#include <cstdio>
#include <string>
#include <vector>

#include "app/home/home_styles.h"
#include "app/home/ui/home_ids.h"
#include "app/home/ui/home_page.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// The "Select Section" button is not in this table: OnInit and OnOk both fall back to it when no
// entry matches.
constexpr struct {
  int button;
  int action;
} kActionButtons[] = {{IDC_HOME_NEW_CALENDAR, kNewAppointment},
                      {IDC_HOME_NEW_TODO, kNewTodo},
                      {IDC_HOME_NEW_PLANNER, kNewPlannerProject},
                      {IDC_HOME_NEW_ANNIVERSARY, kNewAnniversary}};
constexpr int kFontButtons[] = {IDC_HOME_FONT_SIZE_1, IDC_HOME_FONT_SIZE_2, IDC_HOME_FONT_SIZE_3};
constexpr int kThumbMargin = 5;

// Lives on the stack of ShowHomeOptions for as long as the dialog runs. It owns the thumbnails and
// the label font.
struct OptionsState {
  HomePageSettings opened;
  std::vector<HBITMAP> thumbnails;
  HFONT labelFont = nullptr;
};

// The thumbnails of [styles_0], [styles_1] ... until one does not load.
std::vector<HBITMAP> LoadThumbnails(const std::string& file) {
  std::vector<HBITMAP> thumbnails;
  std::string folder = HomeStylesFolder();
  for (int i = 0; i < kMaxHomeStyles; ++i) {
    std::string path = HomeStylePicturePath(folder, ReadHomeStyleDescription(file, i).thumbPicture);
    HBITMAP picture =
        path.empty() ? nullptr
                     : static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                       LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    // Stops here instead of skipping, because a list row number is stored as the style index. If
    // style 2 were skipped, row 2 would stand for style 3.
    if (!picture) break;
    thumbnails.push_back(picture);
  }
  return thumbnails;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

void DeleteThumbnails(OptionsState* state) {
  for (HBITMAP picture : state->thumbnails) DeleteObject(picture);
  // The emptied vector makes a second call delete nothing; ShowHomeOptions calls again after OK or
  // Cancel has already done it.
  state->thumbnails.clear();
}

// Fills the controls from the settings file. The thumbnails are loaded before the list gets its
// rows, since measuring takes the height of the first one and drawing looks them up by row.
void OnInit(HWND dialog, OptionsState* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  std::string file = HomeStylesFile();
  state->opened = ReadHomePageSettings(file, kNewAppointment);
  state->thumbnails = LoadThumbnails(file);
  int actionButton = IDC_HOME_NEW_SELECT;
  for (const auto& entry : kActionButtons) {
    if (entry.action == state->opened.newRecordAction) actionButton = entry.button;
  }
  CheckRadioButton(dialog, IDC_HOME_NEW_CALENDAR, IDC_HOME_NEW_SELECT, actionButton);
  int size = state->opened.fontSize;
  // A size other than 1 or 2 is shown as the third button, the same default that OnOk starts from.
  CheckRadioButton(dialog, IDC_HOME_FONT_SIZE_1, IDC_HOME_FONT_SIZE_3,
                   size == 1   ? IDC_HOME_FONT_SIZE_1
                   : size == 2 ? IDC_HOME_FONT_SIZE_2
                               : IDC_HOME_FONT_SIZE_3);
  HWND list = GetDlgItem(dialog, IDC_HOME_STYLE_LIST);
  std::string format = LoadTextString(IDS_HOME_STYLE_NUMBER, 64);
  for (std::size_t i = 0; i < state->thumbnails.size(); ++i) {
    char text[80];
    // Rows count from 0 and labels from 1: row 0 reads "Style 1".
    std::snprintf(text, sizeof text, format.c_str(), static_cast<int>(i) + 1);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  // An index beyond the loaded thumbnails selects no row; OnOk then keeps the stored index.
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(state->opened.styleIndex), 0);
}

// The first thumbnail sets the height, with three text lines added for margins and label. With a
// 13-pixel line and a 60-pixel picture a row is 99 pixels high.
void OnMeasure(OptionsState* state, MEASUREITEMSTRUCT* measure) {
  if (state->thumbnails.empty()) return;
  HDC dc = GetDC(nullptr);
  int line = GetLineHeight(dc, state->labelFont);
  ReleaseDC(nullptr, dc);
  measure->itemHeight = static_cast<UINT>(3 * line + BitmapSize(state->thumbnails[0]).cy);
}

void OnDraw(OptionsState* state, const DRAWITEMSTRUCT* draw) {
  // The list box sends item -1 when it is empty and only the focus has to be drawn.
  if (draw->itemID == static_cast<UINT>(-1) || draw->itemID >= state->thumbnails.size()) return;
  // A change of focus alone redraws nothing, so rows get no focus rectangle.
  if (!(draw->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
  bool selected = draw->itemState & ODS_SELECTED;
  HDC dc = draw->hDC;
  RECT item = draw->rcItem;
  FillRect(dc, &item, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  HBITMAP thumbnail = state->thumbnails[draw->itemID];
  SIZE size = BitmapSize(thumbnail);
  // Centres the picture: in a row 200 pixels wide, a picture of 120 starts 40 from the left.
  int left = item.left + (item.right - item.left - size.cx) / 2;
  DrawBitmap(dc, thumbnail, left, item.top + kThumbMargin);
  char text[80] = "";
  SendMessageA(draw->hwndItem, LB_GETTEXT, draw->itemID, reinterpret_cast<LPARAM>(text));
  RECT label = {item.left, item.top + kThumbMargin + size.cy + kThumbMargin, item.right,
                item.bottom};
  HGDIOBJ old = SelectObject(dc, state->labelFont);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColour =
      SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextA(dc, text, -1, &label, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, old);
}

// Reads the controls while the dialog still exists, applies the choice, then closes. It also
// serves a double click on a style.
void OnOk(HWND dialog, OptionsState* state) {
  int action = kNewBySelectSection;
  for (const auto& entry : kActionButtons) {
    if (IsDlgButtonChecked(dialog, entry.button) == BST_CHECKED) action = entry.action;
  }
  int fontSize = 3;
  for (int size = 1; size <= 2; ++size) {
    if (IsDlgButtonChecked(dialog, kFontButtons[size - 1]) == BST_CHECKED) fontSize = size;
  }
  LRESULT selected = SendDlgItemMessageA(dialog, IDC_HOME_STYLE_LIST, LB_GETCURSEL, 0, 0);
  // LB_GETCURSEL gives -1 when no row is selected; the style then stays as it was when the dialog
  // opened.
  int style = selected >= 0 && selected < kMaxHomeStyles ? static_cast<int>(selected)
                                                         : state->opened.styleIndex;
  ApplyHomeStyle(fontSize, action, style, true);
  DeleteThumbnails(state);
  EndDialog(dialog, IDOK);
}

// The state pointer is null until WM_INITDIALOG has stored it. Windows can ask for the row height
// of an owner-drawn list before that, hence the checks in the measure and draw cases.
INT_PTR CALLBACK HomeOptionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<OptionsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<OptionsState*>(lParam));
      return TRUE;
    case WM_MEASUREITEM:
      if (state) OnMeasure(state, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      if (state) OnDraw(state, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_HOME_STYLE_LIST:
          if (HIWORD(wParam) == LBN_DBLCLK) OnOk(dialog, state);
          return TRUE;
        case IDOK:
          OnOk(dialog, state);
          return TRUE;
        case IDCANCEL:
          DeleteThumbnails(state);
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void ShowHomeOptions(HWND owner) {
  OptionsState state;
  // Made before the dialog, because the row height is measured with it, and deleted only after the
  // modal call has returned. The negative height asks for characters 11 units high, without the
  // leading.
  state.labelFont = CreateSansSerifFont(FW_BOLD, -11, 0, FALSE);
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HOME_OPTIONS), owner,
                  HomeOptionsProc, reinterpret_cast<LPARAM>(&state));
  DeleteThumbnails(&state);
  DeleteObject(state.labelFont);
}
