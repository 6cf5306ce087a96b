/*
 * Loads an OpenGL library at run time, fills a table of its functions and counts its users, so
 * that the library is freed with the last release. The first load decides the outcome for the
 * loads that follow it, and the table is handed out only while the binding is complete. Context,
 * font and pixel format calls are looked up by name at each call, outside the table. The library
 * calls go through a replaceable loader, and all of it shares one state record.
 */
#include "shell/frame/ui/opengl_binding.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"

namespace {

constexpr char kSystemLibrary[] = "opengl32.dll";
constexpr char kLogName[] = "GL_log.txt";

HMODULE SystemLoad(const char* path) {
  return LoadLibraryA(path);
}
FARPROC SystemFind(HMODULE library, const char* name) {
  return GetProcAddress(library, name);
}
BOOL SystemFree(HMODULE library) {
  return FreeLibrary(library);
}
const OpenGlLoader kSystemLoader = {SystemLoad, SystemFind, SystemFree};

struct BindingState {
  const OpenGlLoader* loader = &kSystemLoader;
  HMODULE library = nullptr;
  // Counts failed loads too, so each LoadOpenGl call needs its own ReleaseOpenGl.
  int uses = 0;
  bool failed = false;
  bool bound = false;
  bool driverLibrary = false;
  bool logStarted = false;
  OpenGlFunctions functions = {};
};
BindingState g_state;

// The names of the table's entries, in its order.
constexpr const char* kNames[kOpenGlFunctionCount] = {
    "glBegin",       "glBlendFunc",   "glCallList",     "glClear",      "glClearColor",
    "glClearDepth",  "glColor3d",     "glColor3ub",     "glColor4d",    "glColor4ub",
    "glDeleteLists", "glDisable",     "glDrawPixels",   "glEnable",     "glEnd",
    "glFinish",      "glGetString",   "glLoadIdentity", "glMatrixMode", "glOrtho",
    "glPixelStorei", "glRasterPos2d", "glRasterPos2i",  "glTranslatef", "glVertex2d",
    "glViewport"};
// Checks only the number of entries; the order of the names must be kept in step with the table by
// hand, or a function lands in the wrong slot.
static_assert(sizeof(OpenGlFunctions) == kOpenGlFunctionCount * sizeof(void*));

// A bare library name is taken from the system folder only: a library of that name in the
// current or program folder is never loaded in its place.
std::string LibraryPath(const char* name) {
  if (std::strpbrk(name, "\\/:")) return name;
  char folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(folder, sizeof folder);
  if (length == 0 || length >= sizeof folder) return name;
  return std::string(folder) + "\\" + name;
}

bool BindFunctions() {
  // The table is filled as a plain array of pointers. A missing name stops the loop with the
  // earlier slots already set, which is why LoadOpenGl clears the table on failure.
  void** slots = reinterpret_cast<void**>(&g_state.functions);
  for (int i = 0; i < kOpenGlFunctionCount; ++i) {
    FARPROC found = g_state.loader->find(g_state.library, kNames[i]);
    if (!found) return false;
    slots[i] = reinterpret_cast<void*>(found);
  }
  return true;
}

// Null without a library or when the name is missing, so the wrappers return a failure value; such
// a missing name does not make LoadOpenGl fail.
template <typename Function>
Function Find(const char* name) {
  if (!g_state.library) return nullptr;
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(g_state.loader->find(g_state.library, name)));
}

}  // namespace

int LoadOpenGl(const char* libraryName) {
  ++g_state.uses;
  // Later users share the first result. If the first load fails, a second call returns -1 without
  // trying; after two releases the count is back at 0 and the next call tries again.
  if (g_state.uses > 1) return g_state.bound ? 0 : -1;
  g_state.library = g_state.loader->load(LibraryPath(libraryName).c_str());
  if (!g_state.library) {
    g_state.failed = true;
    MessageBoxA(GetFocus(), "Could not open OpenGL Library", "Error", MB_OK);
    return -1;
  }
  if (!BindFunctions()) {
    // A part-bound library is given back: no wrapper calls into it afterwards.
    g_state.failed = true;
    g_state.functions = {};
    g_state.loader->free(g_state.library);
    g_state.library = nullptr;
    return -1;
  }
  g_state.bound = true;
  // The comparison is exact, so a path or another spelling of the system library's name also
  // counts as a driver library.
  if (std::strcmp(libraryName, kSystemLibrary) != 0) g_state.driverLibrary = true;
  return 0;
}

