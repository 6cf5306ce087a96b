// The globe view: the child window of class "Globe" that shows the turning globe with the day
// and night of the moment and the marks of the chosen cities. One per process, created by the
// Globe section's work area and sent its commands (134 and 1039 to 1048 of GlobeViewCommand).
#pragma once

#include <windows.h>

constexpr char kGlobeViewClass[] = "Globe";
constexpr UINT_PTR kGlobeAnimationTimer = 1;
constexpr UINT kGlobeAnimationMs = 150;

// A visible child of size 0 x 0; the parent sizes it. Reads the view's settings and loads the
// cities when created; writes and saves them when destroyed.
HWND CreateGlobeView(HWND parent);
// The view while it exists, else null.
HWND GetGlobeView();

// Paints the globe on dc (the window's own when null); nothing without a map.
void PaintGlobe(HWND window, HDC dc, bool pick, bool labels);
// The status line of the measuring (the globe's mouse handling).
void DrawGlobeLabels(HWND window);
// One step of the animation timer (forced: painted whatever changed).
void StepGlobeAnimation(HWND window, bool force = false);

// What the section reads of the view: whether the globe turns by itself, its speed and angle,
// and whether its animation timer runs.
int GetGlobeAnimate();
int GetGlobeSpeed();
double GetGlobeTurn();
bool IsGlobeTimerRunning();
// How often the globe was painted since the view was made.
int GetGlobePaintCount();
// The distance dialog's unit ("DScale"), the map's size and the view's "Animate".
int GetGlobeDistanceUnit();
void SetGlobeDistanceUnit(int unit);
void GetGlobeMapSize(int* width, int* height);
void SetGlobeAnimate(int animate);
