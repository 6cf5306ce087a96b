// The rows of the sections and the side bar until their own parts are built: each section is a
// plain window of its class that keeps the contract of every section window (current section on
// focus, close and next/previous window ignored, SectionClosedMessage when destroyed), with its
// real edit popup and context menus (section_menus.h). A section built in its own folder takes
// its row from here and replaces its line in section_list.cpp.
#include "shell/common/command_ids.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

// A change of width or height invalidates the whole client area. Without these two styles a window
// widened from 400 to 500 pixels would normally repaint only the 100 new columns and keep its old
// pixels in the rest.
constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

// BeginPaint and EndPaint must both run even for a blank page: BeginPaint validates the update
// region, and a region left invalid would make Windows send WM_PAINT again and again.
void PaintPlainSection(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // The brush is a stock object owned by the system, so it is not deleted here, unlike the brush
  // that PaintSideBar makes for itself.
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EndPaint(window, &paint);
}

// Common body of the section procedures. The template below supplies the code, the shared section
// handler gets each message first, and what it leaves goes through the switch and then to the MDI
// default.
LRESULT PlainSectionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int code) {
  LRESULT result = 0;
  // This has to come before the switch: a message that the shared handler takes ends here with the
  // handler's own result, so the cases below see only what it declined.
  if (HandleSectionWindowMessage(window, message, wParam, lParam, code, &result)) return result;
  switch (message) {
    case WM_CREATE:
      // This clears the cursor of the window class, not of this one window. With a class cursor
      // set, Windows would put it back at each mouse move over the client area and undo any cursor
      // set by code.
      SetClassLongPtrA(window, GCLP_HCURSOR, 0);
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      // Zero lets the creation go on; -1 would make Windows destroy the window and the create call
      // fail.
      return 0;
    case WM_SETCURSOR:
      // The low word of lParam is the hit-test code. The class has no cursor after WM_CREATE, so
      // the arrow must be set here for the client area, and TRUE stops further cursor handling.
      // Over borders and caption the case falls out to the default procedure, which chooses the
      // sizing arrows.
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_PAINT:
      PaintPlainSection(window);
      return 0;
  }
  // An MDI child must end in DefMDIChildProcA. DefWindowProcA would leave out the MDI handling of
  // activation, maximising, sizing and the system menu keys.
  return DefMDIChildProcA(window, message, wParam, lParam);
}

// A window class stores a bare procedure address with no room for an extra argument, so the
// section code is compiled in: each code gives a separate function with its own address.
// PlainSectionWndProc<kSectionTodo>, for example, passes kSectionTodo on with every message.
template <int kCode>
LRESULT CALLBACK PlainSectionWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PlainSectionProc(window, message, wParam, lParam, kCode);
}

// Until the sections report their selection, the edit popup shows nothing selected.
template <int kCode>
void UpdateWithNothingSelected(int) {
  // The function's int argument is ignored, so any value gives the same menu states. The section
  // code comes from the template, which lets a row hold this as a plain function pointer.
  UpdateMenuStates(kCode, kSelectionNone, 0, 0);
}

// Only the low word of wParam is the command id. The high word is 0 from a menu but 1 from an
// accelerator key, so comparing the whole wParam would miss the keyboard form. Both ids count as
// the same request.
bool IsNewAppointment(WPARAM wParam) {
  return LOWORD(wParam) == IDM_NEW_APPOINTMENT || LOWORD(wParam) == IDM_KEY_NEW_APPOINTMENT;
}

// The calendar's week and month views make new appointments themselves, and are brought up to
// date when the calendar is opened again.
bool CalendarTakesCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  // False means the command was not taken here. In the day view a new-appointment command gives
  // false and nothing is sent; in the other views it goes to the calendar window and the answer is
  // true. Any other command gives false whatever the view.
  if (!IsNewAppointment(wParam) || IsCalendarDayView()) return false;
  // The original wParam and lParam go on unchanged, so the window can still tell a key from a menu
  // choice. SendMessageA returns only after the window has dealt with the command.
  SendMessageA(window, WM_COMMAND, wParam, lParam);
  return true;
}
void CalendarOpened(HWND window, bool created) {
  // A window that was just created gets no update request, and neither does the day view. The
  // request is posted, so it is handled from the message queue after the opening code has
  // returned.
  if (!created && !IsCalendarDayView()) PostMessageA(window, WM_COMMAND, IDM_VIEW_UPDATE, 0);
}

