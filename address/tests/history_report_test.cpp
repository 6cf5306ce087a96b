// "History.txt": the heading of the contact and its entries, in their fixed columns and lines.
#include <gtest/gtest.h>

#include <string>

#include "address/history_report.h"
#include "store/engine/fixed_text.h"
#include "testsupport/test_folder.h"

namespace {

// Gives the entry a fixed time, 7 April 2003 at 2:05 in the afternoon: halfOfDay 2 stands for pm,
// so the report must show "04/07/2003  02:05 pm".
HistoryRecord Entry(const char* type, const std::string& details) {
  HistoryRecord r{};
  CopyFixedText(r.type, type);
  CopyFixedText(r.details, details.c_str());
  r.month = 4, r.day = 7, r.year = 2003, r.hour = 2, r.minute = 5, r.halfOfDay = 2;
  return r;
}

TEST(HistoryReportTest, WritesTheHeadingAndEachEntryInItsColumnsAndLines) {
  AddressRecord contact{};
  CopyFixedText(contact.fields[0], "Dr.");
  CopyFixedText(contact.fields[1], "Patel, Anita");
  CopyFixedText(contact.fields[8], "01632 960 504");
  CopyFixedText(contact.fields[13], "Brightline");
  // Twice the 61 characters of a details line, so the text must break into two full lines with no
  // empty third one.
  const std::string details(122, 'd');
  // The type column is 24 wide: a type of 25 characters is cut to its first 20 plus "..." and a
  // space, while the 14 of "Call completed" are padded. Empty details add no line.
  const HistoryRecord entries[] = {Entry("Follow up presentation!!!", details),  // 25 characters
                                   Entry("Call completed", "")};
  TestFolder folder("history-report");
  const std::string path = folder.File(kHistoryReportFileName);
  ASSERT_EQ(WriteHistoryReport(path, contact, entries, 2), 1);
  const std::string line61(61, 'd');
  EXPECT_EQ(ReadWholeFile(path),
            "Name:        Dr. Patel, Anita\r\n"
            "Home Phone:  01632 960 504\r\n"
            "Work Phone:  \r\n"
            "Company:     Brightline\r\n"
            "\r\n"
            "H I S T O R Y\r\n"
            "\r\n"
            "04/07/2003  02:05 pm  Follow up presentati... \r\n"
            "---------------------------------------------\r\n" +
                line61 + "\r\n" + line61 + "\r\n" +
                "\r\n"
                "\r\n"
                "04/07/2003  02:05 pm  Call completed          \r\n"
                "---------------------------------------------\r\n"
                "\r\n"
                "\r\n");
}

TEST(HistoryReportTest, AContactWithoutTitleOrEntriesGetsThePaddedNameAndTheHeadingAlone) {
  AddressRecord contact{};
  CopyFixedText(contact.fields[1], "Cole, Sam");
  // Without a title the name starts right in its column, with no space left over from the title.
  EXPECT_EQ(MakeHistoryReportText(contact, nullptr, 0),
            "Name:        Cole, Sam\r\nHome Phone:  \r\nWork Phone:  \r\nCompany:     \r\n"
            "\r\nH I S T O R Y\r\n\r\n");
  // Nothing here makes the folder "missing", so the write has to report 0.
  EXPECT_EQ(WriteHistoryReport(TestFolder("history-report").File("missing/History.txt"), contact,
                               nullptr, 0),
            0);
}

}  // namespace
