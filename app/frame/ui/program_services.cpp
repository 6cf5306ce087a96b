/*
 * Connects the lower parts of the program with the functions that do their work, by filling hook
 * tables and handing each to InstallHooks. Control later runs the other way: a lower part calls
 * through its table and lands in the window, dialog or service named here. Everything happens in
 * one pass at start-up, so nothing here may depend on a window that exists already. Small lambdas
 * stand where a function's parameters or result are adapted to the hook.
 */
#include "app/frame/ui/program_services.h"

#include "address/address_table_hooks.h"
#include "address/ui/address_window.h"
#include "address/ui/picture_window.h"
#include "app/frame/ui/address_table_ui.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/preview_pane.h"
#include "app/search/ui/search_dialog.h"
#include "app/sidebar/ui/sidebar.h"
#include "calendar/appointment_move.h"
#include "calendar/dialogs/appointment_save.h"
#include "calendar/dialogs/ui/alarm_sounds_dialog.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/dialogs/ui/conflict_dialog.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/dialogs/ui/recurrence_dialog.h"
#include "calendar/ui/calendar_window.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/mapi.h"
#include "exchange/ui/reports_window.h"
#include "links/bin_restore.h"
#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "platform/fatal.h"
#include "sections/ui/anniversary_window.h"
#include "sections/ui/expense_cards_pane.h"
#include "sections/ui/notes_window.h"
#include "sections/ui/planner_window.h"
#include "sections/ui/todo_entry_points.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/mail_and_print.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/print_job_header.h"
#include "sync/sync_markers.h"
#include "sync/sync_merge.h"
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
  InstallHooks(FatalExitHooks{ShowFatalExit});
  InstallHooks(TimeClashHooks{AskTimeClashDialog});

  InstallHooks(ProgramAddressTableHooks());
  // The shell's controls (the big icon bar, the glowing buttons, the link commands, the help
  // window) ask the frame for its active section and the mail merge's session.
  InstallHooks(FrameQueryHooks{GetActiveSection, IsMapiSessionOpen});

  // The links tell the views; the record clipboard, the labels and the print data's captions
  // write the regional forms; a moved appointment takes its links to its new record position.
  InstallHooks(LinkViewHooks{TellLinkCountChanged});
  // These four are matched to the fields by position alone, so their order must follow the
  // declaration of LinkingWindowHooks.
  InstallHooks(
      LinkingWindowHooks{LinkingFirstTaken, LinkingSecondTaken, LinkingStored, LinkingRefused});
  InstallHooks(BinRestoreHooks{TellRestored});
  InstallHooks(RegionalItemTextFormat());
  InstallHooks(PrintDateHooks{FormatShortDate});
  // The lambda passes section, record id and new position on in the same order; id and position
  // share one type, so the compiler would not notice a swap.
  InstallHooks(AppointmentLinkMoveHooks{[](int section, std::int32_t id, std::int32_t position) {
    MoveLinksInTable(section, id, position);
  }});

  // Filled field by field and installed last, so that the table goes in complete. The larger
  // tables below follow the same pattern.
  PreviewPaneHooks preview;
  preview.initPreviewTabs = InitPreviewTabs;
  preview.createPreviewPane = CreatePreviewPane;
  preview.deletePreviewBrushes = DeletePreviewBrushes;
  preview.setPreviewEnlarged = SetPreviewEnlarged;
  preview.refreshPreviewLists = RefreshPreviewLists;
  InstallHooks(preview);

  MailAndPrintHooks mail;
  mail.printEditText = PrintEditText;
  mail.runMailMergeWizard = RunMailMergeWizard;
  mail.isMailMergeSending = IsMailMergeSending;
  mail.showMailMergeSending = ShowMailMergeSending;
  // The same function also stands in FrameQueryHooks above, so both tables give one answer about
  // the session; replace it in both places or they may disagree.
  mail.isMapiSessionOpen = IsMapiSessionOpen;
  InstallHooks(mail);

  SearchEntryHooks search;
  // The same dialog function serves the callers that cannot reach the search folder directly.
  search.showSearchDialog = ShowSearchDialog;
  InstallHooks(search);

  SidebarCalendarHooks sidebarCalendar;
  sidebarCalendar.repaintMiniCalendar = RepaintMiniCalendar;
  sidebarCalendar.getMiniCalendarDayAtCursor = GetMiniCalendarDayAtCursor;
  sidebarCalendar.getMiniCalendarMonth = GetMiniCalendarMonth;
  sidebarCalendar.getSidebarMonthYear = GetSidebarMonthYear;
  InstallHooks(sidebarCalendar);
  // Designated initializers name the field, so these tables do not depend on the order of
  // declaration; a field left out would take its default.
  InstallHooks(PlannerYearListHooks{.selectPlannerYear = SelectPlannerYear});
  InstallHooks(ExpensesButtonHooks{.getExpensesSidebarButton = GetExpensesSidebarButton});
  InstallHooks(ControlFrameHooks{.drawControlFrame = DrawControlFrame});
  InstallHooks(PictureWindowHooks{.showPictureWindow = ShowPictureWindow});

  // Covers a drag from start to end, together with the basket's test for the cursor and its two
  // animations, so the code that drags a record needs no knowledge of the side bar.
  RecordDragHooks drag;
  drag.beginRecordDrag = BeginRecordDrag;
  drag.endRecordDrag = EndRecordDrag;
  drag.isCursorOverBasket = IsCursorOverBasket;
  drag.animateBasketLid = AnimateBasketLid;
  drag.animateBasketDrop = AnimateBasketDrop;
  InstallHooks(drag);

  // The sync: its three steps with the console, the conflict dialog, the device binding and the
  // settings dialogs, the Pocket PC driver and the handheld setup.
  SyncSessionHooks session;
  // The session itself works without windows: its log, messages, texts and questions all go out
  // through these fields.
  session.closeProcessDialogs = CloseProcessDialogs;
  session.openConsole = OpenSyncConsole;
  session.appendLog = [](const std::string& text) { AppendSyncLog(text); };
  session.enableConsoleOk = EnableSyncConsoleOk;
  // The frame is looked up when the message is shown, not when the hook is installed. At
  // installation there is no frame window yet, and a handle taken then would stay empty.
  session.showInfo = [](const char* text) { ShowInfo(Shell().frame, text); };
  session.loadText = LoadSyncText;
  session.askDeleteGone = AskDeleteRecordsGoneFromHandheld;
  InstallHooks(session);
  // Turns the dialog's number into yes or no: only 1 is true, so 0, -1 or another result counts as
  // no.
  InstallHooks(SyncConflictHooks{[](int section, const void* exchange, const void* device) {
    return RunConflictDialog(section, exchange, device) == 1;
  }});
  HandheldSyncHooks sync;
  // Only exactly 1 counts as pending, unlike isPocketPcSyncRunning below, where every nonzero
  // value is true: a result of 2 would be false here and true there.
  sync.isSyncStartPending = [] { return IsSyncStartPending() == 1; };
  // The cast gives the result the type that a window procedure returns, so the frame can pass it
  // on as its answer to the message.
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
  // The lambda calls the function and drops whatever it returns, so a caller of this hook learns
  // nothing about the outcome of the start.
  sync.startPocketPcSync = [] { StartPocketPcSync(); };
  sync.showPalmConduitDialog = [] { ShowPalmConduitDialog(); };
  sync.showPocketPcSetup = [] { ShowPocketPcSetup(); };
  InstallHooks(sync);
}
