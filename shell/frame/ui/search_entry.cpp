/*
 * Keeps one shared search hook, which returns 0 until another is installed.
 */
#include "shell/frame/ui/search_entry.h"

namespace {

SearchEntryHooks g_hooks;

}  // namespace

const SearchEntryHooks& SearchEntry() {
  return g_hooks;
}

void InstallSearchEntry(const SearchEntryHooks& hooks) {
  g_hooks = hooks;
}
