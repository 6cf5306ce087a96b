// The frame's commands: what does not depend on the active section is handled here, every
// other command goes on to the active section window.
#include <cstdio>

#include "platform/system.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/section_registry.h"
#include "shell/frame/ui/about_box.h"
#include "shell/frame/ui/frame_window.h"
#include "shell/frame/ui/general_options_dialog.h"
#include "shell/frame/ui/message_windows.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"

namespace {

constexpr int kStringCannotStart = 1024;
constexpr int kMenuItemBackground = 137;
constexpr int kHomeNewAppointment = 7001;
// The product's web page; a single blank turns the Help command off.
constexpr char kProductWebPage[] = " ";

bool StartInFolder(const char* program, const std::vector<std::string>& args) {
  // Only a positive result of StartProgram counts as started.
  return StartProgram(MakeProgramPath(program), args) > 0;
}

void StartSecondInstance(HWND frame, const char* argument) {
  if (StartInFolder("Orvane95.exe", {argument})) return;
  char format[256] = {};
  // The loaded text serves as a printf format with a single string argument, so string 1024 may
  // hold one %s and no other conversion. If it cannot be loaded, the message is empty.
  LoadStringA(Shell().instance, kStringCannotStart, format, sizeof format);
  char text[512];
  std::snprintf(text, sizeof text, format, "Orvane95");
  ShowInfo(frame, text);
}

void StartReminder(HWND frame) {
  if (StartInFolder("reminder.exe", {})) {
    // Greyed after a successful start, so the same menu item cannot start the reminder again.
    EnableMenuItem(GetMenu(frame), kMenuItemBackground, MF_BYCOMMAND | MF_GRAYED);
  } else {
    MessageBoxA(frame, "Cannot find Reminder.exe", "Confirm", MB_OK);
  }
}

void StartBackup(HWND frame) {
  if (StartInFolder("backup.exe", {"start_Orvane"})) {
    // Posted, so the frame closes only after this command has returned; if the backup does not
    // start, the frame stays open.
    PostMessageA(frame, WM_CLOSE, 0, 0);
  } else {
    MessageBoxA(frame, "Cannot find Backup.exe", "Confirm", MB_OK);
  }
}

bool IsLinkingBusy() {
  // Linking counts as busy while the flag is set or while the link play dialog exists; either one
  // is enough.
  return Shell().linking || Shell().modeless[kLinkPlayDialog] != nullptr;
}

void NewAppointment(HWND frame, WPARAM wParam, LPARAM lParam) {
  int active = GetActiveSection();
  // Home gets its own command, posted so that it runs later. The Calendar outside its day view
  // gets the original message at once. Everything else, the Calendar's day view included, opens
  // the appointment dialog directly.
  if (active == 302) {
    PostMessageA(GetSectionWindowSlot(302), WM_COMMAND, kHomeNewAppointment, 0);
  } else if (active == 150 && !IsCalendarDayView()) {
    SendMessageA(GetSectionWindowSlot(150), WM_COMMAND, wParam, lParam);
  } else {
    ShowAppointmentDialog(Shell().mdiClient);
  }
  (void)frame;
}

void NewExpense(HWND frame) {
  // Any answer but 1 leaves the lists, the expenses view and the planner marks as they are, and no
  // sound is played.
  if (EditNewExpense(frame) != 1) return;
  RefreshPreviewLists(303);
  RefreshExpensesView();
  PlayEventSound(1);
  RefreshPlannerMarks();
}

void ForwardToActiveSection(HWND frame, WPARAM wParam, LPARAM lParam) {
  if (Shell().mdiClient) {
    HWND active = reinterpret_cast<HWND>(SendMessageA(Shell().mdiClient, WM_MDIGETACTIVE, 0, 0));
    if (active) SendMessageA(active, WM_COMMAND, wParam, lParam);
  }
  // Runs whether or not a child window got the command, because the MDI window list in the frame's
  // menu works through DefFrameProcA.
  DefFrameProcA(frame, Shell().mdiClient, WM_COMMAND, wParam, lParam);
}

// Handheld and device commands run only when the database is bound to that kind of device.
void DeviceCommand(int kind, void (*run)()) {
  if (CheckDeviceBinding(kind)) run();
}

// Each action has two command numbers 5400 apart, so 203 and 5603 both open the address record.
// The result says that the command was recognised, not that a record was created.
bool HandleNewItemCommand(HWND frame, int command, WPARAM wParam, LPARAM lParam) {
  HWND client = Shell().mdiClient;
  switch (command) {
    case 200:
    case 5600:
      NewAppointment(frame, wParam, lParam);
      return true;
    case 201:
    case 5601:
      ShowTaskDialog(client);
      return true;
    case 202:
    case 5602:
      ShowPlannerDialog(client);
      return true;
    case 203:
    case 5603:
      EditAddressRecord(client);
      return true;
    case 204:
    case 5604:
      ShowNoteDialog(client);
      return true;
    case 205:
    case 5605:
      ShowAnniversaryDialog(client);
      return true;
    case 206:
    case 5606:
      ShowNewLinkDialog(frame, 0);
      return true;
    case 209:
    case 5609:
      NewExpense(frame);
      return true;
  }
  return false;
}

// A refused binding check still answers true, so the command is not passed on to the active
// section.
bool HandleDeviceCommand(HWND frame, int command) {
  switch (command) {
    case 195:
      DeviceCommand(1, ShowPalmConduitDialog);
      return true;
    case 196:
      DeviceCommand(1, ShowPalmSyncSettings);
      return true;
    case 197:
      DeviceCommand(2, ShowPocketPcSetup);
      return true;
    case 198:
      DeviceCommand(2, ShowPocketPcSyncSettings);
      return true;
    case 1202:
      DeviceCommand(2, StartPocketPcSync);
      return true;
    case 199:
      // Checked here rather than through DeviceCommand, whose function pointer takes no arguments,
      // while this dialog needs the frame and the device kind.
      if (CheckDeviceBinding(1)) ShowUserDatabasesDialog(frame, 1);
      return true;
    case 1201:
      if (CheckDeviceBinding(2)) ShowUserDatabasesDialog(frame, 2);
      return true;
  }
  return false;
}

bool HandleDialogCommand(HWND frame, int command) {
  HINSTANCE instance = Shell().instance;
  switch (command) {
    case 108:
    case 161:
      // One command both opens and closes the help window, depending on whether it is open now.
      if (IsHelpWindowOpen()) {
        CloseHelpWindow();
      } else {
        ShowHelpWindow();
      }
      return true;
    case 109:
      ShowModuleOptions(frame, 150);
      return true;
    case 110:
      ShowModuleOptions(frame, 151);
      return true;
    case 111:
      ShowModuleOptions(frame, 153);
      return true;
    case 112:
      ShowGroupsAndFieldsDialog(frame, 0);
      // Refreshed whatever the dialog's outcome, unlike the holidays below, where the views are
      // refreshed only if the dialog reports success.
      RefreshAddressView();
      return true;
    case 117:
      ShowGeneralOptions();
      return true;
    case 118:
      ShowAboutBox(frame);
      return true;
    case 119:
      ShowNumberOfUsersDialog();
      return true;
    case 132:
      ShowSavedMessages();
      return true;
    case 133:
      ShowMessageOptions();
      return true;
    case 168:
      if (ShowHolidaysDialog(frame)) {
        RefreshCalendarView();
        RefreshHomeView(150);
      }
      return true;
    case 170:
      ShowHomeOptions(frame);
      return true;
    case 174:
    case 1057:
      RunPrintCommand(frame);
      return true;
    case 190:
      RunWebPublishWizard(Shell().mdiClient, instance);
      return true;
    case 1055:
      // Commands 1055 and 5056 run the same wizard and differ only in the last argument, 0 or 1.
      RunImportWizard(frame, instance, 0);
      return true;
    case 5056:
      RunImportWizard(frame, instance, 1);
      return true;
    case 1056:
      RunExportWizard(frame, instance);
      return true;
    case 5055:
      RunMailClientImport(frame);
      return true;
    case 1159:
      ShowInternetBook(frame);
      return true;
    case 1165:
      ShowExpensesOptionsDialog(frame);
      return true;
    case 1175:
      ShowRecycleBinDialog(frame);
      return true;
  }
  return false;
}

bool HandleProgramCommand(HWND frame, int command) {
  switch (command) {
    case 102:
      SendMessageA(Shell().mdiClient, WM_MDIICONARRANGE, 0, 0);
      return true;
    case 105:
      // Sent, not posted, so WM_CLOSE is handled before this call returns and the frame may be
      // gone by then.
      SendMessageA(frame, WM_CLOSE, 0, 0);
      return true;
    case 121:
      // Commands 121 and 167 start the same program; its single argument, "0" or "New", is all
      // that differs.
      StartSecondInstance(frame, "0");
      return true;
    case 167:
      StartSecondInstance(frame, "New");
      return true;
    case 137:
      StartReminder(frame);
      return true;
    case 1180:
      StartBackup(frame);
      return true;
    case 1192:
      if (std::string(kProductWebPage) != " ") {
        ShellExecuteA(frame, "open", kProductWebPage, nullptr, nullptr, SW_SHOWNORMAL);
      }
      // Answers true even when no page is opened, so the command ends here and does not reach the
      // active section.
      return true;
    case 8571:
      ShellExecuteA(GetDesktopWindow(), "open", MakeProgramPath("ovstart.pdf").c_str(), nullptr,
                    nullptr, SW_SHOWNORMAL);
      return true;
  }
  return false;
}

bool HandleLinkCommand(int command) {
  switch (command) {
    case 156:
      if (IsLinkingBusy()) {
        // While linking is busy the command only beeps, yet it counts as handled.
        MessageBeep(MB_OK);
      } else {
        ShowLinkPopupMenu();
      }
      return true;
    case 250:
      if (IsLinkingBusy()) {
        MessageBeep(MB_OK);
      } else {
        // Set before the window is shown, so IsLinkingBusy already refuses a second linking
        // command while the window is opening.
        Shell().linking = true;
        ShowLinkingWindow();
      }
      return true;
    case 251:
    case 252:
    case 253:
    case 254:
    case 255:
    case 256:
      // The six commands share one function, which tells them apart by the number. They are not
      // held back by IsLinkingBusy.
      CreateLinkFromCommand(command);
      return true;
  }
  return false;
}

}  // namespace

void HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
  // The low word is the command number; the high word only says where the command came from.
  int command = LOWORD(wParam);
  // Section codes double as command numbers and are tested first, so a new command must not reuse
  // the code of a registered section.
  if (FindSection(command)) return OpenSection(command);
  if (command == 171) {
    // Section 154 handles this command itself when it is active. Otherwise the frame shows the
    // phone call dialog, and the call notes follow only if that answers 1.
    if (GetActiveSection() == 154) return ForwardToActiveSection(frame, wParam, lParam);
    if (ShowPhoneCallDialog(frame, 0) == 1) ShowCallNotesDialog(frame, 0);
    return;
  }
  // The first group that recognises the command ends the search. No number appears in two groups,
  // so their order does not matter as long as that stays true.
  if (HandleProgramCommand(frame, command) || HandleDialogCommand(frame, command) ||
      HandleDeviceCommand(frame, command) || HandleNewItemCommand(frame, command, wParam, lParam) ||
      HandleLinkCommand(command)) {
    return;
  }
  ForwardToActiveSection(frame, wParam, lParam);
}
