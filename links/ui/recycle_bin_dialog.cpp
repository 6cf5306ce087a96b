#include "links/ui/recycle_bin_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "links/ui/bin_dialog_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"

namespace {

constexpr char kUndoBinDialog[] = "DLG_UNDOBIN";
constexpr char kBinOptionsDialog[] = "DLG_OPTIUNDO";
constexpr int kIconWidth = 20;

// The dialog's state while it is open.
struct BinDialogState {
  std::vector<std::int32_t> removed;  // offsets taken off the list, not yet written out
  int entryCount = 0;
};
BinDialogState g_state;

HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_BIN_LIST);
}

// The list entry of one bin record; false for a record that does not parse (passed over).
bool DescribeBinRecord(const BinRecord& record, int kind, BinListEntry* entry) {
  *entry = {record.offset, kind, {}, {}};
  const RecordKind* row = FindRecordKind(kind);
  return row && row->binEntry && row->binEntry(record.bytes, &entry->first, &entry->second);
}

const char* IconOf(int section) {
  const RecordKind* kind = FindRecordKind(section);
  return kind ? kind->smallPicture : nullptr;
}

int SelectedCount(HWND dialog) {
  LRESULT count = SendMessageA(List(dialog), LB_GETSELCOUNT, 0, 0);
  return count == LB_ERR ? 0 : static_cast<int>(count);
}

void EnableActions(HWND dialog, bool enable) {
  EnableWindow(GetDlgItem(dialog, IDC_BIN_UNDO), enable);
  EnableWindow(GetDlgItem(dialog, IDC_BIN_DELETE), enable);
}

void ShowCounts(HWND dialog) {
  SetDlgItemInt(dialog, IDC_BIN_COUNT, static_cast<UINT>(g_state.entryCount), FALSE);
  SetDlgItemInt(dialog, IDC_BIN_CAPACITY, static_cast<UINT>(GetBinCapacity()), FALSE);
}

