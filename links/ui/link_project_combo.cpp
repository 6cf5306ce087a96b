/*
 * Fills a project box with one text entry per project, paints each entry as the bare name and
 * turns the chosen entry back into a project. The entry text is all the box keeps, so painting and
 * reading both parse it with ParseLinkProjectText, which must understand what
 * FormatLinkProjectEntry writes. The store's filled flag links filling and painting: it is 0 until
 * every entry is in, and DrawLinkProjectItem draws nothing meanwhile.
 */
#include "links/ui/link_project_combo.h"

#include <string>

#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// Includes the terminating null, so entries of up to 127 characters are read.
constexpr int kEntryCapacity = 128;

// The project list of the Link Project dialog is a list box; the other project boxes are
// combo boxes. The messages of the two kinds.
struct ProjectBoxMessages {
  UINT reset, add, textLength, text, current;
  LRESULT noSpace;
};
// A class name other than ListBox, compared without regard to case, is taken for a combo box.
ProjectBoxMessages MessagesOf(HWND box) {
  char name[16] = {};
  GetClassNameA(box, name, sizeof name);
  if (lstrcmpiA(name, "ListBox") == 0) {
    return {LB_RESETCONTENT, LB_ADDSTRING, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL, LB_ERRSPACE};
  }
  return {CB_RESETCONTENT, CB_ADDSTRING, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL, CB_ERRSPACE};
}

void AddDefaultProject(LinkProjectStore* store, int nameId, int textId) {
  store->AddDefaultProject(LoadTextString(nameId).c_str(), LoadTextString(textId).c_str());
}

}  // namespace

int FillLinkProjectCombo(LinkProjectStore* store, HWND combo) {
  store->filled = 0;
  // The defaults are stored before the projects are listed, so they appear in this same filling.
  if (!store->AnyProjectIdInUse()) {
    AddDefaultProject(store, IDS_DAILY_PROJECT, IDS_DAILY_PROJECT_TEXT);
    AddDefaultProject(store, IDS_BUSINESS_PROJECT, IDS_BUSINESS_PROJECT_TEXT);
  }
  const ProjectBoxMessages m = MessagesOf(combo);
  SendMessageA(combo, m.reset, 0, 0);
  std::vector<LinkProjectEntry> projects = store->ListLinkProjects();
  if (projects.empty()) return -1;
  for (const LinkProjectEntry& entry : projects) {
    std::string text = FormatLinkProjectEntry(entry.position, entry.project);
    LRESULT added = SendMessageA(combo, m.add, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The result is 1 here too, so only the filled flag tells a complete list from one cut short.
    if (added == m.noSpace) {
      ShowInfoById(GetParent(combo), IDS_MONTH_MAXIMUM_EXCEEDED);
      MessageBeep(MB_OK);
      return 1;  // the painter keeps drawing nothing
    }
  }
  store->filled = 1;
  return 1;
}

// Measures with the same font that DrawLinkProjectItem uses; the two must change together. A text
// height of 13 without external leading gives rows of 15.
void MeasureLinkProjectItem(HWND combo, MEASUREITEMSTRUCT* measure) {
  HDC dc = GetDC(combo);
  HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(combo, dc);
  measure->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
}

void DrawLinkProjectItem(const LinkProjectStore& store, const DRAWITEMSTRUCT* draw) {
  // The item is -1 when Windows asks for an empty box to be drawn.
  if (!store.filled || draw->itemID == static_cast<UINT>(-1)) return;
  const ProjectBoxMessages m = MessagesOf(draw->hwndItem);
  char entry[kEntryCapacity] = {};
  // The text messages take no buffer size, so an entry that would not fit is left undrawn.
  if (SendMessageA(draw->hwndItem, m.textLength, draw->itemID, 0) >= kEntryCapacity) return;
  SendMessageA(draw->hwndItem, m.text, draw->itemID, reinterpret_cast<LPARAM>(entry));
  LinkProjectRecord project{};
  std::int32_t position = 0;
  ParseLinkProjectText(entry, &project, &position);
  RECT rect = draw->rcItem;
  rect.bottom -= 1;
  bool whole = draw->itemAction & ODA_DRAWENTIRE;
  bool selected = draw->itemState & ODS_SELECTED;
  bool highlight = selected && (whole || (draw->itemAction & ODA_SELECT));
  // A mere change of focus draws nothing. When the selection leaves an entry, ODA_SELECT comes
  // without ODS_SELECTED and the entry is repainted in the normal window colours.
  if (!whole && !(draw->itemAction & ODA_SELECT)) return;
  int back = highlight ? COLOR_HIGHLIGHT : COLOR_WINDOW;
  int fore = highlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
  FillRect(draw->hDC, &rect, GetSysColorBrush(back));
  HGDIOBJ old = SelectObject(draw->hDC, Shell().fonts.sans11);
  SetBkMode(draw->hDC, TRANSPARENT);
  SetTextColor(draw->hDC, GetSysColor(fore));
  RECT text = rect;
  text.left += 3;
  // strnlen stops at the field's size, so a name that fills it without a terminating null is not
  // read past its end.
  DrawTextA(draw->hDC, project.name, static_cast<int>(strnlen(project.name, kLinkProjectNameSize)),
            &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(draw->hDC, old);
}

std::int32_t ReadChosenLinkProject(HWND combo, int* index, LinkProjectRecord* chosen,
                                   std::int32_t* chosenPosition) {
  const ProjectBoxMessages m = MessagesOf(combo);
  *index = static_cast<int>(SendMessageA(combo, m.current, 0, 0));
  char entry[kEntryCapacity] = {};
  // With no selection the index is negative, and the entry stays empty, as it does for a text that
  // is too long. The empty text is still parsed, into a record that starts zeroed.
  if (*index >= 0 && SendMessageA(combo, m.textLength, *index, 0) < kEntryCapacity) {
    SendMessageA(combo, m.text, *index, reinterpret_cast<LPARAM>(entry));
  }
  LinkProjectRecord project{};
  std::int32_t position = 0;
  ParseLinkProjectText(entry, &project, &position);
  if (chosen) *chosen = project;
  if (chosenPosition) *chosenPosition = position;
  return project.id;
}
