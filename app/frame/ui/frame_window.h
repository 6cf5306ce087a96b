// The MDI frame "_Orvane_FrameClass_": its window procedure, its creation (the whole start-up)
// and its layout.
#pragma once

#include <windows.h>

constexpr char kFrameClassName[] = "_Orvane_FrameClass_";

// Layout constants in pixels.
constexpr int kIconBarLeft = 4;
constexpr int kIconBarRight = 75;
constexpr int kWorkLeft = 82;
constexpr int kSideBarWidth = 117;
constexpr int kMinFrameWidth = 640;
constexpr int kMinFrameHeight = 520;

LRESULT CALLBACK FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates and shows the frame, opens the first sections; 1, or 0 when the window cannot be made.
int CreateFrameWindow(int showCommand);

// Runs the start-up of the frame's WM_CREATE (in frame_startup.cpp). It may end the program.
void RunFrameCreationSteps(HWND frame);
// On a normal start, keeps the start-up window up until it has shown for 1.5 seconds (the
// data files are opened and the first sections built meanwhile); at once otherwise.
void WaitOutSplash();
// Deletes what the creation made (brushes, bitmaps; the fonts: shell/frame/ui/shell_fonts.h).
void DeleteShellBitmaps();
void DeleteShellBrushes();
void CreateShellBrushes();

// Handles a WM_COMMAND of the frame (frame_commands.cpp).
void HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam);
