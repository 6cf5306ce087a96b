#include "app/frame/ui/program_services.h"

#include "address/ui/address_window.h"
#include "address/ui/picture_window.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/preview_pane.h"
#include "app/search/ui/search_dialog.h"
#include "app/sidebar/ui/sidebar.h"
#include "calendar/dialogs/appointment_save.h"
#include "calendar/dialogs/ui/alarm_sounds_dialog.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/dialogs/ui/recurrence_dialog.h"
#include "calendar/ui/calendar_window.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/mapi.h"
#include "exchange/ui/reports_window.h"
#include "globe/ui/globe_section.h"
#include "sections/ui/anniversary_window.h"
#include "sections/ui/expense_cards_pane.h"
#include "sections/ui/notes_window.h"
#include "sections/ui/planner_window.h"
#include "sections/ui/todo_entry_points.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/item_dialog_hooks.h"
#include "shell/frame/ui/mail_and_print.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/shell_state.h"
#include "sync/sync_markers.h"
#include "sync/sync_session.h"
#include "sync/ui/binding_dialogs.h"
#include "sync/ui/conflict_dialog.h"
#include "sync/ui/handheld_setup.h"
#include "sync/ui/pocket_pc_sync.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_questions.h"
#include "sync/ui/sync_settings_dialog.h"

void InstallProgramServices() {
  InstallSections();
  InstallGlobeClocks(GetGlobeClockHooks());
  ItemDialogHooks dialogs;
  dialogs.editItemNote = EditItemNote;
  InstallItemDialogs(dialogs);

  PreviewPaneHooks preview;
  preview.initPreviewTabs = InitPreviewTabs;
  preview.createPreviewPane = CreatePreviewPane;
  preview.deletePreviewBrushes = DeletePreviewBrushes;
  preview.setPreviewEnlarged = SetPreviewEnlarged;
  preview.refreshPreviewLists = RefreshPreviewLists;
  InstallPreviewPane(preview);

  MailAndPrintHooks mail;
  mail.printEditText = PrintEditText;
  mail.runMailMergeWizard = RunMailMergeWizard;
  mail.isMailMergeSending = IsMailMergeSending;
  mail.showMailMergeSending = ShowMailMergeSending;
  mail.isMapiSessionOpen = IsMapiSessionOpen;
  InstallMailAndPrint(mail);

  SearchEntryHooks search;
  search.showSearchDialog = ShowSearchDialog;
  InstallSearchEntry(search);

  FramePartsHooks parts;
  parts.repaintMiniCalendar = RepaintMiniCalendar;
  parts.getMiniCalendarDayAtCursor = GetMiniCalendarDayAtCursor;
  parts.getMiniCalendarMonth = GetMiniCalendarMonth;
  parts.selectPlannerYear = SelectPlannerYear;
  parts.getSidebarMonthYear = GetSidebarMonthYear;
  parts.getExpensesSidebarButton = GetExpensesSidebarButton;
  parts.drawControlFrame = DrawControlFrame;
  parts.showPictureWindow = ShowPictureWindow;
  InstallFrameParts(parts);

  RecordDragHooks drag;
  drag.beginRecordDrag = BeginRecordDrag;
  drag.endRecordDrag = EndRecordDrag;
  drag.isCursorOverBasket = IsCursorOverBasket;
  drag.animateBasketLid = AnimateBasketLid;
  drag.animateBasketDrop = AnimateBasketDrop;
  InstallRecordDrag(drag);

  // The sync: its three steps with the console, the conflict dialog, the device binding and the
  // settings dialogs, the Pocket PC driver and the handheld setup.
  SyncSessionHooks session;
  session.closeProcessDialogs = CloseProcessDialogs;
  session.openConsole = OpenSyncConsole;
  session.appendLog = [](const std::string& text) { AppendSyncLog(text); };
  session.enableConsoleOk = EnableSyncConsoleOk;
  session.showInfo = [](const char* text) { ShowInfo(Shell().frame, text); };
  session.loadText = LoadSyncText;
  session.askDeleteGone = AskDeleteRecordsGoneFromHandheld;
  SetSyncSessionHooks(session);
  InstallConflictDialog();
  HandheldSyncHooks sync = HandheldSync();
  sync.isSyncStartPending = [] { return IsSyncStartPending() == 1; };
  sync.handleSyncMessage = [](WPARAM wParam, LPARAM lParam) {
    return static_cast<LRESULT>(HandleSyncMessage(wParam, lParam));
  };
  sync.checkDeviceBinding = CheckDeviceBinding;
  sync.showPalmSyncSettings = [] { ShowPalmSyncSettings(); };
  sync.showPocketPcSyncSettings = [] { ShowPocketPcSyncSettings(); };
  sync.showUserDatabasesDialog = [](HWND owner, int kind) { ShowUserDatabasesDialog(owner, kind); };
  sync.syncConsoleWindow = GetSyncConsoleWindow;
  sync.isPocketPcSyncRunning = [] { return IsPocketPcSyncRunning() != 0; };
  sync.showPocketPcSyncBusy = ShowPocketPcSyncBusy;
  sync.startPocketPcSync = [] { StartPocketPcSync(); };
  sync.showPalmConduitDialog = [] { ShowPalmConduitDialog(); };
  sync.showPocketPcSetup = [] { ShowPocketPcSetup(); };
  InstallHandheldSync(sync);
}