void FillBinList(HWND dialog) {
  HWND list = List(dialog);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  std::vector<BinRecord> records;
  ReadBinRecords(&records);
  for (const BinRecord& record : records) {
    int kind = GetBinRecordKind(record.bytes);
    BinListEntry entry;
    if (kind < 0) {
      MessageBeep(MB_OK);
    } else if (DescribeBinRecord(record, kind, &entry)) {
      std::string text = FormatBinListEntry(entry);
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
  g_state.entryCount = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  if (g_state.entryCount > 0) {
    SendMessageA(list, LB_SETSEL, TRUE, g_state.entryCount - 1);  // the newest record
    SendMessageA(list, LB_SETTOPINDEX, g_state.entryCount - 1, 0);
  }
  CheckDlgButton(dialog, IDC_BIN_SELECT_ALL, g_state.entryCount == 1 ? BST_CHECKED : 0);
  EnableActions(dialog, g_state.entryCount > 0);
  ShowCounts(dialog);
}

BinListEntry EntryAt(HWND list, int index) {
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
  std::string text(length == LB_ERR ? 0 : static_cast<std::size_t>(length) + 1, '\0');
  if (!text.empty()) SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  BinListEntry entry;
  ParseBinListEntry(text.c_str(), &entry);
  return entry;
}

// Takes the entries off the list (their records leave the file when the dialog closes).
void TakeOffList(HWND dialog, const std::vector<int>& indexes) {
  HWND list = List(dialog);
  for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
    g_state.removed.push_back(EntryAt(list, *index).offset);
    SendMessageA(list, LB_DELETESTRING, *index, 0);
  }
  g_state.entryCount = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  EnableActions(dialog, SelectedCount(dialog) > 0);
  CheckDlgButton(dialog, IDC_BIN_SELECT_ALL, 0);
  ShowCounts(dialog);
  if (g_state.entryCount == 0) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

std::vector<int> SelectedIndexes(HWND dialog) {
  std::vector<int> indexes(static_cast<std::size_t>(SelectedCount(dialog)));
  if (!indexes.empty()) {
    SendMessageA(List(dialog), LB_GETSELITEMS, indexes.size(),
                 reinterpret_cast<LPARAM>(indexes.data()));
  }
  return indexes;
}

// Restores the selected entries from the top down; an entry whose item could not be put back
// stays listed (and in the bin).
void RestoreSelected(HWND dialog) {
  ShowWaitCursor();
  std::vector<int> restored;
  for (int index : SelectedIndexes(dialog)) {
    BinListEntry entry = EntryAt(List(dialog), index);
    BinRecord record;
    if (!ReadBinRecordAt(entry.offset, &record)) continue;
    EnableWindow(dialog, FALSE);
    int result = RestoreBinRecord(record.bytes);
    EnableWindow(dialog, TRUE);
    switch (result) {
      case 1:
        restored.push_back(index);
        break;
      case kBinFolderMissing:
        ShowInfoById(dialog, IDS_BIN_NO_FOLDER);
        break;
      case kBinGroupMissing:
        ShowInfoById(dialog, IDS_BIN_NO_GROUP);
        break;
      case kBinUnknownKind:
        MessageBeep(MB_OK);
        break;
      default:
        ShowInfoById(dialog, IDS_BIN_RESTORE_FAILED);
        break;
    }
  }
  if (Shell().frame) UpdateWindow(Shell().frame);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  TakeOffList(dialog, restored);
  EnableActions(dialog, SelectedCount(dialog) > 0);
}

// Writes the removals out; the offsets of the list's entries change, so the list is read anew.
void WritePendingRemovals(HWND dialog) {
  if (g_state.removed.empty()) return;
  ShowWaitCursor();
  if (RewriteRecycleBin(g_state.removed) == 1) g_state.removed.clear();
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  if (dialog) FillBinList(dialog);
}

void OnOptions(HWND dialog) {
  WritePendingRemovals(dialog);
  int capacity = ShowBinOptionsDialog(dialog);
  if (capacity != 0 && SetBinCapacity(capacity) == 1) FillBinList(dialog);
  ShowCounts(dialog);
}

void OnSelectAll(HWND dialog) {
  bool all = IsDlgButtonChecked(dialog, IDC_BIN_SELECT_ALL) == BST_CHECKED;
  SendMessageA(List(dialog), LB_SETSEL, all ? TRUE : FALSE, -1);
  EnableActions(dialog, all && g_state.entryCount > 0);
}

void OnSelectionChange(HWND dialog) {
  int selected = SelectedCount(dialog);
  EnableActions(dialog, selected > 0);
  CheckDlgButton(dialog, IDC_BIN_SELECT_ALL,
                 selected > 0 && selected == g_state.entryCount ? BST_CHECKED : 0);
}

void MeasureEntry(HWND dialog, MEASUREITEMSTRUCT* measure) {
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(
      dc, Shell().fonts.sans11 ? Shell().fonts.sans11 : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  measure->itemHeight = static_cast<UINT>(2 * (metrics.tmHeight + metrics.tmExternalLeading) + 2);
}

void DrawEntry(const DRAWITEMSTRUCT* draw) {
  if (draw->itemID == static_cast<UINT>(-1)) return;
  HDC dc = draw->hDC;
  RECT rect = draw->rcItem;
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HGDIOBJ oldFont = SelectObject(
      dc, Shell().fonts.sans11 ? Shell().fonts.sans11 : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  BinListEntry entry = EntryAt(draw->hwndItem, static_cast<int>(draw->itemID));
  const char* icon = IconOf(entry.section);
  RECT text = rect;
  text.left += kIconWidth;
  if (icon) {
    DrawDibResource(dc, rect.left + 1, rect.top + 1, "DIBITMAP", icon);
    std::string lines = entry.first + "\n" + entry.second;
    DrawTextA(dc, lines.c_str(), -1, &text, DT_LEFT | DT_NOPREFIX);
  } else {
    MessageBeep(MB_OK);
    std::string whole = FormatBinListEntry(entry);
    DrawTextA(dc, whole.c_str(), -1, &rect, DT_LEFT | DT_NOPREFIX);
  }
  if (draw->itemState & ODS_SELECTED) {
    RECT inverted = rect;
    inverted.left += kIconWidth;
    InvertRect(dc, &inverted);
  }
  SelectObject(dc, oldFont);
}

void OnCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_BIN_LIST:
      if (notification == LBN_SELCHANGE) OnSelectionChange(dialog);
      break;
    case IDC_BIN_SELECT_ALL:
      OnSelectAll(dialog);
      break;
    case IDC_BIN_UNDO:
      if (SelectedCount(dialog) > 0) RestoreSelected(dialog);
      break;
    case IDC_BIN_DELETE:
      if (SelectedCount(dialog) > 0 && AskYesNoById(dialog, IDS_BIN_DELETE_ASK)) {
        TakeOffList(dialog, SelectedIndexes(dialog));
        EnableActions(dialog, false);
      }
      break;
    case IDC_BIN_OPTIONS:
      OnOptions(dialog);
      break;
    case IDCANCEL:
      WritePendingRemovals(nullptr);
      EndDialog(dialog, 0);
      break;
  }
}

INT_PTR CALLBACK BinDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_state = BinDialogState{};
      FillBinList(dialog);
      return TRUE;
    case WM_MEASUREITEM:
      MeasureEntry(dialog, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawEntry(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_CLOSE:
      OnCommand(dialog, IDCANCEL, 0);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK BinOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemInt(dialog, IDC_BIN_OPTIONS_EDIT, static_cast<UINT>(GetBinCapacity()), FALSE);
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_BIN_OPTIONS_EDIT:
          if (HIWORD(wParam) == EN_CHANGE) {
            EnableWindow(GetDlgItem(dialog, IDOK),
                         GetWindowTextLengthA(GetDlgItem(dialog, IDC_BIN_OPTIONS_EDIT)) > 0);
          }
          return TRUE;
        case IDOK: {
          char text[10] = {};
          GetDlgItemTextA(dialog, IDC_BIN_OPTIONS_EDIT, text, sizeof text);
          int capacity = std::atoi(text);
          if (capacity <= 0 || capacity > kLargestBinCapacity) {
            std::string format = LoadTextString(IDS_BIN_CAPACITY_RANGE);
            char message[160];
            std::snprintf(message, sizeof message, format.c_str(), kLargestBinCapacity);
            ShowInfo(dialog, message);
            return TRUE;
          }
          EndDialog(dialog, capacity);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

std::string FormatBinListEntry(const BinListEntry& entry) {
  return std::to_string(entry.offset) + " " + std::to_string(entry.section) + " " + entry.first +
         "\n" + entry.second;
}

bool ParseBinListEntry(const std::string& text, BinListEntry* entry) {
  char* end = nullptr;
  long offset = std::strtol(text.c_str(), &end, 10);
  if (*end != ' ') return false;
  char* codeEnd = nullptr;
  long section = std::strtol(end + 1, &codeEnd, 10);
  if (*codeEnd != ' ') return false;
  std::string rest(codeEnd + 1);
  std::size_t line = rest.find('\n');
  entry->offset = static_cast<std::int32_t>(offset);
  entry->section = static_cast<int>(section);
  entry->first = rest.substr(0, line);
  entry->second = line == std::string::npos ? std::string() : rest.substr(line + 1);
  return true;
}

int ShowRecycleBinDialog(HWND parent) {
  if (GetBinItemCount() == 0) {
    ShowInfoById(parent, IDS_BIN_EMPTY);
    return -1;
  }
  INT_PTR result = DialogBoxParamA(Shell().instance, kUndoBinDialog, parent, BinDialogProc, 0);
  if (Shell().frame) UpdateWindow(Shell().frame);
  return static_cast<int>(result);
}

int ShowBinOptionsDialog(HWND owner) {
  INT_PTR result =
      DialogBoxParamA(Shell().instance, kBinOptionsDialog, owner, BinOptionsDialogProc, 0);
  return result > 0 ? static_cast<int>(result) : 0;
}
