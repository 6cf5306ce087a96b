// The planner's key list ("Planner Key") and key editor ("Edit Key"). ChoosePlannerKey and
// EditPlannerKey are declared with the other dialogs in shell/frame/ui/pending_services.h.
#pragma once

#include <windows.h>

// The height of an entry of every owner-drawn list of planner keys.
constexpr int kPlannerKeyItemHeight = 15;

// Draws entry n of a list or drop-down list of the keys: key n + 1's colour swatch and name; the
// selected entry framed with the dotted pattern.
void DrawPlannerKeyItem(const DRAWITEMSTRUCT& item);
