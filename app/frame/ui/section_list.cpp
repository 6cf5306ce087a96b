// The sections of the program. A section defines its SectionDescriptor in its own ui/ folder
// (as kNameSection) and joins the program with one line in this list, in registry order.
#include "app/frame/ui/program_services.h"
#include "shell/frame/ui/section_registry.h"

#define ORVANE_SECTIONS(SECTION) \
  SECTION(kCalendarSection)      \
  SECTION(kTodoSection)          \
  SECTION(kAnniversarySection)   \
  SECTION(kPlannerSection)       \
  SECTION(kAddressSection)       \
  SECTION(kNotesSection)         \
  SECTION(kReportsSection)       \
  SECTION(kLinksSection)         \
  SECTION(kHomeSection)          \
  SECTION(kExpensesSection)      \
  SECTION(kGlobeSection)         \
  /* end of the list */

#define DECLARE_SECTION(name) extern const SectionDescriptor name;
ORVANE_SECTIONS(DECLARE_SECTION)

namespace {

#define LIST_SECTION(name) &name,
const SectionDescriptor* const kSections[] = {ORVANE_SECTIONS(LIST_SECTION)};

}  // namespace

void InstallSections() {
  InstallSectionList(kSections);
}
