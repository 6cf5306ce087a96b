// The planner's key list ("Planner Key") and key editor ("Edit Key").
#pragma once

#include <windows.h>

// The height of an entry of every owner-drawn list of planner keys.
constexpr int kPlannerKeyItemHeight = 15;

// Draws entry n of a list or drop-down list of the keys: key n + 1's colour swatch and name; the
// selected entry framed with the dotted pattern.
void DrawPlannerKeyItem(const DRAWITEMSTRUCT& item);

// The planner's key list (key 0..17 in and out) and key editor (key 1..18); 1 after OK. Both
// write the planner options and repaint the planner whatever the result.
int ChoosePlannerKey(HWND owner, int* key);
int EditPlannerKey(HWND owner, int key);
