// The sections of the organizer: each is one MDI child window, opened at most once and named
// everywhere by its section code. This table binds a code to its window class, View menu text,
// accelerator table, titles, caption colour and caption picture.
#pragma once

#include <cstdint>

struct SectionInfo {
  int code;
  const char* viewMenuText;
  const char* windowClass;
  const char* acceleratorTable;
  int windowTitleId;   // string-table text of the MDI child's title
  int captionTitleId;  // string-table text of the caption strip
  std::uint8_t red, green, blue;
  const char* captionPicture;  // "DIBITMAP" resource; empty where the section supplies its own
};

// Section codes, in the order GetActiveSection compares the open windows.
constexpr int kSectionCodesInActiveOrder[] = {150, 151, 152, 153, 154, 130,
                                              149, 301, 303, 302, 304};
constexpr int kSectionCount = 11;

// The registry row of a code, or null for a code that names no section window.
const SectionInfo* FindSection(int code);
// The table, in registry order.
const SectionInfo* SectionTable();

// The caption colour as 0x00BBGGRR; 0 for a code outside the registry. Planner and Home give
// their defaults here (their palettes may override them when the caption strip is painted).
std::uint32_t GetSectionColor(int code);