// Home makes new appointments itself, and refreshes whenever it is opened.
bool HomeTakesCommand(HWND window, WPARAM wParam, LPARAM) {
  if (!IsNewAppointment(wParam)) return false;
  // The window receives a view update in place of the command itself. Being posted, it waits in
  // the queue and runs after this function has already answered true.
  PostMessageA(window, WM_COMMAND, IDM_VIEW_UPDATE, 0);
  return true;
}
void HomeOpened(HWND window, bool) {
  // The created flag is ignored, so a new window gets this command as well as one that is opened
  // again; CalendarOpened, by contrast, skips new windows.
  PostMessageA(window, WM_COMMAND, IDM_HOME_SECTION_OPENED, 0);
}

// The address book takes the phone call command while it is active.
bool AddressTakesCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  // Every other command is declined, new appointments included. The comparison uses the low word
  // for the same reason as in IsNewAppointment.
  if (LOWORD(wParam) != IDM_PHONE_CALL) return false;
  SendMessageA(window, WM_COMMAND, wParam, lParam);
  return true;
}

// The globe turns while it is the opened section and the frame is active.
void GlobeFrameActivated(bool active) {
  // This covers the frame gaining or losing activation. The globe's row also holds the same start
  // and stop functions directly, so both can be reached by two routes and a change to either
  // affects both.
  if (active) {
    StartGlobeAnimation();
  } else {
    StopGlobeAnimation();
  }
}
void GlobeTimeChanged(HWND window) {
  // The clocks are updated before the window is invalidated, so the paint that follows finds the
  // new times. InvalidateRect only marks the area and does not paint at once.
  UpdateCityClocks();
  // The window must not be null: InvalidateRect would then invalidate every window on the screen.
  // TRUE also has the background erased before the repaint.
  InvalidateRect(window, nullptr, TRUE);
}

// The colour is looked up at each paint from the shell's captionSection, and no copy is kept here.
// A change of that field therefore shows only once the bar is invalidated, which SideBarWndProc
// does on the switch command.
void PaintSideBar(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(GetSectionColor(Shell().captionSection));
  FillRect(dc, &client, brush);
  // The brush is made anew for each paint and was never selected into the device context, so it
  // can be deleted right after the fill. Without this, every paint would leak a GDI handle.
  DeleteObject(brush);
  EndPaint(window, &paint);
}

}  // namespace

// Values are matched to the descriptor by position, so a null keeps the place of each callback
// that the section does not use; leaving one out would shift those after it. The extern matters
// because a namespace-scope const is otherwise private to its file, and the section list must be
// able to name the row.
extern const SectionDescriptor kCalendarSection = {kSectionCalendar,
                                                   "&Calendar",
                                                   "ToRenimdClass",
                                                   kRedraw | CS_DBLCLKS,
                                                   PlainSectionWndProc<kSectionCalendar>,
                                                   "ACC_TOREMIND",
                                                   IDS_TITLE_CALENDAR,
                                                   IDS_CAPTION_CALENDAR,
                                                   192,
                                                   0,
                                                   0,
                                                   "pal_1.bmp",
                                                   FillCalendarMenu,
                                                   UpdateCalendarMenuStates,
                                                   UpdateWithNothingSelected<kSectionCalendar>,
                                                   nullptr,
                                                   nullptr,
                                                   CalendarOpened,
                                                   nullptr,
                                                   CalendarTakesCommand,
                                                   nullptr};
