// The entry points that the frame calls in the sections, bars and services that other parts
// of the program build. Until those parts exist, pending_services.cpp and pending_sections.cpp
// hold their plain stand-ins, under the names the callers use.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "shell/common/ui/event_sounds.h"
#include "store/records/report_header.h"
#include "store/sections/appointment_record.h"

// Recycle bin and record clipboard (links/ and links/ui).
int GetBinItemCount();
bool CanPasteInto(int code);
// The record at a byte position of the section's file goes into the bin; 1 when it did.
int MoveToRecycleBin(std::int32_t position, int code);
// The same for a section's delete: a failure is told to the user (over owner).
int PutIntoRecycleBin(HWND owner, std::int32_t position, int code);
// The record clipboard: a section's record (bytes) with its text, without an attached note.
void CopyRecordToClipboard(int code, const void* record, int size, const char* text);
// The same with the text's length (its NUL counted) and an optional note; the item form adds
// the attached note of an appointment, to-do item or contact. 1 when the slot was filled.
int CopyRecordToClipboard(int section, const void* fixed, int fixedSize, const char* text,
                          int textLength, const char* note, int noteLength);
int CopyItemToClipboard(int section, const void* fixed, int fixedSize, const char* text,
                        int textLength);
// The attached note on the record clipboard, or null.
const char* GetClipboardAttachedNote();
// The clipboard's record as a whole record of the section; 0 when it holds none it accepts.
int PasteClipboardAs(int target, void* out);
// The bin options dialog: the chosen capacity (1 to 50), 0 when cancelled.
int ShowBinOptionsDialog(HWND owner);
// 1 when records were dropped to fit the capacity.
int SetBinCapacity(int capacity);
// Installs the views' entry points below into the links', the clipboard's and the bin's hooks.
void InstallLinkServices();
// Draws the link mark at (x, y) when the link field is not -1.
void DrawLinkIcon(HDC dc, int x, int y, std::int32_t linkField);

// Entry points of the section windows that the links and the bin tell (sections/ui,
// calendar/ui).
struct NoteRecord;
struct TodoItem;
struct AppointmentRecord;
void RefreshNoteLinkMark(const NoteRecord& note);
void ReloadNotesView();
void UpdateTodoItemLinks(const TodoItem& item);
void GoToTodoItem(std::int32_t id, int mode, int reload);
void RefreshCalendarDay(int year, int month, int day, const AppointmentRecord* record);

// Planner options that the planner menus show.
struct PlannerMenuOptions {
  bool shown[5];  // Calendar, To Do, Notes, Expenses, Anniversary shown through
  bool completeLines;
  bool key;
  int ShownCount() const {
    int count = 0;
    for (bool on : shown) count += on ? 1 : 0;
    return count;
  }
};
PlannerMenuOptions ReadPlannerMenuOptions();  // sections/ui
// The caption strip's colour, text colour and picture of the planner's colour scheme.
constexpr COLORREF kPaletteTextWhite = static_cast<COLORREF>(-1);
struct PlannerPalette {
  COLORREF colour;
  COLORREF textColour;  // kPaletteTextWhite: white
  const char* picture;  // a "DIBITMAP" resource; empty for none
};
PlannerPalette GetPlannerPalette();

// Calendar (calendar/ui/calendar_window.cpp).
bool IsCalendarDayView();
void StartAlarmTimer();
void StopAlarmTimer();
void SetAlarmTimer();
void CheckAlarms();
// Makes the time-clash dialog the calendar store's answer to clashes (calendar/dialogs/ui).
void InstallTimeClashDialog(HWND owner);

// Globe.
void StartGlobeAnimation();
void StopGlobeAnimation();
void UpdateCityClocks();

// Bars.
void CreateBigIconBar(HWND frame);
void MoveBigIconBar(const RECT& rect);
void DrawBigIconBarFrame(HDC dc);

