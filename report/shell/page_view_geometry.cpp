/*
 * Works out where a page lands on a device and which colours the fades take. FitPage finds one
 * scale, turns it into whole-pixel extents and places the page's edges from those, while
 * StepNotice moves the counter that NoticeColor turns into a colour.
 */
#include "report/shell/page_view_geometry.h"

#include <algorithm>
#include <cmath>

PageFit FitPage(int width, int height, const PageRect& target, int pixelsPerInchX,
                int pixelsPerInchY) {
  PageFit fit;
  fit.pageOriginX = TruncateToUnit(width * 0.5);
  fit.pageOriginY = TruncateToUnit(height * 0.5);
  fit.deviceOriginX = TruncateToUnit((target.left + target.right) * 0.5);
  fit.deviceOriginY = TruncateToUnit((target.top + target.bottom) * 0.5);
  // The window extents keep their default of 1 here, so a caller dividing by them is not dividing
  // by zero; the page shrinks to the target's centre.
  if (width <= 0 || height <= 0 || pixelsPerInchX <= 0 || pixelsPerInchY <= 0) {
    fit.pixels = {fit.deviceOriginX, fit.deviceOriginY, fit.deviceOriginX, fit.deviceOriginY};
    return fit;
  }
  // Inches per page unit on the device, the same on both axes.
  double scale = std::min(static_cast<double>(target.Width()) / (width * double(pixelsPerInchX)),
                          static_cast<double>(target.Height()) / (height * double(pixelsPerInchY)));
  // A target with its edges reversed gives a negative scale, which would mirror the page; at 0 it
  // collapses onto the centre.
  scale = std::max(scale, 0.0);
  fit.windowExtentX = width;
  fit.windowExtentY = height;
  // At 96 pixels per inch a page of 2100 x 2970 in a target of 800 x 600 is bound by its height:
  // the extents become 424 x 600 and the pixels run from 188,0 to 612,600.
  fit.viewportExtentX = static_cast<int>(std::lround(width * scale * pixelsPerInchX));
  fit.viewportExtentY = static_cast<int>(std::lround(height * scale * pixelsPerInchY));
  auto toX = [&fit](int unit) {
    return fit.deviceOriginX +
           static_cast<int>(std::lround(double(unit - fit.pageOriginX) * fit.viewportExtentX /
                                        fit.windowExtentX));
  };
  auto toY = [&fit](int unit) {
    return fit.deviceOriginY +
           static_cast<int>(std::lround(double(unit - fit.pageOriginY) * fit.viewportExtentY /
                                        fit.windowExtentY));
  };
  fit.pixels = {toX(0), toY(0), toX(width), toY(height)};
  return fit;
}

// Integer division drops the fraction: step 14 gives 220 + 490 / 15 = 252.
int FadeGrey(int step) {
  return 220 + 35 * step / 15;
}

ColorRef NoticeColor(int counter, ColorRef from, ColorRef to) {
  double t = std::clamp(counter / 100.0, 0.0, 1.0);
  auto channel = [t](int a, int b) { return static_cast<int>(a + t * (b - a)); };
  return Rgb(channel(RedOf(from), RedOf(to)), channel(GreenOf(from), GreenOf(to)),
             channel(BlueOf(from), BlueOf(to)));
}

// Whatever its size before, the step is 1 or -1 after a turn; a larger step may carry the counter
// past 100, which NoticeColor clamps.
void StepNotice(int* counter, int* step) {
  *counter += *step;
  if (*step > 0 && *counter >= 100) *step = -1;
  if (*step < 0 && *counter <= 0) *step = 1;
}
