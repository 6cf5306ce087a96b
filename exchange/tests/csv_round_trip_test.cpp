// Every section's text export read by a standard reader of comma-separated text, written again by
// it and imported into a new database: every row has the header's field count, and exporting the
// new database gives the same file. The reader is Python's csv module where python3 runs (the
// native build); under Wine a strict reader of the same rules stands in for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "address/store/address_text_export.h"
#include "app/database/database.h"
#include "exchange/all_todo_items.h"
#include "exchange/anniversary_export.h"
#include "exchange/calendar_export.h"
#include "exchange/column_map.h"
#include "exchange/export_run.h"
#include "exchange/planner_export.h"
#include "exchange/print_data.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/text_import.h"
#include "platform/file_io.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"
#include "store/sections/note_exchange.h"
#include "store/sections/tests/note_fixture.h"

namespace {

// The export writer each section's row gives the wizard.
int ExportWith(ExchangeOptions* options) {
  constexpr struct {
    int section;
    ExportFileWriter write;
  } kWriters[] = {
      {kSectionCalendar, [](ExchangeOptions* o) { return ExportCalendarFile(*o); }},
      {kSectionTodo, [](ExchangeOptions* o) { return ExportAllTodoItems(*o); }},
      {kSectionNotes, [](ExchangeOptions* o) { return ExportNoteFile(*o); }},
      {kSectionAnniversary, [](ExchangeOptions* o) { return ExportAnniversaryFile(*o); }},
      {kSectionPlanner, ExportPlannerFile},
      {kSectionAddressBook, [](ExchangeOptions* o) { return WriteAddressPrintFile(*o); }}};
  for (const auto& writer : kWriters)
    if (writer.section == options->section)
      return ExportSection(options, kExportMonthFirst, writer.write);
  return ExportSection(options, kExportMonthFirst, nullptr);
}

// A comma, quotes, a line break and markup in one text.
constexpr char kAwkward[] = "Milk, \"eggs\"\r\nthen <b>&\"x\"</b>";
// The same text as an export writes it (a CR becomes a blank).
constexpr char kAwkwardExported[] = "Milk, \"eggs\" \nthen <b>&\"x\"</b>";

using Rows = std::vector<std::vector<std::string>>;

// Comma-separated text by the strict rules: fields in double quotes may hold commas, line breaks
// and doubled quotes; a quote anywhere else, or text after a closing quote, is an error.
bool ReadStrictCsv(const std::string& text, Rows* rows) {
  rows->clear();
  std::vector<std::string> row;
  std::string field;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {
      for (++i;; ++i) {
        if (i >= text.size()) return false;
        if (text[i] != '"') {
          field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"', ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        if (text[i] == '"') return false;
        field += text[i++];
      }
    }
    row.push_back(field);
    field.clear();
    if (i < text.size() && text[i] == ',') {
      ++i;
      continue;
    }
    if (text.compare(i, 2, "\r\n") == 0) {
      i += 2;
    } else if (i < text.size()) {
      return false;
    }
    rows->push_back(row);
    row.clear();
  }
  return true;
}

std::string WriteQuotedCsv(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t f = 0; f < row.size(); ++f) {
      text += f ? ",\"" : "\"";
      for (char c : row[f]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
      text += '"';
    }
    text += "\r\n";
  }
  return text;
}

bool PythonHasCsv() {
  return std::system("python3 -c 'import csv' >/dev/null 2>&1") == 0;
}

}  // namespace

class CsvRoundTripTest : public ExchangeTest, public ::testing::WithParamInterface<int> {
 protected:
  TestFolder second_{"exchange second"};  // the new database, closed before it goes