// Handheld synchronisation and mail merge.
int IsSyncStartPending();
LRESULT HandleSyncMessage(WPARAM wParam, LPARAM lParam);
int IsPocketPcSyncRunning();
void ShowPocketPcSyncBusy();
int IsMailMergeSending();
// The "Mail Merge" wizard (exchange/ui): nonzero after Finish.
int RunMailMergeWizard(HWND parent);
// Non-zero while the mail merge holds a Simple MAPI session open.
int IsMapiSessionOpen();
int CheckDeviceBinding(int deviceKind);
void ShowPalmConduitDialog();
void ShowPalmSyncSettings();
void ShowPocketPcSetup();
void ShowPocketPcSyncSettings();
void ShowUserDatabasesDialog(HWND owner, int deviceKind);
void StartPocketPcSync();
// The handheld sync console window; null while it is not open.
HWND GetSyncConsoleWindow();

// Data exchange.
void ImportInboxFiles(int force);
void RunPrintCommand(HWND owner);
void RunWebPublishWizard(HWND mdiClient, HINSTANCE instance);
void RunImportWizard(HWND owner, HINSTANCE instance, int kind);
void RunExportWizard(HWND owner, HINSTANCE instance);
// Prints the lines of a multi-line edit with a cancel box of that caption (exchange/ui).
int PrintEditText(HINSTANCE instance, HWND owner, HWND edit, const char* caption);
void RunMailClientImport(HWND owner);

// Options and the other dialogs of the frame's commands.
// The options dialog of the calendar (150), the to-do list (151) or the planner (153)
// (calendar/dialogs/ui): 1 after OK, 0 after Cancel, -1 without a dialog for another section.
int ShowModuleOptions(HWND owner, int code);
// 1 when the last Calendar Options dialog changed a working-hour list (even if cancelled).
int CalendarOptionsChanged();
// The address book's groups and fields (address/ui): the record index (0..5) of the group chosen
// with "Done", else -1; presetGroup (or null) names the group shown first.
int ShowGroupsAndFieldsDialog(HWND owner, const char* presetGroup);
// Resets the address window to all groups in Name order (address/ui).
void RefreshAddressView();
void ShowNumberOfUsersDialog();
int ShowHolidaysDialog(HWND owner);
void RefreshCalendarView();  // calendar/ui/calendar_window.cpp
// The Home page (app/home/ui): its lists are out of date (-1 all, 150, 151, 152, other values
// the planner projects); its options dialog; the current Home style's caption colours and the
// full path of its picture file (empty when the style has none). Either colour may be null.
void RefreshHomeView(int section);
void ShowHomeOptions(HWND owner);
void GetHomeCaptionStyle(COLORREF* background, COLORREF* text, std::string* picturePath);
// Shows (1) or hides (0) the address book's picture window (address/ui/picture_window.cpp).
void ShowPictureWindow(int show);
// Shows a year in the planner (open 1: the Planner section first) and selects the project of
// that id (-1: none); reload 1 loads the year even when it is shown (sections/ui).
void GoToPlannerProject(int projectId, int year, int reload, int open);
// The phone call's dialogs (address/ui/phone_dialogs.cpp): "Phone Call" with a preset number
// (or none), IDOK when the user chose to call; "Call - Notes" for a contact's name (or none),
// which places the call and can log it in the calendar; IDOK or 0.
int ShowPhoneCallDialog(HWND owner, const char* presetNumber);
int ShowCallNotesDialog(HWND owner, const char* contactName);
// The "Internet Book" dialog and what follows the user's choice (address/ui).
void ShowInternetBook(HWND owner);
void ShowExpensesOptionsDialog(HWND owner);
int ShowRecycleBinDialog(HWND owner);

// New items.
void ShowAppointmentDialog(HWND mdiClient);
// The appointment dialog on a stored appointment (record, text, record position) or, with no
// record, on a new one with optional preset times; 1 when confirmed (calendar/dialogs/ui).
int ShowAppointmentDialog(HWND parent, const AppointmentRecord* record, const char* text,
                          std::int32_t position, const std::int8_t* startHour,
                          const std::int8_t* startMinute, const std::int8_t* startFlag,
                          const std::int8_t* endHour, const std::int8_t* endMinute,
                          const std::int8_t* endFlag);
