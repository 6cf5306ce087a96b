/*
 * Checks how text from an import line becomes dates, times and joined fields. The date and time
 * tests run tables of inputs and compare the outputs even where the parser answers 0, so the
 * values left behind by a refused text are fixed too. A round trip feeds the export's time text
 * back to the import parser. The join tests map pieces of a line to targets and read the result
 * from a buffer that is filled with junk beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"

namespace {

TEST(ParseDateTextTest, ReadsDayMonthAndYearInTheRegionalOrder) {
  struct Case {
    const char* text;
    int order;
    int result, day, month, year;
  } cases[] = {
      {"3/4/05", kDateOrderDayFirst, 1, 3, 4, 2005},
      {"3/4/05", kDateOrderMonthFirst, 1, 4, 3, 2005},
      {"3/4/2005", kDateOrderDayFirst, 1, 3, 4, 2005},
      {"15.04.2003", kDateOrderDayFirst, 1, 15, 4, 2003},
      {"1/1/99", kDateOrderDayFirst, 1, 1, 1, 1999},
      {"1/1/50", kDateOrderDayFirst, 0, 1, 1, 1950},
      {"1/1/49", kDateOrderDayFirst, 0, 1, 1, 2049},
      {"1/1/035", kDateOrderDayFirst, 0, 1, 1, 35},
      {"29-2-2004", kDateOrderDayFirst, 1, 29, 2, 2004},
      {"29-2-2003", kDateOrderDayFirst, 0, 29, 2, 2003},
      {"13/13/2003", kDateOrderMonthFirst, 0, 13, 13, 2003},
      {" 7 April 2003 2", kDateOrderDayFirst, 0, 7, 2003, 2},
      {"12/2003", kDateOrderDayFirst, 0, 12, 2003, -1},
      {"", kDateOrderDayFirst, 0, -1, -1, -1},
      {"99999999999/1/2003", kDateOrderDayFirst, 0, 99999, 1, 2003},
      {"                                                 1/1/2003", kDateOrderDayFirst, 0, 1, -1,
       -1},
  };
  // Numbers are picked out in order and words skipped, so "7 April 2003 2" gives 7, 2003, 2; a
  // number not found stays -1. Two-digit years from 50 up become 19xx and lower ones 20xx, while
  // three digits are taken as written, so "035" is the year 35. A century can be filled in and the
  // date still refused, as with 1950 and 2049. An overlong number keeps its first five digits.
  for (const Case& c : cases) {
    int day, month, year;
    EXPECT_EQ(ParseDateText(&day, &month, &year, c.text, c.order), c.result) << c.text;
    EXPECT_EQ(day, c.day) << c.text;
    EXPECT_EQ(month, c.month) << c.text;
    EXPECT_EQ(year, c.year) << c.text;
  }
}

TEST(ParseTimeTextTest, ReadsTwelveAndTwentyFourHourTimes) {
  struct Case {
    const char* text;
    int result, hour, minute, flag;
  } cases[] = {
      {"7:42 pm", 1, 7, 40, 2},
      {"7:42PM", 1, 7, 40, 2},
      {"12:00 am", 1, 0, 0, 1},
      {"12:00 pm", 1, 0, 0, 2},
      {"09:00 AM", 1, 9, 0, 1},
      // Without am or pm a time is read as written in 24-hour form.
      {"09:00", 1, 9, 0, 1},
      {"21:00", 1, 9, 0, 2},
      {"7:42", 1, 7, 40, 1},
      {"12:30", 1, 0, 30, 2},
      {"19:03", 1, 7, 0, 2},
      {"0:05", 1, 0, 5, 1},
      {"13:00 pm", 0, 13, 0, 2},
      {"25:00", 0, 13, 0, 2},
      {"9:60", 0, 9, 60, 1},
      {"9", 0, 9, 255, 1},
      {"noon", 0, 255, 255, 255},
  };
  // Minutes are rounded down to a multiple of five (42 gives 40, 03 gives 0) and hour 12 is stored
  // as 0. Without a suffix 21:00 becomes 9 with flag 2. A refused text still fills the outputs:
  // 25:00 leaves 25 - 12 = 13, and 255 stands for a part that was not found.
  for (const Case& c : cases) {
    int hour, minute, flag;
    EXPECT_EQ(ParseTimeText(&hour, &minute, &flag, c.text), c.result) << c.text;
    EXPECT_EQ(hour, c.hour) << c.text;
    EXPECT_EQ(minute, c.minute) << c.text;
    EXPECT_EQ(flag, c.flag) << c.text;
  }
}

// Export writes every time with "am" or "pm"; import must read it back as the same time, the
// afternoon included, whichever clock style the user has.
TEST(ParseTimeTextTest, ExportedTimesComeBackTheSame) {
  struct Time {
    int hour, minute, flag;  // flag 1 AM, 2 PM
  } times[] = {{0, 0, 1},  {0, 30, 1},  {0, 0, 2},   {0, 5, 2},
               {3, 30, 2}, {11, 55, 2}, {11, 55, 1}, {9, 0, 1}};
  for (const Time& time : times) {
    const std::string text = FormatExportTime(time.hour, time.minute, time.flag);
    int hour, minute, flag;
    ASSERT_EQ(ParseTimeText(&hour, &minute, &flag, text.c_str()), 1) << text;
    // Packs the three values into one number for a single comparison: 3:30 PM is 3302. Minute and
    // flag together stay below 1000, so different times cannot collide.
    EXPECT_EQ(hour * 1000 + minute * 10 + flag, time.hour * 1000 + time.minute * 10 + time.flag)
        << text;
  }
}

class JoinMappedFieldsTest : public ::testing::Test {
 protected:
  void Map(std::int32_t offset, std::int32_t length, std::int32_t target) {
    record_.fields[record_.fieldCount++] = {offset, length, target};
  }
  // The expected value is the function's answer: 1 if some field has the target, 0 if none has.
  // The length must be set in both cases, because it is used as an index right after the call.
  std::string Join(int target, int expected = 1) {
    std::int32_t length = -1;
    EXPECT_EQ(JoinMappedFields(record_, line_.data(), static_cast<std::int32_t>(line_.size()),
                               output_.data(), target, &length),
              expected);
    EXPECT_EQ(output_[static_cast<std::size_t>(length)], '\0');
    return std::string(output_.data(), static_cast<std::size_t>(length));
  }

  ImportRecord record_{};
  std::string line_ = "first;second;third";
  // The 'x' filling makes a missing closing NUL visible.
  std::vector<char> output_ = std::vector<char>(kImportLineSize, 'x');
};

TEST_F(JoinMappedFieldsTest, JoinsTheFieldsMappedToOneTargetWithBlanks) {
  Map(0, 5, 3);
  Map(6, 6, 1);
  Map(13, 5, 3);
  EXPECT_EQ(Join(3), "first third");
  EXPECT_EQ(Join(1), "second");
  EXPECT_EQ(Join(2, 0), "");
}

TEST_F(JoinMappedFieldsTest, StaysInsideTheLineAndTheOutput) {
  // The explicit size keeps the NUL inside the string. The four fields give "ab", "d" and two
  // empty pieces; a blank goes before each piece after the first, hence the two blanks at the end
  // of "ab d  ".
  line_ = std::string("ab\0cd", 5);
  Map(0, 5, 1);   // stops at the NUL
  Map(4, 99, 1);  // cut at the end of the line
  Map(-3, 2, 1);  // outside: mapped, but nothing to copy
  Map(900, 2, 1);
  EXPECT_EQ(Join(1), "ab d  ");

  std::string big(kImportLineSize, 'z');
  line_ = big;
  // Clearing the record also sets fieldCount back to 0, so Map fills from the first entry again.
  // Either of the two fields alone would fill the buffer; the result stops one short to leave room
  // for the NUL.
  record_ = {};
  Map(0, kImportLineSize, 1);
  Map(0, kImportLineSize, 1);
  EXPECT_EQ(Join(1).size(), static_cast<std::size_t>(kImportLineSize - 1));

  record_.fieldCount = 5000;  // a damaged count reads no more than the 200 entries
  EXPECT_EQ(Join(7, 0), "");
}

}  // namespace
