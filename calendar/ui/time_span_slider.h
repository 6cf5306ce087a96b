// The time-span slider ("SphereWnd"): a vertical control that shows an appointment's span as a
// tab with the start time, a red ball on a stem below it with the end time, and the duration
// on the stem. Dragging the ball or pressing Up and Down sets the end in 5-minute steps,
// never before the start plus 5 minutes nor after the working day's end; each change reaches
// the owner as WM_COMMAND (command id, 0). Its arithmetic is calendar/time_span.h.
#pragma once

#include <windows.h>

#include "calendar/time_span.h"

constexpr char kTimeSpanSliderClass[] = "SphereWnd";

class TimeSpanSlider {
 public:
  // Registers the window class and loads the pictures.
  TimeSpanSlider(HINSTANCE instance, int commandId);
  virtual ~TimeSpanSlider();
  TimeSpanSlider(const TimeSpanSlider&) = delete;
  TimeSpanSlider& operator=(const TimeSpanSlider&) = delete;

  // Creates the control (visible, zero size) as a child of the owner, which keeps the object in
  // *holder; destroying the window deletes the object and clears *holder.
  HWND Create(HWND owner, TimeSpanSlider** holder);
  virtual void Paint(HDC dc, int mode);
  virtual void OnLeftButtonDown(WPARAM keys, int x, int y);
  virtual void OnLeftButtonUp(WPARAM keys, int x, int y);
  virtual void OnMouseMove(WPARAM keys, int x, int y);
  virtual void StepLater();
  virtual void StepEarlier();
  virtual int OnSize(WPARAM type, int width, int height);

  int SetTimes(int startHour, int startMinute, int startAmPm, int endHour, int endMinute,
               int endAmPm, int mode);
  int GetTimes(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startAmPm,
               std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endAmPm) const;
  const TimeSpan& span() const { return span_; }
  HWND window() const { return window_; }
  int dragState() const { return dragState_; }
  RECT ballRect() const { return ballRect_; }

  static LRESULT CALLBACK SliderWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  HWND owner_ = nullptr;
  HWND window_ = nullptr;

 private:
  void LoadPictures();
  void FreePictures();
  void OnEnable(bool enabled);
  void SetEndFrom(float y);
  void Notify();
  void PaintNow();
  void EndDrag();

  HINSTANCE instance_;
  TimeSpan span_{{0, 0, 1}, {0, 0, 1}};
  RECT ballRect_ = {};
  int dragState_ = 0;  // 0 idle, 10 just pressed, 1 dragging
  RECT trackRect_ = {};
  float ballTop_ = -1;
  HBITMAP tabBitmap_ = nullptr;
  HBITMAP ballBitmap_ = nullptr;
  int lastEndSlot_ = 0;
  std::string shownTimes_;  // the times of the last whole paint
  int commandId_;
  float pixelsPerStep_ = 1;
  HBRUSH backgroundBrush_ = nullptr;
  TimeSpanSlider** holder_ = nullptr;
};

// Reads the working day's end from the calendar options for every slider.
void LoadSliderWorkingDayEnd();

// The day view's slider: command 9, placed at the right of its parent's client area.
class CalendarTimeSlider : public TimeSpanSlider {
 public:
  explicit CalendarTimeSlider(HINSTANCE instance);
  int OnSize(WPARAM type, int width, int height) override;
};
