// The owner-drawn vertical scroll bar (class "ovscbar") of the address book, notes, to-do and
// calendar views: arrows, a shaded track and a thumb in the owner's section colours. It repeats
// while an arrow or the track is held, lets the thumb be dragged and posts WM_COMMAND (id, new
// position) to its owner for every position it sets itself. The owner keeps the record.
#pragma once

#include <windows.h>

#include "shell/common/color_math.h"

constexpr char kScrollBarClassName[] = "ovscbar";
constexpr UINT_PTR kScrollRepeatTimerId = 1004;

struct CustomScrollBar {
  int id;
  HWND window;
  ColorValue outline;       // colour 1: outline of the arrows and the thumb
  ColorValue unusedColor2;  // given by the owners, not drawn
  ColorValue face;          // colour 3
  ColorValue glyph;         // colour 4
  ColorValue unusedColor5;
  ColorValue heldFace;   // colour 6: a held arrow or the dragged thumb
  ColorValue heldGlyph;  // colour 7
  int shadingSide;       // 0: the track's shading along its left edge, 1: its right edge
  int mouseMode;         // ScrollMouseMode
  int pagingDirection;   // kPagingNone, kPagingUp or kPagingDown
  bool firstTick;        // the repeat timer has not yet ticked since the press
  UINT repeatPeriod;
  int range;
  int position;
  int cursorY;  // the last cursor position of a press (client coordinates)
};

// Fills the record (the shading side is kept as the owner set it) and creates the bar: a
// visible child of size 0 without id, placed by the owner.
HWND CreateCustomScrollBar(CustomScrollBar* bar, int id, HWND parent, ColorValue color1,
                           ColorValue color2, ColorValue color3, ColorValue color4,
                           ColorValue color5, ColorValue color6, ColorValue color7);
void SetScrollBarRange(CustomScrollBar* bar, int range, bool repaint);
void SetScrollBarPosition(CustomScrollBar* bar, int position, bool repaint);
// Invalidates the whole bar and paints it at once.
void RepaintScrollBar(CustomScrollBar* bar);
