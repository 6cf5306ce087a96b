// A picture on a page: a file named by a record (a contact's portrait), drawn scaled into its
// rectangle when the page is drawn.
#pragma once

#include <memory>
#include <string>

#include "report/shell/page_model.h"

// Fit: 0 stretches; otherwise the proportions are kept, the units digit aligns horizontally
// (2 centred, 3 at the right, else left) and the tens digit vertically (2 centred, 3 at the
// bottom, else top).
constexpr int kFitStretch = 0;
constexpr int kFitTopLeft = 1;

class CPageFieldBMP : public CPageField {
 public:
  // Opens the picture through the canvas and draws it fitted; a picture that cannot be read,
  // or that has no width or height, draws nothing and leaves the placed rectangle as it was.
  void Draw(PageCanvas& canvas) override;
  void CalcBounds(PageCanvas&) override {}
  void Set(const PageRect& rect, const std::string& name, int fit);
  void DrawPictureFile(PageCanvas& canvas);

  std::string Name;
  int Fit = kFitStretch;
};

// Where a picture of pw x ph device pixels lies in the requested rectangle with the fit code;
// pw and ph must be positive.
PageRect FitPictureRect(const PageRect& requested, int pw, int ph, int fit);

std::unique_ptr<CPageFieldBMP> MakeBitmapField(PageRect rect, const std::string& name, int fit);
