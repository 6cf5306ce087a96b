// The arithmetic of the report program's page view and printing: where a page of w × h page
// units lands in a rectangle of device pixels, the greys of the halo and the band, and the fade
// of the empty-templates notice.
#pragma once

#include "report/shell/page_units.h"

// The mapping of a page onto a target rectangle: one uniform physical scale, the largest with
// which the page fits, so a device whose pixels are not square (pixelsPerInchX differs from
// pixelsPerInchY) keeps the page's proportions; the page's centre (w / 2 and h / 2, truncated)
// lands on the target's centre (truncated). Device = origin + (unit - pageOrigin) × extent /
// window extent.
struct PageFit {
  int pageOriginX = 0, pageOriginY = 0;          // the page's centre in page units
  int deviceOriginX = 0, deviceOriginY = 0;      // the target's centre in pixels
  int windowExtentX = 1, windowExtentY = 1;      // page units ...
  int viewportExtentX = 0, viewportExtentY = 0;  // ... to so many pixels
  PageRect pixels;                               // the page's rectangle on the device
};
PageFit FitPage(int width, int height, const PageRect& target, int pixelsPerInchX = 96,
                int pixelsPerInchY = 96);

// The grey of step i of the halo (1 to 14) and the band (0 to 14): trunc(220 + 35 × i / 15).
int FadeGrey(int step);
constexpr int kHaloSteps = 14;
constexpr int kBandWidth = 15;

// The notice's colour at counter 0..100 between two colours, per channel.
ColorRef NoticeColor(int counter, ColorRef from, ColorRef to);
// One tick of the fade: the counter moves by the step, which turns at 100 and at 0.
void StepNotice(int* counter, int* step);
