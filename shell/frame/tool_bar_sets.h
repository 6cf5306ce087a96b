// The tool bar's eight buttons and the sets of its first four (New, Edit, Delete, Search) for
// each section: tooltip, command and state, where a set changes them.
#pragma once

#include <cstdint>

constexpr std::uint32_t kToolNew = 201;
constexpr std::uint32_t kToolEdit = 202;
constexpr std::uint32_t kToolDelete = 203;
constexpr std::uint32_t kToolSearch = 204;
constexpr std::uint32_t kToolLink = 205;
constexpr std::uint32_t kToolPublish = 206;
constexpr std::uint32_t kToolPrint = 207;
constexpr std::uint32_t kToolHelp = 208;
constexpr int kToolButtonCount = 8;
constexpr int kToolSectionButtons = 4;  // 201..204 follow the section

struct ToolButton {
  std::uint32_t itemId;
  std::uint32_t iconId;
  std::uint32_t disabledIconId;
  std::uint32_t labelId;
  std::uint32_t tooltipId;
  std::int32_t command;  // -1: set by the section
};
extern const ToolButton kToolButtons[kToolButtonCount];

constexpr std::int32_t kKeepCommand = -2;  // the set leaves the command as it is
constexpr int kKeepState = -1;             // the set leaves the state to EnableRecordButtons

struct ToolButtonChange {
  std::uint32_t tooltipId;
  std::int32_t command;
  int state;
};
struct ToolbarSet {
  ToolButtonChange buttons[kToolSectionButtons];  // New, Edit, Delete, Search
};
// The set of a section; sections without one of their own get the quick new-appointment set.
const ToolbarSet& GetToolbarSet(int sectionCode);
