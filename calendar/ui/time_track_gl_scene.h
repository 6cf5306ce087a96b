// The time-track column's OpenGL scene: the backdrop, the row labels, the appointments' boxes
// (with their text and status icons when folded out) and the selected span with its "Add",
// drawn on the current context in the colours of the panel's theme.
#pragma once

#include <windows.h>

#include <GL/gl.h>

// What the scene writes with: the display lists of the font's characters (the one of character
// code c is listBase + c) and each character's size.
struct TimeTrackGlFont {
  GLuint listBase = 0;
  int charWidth[256] = {};
  int charHeight[256] = {};
};

struct OpenGlFunctions;

// The OpenGL functions bound for the time track (shell/frame/ui/opengl_binding.h).
const OpenGlFunctions& TimeTrackGl();
// The panel's theme (0..2) whose colours the scene takes.
int TimeTrackTheme();
// Clears the frame to the theme's backdrop colour and draws the scene on it, width by height
// pixels.
void DrawTimeTrackScene(int width, int height, const TimeTrackGlFont& font);
