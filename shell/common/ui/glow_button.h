// The owner-drawn button of the Notes, Calendar, To Do and Anniversary windows that pulses in
// red while its section is the active one and the frame is the active window; otherwise it is
// drawn as a plain raised button, and not at all while its section is not the active one.
// The four records exist for the whole run; their section windows start, step and stop them.
#pragma once

#include <windows.h>

#include "shell/common/glow_pulse.h"

constexpr int kGlowDefaultPeriod = -1;  // 80 ms
constexpr UINT kGlowPeriodMs = 80;
constexpr UINT_PTR kGlowTimerId = 100;  // the id the section windows start it with

struct GlowButton {
  int sectionCode;
  int brightness;
  UINT_PTR timerId;  // kNoGlowTimer when none
  HWND owner;
  bool glowing;
  bool rising;
  HWND button;  // from the last draw request
};
constexpr UINT_PTR kNoGlowTimer = static_cast<UINT_PTR>(-1);

constexpr GlowButton InitGlowButton(int sectionCode) {
  return {sectionCode, kGlowLow, kNoGlowTimer, nullptr, false, false, nullptr};
}
// The records of sections 130, 150, 151 and 152 (null for any other code).
GlowButton* GetGlowButton(int sectionCode);

void StartGlowButton(GlowButton* glow, HWND owner, UINT_PTR timerId, int period);
int StopGlowButton(GlowButton* glow);
// One tick of the pulse timer.
void StepGlowButton(GlowButton* glow);
// The button's WM_DRAWITEM.
void DrawGlowButton(GlowButton* glow, const DRAWITEMSTRUCT& item);
