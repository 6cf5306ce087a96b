/*
 * Turns drawing calls into lines of text, appended in the order the calls arrive, so two drawings
 * can be compared as text. Measuring writes nothing: it breaks the text into lines with BreakLines
 * and works out their extent from the font's height alone, so the result does not depend on
 * installed fonts. Pictures have to be registered by name and size before they can be opened, and
 * a render adds its line to the same list.
 */
#include "report/shell/recording_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "report/shell/page_units.h"

namespace {

std::string Coordinates(const PageRect& rect) {
  // Four 32-bit numbers of at most 11 characters, three commas and the terminator take 48 bytes.
  char text[64];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
  return text;
}

std::string ColorText(ColorRef color) {
  char text[32];
  std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

// Holds a plain pointer to the canvas that opened it, so that canvas must outlive the picture.
class RecordedPicture : public CanvasPicture {
 public:
  RecordedPicture(RecordingCanvas* canvas, std::string name, int width, int height)
      : canvas_(canvas), name_(std::move(name)), width_(width), height_(height) {}
  int WidthPixels() const override { return width_; }
  int HeightPixels() const override { return height_; }
  void Render(const PageRect& rect) override {
    canvas_->Record("picture " + Coordinates(rect) + " " + QuoteDrawingText(name_));
  }

 private:
  RecordingCanvas* canvas_;
  std::string name_;
  int width_;
  int height_;
};

// The measuring model: lines of the font's height, characters half as wide.
std::int64_t LineHeight(const PageFont& font) {
  // Negative heights count by their size; widening first gives even the lowest 32-bit value a
  // positive counterpart. A height of 0 is measured as 40.
  std::int64_t height = std::llabs(static_cast<long long>(font.height));
  return height == 0 ? 40 : height;
}

// Splits at line feeds first, then wraps each piece at blanks when the format asks for it. With an
// advance of 20 and room for 100, "aa bb cc" gives "aa bb", exactly 100 wide, and "cc".
std::vector<std::string> BreakLines(const std::string& text, unsigned format, std::int64_t room,
                                    std::int64_t advance) {
  // Carriage returns are dropped, so a CR LF pair counts as one break. In single-line format line
  // feeds are dropped too, which joins the words on either side without a blank.
  std::string plain;
  for (char c : text)
    if (c != '\r' && (c != '\n' || !(format & kTextSingleLine))) plain.push_back(c);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Runs at least once, so an empty text still gives one empty line and measures one line high; a
  // line feed at the end adds an empty last line.
  while (true) {
    std::size_t end = plain.find('\n', start);
    lines.push_back(plain.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (!(format & kTextWordBreak) || (format & kTextSingleLine) || room <= 0) return lines;
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t at = 0;
    // The end itself is let in, so an empty line passes through once and keeps its place among the
    // wrapped lines.
    while (at <= line.size()) {
      std::size_t space = line.find(' ', at);
      std::string word = line.substr(at, space == std::string::npos ? space : space - at);
      std::string joined = current.empty() ? word : current + " " + word;
      // A line is closed only when it already holds something, so a word wider than the room
      // stands whole on a line of its own. The width counts bytes, so a character stored in
      // several bytes counts several times.
      if (!current.empty() && static_cast<std::int64_t>(joined.size()) * advance > room) {
        wrapped.push_back(current);
        current = word;
      } else {
        current = joined;
      }
      if (space == std::string::npos) break;
      at = space + 1;
    }
    wrapped.push_back(current);
  }
  return wrapped;
}

}  // namespace

std::string QuoteDrawingText(const std::string& text) {
  std::string out = "\"";
  // Read as unsigned, so bytes from 0x80 up are copied as they are; as negative values they would
  // pass for control characters.
  for (unsigned char c : text) {
    if (c == '\\' || c == '"') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out + "\"";
}

// Adding a name again replaces its size; pictures already opened keep the size they were given.
void RecordingCanvas::AddPicture(const std::string& name, int widthPixels, int heightPixels) {
  pictures_[name] = {widthPixels, heightPixels};
}

std::string RecordingCanvas::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

void RecordingCanvas::FillRect(const PageRect& rect, ColorRef color, int brushStyle, int hatch) {
  std::string line = "fill " + Coordinates(rect) + " " + ColorText(color);
  // Style and hatch are written together as soon as one is not 0, so a plain fill keeps the short
  // form.
  if (brushStyle != 0 || hatch != 0)
    line += " style " + std::to_string(brushStyle) + " hatch " + std::to_string(hatch);
  Record(line);
}

void RecordingCanvas::FillEllipse(const PageRect& rect, ColorRef color) {
  Record("ellipse " + Coordinates(rect) + " " + ColorText(color));
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, int width, ColorRef color) {
  char text[96];
  std::snprintf(text, sizeof text, "line %d,%d-%d,%d width %d ", x1, y1, x2, y2, width);
  Record(text + ColorText(color));
}

void RecordingCanvas::DrawText(const std::string& text, const PageRect& rect, unsigned format,
                               const PageFont& font, ColorRef color) {
  char flags[16];
  std::snprintf(flags, sizeof flags, "0x%04X", format);
  std::string line = "text " + Coordinates(rect) + " " + flags + " " +
                     QuoteDrawingText(font.faceName) + " " + std::to_string(font.height) + " " +
                     std::to_string(font.weight);
  if (font.italic) line += " italic";
  if (font.underline) line += " underline";
  Record(line + " " + ColorText(color) + " " + QuoteDrawingText(text));
}

// The width comes from the longest line and may exceed the rectangle given. With a font height of
// 40, "abcd" at left 100 and top 500 gives a right edge of 180 and a bottom of 460, below the top
// in number because the y axis points up.
PageRect RecordingCanvas::MeasureText(const std::string& text, const PageRect& rect,
                                      unsigned format, const PageFont& font) {
  std::int64_t height = LineHeight(font);
  // A font height of 1 would halve to 0 and give text no width, hence the minimum of 1.
  std::int64_t advance = std::max<std::int64_t>(1, height / 2);
  std::int64_t room = std::int64_t{rect.right} - rect.left;
  std::vector<std::string> lines = BreakLines(text, format, room, advance);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return {rect.left, rect.top, Saturate(rect.left + static_cast<std::int64_t>(widest) * advance),
          Saturate(rect.top - static_cast<std::int64_t>(lines.size()) * height)};
}

// An unregistered name gives null, which CPageFieldBMP takes as a picture it cannot draw.
std::unique_ptr<CanvasPicture> RecordingCanvas::OpenPicture(const std::string& name) {
  auto known = pictures_.find(name);
  if (known == pictures_.end()) return nullptr;
  return std::make_unique<RecordedPicture>(this, name, known->second.first, known->second.second);
}
