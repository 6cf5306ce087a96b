/*
 * Finds a resource's bytes in the running program's module, first through the system's own lookup
 * and, if that yields nothing, by reading the resource directory in the mapped image. The walk
 * goes down three levels, type, name and language, comparing every entry in turn so that the sort
 * order does not matter. The returned pointer refers to the module's own memory and is not to be
 * freed. The size is written only on success.
 */
#include "shell/common/ui/resource_lookup.h"

#include <cctype>
#include <cstring>

namespace {

bool SameName(const IMAGE_RESOURCE_DIR_STRING_U* stored, const char* name) {
  // Stored names carry a length and no terminator. Equal lengths keep the index inside both
  // strings in the loop below.
  if (stored->Length != std::strlen(name)) return false;
  for (WORD i = 0; i < stored->Length; ++i) {
    WCHAR c = stored->NameString[i];
    // Characters beyond ASCII never match; the rest are compared without case.
    if (c > 0x7F ||
        std::toupper(static_cast<unsigned char>(name[i])) != std::toupper(static_cast<int>(c))) {
      return false;
    }
  }
  return true;
}

// The entry of a directory level that has the name (a string) or the number (an int resource).
const IMAGE_RESOURCE_DIRECTORY_ENTRY* FindEntry(const BYTE* root,
                                                const IMAGE_RESOURCE_DIRECTORY* level,
                                                const char* name) {
  // The entries follow the directory header directly, named ones first and numbered ones after, so
  // one count covers both.
  const auto* entries = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(level + 1);
  const int count = level->NumberOfNamedEntries + level->NumberOfIdEntries;
  for (int i = 0; i < count; ++i) {
    const IMAGE_RESOURCE_DIRECTORY_ENTRY& entry = entries[i];
    // A number travels as a pointer value below 65536 and must not be read as a string, so this is
    // tested before any comparison of text.
    if (IS_INTRESOURCE(name)) {
      if (!entry.NameIsString && entry.Id == reinterpret_cast<ULONG_PTR>(name)) return &entry;
    } else if (entry.NameIsString && SameName(reinterpret_cast<const IMAGE_RESOURCE_DIR_STRING_U*>(
                                                  root + entry.NameOffset),
                                              name)) {
      return &entry;
    }
  }
  return nullptr;
}

// Accepts a null entry, so a failed search can be passed straight in and comes out as null again.
// Sub-directory offsets count from the root of the resource section, not from the current level.
const IMAGE_RESOURCE_DIRECTORY* Below(const BYTE* root, const IMAGE_RESOURCE_DIRECTORY_ENTRY* e) {
  if (!e || !e->DataIsDirectory) return nullptr;
  return reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(root + e->OffsetToDirectory);
}

const void* WalkResourceDirectory(HMODULE module, const char* type, const char* name, DWORD* size) {
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
  // A module handle is the address the image is mapped at, so its headers can be read in place.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  if (directory.VirtualAddress == 0) return nullptr;
  const BYTE* root = base + directory.VirtualAddress;
  const auto* types = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(root);
  const IMAGE_RESOURCE_DIRECTORY* names = Below(root, FindEntry(root, types, type));
  const IMAGE_RESOURCE_DIRECTORY* languages =
      names ? Below(root, FindEntry(root, names, name)) : nullptr;
  if (!languages || languages->NumberOfNamedEntries + languages->NumberOfIdEntries == 0) {
    return nullptr;
  }
  // The first language listed is taken, whichever it is.
  const auto* first = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(languages + 1);
  if (first->DataIsDirectory) return nullptr;
  const auto* data = reinterpret_cast<const IMAGE_RESOURCE_DATA_ENTRY*>(root + first->OffsetToData);
  *size = data->Size;
  // Unlike the directory offsets, this one counts from the image base; adding it to the root would
  // point at the wrong bytes.
  return base + data->OffsetToData;
}

}  // namespace

const void* FindResourceBytes(const char* type, const char* name, DWORD* size) {
  HMODULE module = GetModuleHandleA(nullptr);
  if (HRSRC found = FindResourceA(module, name, type)) {
    HGLOBAL loaded = LoadResource(module, found);
    if (const void* bytes = loaded ? LockResource(loaded) : nullptr) {
      *size = SizeofResource(module, found);
      return bytes;
    }
  }
  return WalkResourceDirectory(module, type, name, size);
}
