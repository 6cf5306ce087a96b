// The link-item commands the frame runs (the tool bar's Link button, Create File/URL/Comment
// Link...), defined by the links section's ui (links/ui/link_commands.cpp), and the hooks
// through which they reach the section windows and the linking run.
#pragma once

#include <cstdint>
#include <functional>

// Pops up the link menu under the tool bar's Link button; the chosen command goes to the frame.
void ShowLinkPopupMenu();
// Commands 251..256: a new link item of that kind, linked at once with the record selected in
// the active section (a beep when none is). In a section whose records cannot hold links
// (expenses, anniversaries, ...) a beep, and no dialog. Other commands do nothing.
void CreateLinkFromCommand(int command);

// The record selected in a section window: its section, unique id and record position.
struct SelectedRecord {
  int section;
  std::int32_t id;
  std::int32_t position;
};
// A section window answers its selected record (false when none is selected). Each linkable
// section (notes, calendar, to-do, planner, address book) sets its query when it is built;
// a section without one counts as having nothing selected.
using SelectedRecordQuery = std::function<bool(SelectedRecord* record)>;
void SetSelectedRecordQuery(int section, SelectedRecordQuery query);

// The linking run of the link table: one project made current for the run, the first end
// remembered, the second end stored with it in both directions.
struct LinkingRunHooks {
  std::function<void(std::int32_t project, int comboIndex)> beginInProject;
  std::function<void(int section, std::int32_t id, std::int32_t position)> beginLink;
  std::function<void(int section, std::int32_t id, std::int32_t position)> completeLink;
  std::function<void()> endInProject;
};
// Replaces the run (null members keep linking mode's own steps, links/linking_mode.h);
// answers the previous hooks.
LinkingRunHooks SetLinkingRunHooks(LinkingRunHooks hooks);
