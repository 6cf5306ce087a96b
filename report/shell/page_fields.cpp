// The field kinds of the page model: how each draws and measures itself, and the factories.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "report/shell/page_model.h"

#include "report/shell/page_units.h"

namespace {

// The single-line and word-break flags count when measuring, and ampersands stay text.
constexpr unsigned kMeasureFlags = kTextWordBreak | kTextSingleLine;

}  // namespace

// Draws at Requested, not Placed, so measuring never shifts the text.
void CPageFieldTxt::Draw(PageCanvas& canvas) {
  if (Text.empty()) return;
  // kTextMeasure is masked out because with it the text would be measured and not drawn.
  canvas.DrawText(Text, Requested, (Format & ~kTextMeasure) | kTextNoPrefix, Font, Color);
}

// Measures from the requested left and top, then moves the measured box to where the alignment
// flags put the text. Requested stays as it is, so measuring again starts from the same rectangle.
void CPageFieldTxt::CalcBounds(PageCanvas& canvas) {
  if (Text.empty()) {
    Placed = {0, 0, 1, 1};
    return;
  }
  // Taken in 64 bits, since the difference of two int edges can overflow an int.
  std::int64_t height = std::int64_t{Requested.bottom} - Requested.top;
  Placed = canvas.MeasureText(Text, Requested, (Format & kMeasureFlags) | kTextNoPrefix, Font);
  // On a canvas whose y axis points up the measured bottom lies above the top; the requested
  // height then replaces the measured one. Asked for 100 to 140 and measured as 100 to 80, the box
  // becomes 100 to 140.
  if (height > 0 && Placed.bottom < Placed.top) Placed.bottom = Saturate(Placed.top + height);
  std::int64_t width = std::int64_t{Placed.right} - Placed.left;
  std::int64_t tall = std::int64_t{Placed.bottom} - Placed.top;
  // The right edge is pinned and the width kept: a text 30 wide asked into 10 to 110 lies at 80 to
  // 110.
  if (Format & kTextRight) {
    Placed.right = Requested.right;
    Placed.left = Saturate(Requested.right - width);
  }
  if (Format & kTextBottom) {
    Placed.bottom = Requested.bottom;
    Placed.top = Saturate(Requested.bottom - tall);
  }
  // Runs after the right alignment and keeps only its width, so centring wins when both flags are
  // set. Halves are whole units: a text 31 wide in 0 to 100 gets 35 to 65.
  if (Format & kTextCenter) {
    std::int64_t center = (std::int64_t{Requested.left} + Requested.right) / 2;
    std::int64_t half = (std::int64_t{Placed.right} - Placed.left) / 2;
    Placed.left = Saturate(center - half);
    Placed.right = Saturate(center + half);
  }
  if (Format & kTextVerticalCenter) {
    std::int64_t center = (std::int64_t{Requested.top} + Requested.bottom) / 2;
    std::int64_t half = (std::int64_t{Placed.bottom} - Placed.top) / 2;
    Placed.top = Saturate(center - half);
    Placed.bottom = Saturate(center + half);
  }
}

void CPageFieldTxt::SetFont(const char* face, int height, int weight, int italic, int underline) {
  Font = MakePageFont(face, height, weight, italic, underline);
}

void CPageFieldRect::Draw(PageCanvas& canvas) {
  Brush.color = Color;
  canvas.FillRect(Requested, Color, Brush.style, Brush.hatch);
}

void CPageFieldLine::Draw(PageCanvas& canvas) {
  canvas.DrawLine(X1, Y1, X2, Y2, Width, Color);
}

// Computed again from the end points, which are public and may have changed since Set. The line
// width is left out, so a horizontal line has a box of no height.
void CPageFieldLine::CalcBounds(PageCanvas&) {
  Requested = {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
  Placed = Requested;
}

void CPageFieldLine::Set(int x1, int y1, int x2, int y2, int penStyle, int width, ColorRef color) {
  X1 = x1;
  Y1 = y1;
  X2 = x2;
  Y2 = y2;
  PenStyle = penStyle;
  Width = width;
  Color = color;
  Requested = {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
  Placed = Requested;
}

void CPageFieldCircle::Draw(PageCanvas& canvas) {
  Brush.color = Color;
  canvas.FillEllipse(Requested, Color);
}

void CPageFieldCircle::SetCircle(int x, int y, int radius, ColorRef color) {
  // Widened before taking the absolute value, because that of the smallest int does not fit an
  // int. A radius of -20 around (100, 50) gives 80, 30, 120, 70.
  std::int64_t r = std::llabs(static_cast<long long>(radius));
  Requested = {Saturate(x - r), Saturate(y - r), Saturate(x + r), Saturate(y + r)};
  Placed = Requested;
  Color = color;
}

std::unique_ptr<CPageFieldTxt> MakeTextField(const char* text, int left, int top, int right,
                                             int bottom, ColorRef color, const char* face,
                                             int height, int weight, int italic, int underline) {
  auto field = std::make_unique<CPageFieldTxt>();
  field->Requested = {left, top, right, bottom};
  // Until CalcBounds runs, the whole requested rectangle counts as the field's place.
  field->Placed = field->Requested;
  field->Color = color;
  field->SetText(text);
  field->SetFont(face, height, weight, italic, underline);
  return field;
}

std::unique_ptr<CPageFieldTxt> MakeTextFieldPt(const char* text, PagePoint topLeft,
                                               PagePoint bottomRight, ColorRef color,
                                               const char* face, int height, int weight, int italic,
                                               int underline) {
  return MakeTextField(text, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, color, face,
                       height, weight, italic, underline);
}

std::unique_ptr<CPageFieldRect> MakeRectField(int left, int top, int right, int bottom,
                                              ColorRef color, int brushStyle, int hatch) {
  auto field = std::make_unique<CPageFieldRect>();
  field->Requested = {left, top, right, bottom};
  // CalcBounds does nothing for a filled rectangle, so Placed must be set here for the group's
  // Bounds to cover it.
  field->Placed = field->Requested;
  field->Color = color;
  field->Brush = {brushStyle, color, hatch};
  return field;
}

std::unique_ptr<CPageFieldRect> MakeRectFieldPt(PagePoint topLeft, PagePoint bottomRight,
                                                ColorRef color, int brushStyle, int hatch) {
  return MakeRectField(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, color, brushStyle,
                       hatch);
}

std::unique_ptr<CPageFieldLine> MakeLineField(int x1, int y1, int x2, int y2, int penStyle,
                                              int width, ColorRef color) {
  auto field = std::make_unique<CPageFieldLine>();
  field->Set(x1, y1, x2, y2, penStyle, width, color);
  return field;
}

std::unique_ptr<CPageFieldCircle> MakeCircleField(int x, int y, int radius, ColorRef color) {
  auto field = std::make_unique<CPageFieldCircle>();
  field->SetCircle(x, y, radius, color);
  return field;
}
