// The numbers of the titles of the popups that the frame puts into the menu bar from the
// sections' rows (section_menus.rc). Macros, so that the resource script and the C++ share one
// definition.
#pragma once

#define IDS_MENU_EDIT 40117
#define IDS_MENU_VIEW 40118
