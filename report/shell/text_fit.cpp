/*
 * Shortens and breaks a text before it is drawn, using only the widths and line height a
 * TextMeasure reports. FitTextToRect splits the text at its line breaks, wraps the lines if asked,
 * drops those below the rectangle and cuts the rest to the width. The pieces in between are views
 * into the caller's text, copied only when the result is put together.
 */
#include "report/shell/text_fit.h"

#include <algorithm>
#include <vector>

#include "report/shell/page_canvas.h"

namespace {

// A break at the end leaves an empty last line: "a\r\nb\n" gives "a", "b" and "". An empty text
// gives one empty line.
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

std::string_view WithoutTrailingBlanks(std::string_view line) {
  std::size_t kept = line.size();
  while (kept > 0 && line[kept - 1] == ' ') --kept;
  return line.substr(0, kept);
}

// The line broken between words into pieces no wider than the width; a word too long for a
// piece of its own is broken between letters (one letter at least a piece).
void WrapLine(std::string_view line, int width, TextMeasure& measure,
              std::vector<std::string_view>* pieces) {
  // With room for five equal letters, "ab cdefgh" gives "ab", then "cdefg" broken inside the word,
  // then "h".
  std::size_t start = 0, end = 0;  // the piece being filled
  bool any = false;
  while (end < line.size()) {
    std::size_t word = line.find_first_not_of(' ', end);
    if (word == std::string_view::npos) break;
    std::size_t next = std::min(line.find(' ', word), line.size());
    if (measure.Width(line.substr(start, next - start)) <= width) {
      end = next;
      continue;
    }
    // The piece already holds a word, so it is closed and the word is tried again at the start of
    // the next one.
    if (!WithoutTrailingBlanks(line.substr(start, end - start)).empty()) {
      pieces->push_back(WithoutTrailingBlanks(line.substr(start, end - start)));
      any = true;
      start = end = word;
      continue;
    }
    // Taking at least one letter keeps the loop moving when not even that fits.
    std::size_t fit = static_cast<std::size_t>(
        std::max(1, measure.FittingChars(line.substr(start, next - start), width)));
    pieces->push_back(line.substr(start, fit));
    any = true;
    start = end = start + fit;
  }
  // An empty or blank line still yields one empty piece, which keeps its row.
  if (!any || end > start)
    pieces->push_back(WithoutTrailingBlanks(line.substr(start, end - start)));
}

std::string EndInEllipsis(std::string_view line, int width, TextMeasure& measure) {
  std::size_t kept = line.size();
  if (measure.Width(std::string(line) + kEllipsis) > width) {
    // A width of 100 and an ellipsis of 12 leave 88 for the text; with no room left, the ellipsis
    // stands alone.
    int room = width - measure.Width(kEllipsis);
    kept = room > 0 ? static_cast<std::size_t>(std::max(0, measure.FittingChars(line, room))) : 0;
    kept = std::min(kept, line.size());
  }
  return std::string(WithoutTrailingBlanks(line.substr(0, kept))) + kEllipsis;
}

std::string FitLine(std::string_view line, int width, TextMeasure& measure) {
  if (measure.Width(line) <= width) return std::string(line);
  return EndInEllipsis(line, width, measure);
}

}  // namespace

std::string FitTextToRect(const std::string& text, unsigned format, int width, int height,
                          TextMeasure& measure) {
  if (format & kTextNoClip) return text;
  if (format & kTextSingleLine) return FitLine(text, width, measure);
  std::vector<std::string_view> lines;
  for (std::string_view line : SplitLines(text)) {
    if (format & kTextWordBreak) {
      WrapLine(line, width, measure, &lines);
    } else {
      lines.push_back(line);
    }
  }
  // Only whole lines count: a height of 50 with lines of 20 holds two.
  bool cutBelow = false;
  if (height > 0) {
    std::size_t room =
        static_cast<std::size_t>(std::max(1, height / std::max(1, measure.LineHeight())));
    if (lines.size() > room) {
      lines.resize(room);
      cutBelow = true;
    }
  }
  std::string fitted;
  // Wrapped pieces exist only in the joined text, so word breaking returns that; otherwise an
  // uncut text goes back with its own line breaks.
  bool cut = cutBelow || (format & kTextWordBreak);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) fitted += "\r\n";
    std::string kept = cutBelow && i + 1 == lines.size() ? EndInEllipsis(lines[i], width, measure)
                                                         : FitLine(lines[i], width, measure);
    cut = cut || kept != lines[i];
    fitted += kept;
  }
  return cut ? fitted : text;
}
