// Texts of the program's own module: string-table entries and custom text resources.
#pragma once

#include <windows.h>

#include <string>

// Copies string-table text id into the buffer of capacity characters (terminator included) and
// returns the buffer; a missing text gives an empty buffer.
char* LoadText(char* buffer, int id, int capacity);
// The same text as a string, cut to capacity - 1 characters.
std::string LoadTextString(int id, int capacity = 1024);

// The contents of a custom resource as a new zero-terminated text (free it with delete[]);
// null when the resource cannot be found, loaded or locked.
char* LoadTextResource(const char* type, const char* name);
