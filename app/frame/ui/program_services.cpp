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
#include "sections/ui/todo_dialogs.h"
#include "sections/ui/todo_entry_points.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/section_services.h"
#include "shell/frame/ui/shell_state.h"
#include "sync/sync_markers.h"
#include "sync/sync_session.h"
#include "sync/ui/binding_dialogs.h"
#include "sync/ui/conflict_dialog.h"
#include "sync/ui/handheld_setup.h"
#include "sync/ui/pocket_pc_sync.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_settings_dialog.h"

void InstallProgramServices() {
  InstallSections();
  InstallGlobeClocks(GetGlobeClockHooks());
  SectionServices services;
  services.refreshCalendarDay = RefreshCalendarDay;

  services.showAppointmentDialog =
      [](HWND parent, const AppointmentRecord* record, const char* text, std::int32_t position,
         const std::int8_t* startHour, const std::int8_t* startMinute, const std::int8_t* startFlag,
         const std::int8_t* endHour, const std::int8_t* endMinute, const std::int8_t* endFlag) {
        return ShowAppointmentDialog(parent, record, text, position, startHour, startMinute,
                                     startFlag, endHour, endMinute, endFlag);
      };
  services.setAppointmentDialogStay = SetAppointmentDialogStay;
  services.lastSavedAppointmentId = LastSavedAppointmentId;
  services.appointmentSaveQuestionsFor = AppointmentSaveQuestionsFor;
  services.setRecurrenceChangeNoCancel = SetRecurrenceChangeNoCancel;
  services.chooseDayViewSuggestion = ChooseDayViewSuggestion;
  services.showRecurrenceDialog = ShowRecurrenceDialog;
  services.showAlarmSoundsDialog = ShowAlarmSoundsDialog;
  services.editItemNote = EditItemNote;
  services.showModuleOptions = ShowModuleOptions;

  services.initPreviewTabs = InitPreviewTabs;
  services.createPreviewPane = CreatePreviewPane;
  services.deletePreviewBrushes = DeletePreviewBrushes;
  services.setPreviewEnlarged = SetPreviewEnlarged;
  services.refreshPreviewLists = RefreshPreviewLists;
  services.raisePreviewSkip = RaisePreviewSkip;
  services.lowerPreviewSkip = LowerPreviewSkip;
  services.refreshHomeView = RefreshHomeView;

  services.goToTodoItem = GoToTodoItem;
  services.refreshTodoView = RefreshTodoView;
  services.loadTodoViewOptions = LoadTodoViewOptions;
  services.editTodoCategories = EditTodoCategories;
  services.fillTodoCategoryList = FillTodoCategoryList;
  services.selectNote = SelectNote;
  services.goToPlannerProject = GoToPlannerProject;
  services.loadPlannerYear = LoadPlannerYear;
  services.repaintPlanner = RepaintPlanner;
  services.goToAnniversary = GoToAnniversary;

  services.refreshAddressView = RefreshAddressView;
  services.showPictureWindow = ShowPictureWindow;

  services.printEditText = PrintEditText;
  services.runMailMergeWizard = RunMailMergeWizard;
  services.isMailMergeSending = IsMailMergeSending;
  services.isMapiSessionOpen = IsMapiSessionOpen;

  services.showSearchDialog = ShowSearchDialog;
  services.repaintMiniCalendar = RepaintMiniCalendar;
  services.getMiniCalendarDayAtCursor = GetMiniCalendarDayAtCursor;
  services.getMiniCalendarMonth = GetMiniCalendarMonth;
  services.selectPlannerYear = SelectPlannerYear;
  services.getSidebarMonthYear = GetSidebarMonthYear;
  services.getExpensesSidebarButton = GetExpensesSidebarButton;
  services.isCursorOverBasket = IsCursorOverBasket;
  services.animateBasketLid = AnimateBasketLid;
  services.animateBasketDrop = AnimateBasketDrop;
  services.beginRecordDrag = BeginRecordDrag;
  services.endRecordDrag = EndRecordDrag;
  services.drawControlFrame = DrawControlFrame;
  InstallSectionServices(services);

  // The sync: its three steps with the console, the conflict dialog, the device binding and the
  // settings dialogs, the Pocket PC driver and the handheld setup.
  SyncSessionHooks session;
  session.closeProcessDialogs = CloseProcessDialogs;
  session.openConsole = OpenSyncConsole;
  session.appendLog = [](const std::string& text) { AppendSyncLog(text); };
  session.enableConsoleOk = EnableSyncConsoleOk;
  session.showInfo = [](const char* text) { ShowInfo(Shell().frame, text); };
  session.saveAddressSelection = SaveAddressSelection;
  session.restoreAddressSelection = [] { RestoreAddressSelection(0); };
  session.refreshTodo = RefreshTodoView;
  session.reloadNotes = ReloadNotesView;
  session.refreshHome = [] { RefreshHomeView(-1); };
  session.refreshCalendar = RefreshCalendarView;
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
