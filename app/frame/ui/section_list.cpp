// Installs the rows of the list of sections (section_list.h) at start-up.
#include "app/frame/ui/program_services.h"
#include "shell/frame/ui/section_registry.h"

#define SECTION(folder, name) extern const SectionDescriptor name;
#include "app/frame/ui/section_list.h"
#undef SECTION

namespace {

const SectionDescriptor* const kSections[] = {
#define SECTION(folder, name) &name,
#include "app/frame/ui/section_list.h"
#undef SECTION
};

}  // namespace

void InstallSections() {
  InstallSectionList(kSections);
}