  void StoreItems(int section) {
    switch (section) {
      case kSectionCalendar:
        AddAppointment(17, 4, 2003, 9, 0, kAwkward, 3, 0, 10, 30);
        AddAppointment(18, 4, 2003, 14, 0, "Plain");
        break;
      case kSectionTodo:
        AddTodo(kAwkward, 1, 20, 3);
        AddTodo("Plain", 2, 4, 7, 100);
        break;
      case kSectionNotes:
        for (const char* text : {kAwkward, "Plain"}) {
          NoteRecord note = MakeNote({text, kNoteBlue, {2003, 4, 3}, text, 1});
          ASSERT_EQ(TheNoteStore().InsertNote(
                        &note, text, static_cast<std::int32_t>(std::strlen(text)) + 1, 1, true),
                    1);
        }
        break;
      case kSectionAnniversary:
        AddAnniversary(17, 4, kAwkward);
        AddAnniversary(2, 4, "Plain");
        break;
      case kSectionPlanner:
        AddPlannerProject(3, 9, kAwkward);
        AddPlannerProject(12, 14, "Plain");
        break;
      case kSectionAddressBook: {
        AddressGroup group;
        ASSERT_TRUE(FindAddressGroupByName("", &group));
        for (const char* name : {kAwkward, "Plain"}) {
          AddressRecord record{};
          InitSyncStamp(&record.stamp);
          std::snprintf(record.fields[1], kAddressFieldSize, "%s", name);
          std::snprintf(record.fields[2], kAddressFieldSize, "%s", kAwkward);
          ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(group.id + 1)), 1);
          if (name == kAwkward)  // the other contact has no note: its Notes field is empty
            AddAttachedNote(kSectionAddressBook,
                            static_cast<std::uint32_t>(record.stamp.recordIdLow),
                            record.stamp.recordIdHigh, kAwkward);
        }
        break;
      }
    }
  }

  // All of the section's fields, quoted, comma-separated, with the field-name line.
  ExchangeOptions AllFields(int section, const char* fileName) {
    ExchangeOptions options = Options(section, {}, fileName);
    options.qualifier = '"', options.delimiter = ',', options.headerFlag = 1;
    if (section == kSectionNotes) std::snprintf(options.group, sizeof options.group, "Business");
    if (section == kSectionAddressBook) {
      AddressGroup group;
      EXPECT_TRUE(FindAddressGroupByName("", &group));
      std::snprintf(options.group, sizeof options.group, "%s", group.name);
    }
    int slot = 0;
    for (const std::string& name : ExportFieldsOf(options))
      std::snprintf(options.names[slot++], kExchangeNameSize, "%s", name.c_str());
    return options;
  }

  // The export read (and written again) by the standard reader; false when it refused the file.
  bool ThroughTheReader(const std::string& exported, const std::string& written, Rows* rows) {
    if (!ReadStrictCsv(ReadWholeFile(exported), rows)) return false;
    if (!PythonHasCsv()) return WriteWholeFile(written, WriteQuotedCsv(*rows));
    std::string script = folder_.File("round.py");
    WriteWholeFile(script,
                   "import csv,sys\n"
                   "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
                   "w=csv.writer(open(sys.argv[2],'w',newline=''),quoting=csv.QUOTE_ALL,"
                   "lineterminator='\\r\\n')\n"
                   "w.writerows(rows)\n");
    if (std::system(("python3 " + script + " " + exported + " " + written).c_str()) != 0)
      return false;
    Rows python;
    // Python's rows, written quoted, read back by the strict rules: the same rows.
    return ReadStrictCsv(ReadWholeFile(written), &python) && python == *rows;
  }
};

