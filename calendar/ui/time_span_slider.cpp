/*
 * Shows a span of time as a vertical track whose ball marks the end, and lets the mouse or the Up
 * and Down keys move that end. Paint works out the track, the ball's place and the pixels per step
 * and leaves them in members; the input handlers turn a position into a time with these, so they
 * rely on an earlier paint. A change made by the user sets the end, repaints at once and then
 * tells the owner with WM_COMMAND. Colours and the end of the working day are shared by the
 * sliders. The window owns its slider object, which is deleted in WM_DESTROY.
 */
#include "calendar/ui/time_span_slider.h"

#include <cstdio>
#include <string>

#include "calendar/day_view_layout.h"
#include "calendar/ui/calendar_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_preferences.h"
#include "store/engine/working_day.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kEnabledTrack = RGB(115, 173, 24);

// Shared by every slider.
struct SliderColors {
  COLORREF track = kEnabledTrack;
  COLORREF text = RGB(255, 255, 255);
  COLORREF line = RGB(255, 255, 255);
  COLORREF frame = RGB(255, 255, 255);
  // Neither 0 nor 1, so the first OnEnable takes effect whichever state it brings.
  int lastEnabled = -1;
};
SliderColors colors;
// Stands until LoadSliderWorkingDayEnd reads the options, which happens in each slider's
// WM_CREATE.
ClockTime workdayEnd{6, 0, 2};

void FrameClient(HWND window, HDC dc, COLORREF color, bool dotted) {
  RECT client;
  GetClientRect(window, &client);
  HPEN pen = CreatePen(dotted ? PS_DOT : PS_SOLID, 1, color);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, client.right, client.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

std::string TimeText(const ClockTime& time) {
  char text[32];
  FormatTime(text, sizeof text, time.hour, time.minute, time.flag);
  return text;
}

// The span's two times as a whole paint writes them (the regional format may change them).
std::string ShownTimes(const TimeSpan& span) {
  // Comparing the written texts, not just the times, lets SetTimes notice a changed regional
  // format.
  return TimeText(span.start) + '\n' + TimeText(span.end);
}

}  // namespace

void LoadSliderWorkingDayEnd() {
  CalendarOptions options = ReadCalendarOptions();
  // The options give a whole hour, so the minute is 0.
  workdayEnd = {static_cast<std::int8_t>(options.endHour), 0,
                static_cast<std::int8_t>(options.endFlag)};
}

TimeSpanSlider::TimeSpanSlider(HINSTANCE instance, int commandId)
    : instance_(instance), commandId_(commandId) {
  backgroundBrush_ = CreateSolidBrush(colors.track);
  WNDCLASSA windowClass = {};
  windowClass.style = CS_SAVEBITS;
  windowClass.lpfnWndProc = SliderWndProc;
  // Room for one pointer, the holder that SliderWndProc stores at WM_NCCREATE.
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = backgroundBrush_;
  windowClass.lpszClassName = kTimeSpanSliderClass;
  RegisterClassA(&windowClass);  // fails harmlessly once registered
  LoadPictures();
}

TimeSpanSlider::~TimeSpanSlider() {
  FreePictures();
  DeleteGdiObject(backgroundBrush_);
}

void TimeSpanSlider::LoadPictures() {
  tabBitmap_ = LoadBitmapPicture(instance_, "bmp_kugla_t");
  // Magenta marks the picture's background and takes the track's colour. Once replaced it cannot
  // be found again, so a new track colour needs the pictures loaded afresh.
  ReplaceBitmapColor(tabBitmap_, kMagenta, colors.track);
  ReplaceBitmapColor(tabBitmap_, RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE));
  ReplaceBitmapColor(tabBitmap_, RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT));
  ReplaceBitmapColor(tabBitmap_, RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW));
  ballBitmap_ = LoadBitmapPicture(instance_, "bmp_kugla_k");
  ReplaceBitmapColor(ballBitmap_, kMagenta, colors.track);
}

void TimeSpanSlider::FreePictures() {
  DeleteGdiObject(tabBitmap_);
  DeleteGdiObject(ballBitmap_);
  // Cleared so that a second call does not delete the same bitmaps again.
  tabBitmap_ = ballBitmap_ = nullptr;
}

HWND TimeSpanSlider::Create(HWND owner, TimeSpanSlider** holder) {
  owner_ = owner;
  // The window keeps the address of the owner's pointer, not of the slider, so that WM_DESTROY can
  // clear that pointer. *holder must already point to this slider here, or WM_CREATE would find
  // none, and the holder must outlive the window.
  holder_ = holder;
  window_ = CreateWindowExA(0, kTimeSpanSliderClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, owner,
                            nullptr, instance_, holder);
  // The class was registered by the first slider of the run: its background is this one's.
  if (window_)
    SetClassLongPtrA(window_, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(backgroundBrush_));
  span_ = {{0, 0, 1}, {0, 0, 1}};
  lastEndSlot_ = 0;
  return window_;
}

