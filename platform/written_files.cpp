/*
 * Keeps one nesting depth and one list of handles for the whole process; a handle enters the list
 * once, and only while the depth is above zero.
 */
#include "platform/written_files.h"

#include <algorithm>
#include <vector>

namespace {

int g_depth = 0;
std::vector<FileHandle> g_written;  // a handful: the files of one piece of work

}  // namespace

void BeginWrittenFiles() {
  ++g_depth;
}

bool EndWrittenFiles() {
  if (g_depth == 0 || --g_depth > 0) return true;
  bool flushed = true;
  // FlushIfSafe stands before the && so that the remaining files are still flushed after one has
  // failed.
  for (FileHandle handle : g_written) flushed = FlushIfSafe(handle, 1) == 1 && flushed;
  g_written.clear();
  return flushed;
}

void NoteWrittenFile(FileHandle handle) {
  if (g_depth == 0 || std::find(g_written.begin(), g_written.end(), handle) != g_written.end())
    return;
  g_written.push_back(handle);
}

void FlushWrittenFileBeforeClose(FileHandle handle) {
  auto it = std::find(g_written.begin(), g_written.end(), handle);
  if (it == g_written.end()) return;
  // Taken off the list so that EndWrittenFiles does not flush a handle closed by then.
  g_written.erase(it);
  FlushIfSafe(handle, 1);
}
