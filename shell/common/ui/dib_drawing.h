// The Win32 side of Dib: the program's own map picture and drawing on a device.
#pragma once

#include <windows.h>

#include <vfw.h>

#include "shell/common/dib.h"

// LoadDib without a file name: the program's resource "IDR_DIBITMAP" of type "DIBITMAP".
// Throws DibError ("Unable to find resource", "Bad file format"); the Dib is then empty.
void LoadProgramDib(Dib* dib);
// Draws the whole image at (x, y). With a draw-DIB handle it is stretched to width x height;
// without one it is set to the device in its own size through a palette made from its colour
// table (8-bit images; other depths need none).
void DrawDib(Dib* dib, HDRAWDIB drawDib, HDC dc, int x, int y, int width, int height);
