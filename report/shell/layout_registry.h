// The layout entries by data kind and "mode": the table rendering dispatches through. The
// report program fills it with the built-in layouts (report/layouts/builtin_layouts.h); tests
// may fill one with their own entries.
#pragma once

#include <string>
#include <vector>

class CReportFrame;

// Lays CReportFrame::Data out into CReportFrame::Pages.
using LayoutEntry = void (*)(CReportFrame& frame);

class LayoutRegistry {
 public:
  // A later row for the same kind and mode replaces the earlier one.
  void Add(int kind, const std::string& mode, LayoutEntry entry);
  // The entry whose mode equals the text exactly (the caller lower-cases it), or null.
  LayoutEntry Find(int kind, const std::string& mode) const;
  int Count() const { return static_cast<int>(rows_.size()); }

 private:
  struct Row {
    int kind;
    std::string mode;
    LayoutEntry entry;
  };
  std::vector<Row> rows_;
};