void ShowTaskDialog(HWND mdiClient);
void ShowPlannerDialog(HWND mdiClient);
// The contact editor (address/ui): mode 1 edits a copy of the record, mode 0 enters a new contact
// (preset in the group named, or none); 1 when confirmed, the record then receiving the result.
struct AddressRecord;
int EditAddressRecord(HWND owner, AddressRecord* record, int mode, const char* groupName);
void ShowNoteDialog(HWND mdiClient);
void ShowAnniversaryDialog(HWND mdiClient);
void ShowNewLinkDialog(HWND owner, int mode);
// The expense dialog with an empty record; 1 when the user stored a new expense. The Expenses
// section (sections/ui) defines it, RefreshExpensesView and ShowExpensesOptionsDialog.
int EditNewExpense(HWND owner);
void RefreshPreviewLists(int kind);
void RefreshExpensesView();

// The item editors on a stored item (its record, text and record position) or on a new one
// (nulls and -1); 1 when the user confirmed and the item was stored. The appointment editor's
// stay flag keeps the calendar where it is after the save (cleared on every way out); the
// planner editor takes eight preset values (dates and row, -1 none) or null for none.
struct AppointmentRecord;
struct ClockTime;
struct TodoRecord;
struct PlannerProjectRecord;
struct AnniversaryRecord;
struct ExpenseRecord;
int ShowAppointmentDialog(HWND owner, const AppointmentRecord* record, const char* text,
                          std::int32_t position, const ClockTime* start, const ClockTime* end);
void SetAppointmentDialogStay(bool stay);
// The day view's suggestion picker, filling the pane's text box as the user picks; 1 on OK.
int ChooseDayViewSuggestion(HWND owner);
// The unique id of the appointment the last confirmed appointment dialog saved.
std::int32_t LastSavedAppointmentId();
// The appointment dialog's questions while a save goes on (calendar/dialogs/ui), for the day
// view's pane, which stores the same way.
struct AppointmentSaveQuestions;
AppointmentSaveQuestions AppointmentSaveQuestionsFor(HWND owner);
// While set, the next "which occurrences" question of a save has no Cancel (a dragged box).
void SetRecurrenceChangeNoCancel(int noCancel);
// The recurrence dialog and the alarm sounds dialog (calendar/dialogs/ui), for the day view's
// pane.
int ShowRecurrenceDialog(HWND owner, bool newRule, AppointmentRecord* record, int day, int month,
                         int year, bool fromEditor);
int ShowAlarmSoundsDialog(HWND owner);
// The attached note's editor (calendar/dialogs/ui), for the calendar's views.
int EditItemNote(HWND owner, std::uint32_t idLow, std::int32_t idHigh);
int ShowTaskDialog(HWND owner, const TodoRecord* record, const char* text, std::int32_t position);
// The planner editor's presets: the edited project's record position, the start and end dates
// and the row of a new one (each -1 when not given).
constexpr int kPlannerPresetPosition = 0;
constexpr int kPlannerPresetStartDay = 1;  // day, month, year
constexpr int kPlannerPresetEndDay = 4;    // day, month, year
constexpr int kPlannerPresetEndYear = 6;
constexpr int kPlannerPresetRow = 7;
constexpr int kPlannerPresetCount = 8;
int ShowPlannerDialog(HWND owner, const PlannerProjectRecord* record, const char* text,
                      const int* presets, int flag);
int ShowAnniversaryDialog(HWND owner, const AnniversaryRecord* record, const char* text,
                          std::int32_t position, int day, int month);
