// The Globe section (304): its MDI child window "WorldGlobeClass" holding the work area, the
// operations the frame calls for the globe, and its row of the section registry (kGlobeSection,
// defined in globe_section.cpp).
#pragma once

#include <windows.h>

// The section window while it is open, else null (the side bar's globe page sends it the
// panel's commands).
HWND GetGlobeWindow();

// State 1 sets the main menu's states for the Globe section; other states do nothing.
void UpdateGlobeMenu(int state);
// The section's copy of the view's "Animate" back to 1 (a new main city turns by itself).
void ResetGlobeSectionAnimate();
