/*
 * Holds two replaceable callbacks that answer questions about the frame; while one is null, its
 * query returns 0.
 */
#include "shell/common/ui/frame_queries.h"

namespace {

FrameQuery g_activeSection = nullptr;
FrameQuery g_mapiSession = nullptr;

}  // namespace

void SetActiveSectionQuery(FrameQuery query) {
  g_activeSection = query;
}
int QueryActiveSection() {
  return g_activeSection ? g_activeSection() : 0;
}
void SetMapiSessionQuery(FrameQuery query) {
  g_mapiSession = query;
}
int QueryMapiSessionOpen() {
  return g_mapiSession ? g_mapiSession() : 0;
}
