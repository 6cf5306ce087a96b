// The frame's commands: what does not depend on the active section is handled here, every
// other command goes on to the active section window.
#include <cstdio>

#include "address/ui/address_editor.h"
#include "address/ui/address_window.h"
#include "address/ui/contact_dialogs.h"
#include "app/frame/ui/about_box.h"
#include "app/frame/ui/frame_window.h"
#include "app/frame/ui/general_options_dialog.h"
#include "app/frame/ui/message_windows.h"
#include "app/frame/ui/number_of_users_dialog.h"
#include "app/help/ui/help_window.h"
#include "app/home/ui/home_page.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/holidays_dialog.h"
#include "exchange/ui/exchange_ui.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "links/ui/recycle_bin_dialog.h"
#include "platform/system.h"
#include "sections/ui/expense_dialog.h"
#include "sections/ui/expense_list_dialogs.h"
#include "sections/ui/item_dialogs.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"

namespace {

// The product's web page; a single blank turns the Help command off.
constexpr char kProductWebPage[] = " ";

// Only a result above zero from StartProgram counts as started; zero and negative results alike
// make the callers show their own message.
bool StartInFolder(const char* program, const std::vector<std::string>& args) {
  return StartProgram(MakeProgramPath(program), args) > 0;
}

// The running program keeps its own database: another one is opened by a new process, to which the
// argument is passed as a start switch. A message appears only when that process could not be
// started.
void StartSecondInstance(HWND frame, const char* argument) {
  if (StartInFolder("Orvane95.exe", {argument})) return;
  // Zeroed first, so that a string that cannot be loaded leaves an empty format and not stray
  // bytes for snprintf. The loaded text may use one string argument at most, the program name
  // given below.
  char format[256] = {};
  LoadStringA(Shell().instance, IDS_CANNOT_START, format, sizeof format);
  char text[512];
  std::snprintf(text, sizeof text, format, "Orvane95");
  ShowInfo(frame, text);
}

// The menu item is greyed only after a successful start, so the menu cannot start the program
// twice; after a failure it stays as it was and the user can try again.
void StartReminder(HWND frame) {
  if (StartInFolder("reminder.exe", {})) {
    EnableMenuItem(GetMenu(frame), IDM_START_BACKGROUND, MF_BYCOMMAND | MF_GRAYED);
  } else {
    ShowNoticeById(frame, IDS_REMINDER_MISSING);
  }
}

void StartBackup(HWND frame) {
  if (StartInFolder("backup.exe", {"start_Orvane"})) {
    // Posted, not sent: this command returns first, and OnClose then saves and closes the data
    // files from the message loop.
    PostMessageA(frame, WM_CLOSE, 0, 0);
  } else {
    ShowNoticeById(frame, IDS_BACKUP_MISSING);
  }
}

// Two signs are needed: the flag covers the linking of two records, the dialog slot covers the
// time its modeless window exists.
bool IsLinkingBusy() {
  return Shell().linking || Shell().modeless[kLinkPlayDialog] != nullptr;
}

// A result other than 1 ends the command without the sound.
void NewExpense(HWND frame) {
  if (EditNewExpense(frame) != 1) return;
  PlayEventSound(1);
}

// The active child gets the command first, with its parameters unchanged. DefFrameProcA must still
// see it afterwards, because it carries out the MDI commands: the window list numbers its children
// from 2000, so choosing the first entry arrives as command 2000 and activates that child.
void ForwardToActiveSection(HWND frame, WPARAM wParam, LPARAM lParam) {
  if (Shell().mdiClient) {
    HWND active = reinterpret_cast<HWND>(SendMessageA(Shell().mdiClient, WM_MDIGETACTIVE, 0, 0));
    if (active) SendMessageA(active, WM_COMMAND, wParam, lParam);
  }
  DefFrameProcA(frame, Shell().mdiClient, WM_COMMAND, wParam, lParam);
}

// Handheld and device commands run only when the database is bound to that kind of device.
void DeviceCommand(int kind, void (*run)()) {
  // Kind 1 goes with the Palm commands and 2 with the Pocket PC ones. The caller reads the hook
  // pointer before this check, but it is called only when the check agrees.
  if (InstalledHooks<HandheldSyncHooks>().checkDeviceBinding(kind)) run();
}

// Menu and keyboard ids come in pairs and share one action. This is the fallback for new items:
// HandleFrameCommand has already offered the command to the active section, which may have made
// the item in its own view.
bool HandleNewItemCommand(HWND frame, int command) {
  HWND client = Shell().mdiClient;
  switch (command) {
    case IDM_NEW_APPOINTMENT:
    case IDM_KEY_NEW_APPOINTMENT:
      ShowAppointmentDialog(client);
      return true;
    case IDM_NEW_TASK:
    case IDM_KEY_NEW_TASK:
      ShowTaskDialog(client);
      return true;
    case IDM_NEW_PLANNER_EVENT:
    case IDM_KEY_NEW_PLANNER_EVENT:
      ShowPlannerDialog(client);
      return true;
    case IDM_NEW_ADDRESS:
    case IDM_KEY_NEW_ADDRESS:
      EditAddressRecord(client, nullptr, 0, nullptr);
      return true;
    case IDM_NEW_NOTE:
    case IDM_KEY_NEW_NOTE:
      ShowNoteDialog(client);
      return true;
    case IDM_NEW_ANNIVERSARY:
    case IDM_KEY_NEW_ANNIVERSARY:
      ShowAnniversaryDialog(client);
      return true;
    case IDM_NEW_LINK:
    case IDM_KEY_NEW_LINK:
      ShowNewLinkDialog(frame, 0);
      return true;
    case IDM_NEW_EXPENSE:
    case IDM_KEY_NEW_EXPENSE:
      NewExpense(frame);
      return true;
  }
  return false;
}

// A device command counts as handled even when the binding check refuses it; otherwise it would
// travel on to the active section.
bool HandleDeviceCommand(HWND frame, int command) {
  switch (command) {
    case IDM_PALM_INSTALL:
      DeviceCommand(1, InstalledHooks<HandheldSyncHooks>().showPalmConduitDialog);
      return true;
    case IDM_PALM_FILTERS:
      DeviceCommand(1, InstalledHooks<HandheldSyncHooks>().showPalmSyncSettings);
      return true;
    case IDM_POCKET_PC_INSTALL:
      DeviceCommand(2, InstalledHooks<HandheldSyncHooks>().showPocketPcSetup);
      return true;
    case IDM_POCKET_PC_FILTERS:
      DeviceCommand(2, InstalledHooks<HandheldSyncHooks>().showPocketPcSyncSettings);
      return true;
    case IDM_POCKET_PC_SYNC:
      DeviceCommand(2, InstalledHooks<HandheldSyncHooks>().startPocketPcSync);
      return true;
    case IDM_PALM_USERS:
      // Written out here because this dialog takes arguments, while DeviceCommand accepts only a
      // function without parameters.
      if (InstalledHooks<HandheldSyncHooks>().checkDeviceBinding(1))
        InstalledHooks<HandheldSyncHooks>().showUserDatabasesDialog(frame, 1);
      return true;
    case IDM_POCKET_PC_USERS:
      if (InstalledHooks<HandheldSyncHooks>().checkDeviceBinding(2))
        InstalledHooks<HandheldSyncHooks>().showUserDatabasesDialog(frame, 2);
      return true;
  }
  return false;
}

bool HandleDialogCommand(HWND frame, int command) {
  HINSTANCE instance = Shell().instance;
  switch (command) {
    case IDM_HELP_CONTENTS:
    case IDM_HELP_KEY:
      // The command is a toggle: given while help is open, it closes the window.
      if (IsHelpWindowOpen()) {
        CloseHelpWindow();
      } else {
        ShowHelpWindow(frame);
      }
      return true;
    case IDM_CALENDAR_OPTIONS:
      ShowModuleOptions(frame, kSectionCalendar);
      return true;
    case IDM_TODO_OPTIONS:
      ShowModuleOptions(frame, kSectionTodo);
      return true;
    case IDM_PLANNER_OPTIONS:
      ShowModuleOptions(frame, kSectionPlanner);
      return true;
    case IDM_ADDRESS_GROUPS_AND_FIELDS:
      ShowGroupsAndFieldsDialog(frame, nullptr);
      // The refresh follows whatever came of the dialog, since no result is looked at.
      RefreshAddressView();
      return true;
    case IDM_GENERAL_OPTIONS:
      ShowGeneralOptions();
      return true;
    case IDM_ABOUT:
      ShowAboutBox(frame);
      return true;
    case IDM_NUMBER_OF_USERS:
      ShowNumberOfUsersDialog(frame);
      return true;
    case IDM_SAVED_MESSAGES:
      ShowSavedMessages();
      return true;
    case IDM_MESSAGE_OPTIONS:
      ShowMessageOptions();
      return true;
    case IDM_HOLIDAYS:
      ShowHolidaysDialog(frame);  // the holidays it stores reach the open views as changes
      return true;
    case IDM_HOME_OPTIONS:
      ShowHomeOptions(frame);
      return true;
    case IDM_PRINT_KEY:
    case IDM_PRINT:
      RunPrintCommand(frame);
      return true;
    case IDM_WEB_PUBLISHING:
      RunWebPublishWizard(Shell().mdiClient, instance);
      return true;
    case IDM_IMPORT_TEXT:
      // The last argument tells the two imports apart: 0 here, 1 for the address book.
      RunImportWizard(frame, instance, 0);
      return true;
    case IDM_IMPORT_ADDRESS_BOOK:
      RunImportWizard(frame, instance, 1);
      return true;
    case IDM_EXPORT:
      RunExportWizard(frame, instance);
      return true;
    case IDM_IMPORT_MAIL_CLIENT:
      RunMailClientImport(frame);
      return true;
    case IDM_INTERNET_BOOK:
      ShowInternetBook(frame);
      return true;
    case IDM_EXPENSES_OPTIONS:
      ShowExpensesOptionsDialog(frame);
      return true;
    case IDM_RECYCLE_BIN:
      ShowRecycleBinDialog(frame);
      return true;
  }
  return false;
}

bool HandleProgramCommand(HWND frame, int command) {
  switch (command) {
    case IDM_ARRANGE_ICONS:
      SendMessageA(Shell().mdiClient, WM_MDIICONARRANGE, 0, 0);
      return true;
    case IDM_EXIT:
      // Sent, so the whole close, saving included, is over when this returns. The frame may be
      // destroyed by then: answering true keeps the later handlers from using its handle. OnClose
      // can also refuse, and the frame then stays.
      SendMessageA(frame, WM_CLOSE, 0, 0);
      return true;
    case IDM_OPEN_DATABASE:
      // With "0" the new process shows the chooser; without a switch it would go straight to a
      // usable default database.
      StartSecondInstance(frame, "0");
      return true;
    case IDM_NEW_DATABASE:
      StartSecondInstance(frame, "New");
      return true;
    case IDM_START_BACKGROUND:
      StartReminder(frame);
      return true;
    case IDM_BACKUP:
      StartBackup(frame);
      return true;
    case IDM_PRODUCT_WEB_PAGE:
      // The std::string makes this compare characters, not pointers. With the blank page nothing
      // opens, yet the command is still taken.
      if (std::string(kProductWebPage) != " ") {
        ShellExecuteA(frame, "open", kProductWebPage, nullptr, nullptr, SW_SHOWNORMAL);
      }
      return true;
    case IDM_GETTING_STARTED:
      // The temporary path lives until the call has returned, so the pointer from c_str() holds
      // long enough.
      ShellExecuteA(GetDesktopWindow(), "open", MakeProgramPath("ovstart.pdf").c_str(), nullptr,
                    nullptr, SW_SHOWNORMAL);
      return true;
  }
  return false;
}

bool HandleLinkCommand(int command) {
  switch (command) {
    case IDM_LINK_POPUP:
      if (IsLinkingBusy()) {
        MessageBeep(MB_OK);
      } else {
        ShowLinkPopupMenu();
      }
      return true;
    case IDM_LINK_TWO_RECORDS:
      if (IsLinkingBusy()) {
        MessageBeep(MB_OK);
      } else {
        // Set before the window is made, so that a link command arriving meanwhile already finds
        // linking busy. Nothing here clears it: whatever ends the linking must, or both commands
        // above would only beep.
        Shell().linking = true;
        ShowLinkingWindow();
      }
      return true;
    // These ids share one call; the id itself is passed on and tells the kinds of link apart.
    case IDM_LINK_FILE:
    case IDM_LINK_URL:
    case IDM_LINK_KIND_4:
    case IDM_LINK_KIND_5:
    case IDM_LINK_KIND_6:
    case IDM_LINK_COMMENT:
      CreateLinkFromCommand(command);
      return true;
  }
  return false;
}

}  // namespace

