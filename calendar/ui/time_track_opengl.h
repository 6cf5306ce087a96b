// The time-track column drawn with OpenGL 1.1 (when [OpenGL] using is 1): the GDI back end's
// rows, labels, boxes and selection with translucency, a backdrop and soft shadows, and, when
// folded out, each appointment's text and status icons in its box.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Sets OpenGL up on the column, logging every step to "GL_log.txt". False when it failed: the
// failure was shown, [OpenGL] using is 0 and the GDI back end draws from then on.
bool InitTimeTrackOpenGl(HWND column);
// True while the column is drawn with OpenGL.
bool IsTimeTrackOpenGlActive();
// One frame; the milliseconds spent (0 without a context or while the render hold is set).
int RenderTimeTrackOpenGl();
// True when the last frame drawn shows the column as it is now (its size, the panel's rows,
// boxes, scroll and selection, the theme and fold): uncovering the column then needs only that
// frame copied onto it.
bool IsTimeTrackFrameCurrent();
// The column's paint: the kept frame when it is current, else a new one.
int PaintTimeTrackOpenGl();
void CloseTimeTrackOpenGl();

// The four status icons, in the order they are drawn from the box's right edge.
enum TimeTrackIcon { kIconLinks, kIconPhone, kIconAlarm, kIconRecurrence };
constexpr int kIconWidth = 11;
constexpr int kIconHeight = 9;
// The icon as RGBA rows bottom row first (as glDrawPixels takes them): the colour where its
// mask has "#", transparent elsewhere.
std::vector<std::uint8_t> TimeTrackIconPixels(TimeTrackIcon icon, std::uint8_t red,
                                              std::uint8_t green, std::uint8_t blue,
                                              std::uint8_t alpha);
// A box's text as written: at most 100 characters, a longer one cut with "...".
std::string TimeTrackBoxText(const char* text);
