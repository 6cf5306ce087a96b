/*
 * Checks how texts and numbers become dump fields and that a text comes back as one field.
 * CheckDumpText goes first: it tests length and ending, and rewrites in place the bytes a reader
 * could take for a separator or a record end. DumpRecordBuilder then joins the fields, and Finish
 * returns the record.
 */
#include "tools/maintenance/dump_record.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/maintenance/dump_reader.h"

namespace {

// The text as the dump writes it and as a reader gets its field back.
struct RoundTrip {
  int checked;
  std::string written;
  std::string readBack;
  int fields;
};

// text is a copy because CheckDumpText changes it. The checked length counts the NUL, which the
// builder must not get. The -1 behind the text gives three fields in all; a text that was split
// would give more.
RoundTrip WriteAndRead(std::string text) {
  RoundTrip trip;
  text.push_back('\0');
  trip.checked = CheckDumpText(text.data(), static_cast<std::int32_t>(text.size()));
  DumpRecordBuilder builder('C');
  builder.AddBytes(text.data(), text.size() - 1);
  builder.AddNumber(-1);
  std::string record = builder.Finish();
  trip.written = text.substr(0, text.size() - 1);
  std::vector<std::string_view> fields = SplitDumpRecord(&record);
  trip.fields = static_cast<int>(fields.size());
  if (fields.size() > 1) trip.readBack = std::string(fields[1]);
  return trip;
}

}  // namespace

TEST(DumpText, TextsThatLookLikeSeparatorsStayOneField) {
  struct Case {
    std::string text, written, readBack;
  };
  // Behind a quote, a comma becomes a space and a CR an LF. The field's opening quote counts for
  // the CR, so one at the very start changes too. Reading turns an LF pair into CR LF but leaves a
  // single LF.
  for (const Case& c : {
           Case{"plain", "plain", "plain"},
           Case{"\rstarts with CR", "\nstarts with CR", "\nstarts with CR"},
           Case{"say \"hi\", then", "say \"hi\"  then", "say \"hi\"  then"},
           Case{"quote \"\r\nnext line", "quote \"\n\nnext line", "quote \"\r\nnext line"},
           Case{"ends in a quote\"", "ends in a quote\"", "ends in a quote\""},
           Case{",starts with a comma", ",starts with a comma", ",starts with a comma"},
           Case{"two\r\nlines", "two\r\nlines", "two\r\nlines"},
           Case{"", "", ""},
       }) {
    RoundTrip trip = WriteAndRead(c.text);
    EXPECT_EQ(trip.checked, 1);
    EXPECT_EQ(trip.written, c.written);
    EXPECT_EQ(trip.fields, 3) << c.text;
    EXPECT_EQ(trip.readBack, c.readBack);
  }
}

TEST(DumpText, LengthsAndTerminationAreChecked) {
  // The limit counts the NUL, so 30999 characters pass.
  std::string longest(31000, 'x');
  longest.back() = '\0';
  EXPECT_EQ(CheckDumpText(longest.data(), 31000), 1);
  std::string tooLong(31001, 'x');
  tooLong.back() = '\0';
  EXPECT_EQ(CheckDumpText(tooLong.data(), 31001), -1);
  char early[] = "ab\0cd";  // the NUL must be the last stored byte
  EXPECT_EQ(CheckDumpText(early, 6), -1);
  char none[] = {'a', 'b'};
  EXPECT_EQ(CheckDumpText(none, 2), -1);
  char empty[] = "";
  // An empty text has length 1, its NUL; length 0 is refused.
  EXPECT_EQ(CheckDumpText(empty, 0), -1);
}

TEST(DumpText, NumbersDatesTimesAndStamps) {
  DumpRecordBuilder b('T');
  b.AddDate(5, 12, 2004);
  b.AddDate(17, 1, 2004);
  b.AddTime(0, 5, 2);    // 12:05 PM
  b.AddTime(11, 55, 2);  // 11:55 PM
  b.AddTime(9, 0, 1);
  b.AddNumber(-1);
  SyncStamp stamp{};
  stamp.recordIdLow = -1;
  stamp.recordIdHigh = -1;
  stamp.handheldId = 12;
  // The state 255 is written as -1, and the two id halves of -1 make one -1.
  stamp.state = 255;
  stamp.createdDate = {1, 2, 2003};
  stamp.changedDate = {31, 12, 2035};
  b.AddStamp(stamp);
  EXPECT_EQ(b.Finish(),
            "\"T\",\"05-12-2004\",\"17-01-2004\",\"12:05\",\"23:55\",\"09:00\",\"-1\",\"-1\","
            "\"12\",\"-1\",\"0\",\"0\",\"0\",\"01-02-2003\",\"31-12-2035\"\r");
}

TEST(DumpText, FieldTextsAreCleanedAndBounded) {
  char category[5] = {'"', ',', 'a', 'b', 'c'};  // no NUL: the whole field
  DumpRecordBuilder b('T');
  b.AddFieldText(category, sizeof category);
  EXPECT_EQ(b.Finish(), "\"T\",\"\" abc\"\r");
  EXPECT_EQ(category[1], ',');  // the stored bytes stay as they are
}
