#include "shell/frame/section_registry.h"

namespace {

// Expenses and Globe carry their own titles (the caption texts 3151 and 2470).
constexpr SectionInfo kSections[kSectionCount] = {
    {150, "&Calendar", "ToRenimdClass", "ACC_TOREMIND", 2145, 2411, 192, 0, 0, "pal_1.bmp"},
    {151, "&To Do", "TaskClass", "ACC_TASK", 2146, 2412, 212, 71, 4, "pal_2.bmp"},
    {152, "&Anniversary", "AnniverClass", "ACC_ANNIVER", 2147, 2417, 216, 0, 0, "pal_6.bmp"},
    {153, "&Planner", "PlannerClass", "ACC_PLANNER", 2148, 2413, 19, 163, 19, ""},
    {154, "Address &Book", "AdressClass", "ACC_ADRESS", 2149, 2414, 69, 76, 147, "pal_3.bmp"},
    {130, "&Notes", "NotesClass", "ACC_NOTES", 2150, 2415, 89, 96, 167, "pal_5.bmp"},
    {149, "&Reports", "ReportClass", "ACC_REPORTS", 2151, 2418, 128, 64, 0, "pal_9.bmp"},
    {301, "&Links", "LinkManagerClass", "ACC_LINKMNG", 2200, 2416, 100, 100, 100, "pal_8.bmp"},
    {302, "&Home", "ReminderClass", "ACC_REMINDER", 2318, 2419, 162, 188, 14, ""},
    {303, "E&xpenses ", "ExpensesClass", "ACC_EXPENSES", 3151, 3151, 0, 0, 128, "pal_7.bmp"},
    {304, "&Globe", "WorldGlobeClass", "ACC_GLOBE", 2470, 2470, 107, 140, 25, "pal_10.bmp"},
};

}  // namespace

const SectionInfo* SectionTable() {
  return kSections;
}

const SectionInfo* FindSection(int code) {
  for (const SectionInfo& section : kSections) {
    if (section.code == code) return &section;
  }
  return nullptr;
}

std::uint32_t GetSectionColor(int code) {
  const SectionInfo* section = FindSection(code);
  if (!section) return 0;
  return section->red | (section->green << 8) | (static_cast<std::uint32_t>(section->blue) << 16);
}
