/*
 * Checks how export lines are built: fields with their qualifiers and delimiters, line breaks
 * inside texts, the header line, and the header of a print job. Options makes the settings that
 * most of these calls read: the section, the chosen field names and the two separator characters.
 * The print job test writes to a real file and compares its whole content.
 */
#include "store/sections/export_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "store/sections/print_job_header.h"
#include "testsupport/test_folder.h"

namespace {

ExchangeOptions Options(int section, std::initializer_list<const char*> names, char delimiter = ',',
                        char qualifier = '"') {
  ExchangeOptions options;
  options.section = section;
  options.delimiter = delimiter;
  options.qualifier = qualifier;
  int slot = 0;
  // The names fill the slots in the order given; each must fit its slot, since strcpy does not
  // check.
  for (const char* name : names) std::strcpy(options.names[slot++], name);
  return options;
}

TEST(ExportFields, FieldsAndLineEnds) {
  ExchangeOptions quoted = Options(151, {"Priority"});
  std::string line;
  ASSERT_EQ(AppendExportField(&line, quoted, "a,b"), 1);
  ASSERT_EQ(AppendExportField(&line, Options(151, {}, ';', kNoQualifier), "c"), 1);
  ASSERT_EQ(EndExportLine(&line), 1);
  // A field is followed by its own delimiter, and ending the line puts CR LF in place of the last
  // one. So the comma after the first field stays and the semicolon after c is gone.
  EXPECT_EQ(line, "\"a,b\",c\r\n");

  std::string full(kExportLineSize - 4, 'x');
  // Two letters need five characters with quotes and delimiter, one more than the four left; a
  // single letter needs exactly four.
  EXPECT_EQ(AppendExportField(&full, quoted, "ab"), -1);
  EXPECT_EQ(full.size(), static_cast<std::size_t>(kExportLineSize - 4)) << "left unchanged";
  EXPECT_EQ(AppendExportField(&full, quoted, "a"), 1);
  std::string noField;
  // An empty line has no closing delimiter to replace.
  EXPECT_EQ(EndExportLine(&noField), -1);

  EXPECT_EQ(FormatExportDate(7, 3, 2004), "3/7/2004");
  EXPECT_EQ(IsExportFieldChosen(quoted, kFieldTodoPriority), 1);
  EXPECT_EQ(IsExportFieldChosen(quoted, kFieldTodoCategory), 0);
  EXPECT_EQ(IsExportFieldChosen(quoted, 9999), 0);
}

TEST(ExportFields, LineBreaksGoOutAsBlankLineFeedAndComeBack) {
  struct Case {
    const char* text;
    const char* expanded;
  };
  const Case cases[] = {
      {"a \nb", "a\r\nb"},     // what export made of a CR LF
      {"ab\ncd", "ab\r\ncd"},  // a bare LF loses no character
      {"\nx", "\r\nx"},        // at the very start
      {"a\r\nb", "a\r\nb"},    // already a CR LF
      {"a\n\nb", "a\r\n\r\nb"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandLineBreaks(c.text), c.expanded) << c.text;

  std::string text = "a\r\nb\rc";
  ReplaceCarriageReturns(&text);
  // Every CR becomes a blank, so CR LF turns into blank and LF, which ExpandLineBreaks makes a CR
  // LF again.
  EXPECT_EQ(text, "a \nb c");
  std::string lineFeeds(30000, '\n');
  EXPECT_EQ(ExpandLineBreaks(lineFeeds).size(), 60000u);
}

TEST(ExportFields, HeaderLinesFollowTheSectionsColumnOrder) {
  std::string line;
  ExchangeOptions todo = Options(151, {"Description", "Start Date", "Notes", "Date"});
  std::int32_t length = WriteExportHeaderLine(todo, &line);
  EXPECT_EQ(length, static_cast<std::int32_t>(line.size()));
  // The order is the section's, not that of the choice. Date is no to-do column and is left out
  // without an error; the call fails when no chosen name fits, as with Color below.
  EXPECT_EQ(line, "\"Start Date\",\"Description\",\"Notes\"\r\n");

  // With true as the last argument all five columns are written although none is chosen.
  ExchangeOptions print = Options(151, {}, '\0', kNoQualifier);
  ASSERT_GT(WriteExportHeaderLine(print, &line, true), 0);
  const char expected[] = "Start Date\0End Date\0Completion Date\0Priority\0Description\r\n";
  // The length is given because the text contains zero characters, at which a plain conversion
  // would stop; the array's own closing zero is not counted.
  EXPECT_EQ(line, std::string(expected, sizeof expected - 1));

  todo.headerFlag = 0;
  // A header that is switched off gives 0, not the -1 of an error.
  EXPECT_EQ(WriteExportHeaderLine(todo, &line), 0);
  EXPECT_EQ(WriteExportHeaderLine(Options(151, {"Color"}), &line), -1) << "no to-do field";
  ExchangeOptions notes = Options(130, {"Text", "Text Title"});
  ASSERT_GT(WriteExportHeaderLine(notes, &line), 0);
  EXPECT_EQ(line, "\"Text Title\",\"Text\"\r\n");
}

TEST(PrintJobHeader, VersionOneLines) {
  TestFolder folder("print");
  std::string path = folder.File("prw1.tmp");
  FileHandle file = CreateNewFile(path);
  ASSERT_NE(file, kNoFile);
  ExchangeOptions options = Options(151, {});
  options.fromDay = 1, options.fromMonth = 4, options.fromYear = 2003;
  options.toDay = 30, options.toMonth = 4, options.toYear = 2003;
  SetPrintTimeInterval(3);
  EXPECT_EQ(WritePrintJobHeader(file, options), 1);
  options.section = 154;
  // Section 154 is refused before anything is written, as the file below holds just the one
  // header.
  EXPECT_EQ(WritePrintJobHeader(file, options), -1);
  CloseFile(file);
  // The interval is kept outside the options, so it is put back for whatever runs next.
  SetPrintTimeInterval(0);
  EXPECT_EQ(
      ReadWholeFile(path),
      "Ver 1\r\nName \"ToDo\"\r\nMlen 2000\r\nTemplate \"tpl.izv\"\r\nNPage\t2\r\nNFld\t5\r\n"
      "TimeInterval 3\r\n\"Naslov1\" \"ToDo\"\r\n\"Naslov2\" \"01/04/2003 to 30/04/2003\"\r\n");
}

}  // namespace
