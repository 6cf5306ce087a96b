// Installs the rows of the list of sections (section_list.h) at start-up.
#include "app/frame/ui/section_list.h"

#include "app/frame/ui/program_services.h"
#include "shell/frame/ui/section_registry.h"

#define DECLARE_SECTION(folder, name) extern const SectionDescriptor name;
ORVANE_SECTIONS(DECLARE_SECTION)

namespace {

#define LIST_SECTION(folder, name) &name,
const SectionDescriptor* const kSections[] = {ORVANE_SECTIONS(LIST_SECTION)};

}  // namespace

void InstallSections() {
  InstallSectionList(kSections);
}
