/*
 * Keeps a picture's name, requested rectangle and fit code until the page is drawn, then opens the
 * picture through the canvas and renders it. Its pixel size is known only then, so the placed
 * rectangle equals the requested one until a draw has succeeded.
 */
#include "report/shell/picture_field.h"

void CPageFieldBMP::Set(const PageRect& rect, const std::string& name, int fit) {
  Requested = rect;
  Placed = rect;
  Name = name;
  Fit = fit;
}

void CPageFieldBMP::Draw(PageCanvas& canvas) {
  DrawPictureFile(canvas);
}

void CPageFieldBMP::DrawPictureFile(PageCanvas& canvas) {
  std::unique_ptr<CanvasPicture> picture = canvas.OpenPicture(Name);
  if (!picture) return;
  int pw = picture->WidthPixels();
  int ph = picture->HeightPixels();
  if (pw <= 0 || ph <= 0) return;
  // Fitted from the requested rectangle, not from the last placed one, so drawing again gives the
  // same result.
  Placed = Fit == kFitStretch ? Requested : FitPictureRect(Requested, pw, ph, Fit);
  picture->Render(Placed);
}

// The smaller of the two scales makes the picture fit both ways, and the room left over is shared
// out by the digits of the fit code. A 200 x 100 picture in 0,0,400,300 with fit 22 scales by 2 to
// 400 x 200; the 100 units left below are halved, giving 0,50,400,250.
PageRect FitPictureRect(const PageRect& requested, int pw, int ph, int fit) {
  // Taken as doubles, because the difference of two 32-bit edges can overflow 32 bits.
  double width = static_cast<double>(requested.right) - requested.left;
  double height = static_cast<double>(requested.bottom) - requested.top;
  double byWidth = width / pw;
  double byHeight = height / ph;
  double scale = byWidth <= byHeight ? byWidth : byHeight;
  PageRect fitted{requested.left, requested.top, TruncateToUnit(requested.left + pw * scale),
                  TruncateToUnit(requested.top + ph * scale)};
  auto move = [](int digit, double room) -> std::int32_t {
    if (digit == 2) return TruncateToUnit(room / 2);
    if (digit == 3) return TruncateToUnit(room);
    return 0;
  };
  std::int32_t dx = move(fit % 10, width - (static_cast<double>(fitted.right) - fitted.left));
  std::int32_t dy = move(fit / 10 % 10, height - (static_cast<double>(fitted.bottom) - fitted.top));
  return {TruncateToUnit(static_cast<double>(fitted.left) + dx),
          TruncateToUnit(static_cast<double>(fitted.top) + dy),
          TruncateToUnit(static_cast<double>(fitted.right) + dx),
          TruncateToUnit(static_cast<double>(fitted.bottom) + dy)};
}

std::unique_ptr<CPageFieldBMP> MakeBitmapField(PageRect rect, const std::string& name, int fit) {
  auto field = std::make_unique<CPageFieldBMP>();
  field->Set(rect, name, fit);
  return field;
}
