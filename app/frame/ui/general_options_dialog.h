// "General Options" (frame command 117): compaction, animation, the section opened at start-up
// and whether every write is flushed to disk.
#pragma once

#include <windows.h>

// Runs the dialog over the frame: 1 after "&Ok", 0 after "&Cancel".
int ShowGeneralOptions();
