// The frame's tool bar: an icon bar along the top of the frame's client area with the eight
// buttons New, Edit, Delete, Search, Link, Publish, Print and Help, which hands every
// button's command to the frame. One per run, kept in Shell().toolBar (null until the bar
// exists and again after shutdown).
#pragma once

#include <windows.h>

#include "shell/common/ui/icon_bar.h"

// The bar starts 3 pixels from the frame's left edge, at the top of its client area.
constexpr int kToolBarLeft = 3;

class MainToolBar : public IconBar {
 public:
  explicit MainToolBar(HINSTANCE instance) : IconBar(instance) {}
  // Posts WM_COMMAND (the low word of wParam, 0) to the frame. 0.
  LRESULT OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Creates the tool bar on the frame with its font and buttons; null when its window cannot
// be made (the frame then works without one).
MainToolBar* CreateMainToolBar(HWND frame, HINSTANCE instance);
// Adds the eight buttons; the commands of Link, Publish, Print and Help are set at once.
void AddToolbarButtons(MainToolBar* toolBar);
// Switches the link-item commands off, then gives New, Edit, Delete and Search the section's
// tooltips, commands and states.
void SetToolbarForView(int sectionCode, MainToolBar* toolBar);
// Edit and Delete both get the state (kIconBarEnabled or kIconBarDisabled), repainting only on
// a change; the link-item commands follow (on exactly while they are enabled). Nothing
// without a tool bar.
void EnableRecordButtons(MainToolBar* toolBar, int state);
// Edit alone.
void EnableEditButton(MainToolBar* toolBar, int state);

// The link-item commands' flag (Create File/URL/Comment Link): on while a record is selected
// in the section the tool bar shows.
int SetLinkCommandsEnabled(int enabled);
bool AreLinkCommandsEnabled();
