// Texts cut to their rectangle the way a reader expects: a line that does not fit ends with an
// ellipsis inside the rectangle, never with half a letter at its edge, and a text with more
// lines than the rectangle holds ends with an ellipsis on the last whole line.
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
  // The distance from one line to the next.
  virtual int LineHeight() = 0;
};

constexpr char kEllipsis[] = "...";

// The text as it is to be drawn in a rectangle of the width and height, with neither word
// breaks nor an ellipsis left to the drawing. A single-line format keeps the text as one line
// cut to the width. Any other breaks it where the text breaks (CR LF, CR or LF) and, with
// kTextWordBreak, between words (inside a word too long for a line); every line wider than the
// width ends in an ellipsis within it, and when more lines come than the height holds (one at
// least), the last one kept ends in an ellipsis. The lines are joined with CR LF; blanks before
// an ellipsis or a break are dropped. A height of 0 or less holds any number of lines. Texts
// that are not clipped (kTextNoClip) stay whole.
std::string FitTextToRect(const std::string& text, unsigned format, int width, int height,
                          TextMeasure& measure);
