// Crash sweep over the database's holiday file "holidays_header.dat": the user marks a
// country, then a newer program file comes and the database's file is made again from it
// keeping the marks. After a crash (or a power loss) at any file operation the next start reads
// the marks of before the step or of after it, never a file cut short or made anew without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/holiday_rules.h"
#include "calendar/holiday_tables.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "testsupport/step_sweep.h"
#include "testsupport/test_folder.h"

namespace {

void WriteHolidayFile(const std::string& path, const char* text, int lastYear) {
  HolidayTable table;
  std::string error;
  ASSERT_TRUE(ParseHolidayTable(text, &table, &error)) << error;
  const std::vector<char> bytes = BuildHolidayFile(table, 2003, lastYear);
  ASSERT_TRUE(WriteWholeFile(path, std::string(bytes.begin(), bytes.end())));
}

void UseFolder(const std::string& folder) {
  SetProgramFolder(folder);
  SetDatabaseFolder(JoinPath(folder, "db"));
}

std::string ReadMarks(const std::string& folder) {
  UseFolder(folder);
  HolidayFileHeader header{};
  if (ReadHolidayHeader(&header, HolidayFile::kDatabase) != 1) return "no header";
  std::string state = std::to_string(header.countryCount) + " countries to " +
                      std::to_string(header.lastYear) + ":";
  for (const HolidayCountry& country : ReadCountryTable(HolidayFile::kDatabase))
    state += " " + std::to_string(country.country) + "=" + std::to_string(country.marked);
  return state;
}

TEST(HolidayFilesCrash, TheMarksAreWholeOrAbsentAfterACrash) {
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    StepSweep sweep;
    sweep.name = "holiday marks";
    sweep.maxPoints = 80;
    sweep.model = model;
    sweep.prepare = [](const std::string& folder) {
      WriteHolidayFile(JoinPath(folder, kHolidayFileName),
                       "country 2 | Norway\ndate 05-17 | Constitution Day\n"
                       "country 3 | Canada\ndate 07-01 | Canada Day\n",
                       2004);
      WriteHolidayFile(JoinPath(folder, "newer.dat"),
                       "country 7 | Iceland\ndate 06-17 | National Day\n"
                       "country 3 | Canada\ndate 07-01 | Canada Day\n"
                       "country 2 | Norway\ndate 05-17 | Constitution Day\n",
                       2005);
      CreateFolder(JoinPath(folder, "db"));
      UseFolder(folder);
      EnsureHolidayFiles();
    };
    sweep.start = UseFolder;
    sweep.steps = {
        [](const std::string& folder) {
          UseFolder(folder);
          std::vector<HolidayCountry> countries = ReadCountryTable(HolidayFile::kDatabase);
          if (countries.size() != 2) return false;
          countries[1].marked = 1;
          return WriteCountryTable(countries, HolidayFile::kDatabase);
        },
        [](const std::string& folder) {
          UseFolder(folder);
          return RenameFileByName(JoinPath(folder, "newer.dat"),
                                  JoinPath(folder, kHolidayFileName)) &&
                 RefreshHolidayHeaderFile();
        },
    };
    sweep.state = ReadMarks;
    sweep.drop = [] {
      SetDatabaseFolder("");
      SetProgramFolder("");
    };
    EXPECT_GE(SweepSteps(sweep).crashPoints, 20);
  }
}

}  // namespace
