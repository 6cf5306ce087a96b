// The merge data file as the merge formatter receives it.
#include <gtest/gtest.h>

#include <string>

#include "exchange/merge_formatter.h"

namespace {

class LoggingSink : public MergeFormatterSink {
 public:
  void CreateFieldNames(const std::string& names, int count) override {
    log += "names(" + names + "," + std::to_string(count) + ")";
  }
  void AddField(const std::string& value) override { log += "[" + value + "]"; }
  void EndRecord() override { log += "end;"; }
  std::string log;
};

std::string Feed(const std::string& text) {
  LoggingSink sink;
  FeedMergeDataText(text, sink);
  return sink.log;
}

}  // namespace

TEST(MergeFormatterTest, LinesBecomeNamesValuesAndRecordEnds) {
  struct Case {
    const char* text;
    const char* calls;
  } cases[] = {
      // Two records end twice; a value left empty is passed as an empty text.
      {"Title,First_Name,Last_Name\nMr,Tom,Kerr\n,Ann,\n",
       "names(Title;First_Name;Last_Name,3)[Mr][Tom][Kerr]end;[][Ann][]end;"},
      // CR LF line ends and a last line without its end.
      {"A,B\r\nx,y\r\nz,w", "names(A;B,2)[x][y]end;[z][w]end;"},
      // The empty record of template creation.
      {"A,B,C\n,,\n", "names(A;B;C,3)[][][]end;"},
      // A header alone is no record; nothing at all calls nothing.
      {"Title\n", "names(Title,1)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Feed(c.text), c.calls) << c.text;
}

TEST(MergeFormatterTest, ThirtyOneEmptyValuesFromThirtyCommas) {
  std::string names = "N0";
  for (int i = 1; i < 31; ++i) names += ",N" + std::to_string(i);
  LoggingSink sink;
  FeedMergeDataText(names + "\n" + std::string(30, ',') + "\n", sink);
  std::string expected = "names(" + names + ",31)";
  for (char& c : expected)
    if (c == ',') c = ';';
  expected.replace(expected.size() - 4, 1, ",");  // the count's separator stays a comma
  for (int i = 0; i < 31; ++i) expected += "[]";
  EXPECT_EQ(sink.log, expected + "end;");
}
