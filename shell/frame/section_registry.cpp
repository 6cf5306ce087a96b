/*
 * Holds the fixed table of the program's sections, one row each with its code, menu text, window
 * class, accelerator name, title and caption ids, colour and picture. SectionTable gives out the
 * whole table, FindSection looks a row up by code, and GetSectionColor builds on that lookup. The
 * table is constant, so pointers into it stay valid for the whole run.
 */
#include "shell/frame/section_registry.h"

#include "shell/frame/frame_string_ids.h"

namespace {

// Expenses and Globe carry their own titles (their caption texts).
constexpr SectionInfo kSections[kSectionCount] = {
    {150, "&Calendar", "ToRenimdClass", "ACC_TOREMIND", IDS_TITLE_CALENDAR, IDS_CAPTION_CALENDAR,
     192, 0, 0, "pal_1.bmp"},
    {151, "&To Do", "TaskClass", "ACC_TASK", IDS_TITLE_TODO, IDS_CAPTION_TODO, 212, 71, 4,
     "pal_2.bmp"},
    {152, "&Anniversary", "AnniverClass", "ACC_ANNIVER", IDS_TITLE_ANNIVERSARY,
     IDS_CAPTION_ANNIVERSARY, 216, 0, 0, "pal_6.bmp"},
    {153, "&Planner", "PlannerClass", "ACC_PLANNER", IDS_TITLE_PLANNER, IDS_CAPTION_PLANNER, 19,
     163, 19, ""},
    {154, "Address &Book", "AdressClass", "ACC_ADRESS", IDS_TITLE_ADDRESS, IDS_CAPTION_ADDRESS_BOOK,
     69, 76, 147, "pal_3.bmp"},
    {130, "&Notes", "NotesClass", "ACC_NOTES", IDS_TITLE_NOTES, IDS_CAPTION_NOTES, 89, 96, 167,
     "pal_5.bmp"},
    {149, "&Reports", "ReportClass", "ACC_REPORTS", IDS_TITLE_REPORTS, IDS_CAPTION_REPORTS, 128, 64,
     0, "pal_9.bmp"},
    {301, "&Links", "LinkManagerClass", "ACC_LINKMNG", IDS_TITLE_LINK_MANAGER, IDS_CAPTION_LINKS,
     100, 100, 100, "pal_8.bmp"},
    {302, "&Home", "ReminderClass", "ACC_REMINDER", IDS_TITLE_HOME, IDS_CAPTION_HOME, 162, 188, 14,
     ""},
    {303, "E&xpenses ", "ExpensesClass", "ACC_EXPENSES", IDS_TITLE_EXPENSES, IDS_TITLE_EXPENSES, 0,
     0, 128, "pal_7.bmp"},
    {304, "&Globe", "WorldGlobeClass", "ACC_GLOBE", IDS_TITLE_GLOBE, IDS_TITLE_GLOBE, 107, 140, 25,
     "pal_10.bmp"},
};

}  // namespace

const SectionInfo* SectionTable() {
  return kSections;
}

const SectionInfo* FindSection(int code) {
  // The codes are neither sorted nor consecutive (154 is followed by 130), so a code cannot serve
  // as an index and the rows are searched in turn.
  for (const SectionInfo& section : kSections) {
    if (section.code == code) return &section;
  }
  return nullptr;
}

std::uint32_t GetSectionColor(int code) {
  const SectionInfo* section = FindSection(code);
  // An unknown code gives 0, which is also the value of black.
  if (!section) return 0;
  // Red goes in the lowest byte, the layout of a Win32 COLORREF: red 1, green 2 and blue 3 give
  // 0x030201.
  return section->red | (section->green << 8) | (static_cast<std::uint32_t>(section->blue) << 16);
}
