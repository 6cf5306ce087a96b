// Texts fitted to their width: a line too long ends in an ellipsis that lies within the width.
#include "report/shell/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report/shell/page_canvas.h"

namespace {

// Every character 10 units wide.
class EvenMeasure : public TextMeasure {
 public:
  int Width(std::string_view text) override { return 10 * static_cast<int>(text.size()); }
  int FittingChars(std::string_view text, int width) override {
    return std::min(static_cast<int>(text.size()), width / 10);
  }
};

TEST(TextFit, LinesTooWideEndInAnEllipsisWithinTheWidth) {
  struct Case {
    const char* text;
    unsigned format;
    int width;
    const char* fitted;
  } cases[] = {
      {"Dunn, Peter and Ann", 0, 200, "Dunn, Peter and Ann"},  // fits: untouched
      {"Dunn, Peter and Ann", 0, 120, "Dunn, Pet..."},
      {"Henderson, Jim and I", kRecordTextFormat, 100, "Henders..."},
      {"seat 42 booked", kTextSingleLine, 110, "seat 42..."},  // no blank before the ellipsis
      {"abcdef", kTextSingleLine, 20, "..."},                  // not even a letter fits
      {"first line\r\nsecond, the longer\nthird", 0, 120, "first line\r\nsecond, t...\r\nthird"},
      {"a\r\nb", kTextSingleLine, 100, "a\r\nb"},  // one line: the breaks are its own
      {"runs on between words", kTextWordBreak, 50, "runs on between words"},
      {"may run outside", kTextNoClip | kTextSingleLine, 50, "may run outside"},
      {"", 0, 0, ""},
  };
  EvenMeasure measure;
  for (const Case& c : cases) {
    std::string fitted = FitTextToWidth(c.text, c.format, c.width, measure);
    EXPECT_EQ(fitted, c.fitted) << c.text;
  }
}

}  // namespace
