// The report program's main window: the frame around the view, with a toolbar of four buttons
// and no menu, a minimum size of 700 x 500 pixels, and its placement kept in the settings file
// from one run to the next.
#pragma once

#include <windows.h>

#include "standins/framework/framework.h"

class CMainFrame : public CFrameWnd {
 public:
  // The frame is made hidden; RestorePlacement shows it.
  CMainFrame();
  // With a saved placement, that placement (made fit to show); without one, maximised over a
  // normal rectangle in the middle of the screen (report/shell/window_pos.h).
  void RestorePlacement(int showCmd);

 protected:
  int OnCreate() override;
  void OnGetMinMaxInfo(MINMAXINFO* info) override;
  void OnClose() override;
};

constexpr int kFrameMinWidth = 700;
constexpr int kFrameMinHeight = 500;
