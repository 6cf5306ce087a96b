// What a report page is drawn on and measured with: the screen, a printer, a bitmap (the GDI
// canvas of report/shell/ui) or a recording of the drawing calls (recording_canvas.h). Every
// coordinate, font height and line width is in page units; the canvas maps them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "report/shell/page_units.h"

// Text format flags; the values are those of the platform's text drawing.
enum TextFormat : unsigned {
  kTextCenter = 0x0001,
  kTextRight = 0x0002,
  kTextVerticalCenter = 0x0004,
  kTextBottom = 0x0008,
  kTextWordBreak = 0x0010,
  kTextSingleLine = 0x0020,
  kTextNoClip = 0x0100,
  kTextMeasure = 0x0400,   // measure only, never drawn
  kTextNoPrefix = 0x0800,  // an ampersand is an ampersand
  kTextEndEllipsis = 0x8000,
};
// One line, centred vertically, cut with an ellipsis at its end: the record texts.
constexpr unsigned kRecordTextFormat = kTextEndEllipsis | kTextSingleLine | kTextVerticalCenter;

// A font description with the fields of the platform's logical font.
constexpr std::size_t kFaceNameSize = 32;  // 31 characters and the terminator
struct PageFont {
  std::int32_t height = 0;  // page units; positive: cell height, negative: character height
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  char faceName[kFaceNameSize] = {};
};
constexpr const char kDefaultFace[] = "Times New Roman";

// The font every text field gets: string output precision, stroke clipping, draft quality,
// roman family of variable pitch; the face cut to 31 characters.
PageFont MakePageFont(const char* face, int height, int weight, int italic, int underline);

// A picture opened for one draw.
class CanvasPicture {
 public:
  virtual ~CanvasPicture() = default;
  // The picture's size in the canvas's device pixels.
  virtual int WidthPixels() const = 0;
  virtual int HeightPixels() const = 0;
  // The whole picture scaled into the rectangle.
  virtual void Render(const PageRect& rect) = 0;
};

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;

  virtual bool IsPrinting() const = 0;
  // Covers left <= x < right and top <= y < bottom with a brush of the style (0 solid), the
  // colour and the hatch; no outline.
  virtual void FillRect(const PageRect& rect, ColorRef color, int brushStyle, int hatch) = 0;
  // The ellipse inscribed in the rectangle, filled, without outline.
  virtual void FillEllipse(const PageRect& rect, ColorRef color) = 0;
  // A solid line with round ends, width page units wide (at least one device pixel).
  virtual void DrawLine(int x1, int y1, int x2, int y2, int width, ColorRef color) = 0;
  // The text in the rectangle with the format flags, on a transparent background.
  virtual void DrawText(const std::string& text, const PageRect& rect, unsigned format,
                        const PageFont& font, ColorRef color) = 0;
  // The rectangle the text needs, from rect's left and top: the right edge at the widest line's
  // end, the bottom at the last line's. Only the word-break, single-line and no-prefix flags
  // count. A canvas whose y axis points up (the layouts' measuring context) gives a bottom
  // above the top.
  virtual PageRect MeasureText(const std::string& text, const PageRect& rect, unsigned format,
                               const PageFont& font) = 0;
  // The named picture, or none when it cannot be read.
  virtual std::unique_ptr<CanvasPicture> OpenPicture(const std::string& name) = 0;
};
