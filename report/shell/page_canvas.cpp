/*
 * Builds the font description of a page text from the five values that vary; the other fields set
 * here are fixed.
 */
#include "report/shell/page_canvas.h"

#include <cstring>

PageFont MakePageFont(const char* face, int height, int weight, int italic, int underline) {
  PageFont font;
  font.height = height;
  font.weight = weight;
  font.italic = static_cast<std::uint8_t>(italic);
  font.underline = static_cast<std::uint8_t>(underline);
  font.charSet = 0;            // ANSI
  font.outPrecision = 1;       // string precision
  font.clipPrecision = 2;      // stroke precision
  font.quality = 1;            // draft
  font.pitchAndFamily = 0x16;  // roman family, variable pitch
  // One less than the zeroed array, so the terminator stays.
  if (face) std::strncpy(font.faceName, face, kFaceNameSize - 1);
  return font;
}
