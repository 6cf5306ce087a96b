// The link-item commands the frame runs (the tool bar's Link button, Create File/URL/Comment
// Link...), defined by the links section's ui (links/ui/link_commands.cpp), and the hooks of
// the linking run. The selected record comes from the active section's row.
#pragma once

#include <cstdint>
#include <functional>

// Pops up the link menu under the tool bar's Link button; the chosen command goes to the frame.
void ShowLinkPopupMenu();
// Commands 251..256: a new link item of that kind, linked at once with the record selected in
// the active section, which its row's selectedRecord answers (a beep when none is). In a section
// whose records cannot hold links (expenses, anniversaries, ...) a beep, and no dialog. Other
// commands do nothing.
void CreateLinkFromCommand(int command);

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
