// What the print dialog hands the report program: the period of a print, the print field lists
// of the sections, the version-3 header of address-book print data with its card template, the
// writing of the print data files (each checked after writing) and the report program's
// arguments.
//
// The report program reads one or two print data files named on its command line; its reader
// has no quoting, so every argument is a short path without a blank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/records/exchange_options.h"

// The periods of the print dialog, also the time interval written into version-1 headers.
constexpr int kPeriodNone = 0;
constexpr int kPeriodDay = 1;
constexpr int kPeriodWeek = 2;
constexpr int kPeriodMonth = 3;
constexpr int kPeriodYear = 4;

struct PrintDate {
  int day = 0, month = 0, year = 0;
};
// The range of a period around a date: the day; the Monday on or before it to the Monday after
// that (eight days); the month; the year. False for an invalid date.
bool PrintPeriodRange(int period, const PrintDate& date, PrintDate* from, PrintDate* to);

// The print section the dialog opens on for the active section: the calendar and the to-do list
// print together (150); the anniversaries (152), the planner (153), the address book (154);
// any other section gives 150.
int PrintSectionFor(int activeSection);

// Clears the options' 200 names and puts in the print field list of the section (150 the
// calendar's, 151 the to-do list's, 152, 153); the number of names.
int SetPrintFieldNames(ExchangeOptions* options, int section);

// A logical font as the address card template writes it.
struct FontSpec {
  std::int32_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 400;
  std::uint8_t italic = 0, underline = 0, strikeOut = 0, charSet = 0;
  std::uint8_t outPrecision = 3, clipPrecision = 2, quality = 1, pitchAndFamily = 12;
  char face[32] = "Arial";
};
FontSpec MakeFontSpec(std::int32_t height, std::int32_t weight = 400);
// "130 0 0 0 400 0 0 0 0 3 2 1 12 \"Arial\"".
std::string FontSpecText(const FontSpec& font);

// The head of address-book print data (version 3): the kind, the card template of the group
// (options' group) with a line per name of the options (up to the first empty one), the
// field count and the caption. 1, or -1 when the write fails.
int WriteAddressPrintHeader(FileHandle file, const ExchangeOptions& options);

// Checks a written print data file as far as the main program vouches for it: the version line
// and the kind of the section, and a complete field-name line. True when sound.
bool CheckPrintDataFile(const std::string& path, int section);

// The report program's arguments: the short paths of the data files, calendar first. False when
// a path holds a blank or is empty: the program would split it into two.
bool MakeReportProgramArguments(const std::vector<std::string>& shortPaths,
                                std::vector<std::string>* arguments);

// The name of the report program in the program folder.
constexpr char kReportProgram[] = "folimo.exe";