void ReleaseOpenGl() {
  if (g_state.uses == 0) return;
  if (--g_state.uses > 0) return;
  if (g_state.library) g_state.loader->free(g_state.library);
  g_state.library = nullptr;
  g_state.bound = false;
  g_state.functions = {};
}

// The pointer leads to the shared table, whose entries become null at the last release, so it must
// not be used beyond that.
const OpenGlFunctions* OpenGl() {
  return g_state.bound ? &g_state.functions : nullptr;
}

bool IsOpenGlDriverLibrary() {
  return g_state.driverLibrary;
}

HGLRC GlCreateContext(HDC dc) {
  auto function = Find<HGLRC(WINAPI*)(HDC)>("wglCreateContext");
  return function ? function(dc) : nullptr;
}

BOOL GlDeleteContext(HGLRC context) {
  auto function = Find<BOOL(WINAPI*)(HGLRC)>("wglDeleteContext");
  return function ? function(context) : FALSE;
}

BOOL GlMakeCurrent(HDC dc, HGLRC context) {
  auto function = Find<BOOL(WINAPI*)(HDC, HGLRC)>("wglMakeCurrent");
  return function ? function(dc, context) : FALSE;
}

BOOL GlUseFontBitmaps(HDC dc, DWORD first, DWORD count, DWORD listBase) {
  auto function = Find<BOOL(WINAPI*)(HDC, DWORD, DWORD, DWORD)>("wglUseFontBitmapsA");
  return function ? function(dc, first, count, listBase) : FALSE;
}

int GlChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* format) {
  // GDI is asked first unless a driver library is in use. When it finds no format, the loaded
  // library's own function is tried, and the flag then keeps later pixel format calls with the
  // library.
  if (!g_state.driverLibrary) {
    const int index = ChoosePixelFormat(dc, format);
    if (index != 0) return index;
  }
  auto function = Find<int(WINAPI*)(HDC, const PIXELFORMATDESCRIPTOR*)>("wglChoosePixelFormat");
  if (!function) return 0;
  g_state.driverLibrary = true;
  return function(dc, format);
}

BOOL GlSetPixelFormat(HDC dc, int index, const PIXELFORMATDESCRIPTOR* format) {
  // Once GlChoosePixelFormat has gone over to the library, GDI is skipped here too, so the index
  // is set by the side that chose it. A failure in GDI also goes over to the library.
  if (!g_state.driverLibrary && SetPixelFormat(dc, index, format)) return TRUE;
  auto function = Find<BOOL(WINAPI*)(HDC, int, const PIXELFORMATDESCRIPTOR*)>("wglSetPixelFormat");
  if (!function) return FALSE;
  g_state.driverLibrary = true;
  return function(dc, index, format);
}

void AppendOpenGlLog(const char* format, ...) {
  char text[5000];
  va_list arguments;
  va_start(arguments, format);
  // Longer text is cut to 4999 characters and the ending zero.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  const std::string path = JoinPath(GetProgramFolderPath(), kLogName);
  if (!g_state.logStarted) {
    // Set before the attempt, so the file is created at most once per run, even if that fails.
    g_state.logStarted = true;
    const FileHandle fresh = CreateNewFile(path);
    if (fresh != kNoFile) CloseFile(fresh);
  }
  const FileHandle log = OpenExistingFile(path, kAccessWrite, kShareNone);
  if (log == kNoFile) return;
  SeekFile(log, 0, kSeekEnd);
  WriteFileBytes(log, text, static_cast<std::int32_t>(std::strlen(text)));
  CloseFile(log);
}

// Loading and freeing both use the current loader, so change it only while no library is loaded,
// or one loader would free what another loaded. Null brings back the system's.
void SetOpenGlLoader(const OpenGlLoader* loader) {
  g_state.loader = loader ? loader : &kSystemLoader;
}

// Keeps the loader but forgets the library without freeing it, and sets the use count to 0.
void ResetOpenGlBindingForTests() {
  const OpenGlLoader* loader = g_state.loader;
  g_state = BindingState{};
  g_state.loader = loader;
}
