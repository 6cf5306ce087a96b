// What the program installs at start-up, before its first window: the list of its sections
// (section_list.cpp) and the entry points through which lower parts reach higher ones
// (shell/frame/ui/section_services.h). The test programs and probes that build the program's
// windows in their own process install the same.
#pragma once

void InstallSections();
void InstallProgramServices();
