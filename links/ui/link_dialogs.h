// The links' dialogs that the section windows and the frame open.
#pragma once

#include <windows.h>

#include <cstdint>

// The "Links" dialog of one item: its links in a project, go to, break, edit a link item.
void ShowItemLinksDialog(HWND parent, int section, std::int32_t id, std::int32_t position);
// The "Link Project" dialog (the Links window's Projects button): IDOK when a project was added,
// changed or deleted, else 0.
int ShowLinkProjectDialog(HWND parent, int index);
// A new link item of the frame's commands (mode as the frame's command gives it).
void ShowNewLinkDialog(HWND owner, int mode);
