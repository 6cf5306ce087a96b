// Texts fitted to their rectangle: a line too long ends in an ellipsis that lies within the
// width, and lines beyond the height give way to an ellipsis on the last line kept.
#include "report/shell/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report/shell/page_canvas.h"

namespace {

// Every character 10 units wide, lines 20 apart.
class EvenMeasure : public TextMeasure {
 public:
  int LineHeight() override { return 20; }
  int Width(std::string_view text) override { return 10 * static_cast<int>(text.size()); }
  int FittingChars(std::string_view text, int width) override {
    return std::min(static_cast<int>(text.size()), width / 10);
  }
};

TEST(TextFit, TextsTooBigEndInAnEllipsisWithinTheRectangle) {
  struct Case {
    const char* text;
    unsigned format;
    int width;
    int height;
    const char* fitted;
  } cases[] = {
      {"Dunn, Peter and Ann", 0, 200, 0, "Dunn, Peter and Ann"},  // fits: untouched
      {"Dunn, Peter and Ann", 0, 120, 0, "Dunn, Pet..."},
      {"Henderson, Jim and I", kRecordTextFormat, 100, 0, "Henders..."},
      {"seat 42 booked", kTextSingleLine, 110, 0, "seat 42..."},  // no blank before the ellipsis
      {"abcdef", kTextSingleLine, 20, 0, "..."},                  // not even a letter fits
      {"first line\r\nsecond, the longer\nthird", 0, 120, 0, "first line\r\nsecond, t...\r\nthird"},
      {"a\r\nb", kTextSingleLine, 100, 0, "a\r\nb"},  // one line: the breaks are its own
      {"runs on between words", kTextWordBreak, 50, 0, "runs\r\non\r\nbetwe\r\nen\r\nwords"},
      {"may run outside", kTextNoClip | kTextSingleLine, 50, 0, "may run outside"},
      {"", 0, 0, 0, ""},
      // More lines than the height holds: the last one kept ends in an ellipsis.
      {"runs on between words", kTextWordBreak, 90, 40, "runs on\r\nbetwee..."},
      {"one\r\ntwo\r\nthree", 0, 100, 45, "one\r\ntwo..."},
      {"one\ntwo", 0, 100, 10, "one..."},  // one line at least
      {"one\ntwo", 0, 100, 40, "one\ntwo"},
      {"seat 42", kTextSingleLine, 100, 5, "seat 42"},
  };
  EvenMeasure measure;
  for (const Case& c : cases) {
    std::string fitted = FitTextToRect(c.text, c.format, c.width, c.height, measure);
    EXPECT_EQ(fitted, c.fitted) << c.text;
  }
}

}  // namespace
