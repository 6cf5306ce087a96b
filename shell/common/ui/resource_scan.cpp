/*
 * Searches a mapped module's resource directory by comparing entries one after another. One search
 * function serves all three levels: it takes a type, then a name, then no key at all for the
 * language, and returns an offset that leads to the next step. An offset of 0 stands for failure
 * throughout and ends the chain. The result points into the module's image.
 */
#include "shell/common/ui/resource_scan.h"

#include <cctype>
#include <cstdint>

namespace {

// In an entry's name field this bit marks a string instead of an integer id; in its offset field
// it marks a sub-directory instead of a data entry. It must be masked off before the rest is used
// as an offset.
constexpr DWORD kHighBit = 0x80000000u;

// One directory level together with the section root, which is needed because name and
// sub-directory offsets count from the root. It owns nothing.
struct DirectoryView {
  const BYTE* root;
  const IMAGE_RESOURCE_DIRECTORY* dir;
  int Count() const { return dir->NumberOfNamedEntries + dir->NumberOfIdEntries; }
  const IMAGE_RESOURCE_DIRECTORY_ENTRY& Entry(int i) const {
    return reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(dir + 1)[i];
  }
};

// Does the entry carry the key (a string matched without case, or an integer id)?
bool Matches(const BYTE* root, const IMAGE_RESOURCE_DIRECTORY_ENTRY& entry, const char* key) {
  DWORD name = entry.Name;
  if (IS_INTRESOURCE(key)) {
    return !(name & kHighBit) && (name & 0xFFFF) == reinterpret_cast<std::uintptr_t>(key);
  }
  if (!(name & kHighBit)) return false;
  const auto* text =
      reinterpret_cast<const IMAGE_RESOURCE_DIR_STRING_U*>(root + (name & ~kHighBit));
  WORD i = 0;
  for (; i < text->Length; ++i) {
    // The key's end is tested first, so a key shorter than the stored name is never read past its
    // terminator.
    if (!key[i] || text->NameString[i] > 0x7F ||
        std::toupper(static_cast<unsigned char>(key[i])) !=
            std::toupper(static_cast<int>(text->NameString[i])))
      return false;
  }
  return key[i] == '\0';
}

// The entry's sub-directory (or data entry) offset from the root; 0 when not found.
DWORD Find(const DirectoryView& view, const char* key, bool wantDirectory) {
  for (int i = 0; i < view.Count(); ++i) {
    const IMAGE_RESOURCE_DIRECTORY_ENTRY& entry = view.Entry(i);
    bool isDirectory = (entry.OffsetToData & kHighBit) != 0;
    if (isDirectory != wantDirectory) continue;
    // A null key accepts the first entry of the wanted kind.
    if (!key || Matches(view.root, entry, key)) return entry.OffsetToData & ~kHighBit;
  }
  // 0 is free to mean failure because it is the offset of the root directory itself.
  return 0;
}

}  // namespace

const void* ScanModuleResource(HMODULE module, const char* type, const char* name, DWORD* size) {
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (!base || dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& resources =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  if (!resources.VirtualAddress) return nullptr;
  const BYTE* root = base + resources.VirtualAddress;
  auto view = [root](DWORD offset) {
    return DirectoryView{root, reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(root + offset)};
  };
  // Type and name must lead to sub-directories, while the language level must lead to a data
  // entry.
  DWORD types = Find(view(0), type, true);
  DWORD names = types ? Find(view(types), name, true) : 0;
  DWORD data = names ? Find(view(names), nullptr, false) : 0;
  if (!data) return nullptr;
  const auto* entry = reinterpret_cast<const IMAGE_RESOURCE_DATA_ENTRY*>(root + data);
  if (size) *size = entry->Size;
  // The data offset counts from the image base, not from the resource root.
  return base + entry->OffsetToData;
}
