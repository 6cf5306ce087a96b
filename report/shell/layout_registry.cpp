// The table of layout entries.
#include "report/shell/layout_registry.h"

// Replacing in place keeps at most one row per kind and mode, so Find can stop at its first match.
void LayoutRegistry::Add(int kind, const std::string& mode, LayoutEntry entry) {
  for (Row& row : rows_) {
    if (row.kind == kind && row.mode == mode) {
      row.entry = entry;
      return;
    }
  }
  rows_.push_back(Row{kind, mode, entry});
}

LayoutEntry LayoutRegistry::Find(int kind, const std::string& mode) const {
  for (const Row& row : rows_)
    if (row.kind == kind && row.mode == mode) return row.entry;
  // Callers must test for null before calling the entry.
  return nullptr;
}
