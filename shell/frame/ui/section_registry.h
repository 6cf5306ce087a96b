// The sections of the organizer: each is one MDI child window, opened at most once and named
// everywhere by its section code. A section is one row of this registry, a SectionDescriptor:
// what it is (code, class, titles, colour, picture, keys) and what the frame and the rest of the
// program ask of it (its window procedure, its edit popup and context menus, and the hooks
// below). Nothing switches on a section code to reach a section; it looks the row up.
//
// A section defines its row in its own ui/ folder (with designated initializers: the hooks it
// leaves out are null) and joins the program with one line in the list of sections,
// app/frame/ui/section_list.h, which the program installs at start-up.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

struct ExchangeOptions;

// The caption strip's look of a section that keeps a palette of its own (the Planner's colour
// scheme, the Home style): its colour, text colour and picture (a "DIBITMAP" resource, or with
// pictureIsFile the full path of a picture file; empty for none).
struct SectionCaptionStyle {
  COLORREF colour;
  COLORREF textColour;
  std::string picture;
  bool pictureIsFile;
};

// The record of a hit that the search dialog's "Go To" shows: number is the unique id (calendar,
// to-do), the record position (notes, anniversaries, planner) or the file position (expenses);
// the date is the calendar hit's day.
struct SectionSearchHit {
  std::int32_t number;
  int day, month, year;
};

struct SectionDescriptor {
  int code;
  // The section's entry in the frame's View menu, whose command is the code; the entries are
  // in the order of viewMenuPlace.
  const char* viewMenuText;
  int viewMenuPlace;
  const char* windowClass;
  UINT classStyle;
  WNDPROC windowProc;
  const char* acceleratorTable;
  int windowTitleId;   // string-table text of the MDI child's title
  int captionTitleId;  // string-table text of the caption strip
  std::uint8_t red, green, blue;
  const char* captionPicture;  // "DIBITMAP" resource; empty where the section supplies its own

  // The section's edit popup in the menu bar and its context menu: MENU resources of the
  // section's own script (ids of its ids header) whose first popup holds the entries; without a
  // contextMenu the context menu is the edit popup's resource.
  int editMenu = 0;
  int contextMenu = 0;
  // What a resource cannot say: the edit popup's entries once it is loaded, and a context
  // menu's by the selection (kSelectionItem, kSelectionNone or another kind, menus.h), the link
  // state and the section's own item state (for To Do kTodoItemCompleted; for Notes 1 on the
  // folder tabs).
  void (*prepareEditMenu)(HMENU menu) = nullptr;
  void (*prepareContextMenu)(HMENU menu, int selection, int linkState, int itemState) = nullptr;
  // Sets the states of the edit popup in the menu bar (UpdateMenuStates); null: none change.
  void (*updateMenuStates)(HMENU menu, int selection, int linkState, int itemState) = nullptr;
  // The frame's WM_INITMENUPOPUP while the section is active (position of the popup).
  void (*initMenuPopup)(int position) = nullptr;
  // Opening this section (before its window is created or brought forward), and opening another
  // section. Either may be null.
  void (*activate)() = nullptr;
  void (*deactivate)() = nullptr;
  // After its window was created (created true) or brought forward by its View command.
  void (*opened)(HWND window, bool created) = nullptr;
  // The frame was activated or deactivated while this section is active.
  void (*frameActivated)(bool active) = nullptr;
  // A frame command that the active section takes over; true when it did.
  bool (*takeFrameCommand)(HWND window, WPARAM wParam, LPARAM lParam) = nullptr;
  // The system time changed while the section's window is open.
  void (*timeChanged)(HWND window) = nullptr;
  // The caption strip's look; null: the row's colour and picture with a white title.
  SectionCaptionStyle (*captionStyle)() = nullptr;

  // What the links and the recycle bin ask of the section's records, named by their unique id
  // and their position in the section's file. Any may be null.
  // A link's Go to: the section's window opens (or comes forward) and shows the record selected.
  void (*goToRecord)(std::int32_t id, std::int32_t position) = nullptr;
  // The record's links changed (its fixed part as just stored): an open window redraws its mark.
  void (*linksChanged)(const void* record) = nullptr;
  // The record came back from the recycle bin: an open window shows it, without coming forward.
  void (*restored)(std::int32_t id, std::int32_t position) = nullptr;
  // The record selected in the open window, for a link item made from the tool bar: its unique
  // id and record position; false when the window is closed or nothing is selected.
  bool (*selectedRecord)(std::int32_t* id, std::int32_t* position) = nullptr;

  // What the item dialogs, imports and other sections ask of an open window. Any may be null.
  // An item dialog stored one of the section's records (its fixed part): it is shown selected.
  void (*showStored)(const void* record) = nullptr;
  // The section's options changed: the window reads them again and redraws.
  void (*optionsChanged)() = nullptr;

  // What the search, print and export dialogs ask of the section. Any may be null.
  // The search dialog's "Go To": the window opens (or comes forward) and shows the hit selected.
  void (*goToSearchHit)(const SectionSearchHit& hit) = nullptr;
  // The print data of the section's records for the report program (exchange/print_data.h,
  // PrintDataWriter): writes the options' file and answers the number of records, or -1.
  int (*writePrintData)(ExchangeOptions* options) = nullptr;
  // The export wizard's file of the section's records (exchange/export_run.h, ExportFileWriter):
  // writes the options' file with their fields and answers the number of records written.
  int (*writeExportFile)(ExchangeOptions* options) = nullptr;
};

// Every section, in registry order: the list installed at start-up (empty before).
std::span<const SectionDescriptor* const> SectionList();
void InstallSectionList(std::span<const SectionDescriptor* const> sections);
// The row of a code, or null for a code that names no section window.
const SectionDescriptor* FindSection(int code);
// The place of a code in SectionList; -1 for none.
int SectionIndex(int code);
// The hooks above of the row of a code; nothing where the code has no row or the row no hook.
// (A window shows changed records by itself: it follows the stores.)
void ShowStoredRecord(int code, const void* record);
void TellOptionsChanged(int code);
// The caption colour as 0x00BBGGRR; 0 for a code outside the registry. Planner and Home give
// their defaults here (their palettes may override them when the caption strip is painted).
std::uint32_t GetSectionColor(int code);
