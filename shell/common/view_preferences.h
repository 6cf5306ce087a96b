// The user's view preferences of one database, kept in its "user.mli"
// (store/engine/user_settings_file.h, which also holds the file's path). Every getter has a
// built-in default for a missing key (or a missing file) and every setter writes one key;
// failed writes are ignored. Animate, speed, section animation and sound are cached until
// another file is set because they are read on every paint or click.
#pragma once

#include "store/engine/user_settings_file.h"

// Writes the first-start defaults when the file does not exist yet (never over an existing
// file), fills the caches of animate, speed and sound, and returns ReadCompactChoice().
int WriteDefaultUserSettings();

// [CalendarColors] colors: 0..2, anything else reads and is written as 0.
int ReadCalendarColors();
void WriteCalendarColors(int colors);

// [CalendarDuration] duration: minutes of a new appointment, 15 when missing; a value outside
// 5..60 is written as 15.
int ReadDefaultDuration();
void WriteDefaultDuration(int minutes);

// [Animate] animate (default 1), speed (when missing, 3 is written and returned),
// sec_animate (default 0); [Sound] sound (default 1). Cached.
int ReadAnimate();
void WriteAnimate(int on);
int ReadAnimateSpeed();
void WriteAnimateSpeed(int speed);
int ReadSectionAnimate();
void WriteSectionAnimate(int on);
int ReadSound();
void WriteSound(int on);

// [EmptySize] EmptySize: the fragmentation (in kilobytes) above which compaction is offered,
// 200 when missing, -1 never. ReadCompactThreshold answers bytes (-1 kept); the choice is the
// options menu's: 100 -> 10, 200 -> 11, 500 -> 12, 1000 -> 13, anything else 14.
int ReadCompactThreshold();
// The same from the settings file named, whatever file the preferences read (the start's look
// at its database on a thread of its own).
int ReadCompactThresholdIn(const std::string& settingsFile);
int ReadCompactChoice();
void WriteCompactThreshold(int choice);

// [Coord]: the frame window's placement.
struct FramePlacementRect {
  int left;
  int top;
  int right;
  int bottom;
};
enum class FrameShowState { kNormal, kMaximised, kMinimised };
// -1 when zoomed is missing; 1 when maximised; else 0 with the rectangle, or -1 (rectangle
// untouched) when one of x, y, x1, y1 is missing.
int ReadFramePlacement(FramePlacementRect* rect);
// Nothing while minimised; zoomed "1" while maximised; else zoomed "0" and the rectangle.
void WriteFramePlacement(FrameShowState state, const FramePlacementRect& rect);
void WriteChildZoomed(int zoomed);

// [Tip] State: on only for 1. Reading and writing also set the tip flag that the tool bar
// tests (GetTipFlag).
int ReadTipState();
void WriteTipState(int on);
int GetTipFlag();

// [Address] background: the address view's colour switch, 1 when missing.
int ReadAddressBackground();
void WriteAddressBackground(int on);

// [LastSection] Section: the section shown at start-up, 302 (Home) when missing.
int ReadLastSection();
// [LastSection] DefaultView: 0 remembers the last active section, 1 a chosen one. When
// missing, Home is stored as the chosen section and then DefaultView 0; answers 0.
int ReadDefaultView();
// Section -1 remembers the active section (DefaultView 0); any other code is stored as the
// chosen section (DefaultView 1).
void WriteLastSection(int section, int activeSection);

// [Planner] PlannerColors 0..3, [Expenses] ExpensesColors 0..6: anything else reads as 0.
int ReadPlannerColors();
void WritePlannerColors(int scheme);
int ReadExpensesColors();
void WriteExpensesColors(int scheme);

// [Notes] Sort: 1, 2 or 3; anything else reads as 3.
int ReadNotesSort();
void WriteNotesSort(int sort);

// [CalendarMonth] and [CalendarWeek] back and fsize; a missing key reads as 1 (back) and 2
// (fsize).
void ReadMonthViewLook(int* background, int* fontSize);
void WriteMonthViewLook(int background, int fontSize);
void ReadWeekViewLook(int* background, int* fontSize);
void WriteWeekViewLook(int background, int fontSize);

// [Calendar] CurrView: 1 day, 2 week, 3 month view; anything else reads as 1.
int ReadCalendarView();
void WriteCalendarView(int view);

// [PrevSecState] state: the calendar's preview pane, 1 expanded (the default), else collapsed.
int ReadPreviewPaneState();
void WritePreviewPaneState(int state);
// [TimeSLot] slot: minutes per row of the calendar's time-slot panel, 5 when missing. The text
// is read as a whole number; the caller decides what an unusual length means.
int ReadTimeSlotLength();
void WriteTimeSlotLength(int minutes);

// [FoldInOut] fold: 1 when the calendar's slot panel is folded out over its list; default 0.
int ReadFoldInOut();
void WriteFoldInOut(int fold);
