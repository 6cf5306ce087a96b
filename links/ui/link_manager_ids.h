// Ids of the Links section's menus, shared by links.rc and the C++ (link_manager_window.cpp).
#pragma once

// The edit popup in the menu bar and the context menu of the link map.
#define IDR_LINKS_EDIT_MENU 7170
#define IDR_LINKS_CONTEXT_MENU 7171
