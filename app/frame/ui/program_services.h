// What the program installs at start-up, before its first window: the list of its sections
// (section_list.cpp), whose rows the rest reaches each section through, and the small hook
// tables of shell/frame/ui through which lower parts reach the program's own (the item dialogs,
// the preview pane, the search, the side bar, a record's drag, the mail and print services).
// The test programs and probes that build the program's windows in their own process install
// the same.
#pragma once

void InstallSections();
void InstallProgramServices();
