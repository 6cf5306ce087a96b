/*
 * Finds a section's row by a linear search for its code, and answers colour and hook requests
 * through that lookup. Only a view of the installed list is kept, so the array and its rows must
 * outlive their use here.
 */
#include "shell/frame/ui/section_registry.h"

namespace {

std::span<const SectionDescriptor* const> g_sections;

}  // namespace

std::span<const SectionDescriptor* const> SectionList() {
  return g_sections;
}

void InstallSectionList(std::span<const SectionDescriptor* const> sections) {
  g_sections = sections;
}

const SectionDescriptor* FindSection(int code) {
  int index = SectionIndex(code);
  return index < 0 ? nullptr : SectionList()[index];
}

int SectionIndex(int code) {
  std::span<const SectionDescriptor* const> sections = SectionList();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // If two rows shared a code, the earlier one would be found.
    if (sections[i]->code == code) return static_cast<int>(i);
  }
  return -1;
}

std::uint32_t GetSectionColor(int code) {
  const SectionDescriptor* section = FindSection(code);
  if (!section) return 0;
  // Red 0x10, green 0x20 and blue 0x30 give 0x00302010.
  return section->red | (section->green << 8) | (static_cast<std::uint32_t>(section->blue) << 16);
}

void ShowStoredRecord(int code, const void* record) {
  const SectionDescriptor* row = FindSection(code);
  if (row && row->showStored) row->showStored(record);
}

void TellOptionsChanged(int code) {
  const SectionDescriptor* row = FindSection(code);
  if (row && row->optionsChanged) row->optionsChanged();
}
