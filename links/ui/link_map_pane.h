// The map pane "LinkShow" of the Links window: six columns of boxes, one per linked item of the
// project, with connectors from the selected box to the boxes linked with it.
#pragma once

#include <windows.h>

#include <cstdint>

struct LinkMapModel;

// Registers the class once and creates the pane as a child of the Links window.
HWND CreateLinkMap(HWND manager, int id);
// The pane's model (what its boxes show), for the Links window and its search.
const LinkMapModel* GetLinkMapModel(HWND pane);
// Every mark cleared and the pane repainted.
void ClearLinkMapMarks(HWND pane);
// True when a selected box is a link item (Edit Link applies).
bool IsLinkItemSelectedInMap(HWND pane);
// The client rectangle of the box of the first entry at the position (empty when there is none).
RECT LinkMapBoxRect(HWND pane, std::int32_t position);