int TimeSpanSlider::OnSize(WPARAM, int, int) {
  return 1;
}

void TimeSpanSlider::OnEnable(bool enabled) {
  if (colors.lastEnabled == static_cast<int>(enabled)) return;
  // The colours change before LoadPictures and the new brush, both of which read colors.track.
  colors.track = enabled ? kEnabledTrack : GetSysColor(COLOR_BTNSHADOW);
  colors.text = colors.line = enabled ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
  FreePictures();
  LoadPictures();
  HBRUSH old = backgroundBrush_;
  backgroundBrush_ = CreateSolidBrush(colors.track);
  SetClassLongPtrA(window_, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(backgroundBrush_));
  // The class has the new brush by now, so the old one can go.
  DeleteGdiObject(old);
  colors.lastEnabled = enabled;
  InvalidateRect(window_, nullptr, TRUE);
}

// Mode 1 is the full paint from WM_PAINT, on a background already erased, and includes the tab
// with the start time. Mode 2 comes from PaintNow and draws over what is on the screen, so it has
// to wipe the old ball and texts itself.
void TimeSpanSlider::Paint(HDC dc, int mode) {
  int saved = SaveDC(dc);
  HPEN pen = CreatePen(PS_SOLID, 1, colors.line);
  SelectObject(dc, pen);
  SetTextColor(dc, colors.text);
  RECT client;
  GetClientRect(window_, &client);
  int endSlot = ClockSlot(span_.end);
  trackRect_ = client;
  trackRect_.top += kSliderTrackTopInset;
  if (mode == 2 && endSlot != lastEndSlot_) {
    // Reaches down to the client's bottom, before the bottom inset is taken off, because the end
    // time is written below the ball.
    RECT wipe = {trackRect_.left + 1, trackRect_.top, trackRect_.right - 1, client.bottom - 1};
    FillRect(dc, &wipe, backgroundBrush_);
  }
  trackRect_.bottom -= kSliderTrackBottomInset;
  lastEndSlot_ = endSlot;
  // The span is drawn as it is; a start after the end is only drawn at the end.
  SliderPicture picture = DrawSlider(span_, trackRect_.top, trackRect_.bottom);
  // Kept for SetEndFrom and the hit test, which work from what was last painted.
  pixelsPerStep_ = picture.pixelsPerStep;
  ballTop_ = picture.ballTop;
  int x = trackRect_.right / 2;
  int ballTop = static_cast<int>(ballTop_);
  // The area that starts a drag, 35 by 40 pixels: with x at 50 it runs from 33 to 68.
  ballRect_ = {x - 17, ballTop, x + 18, ballTop + 40};
  DrawBitmap(dc, ballBitmap_, x - 14, ballTop);

  HFONT font = CreateSmallFont(FW_NORMAL, FALSE);
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  if (mode == 1) {
    // Recorded by full paints alone. After a drag it still holds the old end, so the next SetTimes
    // repaints even when it brings the times already in span_.
    shownTimes_ = ShownTimes(span_);
    DrawBitmap(dc, tabBitmap_, trackRect_.left + 8, 8);
    SetTextColor(dc, RGB(0, 0, 0));
    std::string start = TimeText(span_.start);
    RECT startRect = {4, 13, 53, 63};
    DrawTextA(dc, start.c_str(), -1, &startRect, DT_CENTER | DT_SINGLELINE);
    SetTextColor(dc, colors.text);
  }
  int h = static_cast<int>(picture.spanHeight);
  RECT endRect = {trackRect_.left, trackRect_.top + h + 25, trackRect_.right,
                  trackRect_.top + h + 40};
  // Text is drawn transparently, so the strip is filled first. With the track's top at 60 and a
  // span height of 100 it lies between 185 and 200.
  FillRect(dc, &endRect, backgroundBrush_);
  std::string end = TimeText(span_.end);
  DrawTextA(dc, end.c_str(), -1, &endRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  int stemTop = trackRect_.top - 3;
  // With room for the duration the stem is drawn in two parts, each closed by a short cross line,
  // and the label goes between them; otherwise it is one line.
  if (picture.showLabel) {
    int m1 = picture.labelTop, m2 = picture.labelBottom;
    MoveToEx(dc, x, ballTop, nullptr);
    LineTo(dc, x, m2 + 1);
    MoveToEx(dc, x, m1 - 1, nullptr);
    LineTo(dc, x, stemTop);
    MoveToEx(dc, x - 12, m1 - 1, nullptr);
    LineTo(dc, x + 15, m1 - 1);
    MoveToEx(dc, x - 12, m2 + 1, nullptr);
    LineTo(dc, x + 15, m2 + 1);
    std::string duration = DurationLabel(span_);
    RECT labelRect = {trackRect_.left, m1, trackRect_.right, m2};
    DrawTextA(dc, duration.c_str(), -1, &labelRect, DT_CENTER | DT_SINGLELINE);
  } else {
    MoveToEx(dc, x, ballTop, nullptr);
    LineTo(dc, x, stemTop);
  }
  // Takes the pen and the font out of the DC, which has to happen before they are deleted.
  RestoreDC(dc, saved);
  DeleteObject(font);
  DeleteObject(pen);

  HPEN framePen = CreatePen(PS_SOLID, 1, colors.frame);
  HGDIOBJ oldPen = SelectObject(dc, framePen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, client.right, client.bottom);
  // A second rectangle one pixel further in makes the frame two pixels thick.
  Rectangle(dc, 1, 1, client.right - 1, client.bottom - 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(framePen);
}

void TimeSpanSlider::PaintNow() {
  HDC dc = GetDC(window_);
  // Drawn straight away without WM_PAINT, so the background is not erased and the slider does not
  // flicker during a drag.
  Paint(dc, 2);
  ReleaseDC(window_, dc);
}

void TimeSpanSlider::Notify() {
  // The message carries the command id but no times; GetTimes gives them.
  SendMessageA(owner_, WM_COMMAND, static_cast<WPARAM>(commandId_), 0);
}

void TimeSpanSlider::SetEndFrom(float y) {
  // y is in client coordinates and is measured from the track's top as last painted.
  span_.end =
      EndFromPosition(span_, y, static_cast<float>(trackRect_.top), pixelsPerStep_, workdayEnd);
}

void TimeSpanSlider::OnLeftButtonDown(WPARAM, int x, int y) {
  POINT point = {x, y};
  if (!PtInRect(&ballRect_, point)) return;
  RECT clip = trackRect_;
  // ClipCursor takes screen coordinates, so both corners are mapped.
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&clip), 2);
  ClipCursor(&clip);
  SetCapture(window_);
  // ShowCursor counts its calls: this one needs exactly one ShowCursor(TRUE), from EndDrag or from
  // WM_CAPTURECHANGED.
  ShowCursor(FALSE);
  // The pointer goes to the ball's top edge, the height SetEndFrom works with; otherwise the ball
  // would jump by the distance between the click and its top.
  POINT place = {x, static_cast<int>(ballTop_)};
  ClientToScreen(window_, &place);
  SetCursorPos(place.x, place.y);
  // 10 waits for the move that SetCursorPos causes, 1 is a running drag, 0 is none.
  dragState_ = 10;
}

