// The modeless Linking window "dlg_LinkPlay" that guides a link made in two clicks, and the
// drawing of a link end's label (its section icon and its two lines).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Draws the label in the rectangle in the colour: the icon of its section at (left - 3, top),
// the text from left + 20, word-wrapped. A label of another section draws nothing.
void DrawLinkEndLabel(HDC dc, const RECT& rect, const std::string& label, COLORREF colour);

// The window's state: 0 first end awaited, 1 second end awaited, 3 link achieved.
int GetLinkingWindowState();

// The window's part in each step of a linking run (LinkingWindowHooks, which the program
// installs).
void LinkingFirstTaken();
void LinkingSecondTaken();
void LinkingStored(int result);
void LinkingRefused(int messageId);
// A link made without clicks, in a given project: the Linking window is reopened on that
// project (its box index) for the run; EndLinkingInProject puts the previous project back and
// answers it.
void BeginLinkingInProject(std::int32_t project, int index);
std::int32_t EndLinkingInProject();

// The Linking window, and a click on an item of a section window while linking (the first click
// takes the first end, the second stores the link).
void ShowLinkingWindow();
void LinkItemClicked(int section, std::int32_t id, std::int32_t position);
// The linking run's step: 0 none, 1 waiting for the first end, 2 for the second.
int GetLinkingState();
void SetLinkingState(int state);
