#include "report/shell/text_fit.h"

#include <vector>

#include "report/shell/page_canvas.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string FitLine(std::string_view line, int width, TextMeasure& measure) {
  if (measure.Width(line) <= width) return std::string(line);
  int room = width - measure.Width(kEllipsis);
  std::size_t kept = room > 0 ? static_cast<std::size_t>(measure.FittingChars(line, room)) : 0;
  if (kept > line.size()) kept = line.size();
  while (kept > 0 && line[kept - 1] == ' ') --kept;
  return std::string(line.substr(0, kept)) + kEllipsis;
}

}  // namespace

std::string FitTextToWidth(const std::string& text, unsigned format, int width,
                           TextMeasure& measure) {
  if (format & (kTextWordBreak | kTextNoClip)) return text;
  if (format & kTextSingleLine) return FitLine(text, width, measure);
  std::string fitted;
  bool cut = false;
  for (std::string_view line : SplitLines(text)) {
    if (!fitted.empty() || line.data() != text.data()) fitted += "\r\n";
    std::string kept = FitLine(line, width, measure);
    cut = cut || kept.size() != line.size() || kept != line;
    fitted += kept;
  }
  return cut ? fitted : text;
}
