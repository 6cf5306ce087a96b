#include "calendar/ui/shortened_lines.h"

#include <cstring>
#include <vector>

namespace {

// A month's lines in a few widths and fonts: more means texts that changed since.
constexpr std::size_t kMostLinesKept = 4096;

bool SameFont(const LOGFONTA& a, const LOGFONTA& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
         a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
         a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline &&
         a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
         a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
         std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace

void ShortenedLines::UseFont(HFONT font) {
  LOGFONTA now = {};
  const bool known = font && GetObjectA(font, sizeof now, &now) == sizeof now;
  if (known && measured_ && SameFont(now, font_)) return;
  lines_.clear();
  font_ = now;
  measured_ = known;
}

void ShortenedLines::Draw(HDC dc, const char* text, RECT rect) {
  constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  std::string key = std::to_string(rect.right - rect.left);
  key += '\t';
  key += text;
  if (measured_) {
    auto kept = lines_.find(key);
    // The shortened text fits: drawn without "..." it comes out as it did with it.
    if (kept != lines_.end()) {
      DrawTextA(dc, kept->second.c_str(), -1, &rect, kLine);
      return;
    }
  }
  // Room for the "..." DrawText writes over the text's end.
  std::vector<char> shown(std::strlen(text) + 5, '\0');
  std::memcpy(shown.data(), text, shown.size() - 5);
  DrawTextA(dc, shown.data(), -1, &rect, kLine | DT_END_ELLIPSIS | DT_MODIFYSTRING);
  if (!measured_) return;
  if (lines_.size() >= kMostLinesKept) lines_.clear();
  lines_.emplace(std::move(key), shown.data());
}
