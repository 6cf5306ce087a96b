#include <cstdlib>

#include "platform/memory_backend.h"

void* BackendAllocZeroed(std::size_t size) { return std::calloc(size ? size : 1, 1); }
void BackendFree(void* handle) { std::free(handle); }
void* BackendLock(void* handle) { return handle; }
void BackendUnlock(void*) {}
