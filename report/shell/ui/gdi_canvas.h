// The canvas of the screen, the printer and bitmaps: draws a page's primitives on a device
// context whose mapping takes page units (the printer's tenth-of-a-millimetre mode, or
// SetPageMapping). Every draw makes its own font, pen or brush and releases it again.
#pragma once

#include <windows.h>

#include "report/shell/page_canvas.h"
#include "report/shell/text_fit.h"

class GdiCanvas : public PageCanvas {
 public:
  GdiCanvas(HDC dc, bool printing) : dc_(dc), printing_(printing) {}

  HDC dc() const { return dc_; }
  bool IsPrinting() const override { return printing_; }
  void FillRect(const PageRect& rect, ColorRef color, int brushStyle, int hatch) override;
  void FillEllipse(const PageRect& rect, ColorRef color) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, ColorRef color) override;
  void DrawText(const std::string& text, const PageRect& rect, unsigned format,
                const PageFont& font, ColorRef color) override;
  PageRect MeasureText(const std::string& text, const PageRect& rect, unsigned format,
                       const PageFont& font) override;
  // A "PBMP" resource of the program under the name, else the picture file of that name.
  std::unique_ptr<CanvasPicture> OpenPicture(const std::string& name) override;

 private:
  void DrawTextWithRoom(const std::string& text, const RECT& area, unsigned flags, int width,
                        TextMeasure& measure);

  HDC dc_;
  bool printing_;
};

// Text comes out wider than the context measures it: on paper the driver sets the glyphs at the
// font's own widths (about 2 % at the sizes the layouts use), on screen small glyphs are fitted
// to whole pixels. Texts are aligned, and on paper fitted, with this much room.
constexpr double kTextWidthAllowance = 1.04;

// Maps the page rectangle (page units, y downward) onto the device rectangle (pixels).
void SetPageMapping(HDC dc, const PageRect& page, const RECT& device);
