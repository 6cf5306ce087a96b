// OpenGL is optional: the program does not link against it. The calendar's time-track column
// loads the system's OpenGL library when it is first set up with OpenGL and calls it only
// through the table bound here; the set-up writes its steps to "GL_log.txt" of the program
// folder.
#pragma once

#include <windows.h>

#include <GL/gl.h>

// The functions the column's OpenGL renderer calls, bound by name.
struct OpenGlFunctions {
  decltype(&glBegin) Begin;
  decltype(&glBlendFunc) BlendFunc;
  decltype(&glCallList) CallList;
  decltype(&glClear) Clear;
  decltype(&glClearColor) ClearColor;
  decltype(&glClearDepth) ClearDepth;
  decltype(&glColor3d) Color3d;
  decltype(&glColor3ub) Color3ub;
  decltype(&glColor4d) Color4d;
  decltype(&glColor4ub) Color4ub;
  decltype(&glDeleteLists) DeleteLists;
  decltype(&glDisable) Disable;
  decltype(&glDrawPixels) DrawPixels;
  decltype(&glEnable) Enable;
  decltype(&glEnd) End;
  decltype(&glFinish) Finish;
  decltype(&glGetString) GetString;
  decltype(&glLoadIdentity) LoadIdentity;
  decltype(&glMatrixMode) MatrixMode;
  decltype(&glOrtho) Ortho;
  decltype(&glPixelStorei) PixelStorei;
  decltype(&glRasterPos2d) RasterPos2d;
  decltype(&glRasterPos2i) RasterPos2i;
  decltype(&glTranslatef) Translatef;
  decltype(&glVertex2d) Vertex2d;
  decltype(&glViewport) Viewport;
};
constexpr int kOpenGlFunctionCount = 26;

// Loads the library (a bare name from the system folder, never from the current or program
// folder) and binds the table. 0 when bound (also for every later call of the run), -1 when
// the library or a function is missing: "Could not open OpenGL Library" is shown for a
// missing library, and every later call answers -1 without trying again. Each call counts a
// use.
int LoadOpenGl(const char* libraryName);
// One use less; the last frees the library. Nothing when no use is counted.
void ReleaseOpenGl();
// The bound table, or null unless LoadOpenGl succeeded.
const OpenGlFunctions* OpenGl();
// Set when the library is not the system's "opengl32.dll" (the name compared as given) or an
// operating-system pixel-format call failed and the library's own was used.
bool IsOpenGlDriverLibrary();

// The rendering-context functions, looked up in the loaded library at each call (0 without a
// library or the function).
HGLRC GlCreateContext(HDC dc);
BOOL GlDeleteContext(HGLRC context);
BOOL GlMakeCurrent(HDC dc, HGLRC context);
BOOL GlUseFontBitmaps(HDC dc, DWORD first, DWORD count, DWORD listBase);
// Pixel format: the operating system's first unless the driver-library flag is set or it
// fails, then the library's own.
int GlChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* format);
BOOL GlSetPixelFormat(HDC dc, int index, const PIXELFORMATDESCRIPTOR* format);

// Appends printf-formatted text to "GL_log.txt" (no line end added); the first call of a run
// empties the file first. A log that cannot be written loses the text silently.
void AppendOpenGlLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How libraries are loaded, found and freed: the system's by default; tests put their own.
struct OpenGlLoader {
  HMODULE (*load)(const char* path);
  FARPROC (*find)(HMODULE library, const char* name);
  BOOL (*free)(HMODULE library);
};
void SetOpenGlLoader(const OpenGlLoader* loader);  // null: the system's again
// Forgets the run's state (use count, failure, log start): tests only.
void ResetOpenGlBindingForTests();
