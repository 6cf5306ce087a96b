// Finding a resource of the program's own module by type and name. Wine looks named resources
// up by a binary search whose order differs from the one the resource compiler sorts them in
// wherever one name has '_' where another has a letter ("TODO_PAL.BMP" and "TODOCUSTOM.BMP"),
// so such a name can be missed; the lookup then walks the resource directory itself.
#pragma once

#include <windows.h>

// The resource's bytes and size, or null when the module has no such resource.
const void* FindResourceBytes(const char* type, const char* name, DWORD* size);
