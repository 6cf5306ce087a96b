// The Links window ("LinkManagerClass", section 301): the map of one link project under a
// project box, with a delete mode in which a click on a linked box deletes that link. Its map
// pane ("LinkShow") and search bar live in link_map_pane.cpp and link_map_search.cpp.
#pragma once

#include <windows.h>

#include <cstdint>

LRESULT CALLBACK LinkManagerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The project the map shows, and its index in the project box.
std::int32_t GetLinkManagerProject();
int GetLinkManagerProjectIndex();
// True while the window is in its delete mode.
bool IsLinkManagerDeleting();
// The cursor the window shows now: the arrow, or the X of the delete mode.
HCURSOR GetLinkManagerCursor();

// The Edit popup's states while the Links section is active; nothing unless flag is 1.
void UpdateLinksMenu(int flag);
