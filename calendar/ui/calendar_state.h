// The calendar's module state: one calendar window per run, shared by its window procedure,
// the day view, the pane's commands and the views that drive it. Lives for the whole run.
#pragma once

#include <windows.h>

#include "calendar/day_view_layout.h"
#include "shell/common/ui/custom_scroll_bar.h"
#include "store/sections/appointment_record.h"

class CalendarButtonBar;
class TimeSpanSlider;

constexpr int kDayView = 1;
constexpr int kWeekView = 2;
constexpr int kMonthView = 3;

struct CalendarState {
  int currentView = kDayView;            // CurrentCalendarView, [Calendar] CurrView
  int previewPaneState = 1;              // PreviewPaneState, [PrevSecState] state
  HWND window = nullptr;                 // stored on every message
  AppointmentItem selected = {};         // SelectedAppointment (blank in new-item mode)
  int newItemMode = 1;                   // NewItemMode
  int indicators[kIndicatorCount] = {};  // repeat, alarm, all-day, call (1 = on)
  std::uint8_t paneAlarmKind = 255;
  std::uint8_t paneLead = 30;
  int clockHour = 8;
  int clockMinute = 0;
  std::int8_t workdayStartHour = 8;
  std::int8_t workdayStartFlag = 1;

  // The pane's windows.
  HWND textBox = nullptr;
  HWND hourList = nullptr;
  HWND saveButton = nullptr;
  HWND deleteButton = nullptr;
  HWND resetButton = nullptr;
  HWND timeButton = nullptr;
  HWND slotPanel = nullptr;  // the time-slot panel beside the list
  HWND previewPane = nullptr;
  HWND sliderWindow = nullptr;
  TimeSpanSlider* slider = nullptr;
  CalendarButtonBar* buttonBar = nullptr;
  CustomScrollBar scrollBar = {};

  DayViewLayout layout = {};
  bool contentPending = false;  // the window's controls are not made yet (BuildCalendarContent)
  HCURSOR arrowCursor = nullptr;
  HCURSOR handCursor = nullptr;
  HCURSOR listCursor = nullptr;
};

CalendarState& Calendar();

// The commands of the indicators' clicks, in DayViewIndicator order.
constexpr int kIndicatorIds[kIndicatorCount] = {1, 2, 3, 11};