// A command is tried in a fixed order: opening a section, the active section's own hook, the phone
// call, the groups of handlers above, and last the forwarding. LOWORD drops the high word, which
// differs between menu and accelerator, so both reach the same case.
void HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
  int command = LOWORD(wParam);
  // Section codes double as command ids: CreateFrameWindow opens the calendar by sending
  // kSectionCalendar as WM_COMMAND. A new command id must therefore differ from every section
  // code, or it would open that section instead.
  if (FindSection(command)) return OpenSection(command);
  // The active section may take a command over (new items in its own views, for example).
  HWND active = GetSectionWindowSlot(GetActiveSection());
  const SectionDescriptor* section = FindSection(GetActiveSection());
  // The window slot can be empty, the section unknown and the hook left out, so each is checked
  // before the call. A hook that answers false leaves the command to the frame.
  if (active && section && section->takeFrameCommand &&
      section->takeFrameCommand(active, wParam, lParam)) {
    return;
  }
  if (command == IDM_PHONE_CALL) {
    // The call notes follow only when the call dialog ends with IDOK; the command is finished
    // either way.
    if (ShowPhoneCallDialog(frame, nullptr) == IDOK) ShowCallNotesDialog(frame, nullptr);
    return;
  }
  // The chain stops at the first handler that answers true. A handler must therefore answer true
  // for a command it recognises even when it did nothing, or the command is offered further.
  if (HandleProgramCommand(frame, command) || HandleDialogCommand(frame, command) ||
      HandleDeviceCommand(frame, command) || HandleNewItemCommand(frame, command) ||
      HandleLinkCommand(command)) {
    return;
  }
  // The original wParam goes on, not the shortened command, so the receiver still sees the
  // notification code in its high word.
  ForwardToActiveSection(frame, wParam, lParam);
}
