// What the Anniversary window's pane stores, deletes, cuts, copies and pastes.
#include "sections/ui/anniversary_view.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/appointment_dialog.h"
#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "links/ui/shared_entries.h"
#include "sections/ui/anniversary_clipboard.h"
#include "sections/ui/anniversary_ids.h"
#include "sections/ui/anniversary_window.h"
#include "sections/ui/item_dialogs.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/button_bar.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/icon_bar.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/ui/anniversary_lists.h"

namespace anniversary_view {

// The text without CR, LF and TAB, at most kTextLimit characters.
std::string PaneText() {
  char buffer[kTextLimit + 1] = "";
  GetWindowTextA(Item(IDC_ANNIVERSARY_TEXT), buffer, sizeof buffer);
  std::string text;
  for (const char* p = buffer; *p; ++p)
    if (*p != '\r' && *p != '\n' && *p != '\t') text += *p;
  return text;
}

void Apply() {
  if (RefusedWhileLinking(g_view.window)) return;
  if (!IsWindowEnabled(Item(IDC_ANNIVERSARY_APPLY))) {
    MessageBeep(0);
    return;
  }
  if (g_view.month == -1) {
    ShowInfoById(g_view.window, IDS_NO_DATE_SET);
    return;
  }
  const std::string text = PaneText();
  AnniversaryRecord record{0, g_view.month, g_view.day, g_view.kind};
  // The new version is stored before the old one goes, so that a failure loses nothing.
  if (InsertAnniversary(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) != 1) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  if (ItemLoaded()) UpdateAnniversary(g_view.item);
  PlayEventSound(1);
  NewItemState();
  GoToAnniversary(record, 2, true);
}

int Delete(LPARAM lParam) {
  if (RefusedWhileLinking(g_view.window)) return 0;
  if (!ItemLoaded()) {
    MessageBeep(0);
    return 0;
  }
  if (lParam != IDC_ANNIVERSARY_DELETE && !AskYesNoById(g_view.window, IDS_ANNIVERSARY_DELETE))
    return 0;
  // The bin copy and the removal go as one piece of work: a crash between them is settled at
  // the next open. A removal that fails takes the copy back. Anniversaries have no id.
  const AnniversaryRecord record = g_view.item;
  const BinDeleteItem binned{kSectionAnniversary, -1, record.position, &record, sizeof record};
  if (DeleteIntoBinOrWithout(g_view.window, binned, false,
                             [&] { return UpdateAnniversary(record); }) != 1) {
    ShowInfoById(g_view.window, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  FillLists();
  NewItemState();
  PlayEventSound(2);
  if (lParam == IDC_ANNIVERSARY_DELETE) InstalledHooks<RecordDragHooks>().animateBasketDrop();
  return 1;
}

// Cut copies only an anniversary whose delete was confirmed.
void Cut() {
  if (RefusedWhileLinking(g_view.window)) return;
  const AnniversaryRecord record = g_view.item;
  std::string text;
  if (ReadLoadedText(&text) && Delete(-1) == 1) CopyAnniversaryToClipboard(record, text);
}

void Copy() {
  std::string text;
  if (ReadLoadedText(&text)) CopyAnniversaryToClipboard(g_view.item, text);
}

void Paste() {
  if (RefusedWhileLinking(g_view.window)) return;
  AnniversaryRecord stored{};
  if (PasteAnniversaryIntoMonth(MonthForNewItem(), ShownYear(), &stored) != 1) {
    MessageBeep(0);
    return;
  }
  PlayEventSound(1);
  GoToAnniversary(stored, 2, true);
}

// The calendar's appointment dialog on the loaded anniversary's day and text.
void CreateAppointment() {
  std::string text;
  if (ReadLoadedText(&text)) {
    NewAppointmentForAnniversary(text.c_str(), g_view.item.day, g_view.item.month);
  }
}

void PickPaneDate() {
  int year = ShownYear();
  int month = g_view.month == -1 ? FirstMonth() : g_view.month;
  int day = g_view.day == -1 ? AnniversaryPeriod.day : g_view.day;
  if (day < 1 || day > GetDaysInMonth(year, month)) day = 1;
  RECT rect;
  GetWindowRect(g_view.window, &rect);
  char weekday[32];
  if (!PickDate(g_view.window, &year, &month, &day, weekday, rect.left + g_view.area.right - 170,
                rect.top))
    return;
  g_view.month = month;
  g_view.day = day;
  ShowDate();
  if (GetWindowTextLengthA(Item(IDC_ANNIVERSARY_TEXT)) > 0)
    EnableWindow(Item(IDC_ANNIVERSARY_APPLY), TRUE);
}

}  // namespace anniversary_view