// CS_DBLCLKS makes Windows deliver double-click messages. Without it the second click would arrive
// as another plain button press. This section needs no callbacks of its own, so the last six
// places are null.
extern const SectionDescriptor kTodoSection = {kSectionTodo,
                                               "&To Do",
                                               "TaskClass",
                                               kRedraw | CS_DBLCLKS,
                                               PlainSectionWndProc<kSectionTodo>,
                                               "ACC_TASK",
                                               IDS_TITLE_TODO,
                                               IDS_CAPTION_TODO,
                                               212,
                                               71,
                                               4,
                                               "pal_2.bmp",
                                               FillTodoMenu,
                                               UpdateTodoMenuStates,
                                               UpdateWithNothingSelected<kSectionTodo>,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr};
// The class name has to differ from those of the other rows, because a window class carries a
// single procedure and each section has its own.
extern const SectionDescriptor kAnniversarySection = {
    kSectionAnniversary,
    "&Anniversary",
    "AnniverClass",
    kRedraw | CS_DBLCLKS,
    PlainSectionWndProc<kSectionAnniversary>,
    "ACC_ANNIVER",
    IDS_TITLE_ANNIVERSARY,
    IDS_CAPTION_ANNIVERSARY,
    216,
    0,
    0,
    "pal_6.bmp",
    FillAnniversaryMenu,
    UpdateAnniversaryMenuStates,
    UpdateWithNothingSelected<kSectionAnniversary>,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};
// CS_SAVEBITS stands here in place of kRedraw, so a resize does not invalidate the whole client
// area. The style asks Windows to save the screen image that the window covers and to restore it
// when the window goes.
extern const SectionDescriptor kPlannerSection = {kSectionPlanner,
                                                  "&Planner",
                                                  "PlannerClass",
                                                  CS_SAVEBITS | CS_DBLCLKS,
                                                  PlainSectionWndProc<kSectionPlanner>,
                                                  "ACC_PLANNER",
                                                  IDS_TITLE_PLANNER,
                                                  IDS_CAPTION_PLANNER,
                                                  19,
                                                  163,
                                                  19,
                                                  "",
                                                  FillPlannerMenu,
                                                  UpdatePlannerMenuStates,
                                                  UpdateWithNothingSelected<kSectionPlanner>,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr};
// The class name is matched as text, so code that creates or finds this window by class must use
// exactly this spelling. Of the optional callbacks only the command one is set, for the phone
// call.
extern const SectionDescriptor kAddressSection = {kSectionAddressBook,
                                                  "Address &Book",
                                                  "AdressClass",
                                                  kRedraw | CS_DBLCLKS,
                                                  PlainSectionWndProc<kSectionAddressBook>,
                                                  "ACC_ADRESS",
                                                  IDS_TITLE_ADDRESS,
                                                  IDS_CAPTION_ADDRESS_BOOK,
                                                  69,
                                                  76,
                                                  147,
                                                  "pal_3.bmp",
                                                  FillAddressMenu,
                                                  UpdateAddressMenuStates,
                                                  UpdateWithNothingSelected<kSectionAddressBook>,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  AddressTakesCommand,
                                                  nullptr};
// As with the planner, the class saves the covered screen image and does not redraw fully on
// resize, but it does receive double clicks.
extern const SectionDescriptor kNotesSection = {kSectionNotes,
                                                "&Notes",
                                                "NotesClass",
                                                CS_SAVEBITS | CS_DBLCLKS,
                                                PlainSectionWndProc<kSectionNotes>,
                                                "ACC_NOTES",
                                                IDS_TITLE_NOTES,
                                                IDS_CAPTION_NOTES,
                                                89,
                                                96,
                                                167,
                                                "pal_5.bmp",
                                                FillNotesMenu,
                                                UpdateNotesMenuStates,
                                                UpdateWithNothingSelected<kSectionNotes>,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr};
// Without CS_DBLCLKS, two quick clicks reach this window as two ordinary button presses. The menu
// states come from UpdateUndoMenuState, which the Home and Globe rows share, so a change to it
// touches all three sections.
extern const SectionDescriptor kReportsSection = {kSectionReports,
                                                  "&Reports",
                                                  "ReportClass",
                                                  kRedraw,
                                                  PlainSectionWndProc<kSectionReports>,
                                                  "ACC_REPORTS",
                                                  IDS_TITLE_REPORTS,
                                                  IDS_CAPTION_REPORTS,
                                                  128,
                                                  64,
                                                  0,
                                                  "pal_9.bmp",
                                                  FillReportsMenu,
                                                  UpdateUndoMenuState,
                                                  UpdateWithNothingSelected<kSectionReports>,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr};
