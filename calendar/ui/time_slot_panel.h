// The calendar's time-slot panel ("TimeSlot"): a strip of two buttons over the time-track
// column, beside the day view's list. One panel per run; the day view creates it, lays it out
// and tells it when the day, its items or the selection change.
#pragma once

#include <windows.h>

#include <string>

#include "calendar/time_slot_table.h"
#include "store/engine/dates.h"

struct TimeSlotPanelState {
  TimeSlotTable table;
  HWND panel = nullptr;
  HWND column = nullptr;
  // The label of the strip's first button (the panel draws its buttons itself).
  std::string slotLabel = "Time slot";
  DateRecord shown = {};
  // The update guard: the panel drives the day view (no scrolling), reloads and box selections
  // from the day view are held back.
  bool driving = false;
  bool reloadHold = false;
  bool selectHold = false;
  // Both renderers draw nothing while it is set: from the start of the program until the
  // panel's start-up timer, and while a dropped box is being applied.
  bool renderHold = true;
  int theme = 0;
  bool buttonHeld = false;  // a mouse button is held on the column
  bool hasAddButton = false;
  SlotRect addButton = {};  // the "Add" button's hit rectangle, set by the renderer
};

TimeSlotPanelState& SlotPanel();

// The strip's buttons over the column, drawn by the panel: Settings (its menu) and, with
// OpenGL, Fold.
enum StripButton { kSettingsButton, kFoldButton, kStripButtonCount };
// A button's place in the panel's client area.
RECT StripButtonRect(int button);

HWND CreateTimeSlotPanel(HWND parent, int id, int day, int month, int year);
// Reads the working day of the calendar options; with reload the shown day is loaded again.
void LoadPanelWorkingHours(bool reload);
// Rows and boxes for that date (nothing while the reload hold is set).
void LoadSlotPanelDay(int day, int month, int year);
// The box of that appointment selected (-1: none); redraw paints the column again with the
// window's next paint.
void SelectSlotItem(std::int32_t uniqueId, bool redraw);
void ReselectSlotItem(bool redraw);
// Marks the column for the next paint, unless its last OpenGL frame already shows the panel as
// it is: changes that come together (a reload, its reset and its selection) then cost one frame,
// not one each, and none when they change nothing the column shows.
void RedrawSlotColumn();
// The times of the selected span of rows, inside the working day; 0 when none is selected.
int GetSelectedSlotTimes(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startFlag,
                         std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endFlag);
// The appointment dialog for a new appointment, preset to the selected span when there is one.
int NewAppointmentFromSlots();
void WriteTimeSlotSetting();
void BeginPanelUpdate();
void EndPanelUpdate();
void SetSlotScrollPos();
void UpdateSlotScrollBar();
// Rows visible in the column's client area.
int VisibleSlotRows();
