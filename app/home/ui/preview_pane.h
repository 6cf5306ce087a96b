// The calendar's preview pane. The calendar's views reach its entry points through the hooks
// the program installs (shell/frame/ui/preview_pane_hooks.h); this declares them with what
// the pane posts and what tests read.
#pragma once

#include <windows.h>

// Posted to the pane's parent by its button: enlarge or shrink the preview.
constexpr int kPreviewEnlargeCommand = 60;

// The calendar's preview pane: the day view makes it with its tab colours and brushes and frees
// those when it goes; the enlarged flag picks the button's pictures.
int InitPreviewTabs();
HWND CreatePreviewPane(HWND parent);
int DeletePreviewBrushes();
void SetPreviewEnlarged(bool enlarged);
// kind: the section whose store changed, its list read again; -1: the calendar's date may have
// changed, and the lists not filled for it are read.
void RefreshPreviewLists(int kind);