TEST_P(CsvRoundTripTest, ExportReadByAStandardReaderImportsIntoANewDatabaseAsItWas) {
  const int section = GetParam();
  StoreItems(section);
  ExchangeOptions options = AllFields(section, "export.csv");
  ASSERT_EQ(ExportWith(&options), 2);

  Rows rows;
  std::string written = folder_.File("written.csv");
  ASSERT_TRUE(ThroughTheReader(options.file, written, &rows)) << ReadWholeFile(options.file);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << row[0];
  bool awkwardSeen = false;
  for (const auto& field : rows[1]) awkwardSeen = awkwardSeen || field == kAwkwardExported;
  for (const auto& field : rows[2]) awkwardSeen = awkwardSeen || field == kAwkwardExported;
  EXPECT_TRUE(awkwardSeen);

  // Into a new database, with the map the import wizard makes of the field-name line.
  ASSERT_EQ(CloseAllData(), 1);
  SetDatabaseFolder(second_.path());
  ASSERT_EQ(OpenAllData(), 1);
  ExchangeOptions into = AllFields(section, "written.csv");
  std::vector<std::string> targets = rows[0];
  if (section == kSectionAddressBook) targets = DefaultAddressMap(into, rows[0]);
  ImportRecord map{};
  for (std::size_t i = 0; i < targets.size(); ++i)
    map.fields[i].target = GetTargetFieldIndex(into, targets[i]);
  map.fieldCount = static_cast<std::int32_t>(targets.size());
  EXPECT_EQ(ImportTextFile(&into, map, kDateOrderMonthFirst), 2);

  // The same rows, in the order the new database keeps them.
  ExchangeOptions again = AllFields(section, "again.csv");
  ASSERT_EQ(ExportWith(&again), 2);
  Rows back;
  ASSERT_TRUE(ReadStrictCsv(ReadWholeFile(again.file), &back));
  std::sort(rows.begin() + 1, rows.end());
  std::sort(back.begin() + 1, back.end());
  EXPECT_EQ(back, rows);
}

INSTANTIATE_TEST_SUITE_P(EverySection, CsvRoundTripTest,
                         ::testing::Values(kSectionCalendar, kSectionTodo, kSectionNotes,
                                           kSectionAnniversary, kSectionPlanner,
                                           kSectionAddressBook));

// A note's line breaks read back as they were: the export writes each as a blank and a line feed
// inside its field (the record still ends only at CR LF), and the import makes CR LF of them.
class NoteLineBreaksTest : public ExchangeTest {
 protected:
  ExchangeOptions NoteOptions(char delimiter, char qualifier, const char* fileName) {
    ExchangeOptions options =
        Options(kSectionNotes, {"Text Title", "Color", "Date", "Text"}, fileName);
    options.delimiter = delimiter, options.qualifier = qualifier, options.headerFlag = 1;
    std::snprintf(options.group, sizeof options.group, "Business");
    return options;
  }
};

TEST_F(NoteLineBreaksTest, ReadBackAsTheyWere) {
  constexpr char kText[] = "Long nights \r\nTake the lamp\r\n\r\n\r\nand a coat";
  NoteRecord note = MakeNote({"Walk", kNoteBlue, {2003, 4, 3}, kText, 1});
  ASSERT_EQ(TheNoteStore().InsertNote(&note, kText, sizeof kText, 1, true), 1);
  const struct {
    char delimiter, qualifier;
    const char* file;
  } kCases[] = {{',', '"', "quoted.csv"}, {'\t', 'N', "plain.txt"}};
  for (const auto& c : kCases) {
    ExchangeOptions options = NoteOptions(c.delimiter, c.qualifier, c.file);
    ASSERT_EQ(ExportWith(&options), 1) << c.file;
  }
  ASSERT_EQ(CloseAllData(), 1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    TestFolder database{"note line breaks"};
    SetDatabaseFolder(database.path());
    ASSERT_EQ(OpenAllData(), 1);
    ExchangeOptions options = NoteOptions(c.delimiter, c.qualifier, c.file);
    ImportRecord map{};
    for (int i = 0; i < 4; ++i)
      map.fields[i].target = GetTargetFieldIndex(options, options.names[i]);
    map.fieldCount = 4;
    EXPECT_EQ(ImportTextFile(&options, map, kDateOrderMonthFirst), 1);
    std::vector<std::string> texts;
    ForEachStoredNote([&](const NoteRecord& stored, const NoteFolder&) {
      std::string text(static_cast<std::size_t>(TheNoteStore().ReadNoteTextLength(stored)), '\0');
      TheNoteStore().ReadNoteText(stored, text.data(), static_cast<std::int32_t>(text.size()));
      texts.push_back(text.c_str());
      return true;
    });
    EXPECT_EQ(texts, std::vector<std::string>{kText});
    ASSERT_EQ(CloseAllData(), 1);
  }
  SetDatabaseFolder(folder_.path());
  ASSERT_EQ(OpenAllData(), 1);  // as the fixture closes it
}
