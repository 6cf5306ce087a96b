// The owner-drawn combo box (or, in the Link Project dialog, list box) in which the link dialogs
// let the user choose a link project: one "position-id-name" entry per project, showing only
// the name.
#pragma once

#include <windows.h>

#include "store/sections/link_project_store.h"

// Fills the combo box with the projects in chain order, storing the two default projects
// first when no project id is taken. 1, or -1 when the chain is empty.
int FillLinkProjectCombo(LinkProjectStore* store, HWND combo);
void MeasureLinkProjectItem(HWND combo, MEASUREITEMSTRUCT* measure);
void DrawLinkProjectItem(const LinkProjectStore& store, const DRAWITEMSTRUCT* draw);
// The project of the box's selected entry (id 0 when none parses); its index in *index and its
// record position in *position when given.
std::int32_t ReadChosenLinkProject(HWND combo, int* index, LinkProjectRecord* chosen = nullptr,
                                   std::int32_t* position = nullptr);
