// The sections of the program, in registry order: each line names the folder whose ui/ folder
// defines the row (as kNameSection) and the row. A section joins the program with one line here.
// The build reads the list too (cmake/SectionList.cmake): it adds each top-level folder of the
// list and links the folder's ui/ library (orvane_<folder>_ui) into the frame; and the layering
// check (scripts/check-layers.sh) puts a listed folder without a row of its own on the sections'
// floor. Included with SECTION(folder, row) defined (section_list.cpp), once per use.

// clang-format off
SECTION(calendar, kCalendarSection)
SECTION(sections, kTodoSection)
SECTION(sections, kAnniversarySection)
SECTION(sections, kPlannerSection)
SECTION(address, kAddressSection)
SECTION(sections, kNotesSection)
SECTION(exchange, kReportsSection)
SECTION(links, kLinksSection)
SECTION(app/home, kHomeSection)
SECTION(sections, kExpensesSection)
SECTION(globe, kGlobeSection)
// clang-format on
