// "PlannerClass": the Planner section, the projects of one year on a year grid. Its day marks
// follow the stores' announcements by themselves.
#pragma once

#include <windows.h>

#include <cstdint>

#include "store/sections/planner_store.h"

// Redraws the grid at once (after a planner key changed). Nothing while the section is closed.
void RepaintPlanner();
// Loads the year (-1: the shown one) with or without the day marks; redraw paints it anew,
// dropCache first throws the grid's cached background away.
void LoadPlannerYear(int year, int redraw, int dropCache, int withMarks);
// State 1: the edit popup follows the selection and its links.
void UpdatePlannerMenu(int state);
// 1 when the selected project was deleted (ask: with the question first).
int DeleteSelectedPlannerProject(int ask);
// The grid ignores the mouse for 300 ms (after a dialog closed over it).
void PausePlannerTips();

// Shows a year in the planner (open 1: the Planner section first) and selects the project of
// that id (-1: none); reload 1 loads the year even when it is shown.
void GoToPlannerProject(int projectId, int year, int reload, int open);
// The caption strip's colour, text colour and picture of the planner's colour scheme.
constexpr COLORREF kPaletteTextWhite = static_cast<COLORREF>(-1);
struct PlannerPalette {
  COLORREF colour;
  COLORREF textColour;  // kPaletteTextWhite: white
  const char* picture;  // a "DIBITMAP" resource; empty for none
};
PlannerPalette GetPlannerPalette();
// The project at its position in the planner file: its year shown and the project selected
// (switchTo 1: the Planner section first).
void GoToPlannerProjectAt(std::int32_t recordPosition, int switchTo);
