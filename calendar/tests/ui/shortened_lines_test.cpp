// The week and month views' item lines drawn from their kept shortened texts: every line, the
// first time and from what was kept, shows the pixels DrawText shows with its "...", in each
// width and after the item font changed.
#include "calendar/ui/shortened_lines.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shell/common/ui/bitmaps.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 20;

// A white 32-bit canvas with the font selected, its pixels readable.
class Canvas {
 public:
  explicit Canvas(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
    bitmap_ = CreateFullColourSection(dc_, kWidth, -kHeight);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    oldFont_ = SelectObject(dc_, font);
    SetBkMode(dc_, TRANSPARENT);
  }
  ~Canvas() {
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  void Clear() {
    RECT all = {0, 0, kWidth, kHeight};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  std::vector<std::uint32_t> Pixels() const {
    GdiFlush();
    DIBSECTION section = {};
    GetObjectA(bitmap_, sizeof section, &section);
    const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
    return {bits, bits + kWidth * kHeight};
  }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
};

HFONT MakeFont(int height, int weight) {
  return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
}

std::vector<std::uint32_t> AsDrawTextShowsIt(Canvas& canvas, const char* text, RECT rect) {
  canvas.Clear();
  std::vector<char> copy(text, text + std::strlen(text) + 1);
  DrawTextA(canvas.dc(), copy.data(), -1, &rect,
            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  return canvas.Pixels();
}

std::vector<std::uint32_t> AsTheLinesShowIt(Canvas& canvas, ShortenedLines& lines, const char* text,
                                            RECT rect) {
  canvas.Clear();
  lines.Draw(canvas.dc(), text, rect);
  return canvas.Pixels();
}

TEST(ShortenedLinesTest, EveryLineShowsWhatDrawTextShowsInEachWidthAndFont) {
  const char* const texts[] = {
      "9:05 Dentist",
      "10:30 Weekly review with the whole team about the spring plans",
      "Holiday: the office is closed all day long",
      "W",
      "",
      "12:00 a&b \xe9t\xe9 caf\xe9 au lait, then the long walk home",
  };
  const int widths[] = {4, 18, 40, 61, 120, 199};
  HFONT fonts[] = {MakeFont(-11, FW_NORMAL), MakeFont(-16, FW_BOLD)};
  ShortenedLines lines;
  // Font after font and back: a line kept in one font must not be drawn in the other.
  for (int round = 0; round < 3; ++round) {
    HFONT font = fonts[round % 2];
    Canvas canvas(font);
    lines.UseFont(font);
    for (int pass = 0; pass < 2; ++pass) {  // worked out, then drawn from what was kept
      for (const char* text : texts) {
        for (int width : widths) {
          const RECT rect = {1, 2, 1 + width, 2 + 15};
          EXPECT_EQ(AsTheLinesShowIt(canvas, lines, text, rect),
                    AsDrawTextShowsIt(canvas, text, rect))
              << "\"" << text << "\" in " << width << " pixels, round " << round << ", pass "
              << pass;
        }
      }
    }
    EXPECT_EQ(lines.KeptCount(), std::size(texts) * std::size(widths));
  }
  for (HFONT font : fonts) DeleteObject(font);
}

}  // namespace
