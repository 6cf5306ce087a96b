// What the program installs at start-up, before its first window: the list of its sections
// (section_list.cpp), whose rows the rest reaches each section through, and every hook table
// (platform/hook_table.h) through which lower parts reach the program's own (the fatal-error
// box, the time-clash and sync conflict dialogs, the address table's window, the links' views,
// the preview pane, the search, the side bar, a record's drag, the mail and print services,
// the handheld sync). The test programs and probes that build the program's windows in their
// own process install the same.
#pragma once

void InstallSections();
void InstallProgramServices();