void TimeSpanSlider::OnMouseMove(WPARAM, int, int y) {
  if (dragState_ == 10) {
    dragState_ = 1;  // the move caused by placing the pointer on the ball
    return;
  }
  if (dragState_ != 1) return;
  SetEndFrom(static_cast<float>(y));
  PaintNow();
  // The owner is told last, when the span and the picture already agree.
  Notify();
}

void TimeSpanSlider::EndDrag() {
  // The hidden pointer is put back on the ball, so it reappears where the drag left it.
  POINT place = {trackRect_.right / 2, static_cast<int>(ballTop_)};
  ClientToScreen(window_, &place);
  SetCursorPos(place.x, place.y);
  ShowCursor(TRUE);
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  ClipCursor(nullptr);
  dragState_ = 0;  // before the capture goes, so that its notice finds the drag ended
  ReleaseCapture();
}

// Any release ends a drag, also one that never moved: the pointer is never left captured.
void TimeSpanSlider::OnLeftButtonUp(WPARAM, int, int) {
  if (dragState_ == 0) return;
  EndDrag();
  PaintNow();
}

void TimeSpanSlider::StepLater() {
  // Two pixels down from the ball's top, cut to a whole pixel as a mouse position would be: 80.6
  // becomes 82.
  SetEndFrom(static_cast<float>(static_cast<int>(ballTop_ + 2)));
  PaintNow();
  Notify();
}

void TimeSpanSlider::StepEarlier() {
  SetEndFrom(static_cast<float>(static_cast<int>(ballTop_ - 2)));
  PaintNow();
  Notify();
}

