// Finds a resource of the program's own module by walking its resource directory entry by
// entry. Wine looks resource names up by a binary search that compares without case by small
// letters, while the resource compiler sorts the (capitalised) names by capitals: "_" sorts
// after the letters one way and before them the other, so a name can be missed whenever the
// search passes a neighbour that differs from it by "_" against a letter ("TODO_PAL.BMP" and
// "TODOCUSTOM.BMP"). The walk is what FindResource falls back on.
#pragma once

#include <windows.h>

// The bytes and size of the first language of the resource; null when the module has none of
// that type and name. Names and types are matched without case; either may be an integer id.
const void* ScanModuleResource(HMODULE module, const char* type, const char* name, DWORD* size);
