// Texts cut to their rectangle's width the way a reader expects: a line that does not fit ends
// with an ellipsis inside the rectangle, never with half a letter at its edge.
#pragma once

#include <string>
#include <string_view>

// Measures runs of text in the font they are drawn with.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int Width(std::string_view text) = 0;
  // How many of the text's first characters fit in the width.
  virtual int FittingChars(std::string_view text, int width) = 0;
};

constexpr char kEllipsis[] = "...";

// The text with every line wider than the width cut to end in an ellipsis within it (its
// blanks before the ellipsis dropped). A single-line format keeps the text as one line; any
// other breaks it where the text breaks (CR LF, CR or LF) and joins the lines with CR LF.
// Texts that break between words or are not clipped (kTextWordBreak, kTextNoClip) stay whole.
std::string FitTextToWidth(const std::string& text, unsigned format, int width,
                           TextMeasure& measure);
