// The text each item line of the week and month views shows, its "..." and all, kept by the
// line's full text and width for one item font. Where the "..." goes takes DrawText some ten
// measures of the text; a line already worked out in that width is only drawn.
#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>

class ShortenedLines {
 public:
  // Forgets every line when the font is not the one they were measured in.
  void UseFont(HFONT font);
  // Draws the single line, vertically centred in rect with "..." at its end when it does not
  // fit, as DrawText does, and keeps what it showed for the next paint.
  void Draw(HDC dc, const char* text, RECT rect);
  std::size_t KeptCount() const { return lines_.size(); }

 private:
  LOGFONTA font_ = {};
  bool measured_ = false;
  std::unordered_map<std::string, std::string> lines_;  // width, a tab, the full text
};