int TimeSpanSlider::SetTimes(int startHour, int startMinute, int startAmPm, int endHour,
                             int endMinute, int endAmPm, int mode) {
  auto clock = [](int hour, int minute, int flag) {
    return ClockTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                     static_cast<std::int8_t>(flag)};
  };
  const TimeSpan before = span_;
  SetSpanTimes(&span_, clock(startHour, startMinute, startAmPm), clock(endHour, endMinute, endAmPm),
               mode, ReadDefaultDuration());
  // Drawn again only when what it shows changes: each paint of it costs a millisecond or two.
  const bool same =
      before.start == span_.start && before.end == span_.end && ShownTimes(span_) == shownTimes_;
  // Before Create there is no window and the times are just stored. The background is erased too,
  // because a full paint does not wipe the old ball.
  if (window_ && !same) InvalidateRect(window_, nullptr, TRUE);
  return 1;
}

int TimeSpanSlider::GetTimes(std::int8_t* startHour, std::int8_t* startMinute,
                             std::int8_t* startAmPm, std::int8_t* endHour, std::int8_t* endMinute,
                             std::int8_t* endAmPm) const {
  *startHour = span_.start.hour;
  *startMinute = span_.start.minute;
  *startAmPm = span_.start.flag;
  *endHour = span_.end.hour;
  *endMinute = span_.end.minute;
  *endAmPm = span_.end.flag;
  return 1;
}

LRESULT CALLBACK TimeSpanSlider::SliderWndProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  // The first message that brings the creation parameter. A message before it finds no holder and
  // gets the default handling.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto** holder = reinterpret_cast<TimeSpanSlider**>(GetWindowLongPtrA(window, 0));
  // Null again after WM_DESTROY, so the window's last messages do not touch the deleted slider.
  TimeSpanSlider* slider = holder ? *holder : nullptr;
  if (!slider) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      // Messages sent during creation need window_ before CreateWindowExA has returned it to
      // Create.
      slider->window_ = window;
      LoadSliderWorkingDayEnd();
      return 0;
    case WM_DESTROY:
      // A drag still running would leave the pointer hidden and confined to the track; it is ended
      // while the window still exists.
      if (slider->dragState_ != 0) slider->EndDrag();
      delete slider;
      *holder = nullptr;
      return 0;
    case WM_SIZE:
      return slider->OnSize(wParam, LOWORD(lParam), HIWORD(lParam));
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // Drawn directly over the frame: dotted black with the focus, light grey without. The next
      // Paint covers it with the usual frame.
      HDC dc = GetDC(window);
      FrameClient(window, dc, message == WM_SETFOCUS ? RGB(0, 0, 0) : RGB(192, 192, 192),
                  message == WM_SETFOCUS);
      ReleaseDC(window, dc);
      return 0;
    }
    case WM_ENABLE:
      slider->OnEnable(wParam != 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      slider->Paint(dc, 1);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CLOSE:
      // Swallowed, as the default handling would destroy the window.
      return 0;
    case WM_KEYDOWN:
      // Time runs downwards on the track, so Up means earlier.
      if (wParam == VK_UP) slider->StepEarlier();
      if (wParam == VK_DOWN) slider->StepLater();
      return 0;
    case WM_CHAR:
      return 0;
    case WM_LBUTTONDOWN:
      slider->OnLeftButtonDown(wParam, static_cast<short>(LOWORD(lParam)),
                               static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      slider->OnLeftButtonUp(wParam, static_cast<short>(LOWORD(lParam)),
                             static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the capture in mid-drag: the pointer is freed and shown, but not
      // moved. EndDrag clears dragState_ before it releases the capture, so its own release does
      // not show the pointer a second time.
      if (slider->dragState_ != 0 && reinterpret_cast<HWND>(lParam) != window) {
        ClipCursor(nullptr);
        ShowCursor(TRUE);
        slider->dragState_ = 0;
      }
      return 0;
    case WM_MOUSEMOVE:
      // The cast keeps the sign: 0xFFFF is -1, not 65535, for a pointer left of or above the
      // client area.
      slider->OnMouseMove(wParam, static_cast<short>(LOWORD(lParam)),
                          static_cast<short>(HIWORD(lParam)));
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

CalendarTimeSlider::CalendarTimeSlider(HINSTANCE instance)
    : TimeSpanSlider(instance, IDC_CAL_TIME_SLIDER) {}

int CalendarTimeSlider::OnSize(WPARAM type, int width, int height) {
  RECT client;
  // The place comes from the owner's client area, not from the size in the message, so a WM_SIZE
  // sent to the slider is enough to lay it out again. owner_ is already set then, as Create stores
  // it before creating the window.
  GetClientRect(owner_, &client);
  ViewRect place = TimeSliderRect(client.right, client.bottom);
  // Every return to the day view asks again: a move to the same place would have Wine erase the
  // window's other waiting controls at once, and again at their paint.
  PlaceChildWindow(window_, place.left, place.top, place.Width(), place.Height(), true);
  return TimeSpanSlider::OnSize(type, width, height);
}
