// The calendar's preview pane. Its entry points for the calendar and the editors are declared
// with the frame's services (shell/frame/ui/pending_services.h: InitPreviewTabs,
// CreatePreviewPane, DeletePreviewBrushes, RefreshPreviewLists, SetPreviewEnlarged,
// RaisePreviewSkip, LowerPreviewSkip); this adds what the pane posts and what tests read.
#pragma once

#include "shell/frame/ui/pending_services.h"

// Posted to the pane's parent by its button: enlarge or shrink the preview.
constexpr int kPreviewEnlargeCommand = 60;

bool IsPreviewSkipRaised();
