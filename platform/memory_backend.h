// Movable memory of the backend (a global memory handle on Windows, plain heap on POSIX).
#pragma once

#include <cstddef>

void* BackendAllocZeroed(std::size_t size);  // a handle, or null
void BackendFree(void* handle);
void* BackendLock(void* handle);
void BackendUnlock(void* handle);
