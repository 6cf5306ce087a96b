/*
 * Reads the OpenGL switch from the users file on first use and caches it; setting it updates file
 * and cache together.
 */
#include "shell/frame/opengl_setting.h"

#include "platform/profile.h"
#include "shell/frame/users_file.h"

int UseOpenGlTimeSlot = 0;

namespace {
int g_using = -1;  // -1 until read
}

int IsOpenGlUsed() {
  if (g_using < 0) g_using = ReadProfileInt(GetUsersIniPath(), "OpenGL", "using", 0);
  return g_using;
}

void SetOpenGlUsing(int value) {
  WriteProfileInt(GetUsersIniPath(), "OpenGL", "using", value);
  g_using = value;
}
