/*
 * Reads texts from the executable's resources, into a caller's buffer, a string or a new array
 * that the caller must free.
 */
#include "shell/common/ui/text_resources.h"

#include <cstring>
#include <new>
#include <vector>

char* LoadText(char* buffer, int id, int capacity) {
  if (capacity <= 0) return buffer;
  buffer[0] = '\0';
  if (LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), buffer, capacity) <= 0)
    buffer[0] = '\0';
  return buffer;
}

std::string LoadTextString(int id, int capacity) {
  // A capacity of 0 or less becomes 1, room for the terminator alone, which gives an empty string.
  std::vector<char> buffer(static_cast<std::size_t>(capacity > 0 ? capacity : 1));
  return LoadText(buffer.data(), id, static_cast<int>(buffer.size()));
}

char* LoadTextResource(const char* type, const char* name) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, type);
  if (!found) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return nullptr;
  DWORD size = SizeofResource(module, found);
  // Resource data need not end in a zero; the extra, zero-filled byte terminates it.
  char* text = new (std::nothrow) char[size + 1]();
  if (text) std::memcpy(text, bytes, size);
  return text;
}
