// Bitmaps of the program's resources and of the screen. Every bitmap a function returns
// belongs to the caller, who deletes it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/common/color_math.h"
#include "shell/common/dib_file.h"

// Copies the whole bitmap in its own size to (x, y) of dc, in dc's mapping mode.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y);
// The same, stretched into the rectangle (colour-on-colour stretching).
void StretchBitmap(HDC dc, HBITMAP bitmap, const RECT& rect);

// A 32-bit section in memory of that size (a negative height runs top-down), its pixels
// uninitialised; null when it cannot be made.
HBITMAP CreateFullColourSection(HDC dc, LONG width, LONG height);

// A bitmap to draw or copy a window's picture in off screen, top-down: a section in memory when
// the screen has 32 bits a pixel, which is the layout of a screen-compatible bitmap there (under
// Wine selecting a screen-compatible bitmap into a memory context costs some 0.16 ms, a section
// next to nothing); screen-compatible otherwise, so that colours come out as on the screen.
HBITMAP CreateScreenLikeBitmap(HDC windowDc, int width, int height);

// A BITMAP resource of the module, as LoadBitmap gives it but made as a section in memory:
// under Wine, selecting a screen-compatible bitmap into a memory context (every draw and every
// colour replacement does) costs about 0.16 ms, a section about 0.003 ms. Pictures of up to 256
// colours become 32-bit sections, so a replaced colour is kept exactly; a one-bit picture stays
// the monochrome bitmap LoadBitmap makes (brushes and masks take it as one). Null when missing.
HBITMAP LoadBitmapPicture(HINSTANCE instance, const char* name);

// The bytes of a resource of the program's own module; false when it cannot be found.
bool ReadResourceBytes(const char* type, const char* name, std::vector<std::uint8_t>* bytes);

// Custom resources of type "DIBITMAP" hold whole bitmap files; LoadDibResource makes a 32-bit
// section of one (see LoadBitmapPicture). A picture that is missing or
// malformed is never used: LoadDibResource answers null and DrawDibResource false, and error
// (when given) receives "Unable to find resource" or "Bad file format".
HBITMAP LoadDibResource(HDC dc, const char* type, const char* name, std::string* error = nullptr);
bool DrawDibResource(HDC dc, int x, int y, const char* type, const char* name,
                     std::string* error = nullptr);

// A bitmap file read into memory and checked, drawn straight from its bytes: no bitmap object
// is made for it (under Wine, loading a file as a bitmap maps it and makes a section, several
// server round trips more than a plain read).
struct DibPicture {
  std::vector<std::uint8_t> bytes;  // empty when nothing was read
  DibLayout layout = {};
  bool empty() const { return bytes.empty(); }
};
// Reads and checks the file; false, with the picture left empty, when it cannot be read or the
// check refuses it.
bool ReadDibFile(const std::string& path, DibPicture* picture);
// Copies the whole picture in its own size to (x, y) of dc; nothing for an empty picture.
void DrawDibPicture(HDC dc, const DibPicture& picture, int x, int y);

// The colour of the program's pictures where the background is to show: ReplaceBitmapColor puts
// the background's colour there.
constexpr ColorValue kPictureKeyColor = MakeColor(255, 0, 255);
// Replaces every pixel of colour from by colour to, in place. 1 when done (also when the
// colours are equal), 0 for an empty handle or when a context, brush or mask cannot be made.
int ReplaceBitmapColor(HBITMAP bitmap, ColorValue from, ColorValue to);

// A copy of the screen inside the rectangle (screen coordinates, cut to the screen); null for
// an empty rectangle.
HBITMAP CaptureScreenRect(const RECT& rect);
// A device context of the whole screen; the caller deletes it with DeleteDC.
HDC CreateDisplayDC();