// The note editor (calendar/dialogs/ui) on a stored note and its text, or on a new one (nulls);
// the last value is not used. 1 when the note was stored.
struct NoteRecord;
int ShowNoteDialog(HWND owner, const NoteRecord* record, const char* text, int unused);
// 1 while the to-do dialog's suggestion picker is open.
int TodoDialogOpen();
// The suggestion picker of a section (calendar/dialogs/ui/suggestion_dialogs.h): 1 when one was
// chosen. Without a buffer every selection goes at once to the section's live target.
int ChooseSuggestion(HWND parent, int section, char* buffer);
using LiveSuggestionTarget = std::function<void(const char* text)>;
LiveSuggestionTarget SetLiveSuggestionTarget(int section, LiveSuggestionTarget target);
// A new appointment "[ Anniversary ] - text" on that day and month (calendar/dialogs/ui).
int NewAppointmentForAnniversary(const char* text, int day, int month);
// What the item dialogs ask of the section windows (sections/ui defines them; each does nothing
// while its window does not exist).
void GoToTodoItem(std::int32_t id, int mode, int reload);
void RefreshTodoView();
void LoadTodoViewOptions(int repaint);
INT_PTR EditTodoCategories(HWND owner, char* name);
void FillTodoCategoryList(HWND control, int kind, bool reset);
void SelectNote(const NoteRecord& note, int mode);
void GoToAnniversary(const AnniversaryRecord& record, int mode, bool reloadQuarter);
// The planner reloads its year (-1: the one it shows) (sections/ui/planner_window.cpp).
void LoadPlannerYear(int year, int redraw, int dropCache, int withMarks);
// The "Expense" dialog on a record (sections/ui/expense_dialog.cpp); true after OK.
bool EditExpense(HWND parent, ExpenseRecord* record, bool editing);
// The calendar's preview pane (app/home/ui/preview_pane.cpp): the day view makes it with its
// tab colours and brushes and frees those when it goes; the enlarged flag picks the button's
// pictures.
int InitPreviewTabs();
HWND CreatePreviewPane(HWND parent);
int DeletePreviewBrushes();
void SetPreviewEnlarged(bool enlarged);
// Code that changes appointments raises the flag around its work: the preview lists then skip
// the one refresh request it causes.
void RaisePreviewSkip();
void LowerPreviewSkip();

// Links (links/ui): the Linking window, and a click on an item of a section window while
// linking (the first click takes the first end, the second stores the link).
void ShowLinkingWindow();
void LinkItemClicked(int section, std::int32_t id, std::int32_t position);
// The "Links" dialog of one item: its links in a project, go to, break, edit a link item.
void ShowItemLinksDialog(HWND parent, int section, std::int32_t id, std::int32_t position);
void GoToNoteAt(std::int32_t recordPosition, int switchTo);
// Where a link's go-to shows its other end: the calendar's day (mode 1 opens the calendar
// first), the To Do list with every item, and a contact (the address window on "All").
void ShowCalendarDate(int day, int month, int year, std::int32_t uniqueId, int mode, int unfold);
void ShowAllTodoItems();
struct AddressRecord;
int ShowAddressRecord(const AddressRecord& record);
// The "Link Project" dialog (the Links window's Projects button): IDOK when a project was added,
// changed or deleted, else 0.
int ShowLinkProjectDialog(HWND parent, int index);
// The linking run's step: 0 none, 1 waiting for the first end, 2 for the second.
int GetLinkingState();
void SetLinkingState(int state);
void BeginLink(int section, std::int32_t id, std::int32_t position);
// 1 when the link was stored; the refusal or failure otherwise (links/linking_mode.h).
int CompleteLink(int section, std::int32_t id, std::int32_t position);
// The text of the record on the record clipboard (empty when it holds none).
std::string GetClipboardItemText();

// The planner's key list (key 0..17 in and out) and key editor (key 1..18) (calendar/dialogs/ui);
// 1 after OK. Both write the planner options and repaint the planner whatever the result.
int ChoosePlannerKey(HWND owner, int* key);
int EditPlannerKey(HWND owner, int key);
// Repaints the planner's grid and key (sections/ui/planner_window.cpp).
void RepaintPlanner();

// The side bar's procedure (app/sidebar/ui/sidebar_window.cpp).
LRESULT CALLBACK SideBarWndProc(HWND, UINT, WPARAM, LPARAM);

// Row heights of the to-do and note result lists (kept by their list models).
void SetTodoAndNoteRowHeights(int todoRow, int noteRow);
