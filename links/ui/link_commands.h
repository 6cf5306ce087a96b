// The link-item commands the frame runs (the tool bar's Link button, Create File/URL/Comment
// Link...), defined by the links section's ui (links/ui/link_commands.cpp). The selected record
// comes from the active section's row.
#pragma once

// Pops up the link menu under the tool bar's Link button; the chosen command goes to the frame.
void ShowLinkPopupMenu();
// Commands 251..256: a new link item of that kind, linked at once with the record selected in
// the active section, which its row's selectedRecord answers (a beep when none is). In a section
// whose records cannot hold links (expenses, anniversaries, ...) a beep, and no dialog. Other
// commands do nothing.
void CreateLinkFromCommand(int command);
