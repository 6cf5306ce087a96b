// A canvas that writes what is drawn on it as a drawing list, one line per primitive in page
// units: the oracle of the layout tests. It measures text with a fixed model of a measuring
// context whose y axis points up (as the layouts' printer context does): every character is
// half the font's height wide, every line the font's height tall, and the measured bottom lies
// that many units above the top.
//
// The lines:
//   fill L,T,R,B rgb(r,g,b)[ style S hatch H]
//   ellipse L,T,R,B rgb(r,g,b)
//   line X1,Y1-X2,Y2 width W rgb(r,g,b)
//   text L,T,R,B 0xFLAGS "face" HEIGHT WEIGHT[ italic][ underline] rgb(r,g,b) "text"
//   picture L,T,R,B "name"
// Quoted texts escape a backslash, a double quote and control characters (\n, \r, \t, \xNN).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "report/shell/page_canvas.h"

class RecordingCanvas : public PageCanvas {
 public:
  explicit RecordingCanvas(bool printing = false) : printing_(printing) {}

  // A picture the canvas can open, with its size in device pixels.
  void AddPicture(const std::string& name, int widthPixels, int heightPixels);
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines, each ended by a line feed.
  std::string Text() const;
  void Clear() { lines_.clear(); }

  bool IsPrinting() const override { return printing_; }
  void FillRect(const PageRect& rect, ColorRef color, int brushStyle, int hatch) override;
  void FillEllipse(const PageRect& rect, ColorRef color) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, ColorRef color) override;
  void DrawText(const std::string& text, const PageRect& rect, unsigned format,
                const PageFont& font, ColorRef color) override;
  PageRect MeasureText(const std::string& text, const PageRect& rect, unsigned format,
                       const PageFont& font) override;
  std::unique_ptr<CanvasPicture> OpenPicture(const std::string& name) override;

  void Record(std::string line) { lines_.push_back(std::move(line)); }

 private:
  bool printing_;
  std::map<std::string, std::pair<int, int>> pictures_;
  std::vector<std::string> lines_;
};

// How a text is written in a drawing list: quoted, with escapes.
std::string QuoteDrawingText(const std::string& text);