// The class receives no double clicks, like Reports, but the section has a menu state function of
// its own.
extern const SectionDescriptor kLinksSection = {kSectionLinks,
                                                "&Links",
                                                "LinkManagerClass",
                                                kRedraw,
                                                PlainSectionWndProc<kSectionLinks>,
                                                "ACC_LINKMNG",
                                                IDS_TITLE_LINK_MANAGER,
                                                IDS_CAPTION_LINKS,
                                                100,
                                                100,
                                                100,
                                                "pal_8.bmp",
                                                FillLinksMenu,
                                                UpdateLinksMenuStates,
                                                UpdateWithNothingSelected<kSectionLinks>,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr};
// Two callbacks work together here: HomeOpened posts its command at each opening, and
// HomeTakesCommand answers for new-appointment commands.
extern const SectionDescriptor kHomeSection = {kSectionHome,
                                               "&Home",
                                               "ReminderClass",
                                               kRedraw,
                                               PlainSectionWndProc<kSectionHome>,
                                               "ACC_REMINDER",
                                               IDS_TITLE_HOME,
                                               IDS_CAPTION_HOME,
                                               162,
                                               188,
                                               14,
                                               "",
                                               FillHomeMenu,
                                               UpdateUndoMenuState,
                                               UpdateWithNothingSelected<kSectionHome>,
                                               nullptr,
                                               nullptr,
                                               HomeOpened,
                                               nullptr,
                                               HomeTakesCommand,
                                               nullptr};
// Expenses and Globe carry their own titles in the caption strip too.
extern const SectionDescriptor kExpensesSection = {kSectionExpenses,
                                                   "E&xpenses ",
                                                   "ExpensesClass",
                                                   kRedraw,
                                                   PlainSectionWndProc<kSectionExpenses>,
                                                   "ACC_EXPENSES",
                                                   IDS_TITLE_EXPENSES,
                                                   IDS_TITLE_EXPENSES,
                                                   0,
                                                   0,
                                                   128,
                                                   "pal_7.bmp",
                                                   FillExpensesMenu,
                                                   UpdateExpensesMenuStates,
                                                   UpdateWithNothingSelected<kSectionExpenses>,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr};
// Four callbacks keep the globe going: start and stop directly, GlobeFrameActivated for the
// frame's activation, and GlobeTimeChanged for the clocks. The animation runs outside the window
// procedure, so a stop left out would let it run on while the section is not in view.
extern const SectionDescriptor kGlobeSection = {kSectionGlobe,
                                                "&Globe",
                                                "WorldGlobeClass",
                                                kRedraw,
                                                PlainSectionWndProc<kSectionGlobe>,
                                                "ACC_GLOBE",
                                                IDS_TITLE_GLOBE,
                                                IDS_TITLE_GLOBE,
                                                107,
                                                140,
                                                25,
                                                "pal_10.bmp",
                                                FillGlobeMenu,
                                                UpdateUndoMenuState,
                                                UpdateWithNothingSelected<kSectionGlobe>,
                                                StartGlobeAnimation,
                                                StopGlobeAnimation,
                                                nullptr,
                                                GlobeFrameActivated,
                                                nullptr,
                                                GlobeTimeChanged};

// The bar is not an MDI child, so what it does not handle goes to DefWindowProcA. It keeps no
// state: the switch command only asks for a repaint, and PaintSideBar then reads the current
// section.
LRESULT CALLBACK SideBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintSideBar(window);
      return 0;
    case WM_COMMAND:
      // The command carries no colour or section, so captionSection must hold the new section
      // before the paint runs. FALSE skips erasing, since the paint fills the whole client area
      // anyway and an erase first could flicker. Other commands are swallowed with 0.
      if (LOWORD(wParam) == IDM_SIDE_BAR_SWITCH) InvalidateRect(window, nullptr, FALSE);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
