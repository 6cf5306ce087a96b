// Web pages: the page set of a day range and its links, the HTML of heads and entries, and
// stored texts that stay text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "exchange/calendar_export.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/web_pages.h"
#include "platform/file_io.h"
#include "shell/common/regional_format.h"

namespace {

// What a browser and a validator need of a page: a head with a title that says something, every
// element that has an end tag is closed in the order it was opened, every picture is one that is
// copied beside the pages under that exact name, and every "&nbsp" ends with its semicolon. Returns
// the faults found, empty when none.
std::string PageFaults(const std::string& page, int section) {
  // Only these names are matched as open and close pairs. Other tags, such as IMG, BR and HR, are
  // passed over further down, so they never need an end tag here.
  static const std::vector<std::string> kPaired = {
      "HTML", "HEAD", "TITLE", "BODY", "B", "FONT", "A", "TABLE", "TR", "TD", "STRIKE"};
  std::string faults;
  std::smatch title;
  // If the search finds nothing, the second test is not reached, so title[1] is read only after a
  // match. An empty title and one made of blanks both count as no title, since find_first_not_of
  // gives npos for each.
  if (!std::regex_search(page, title,
                         std::regex("^<HTML>\r\n<HEAD><TITLE>([^<]*)</TITLE></HEAD>")) ||
      title[1].str().find_first_not_of(' ') == std::string::npos)
    faults += "no title; ";
  std::vector<std::string> open;
  // Group 1 is "/" for an end tag and empty for a start tag; group 2 is the name. Attributes are
  // taken up to the first '>'.
  std::regex tag("<(/?)([A-Za-z]+)[^>]*>");
  for (std::sregex_iterator it(page.begin(), page.end(), tag), end; it != end; ++it) {
    std::string name = (*it)[2];
    // Names are compared in upper case, so <b> and <B> count as the same element. The parameter is
    // unsigned char because toupper has no defined result for a negative char value.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (std::find(kPaired.begin(), kPaired.end(), name) == kPaired.end()) continue;
    if ((*it)[1].length() == 0) {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      // A mismatched end tag leaves the stack as it was, so crossed elements are reported twice.
      // With <B><FONT></B></FONT>, </B> is stray because FONT is on top, then </FONT> pops FONT,
      // and B remains to be reported as never closed.
      faults += "stray </" + name + "> at " + std::to_string(it->position()) + "; ";
    } else {
      open.pop_back();
    }
  }
  for (const std::string& name : open) faults += "<" + name + "> never closed; ";
  std::vector<std::string> pictures = WebPictureNames(section);
  // The quote is optional because the pages write both SRC="a_d.gif" and SRC=b_e.gif. The name
  // ends at a quote, a blank or '>', so both forms give the bare file name.
  std::regex source("SRC=\"?([^\" >]+)");
  for (std::sregex_iterator it(page.begin(), page.end(), source), end; it != end; ++it)
    if (std::find(pictures.begin(), pictures.end(), (*it)[1].str()) == pictures.end())
      faults += "picture " + (*it)[1].str() + " is not copied under that name; ";
  // At the very end of the page compare sees fewer than six characters, so a cut-off "&nbsp" is
  // also counted as a fault.
  for (std::size_t at = page.find("&nbsp"); at != std::string::npos;
       at = page.find("&nbsp", at + 1))
    if (page.compare(at, 6, "&nbsp;") != 0) faults += "&nbsp without ';'; ";
  return faults;
}

}  // namespace

// Runs the page writer into a "Web" folder below the fixture's folder and reads the written files
// back, so these tests check what is on disk and not only the returned strings.
class WebPagesTest : public ExchangeTest {
 protected:
  // Sets just the day numbers of the range; month and year stay as Options fills them, and the
  // tests expect April 2003.
  ExchangeOptions WebOptions(int fromDay, int toDay, const char* heading) {
    ExchangeOptions options = Options(kWebCalendar, {});
    options.fromDay = fromDay, options.toDay = toDay;
    SetWebHeading(&options, heading);
    // For web pages the options' file field holds the output folder. The name of each page is
    // added to it by number.
    std::snprintf(options.file, sizeof options.file, "%s", folder_.File("Web").c_str());
    return options;
  }
  // Pages count from 0 for the first day of the range: n = 1 reads Web/1OrvaneCal.html.
  std::string Page(int n) {
    return ReadWholeFile(folder_.File("Web/" + WebPageFileName(kWebCalendar, n)));
  }
};

TEST_F(WebPagesTest, OneDayIsPageZeroWithBothArrowsDisabled) {
  ExchangeOptions options = WebOptions(15, 15, "");
  WebPageWriter writer(kWebCalendar);
  // The result is a success flag and not a page count: the three-day range below also returns 1.
  EXPECT_EQ(WriteCalendarWebPages(options, writer), 1);
  std::string page = Page(0);
  // An empty heading still leaves one blank inside the FONT element.
  EXPECT_NE(page.find("<FONT SIZE=+5> </FONT></FONT></B>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<IMG SRC=\"prev_d.jpg\" HEIGHT=26 WIDTH=27>&nbsp;<IMG SRC=\"next_d.jpg\" "
                      "HEIGHT=27 WIDTH=27>\r\n"),
            std::string::npos);
  // With no neighbouring day neither arrow may be a link, and the empty day brings no other link
  // either.
  EXPECT_EQ(page.find("<A HREF"), std::string::npos);
  EXPECT_NE(page.find("<HR ALIGN=LEFT WIDTH=\"95%\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("<FONT SIZE=+3>15</FONT></B> <FONT SIZE=+1>Tuesday, April, 2003</FONT>"),
            std::string::npos);
  // "</HTML>" and the line end make nine characters, so nothing may follow the footer.
  EXPECT_EQ(page.substr(page.size() - 9), "</HTML>\r\n");
  EXPECT_FALSE(FileExists(folder_.File("Web/1OrvaneCal.html")) == 1);
}

TEST_F(WebPagesTest, ThreeDaysLinkEachToItsNeighbours) {
  // The 15th is the second day of 14 to 16, so the entry is expected on page 1.
  AddAppointment(15, 4, 2003, 9, 0, "Dentist");
  ExchangeOptions options = WebOptions(14, 16, "My days");
  WebPageWriter writer(kWebCalendar);
  ASSERT_EQ(WriteCalendarWebPages(options, writer), 1);
  EXPECT_EQ(Page(0).find("HREF=\"0OrvaneCal"), std::string::npos);
  EXPECT_NE(Page(0).find(
                "<IMG SRC=\"prev_d.jpg\" HEIGHT=26 WIDTH=27>&nbsp;\r\n<A HREF=\"1OrvaneCal.html\">"
                "<IMG SRC=\"next_e.jpg\""),
            std::string::npos);
  EXPECT_NE(Page(1).find("<A HREF=\"0OrvaneCal.html\"><IMG SRC=\"prev_e.jpg\""), std::string::npos);
  EXPECT_NE(Page(1).find("<A HREF=\"2OrvaneCal.html\"><IMG SRC=\"next_e.jpg\""), std::string::npos);
  EXPECT_NE(Page(1).find("&nbsp;&nbsp;&nbsp; Dentist<BR>"), std::string::npos);
  EXPECT_NE(Page(2).find("<A HREF=\"1OrvaneCal.html\"><IMG SRC=\"prev_e.jpg\""), std::string::npos);
  EXPECT_NE(Page(2).find("<IMG SRC=\"next_d.jpg\" HEIGHT=27 WIDTH=27>"), std::string::npos);
  EXPECT_NE(Page(0).find("<FONT SIZE=+5>My days</FONT>"), std::string::npos);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(PageFaults(Page(n), kWebCalendar), "") << "page " << n;
}

// A week's pages are told apart by their titles, which name the day in the user's date order.
TEST_F(WebPagesTest, TitlesNameTheDayOfEachPage) {
  const RegionalFormat kept = GetRegionalFormat();
  struct {
    int dateOrder;
    const char* first;
    const char* eighth;
  } cases[] = {{kDayFirst, "<TITLE>My days - 15 April 2003 Tuesday</TITLE>",
                "<TITLE>My days - 22 April 2003 Tuesday</TITLE>"},
               {kMonthFirst, "<TITLE>My days - Tuesday, April 15, 2003</TITLE>",
                "<TITLE>My days - Tuesday, April 22, 2003</TITLE>"}};
  // The range 15 to 22 gives eight pages, and page n shows day 15 + n. Page 7 falls on the same
  // weekday as page 0, so only the date can tell the two titles apart.
  for (const auto& c : cases) {
    SetRegionalFormat({c.dateOrder, kTwentyFourHourClock});
    ExchangeOptions options = WebOptions(15, 22, "My days");
    WebPageWriter writer(kWebCalendar);
    ASSERT_EQ(WriteCalendarWebPages(options, writer), 1);
    EXPECT_NE(Page(0).find(c.first), std::string::npos) << Page(0).substr(0, 80);
    EXPECT_NE(Page(7).find(c.eighth), std::string::npos) << Page(7).substr(0, 80);
  }
  // Without a heading the title is the date alone.
  SetRegionalFormat({kDayFirst, kTwentyFourHourClock});
  ExchangeOptions options{};
  EXPECT_NE(WebPageHead(options, kWebCalendar, 2003, 4, 15, 0, true)
                .find("<TITLE>15 April 2003 Tuesday</TITLE>"),
            std::string::npos);
  SetRegionalFormat(kept);
}

TEST_F(WebPagesTest, MissingParentFolderMakesNoPage) {
  ExchangeOptions options = WebOptions(15, 15, "x");
  std::snprintf(options.file, sizeof options.file, "%s", folder_.File("no/such/Web").c_str());
  WebPageWriter writer(kWebCalendar);
  EXPECT_EQ(WriteCalendarWebPages(options, writer), -1);
  // The flag is kept by the writer that made the attempt, so it must be asked of the same object
  // after the call that returned -1.
  EXPECT_TRUE(writer.FolderMissing());
}

TEST(WebPageHtml, StoredTextsStayText) {
  AppointmentRecord appointment{};
  appointment.start = {9, 0, 1};
  appointment.end = {10, 0, 1};
  EXPECT_EQ(CalendarWebEntry(appointment, "<script>alert('x')</script> & \"q\"").find("<script"),
            std::string::npos);
  // Looks for the escaped form, since the check above would also pass if the text were simply
  // dropped.
  EXPECT_NE(CalendarWebEntry(appointment, "<b>").find("&lt;b&gt;"), std::string::npos);

  ExchangeOptions options;
  SetWebHeading(&options, "<img src=x onerror=alert(1)>");
  // The heading goes into both the title and the body of the head, so the search covers the whole
  // string.
  std::string head = WebPageHead(options, kWebCalendar, 2003, 4, 15, 0, true);
  EXPECT_EQ(head.find("<img src=x"), std::string::npos);

  AddressGroup group{};
  const char* labels[] = {"(G) Title", "(G) Name", "(H) Web", "(H) E-mail", "(W) Web"};
  // A slot's label describes the field with the same index: slots[2] "(H) Web" names fields[2].
  // Field 0, the title, is left empty, so the entry's bold name starts with "Ann".
  for (int i = 0; i < 5; ++i) std::snprintf(group.slots[i].name, kGroupNameSize, "%s", labels[i]);
  AddressRecord record{};
  std::snprintf(record.fields[1], kAddressFieldSize, "%s", "Ann <b>");
  std::snprintf(record.fields[2], kAddressFieldSize, "%s", "javascript:alert(1)");
  std::snprintf(record.fields[3], kAddressFieldSize, "%s", "ann@example.org");
  std::snprintf(record.fields[4], kAddressFieldSize, "%s", "www.example.org/\"x");
  std::string entry = AddressWebEntry(record, group);
  EXPECT_EQ(entry.find("HREF=\"javascript"), std::string::npos);
  // An address with another scheme is still shown to the reader, but as plain text without a link.
  EXPECT_NE(entry.find("<B>Home Web: </B> javascript:alert(1)<BR>"), std::string::npos);
  EXPECT_NE(entry.find("<A HREF=\"mailto:ann@example.org\">ann@example.org</A>"),
            std::string::npos);
  EXPECT_NE(entry.find("<A HREF=\"http://www.example.org/&quot;x\">"), std::string::npos);
  EXPECT_NE(entry.find("<B>Ann &lt;b&gt; </B>"), std::string::npos);

  // The scheme is matched without regard to case, and a scheme with nothing after it is refused.
  EXPECT_TRUE(IsSafeWebLink("HTTPS://example.org"));
  EXPECT_FALSE(IsSafeWebLink("javascript:alert(1)"));
  EXPECT_FALSE(IsSafeWebLink("http://"));
}

TEST(WebPageHtml, AddressHeadHasTheLetterBar) {
  ExchangeOptions options;
  SetWebHeading(&options, "Friends");
  SetWebGroupName(&options, "Private");
  LetterIndex letters{};
  // Only B has an entry, so in the bar B is a link with the "_e" picture, while its neighbours A
  // and C show "_d" pictures without one.
  letters.entries[1] = {1, 'B', 0};
  std::string head = AddressPageHead(options, 0, true, letters);
  EXPECT_NE(head.find("<TITLE>Friends (Private)</TITLE>"), std::string::npos) << head;
  EXPECT_NE(head.find("<FONT SIZE=+5>Friends  </FONT></FONT></B>\r\n"
                      "<FONT SIZE=+2>(Private)</FONT>\r\n"),
            std::string::npos);
  EXPECT_NE(
      head.find("<IMG SRC=\"a_d.gif\" WIDTH=15 HEIGHT=24>&nbsp;<A HREF=0OrvaneAdr.html>"
                "<IMG SRC=b_e.gif BORDER=0 WIDTH=15 HEIGHT=24></A>&nbsp;<IMG SRC=\"c_d.gif\""),
      std::string::npos);
  EXPECT_NE(head.find("<IMG SRC=\"prev_d.jpg\" HEIGHT=26 WIDTH=27>&nbsp;<IMG SRC=\"next_d.jpg\""),
            std::string::npos);
  AddressGroup group{};
  std::snprintf(group.slots[0].name, kGroupNameSize, "%s", "(G) Title");
  std::snprintf(group.slots[1].name, kGroupNameSize, "%s", "(G) Name");
  std::snprintf(group.slots[2].name, kGroupNameSize, "%s", "(H) E-mail");
  AddressRecord record{};
  std::snprintf(record.fields[1], kAddressFieldSize, "%s", "Baker");
  std::snprintf(record.fields[2], kAddressFieldSize, "%s", "b@example.org");
  // The head opens elements that only the footer closes, so PageFaults is given the joined page
  // and not the head alone.
  std::string page = head + AddressWebEntry(record, group) + WebPageFooter();
  EXPECT_EQ(PageFaults(page, kWebAddressBook), "") << page;
  EXPECT_EQ(
      PageFaults(AddressPageHead(options, 1, false, letters) + WebPageFooter(), kWebAddressBook),
      "");
  // These counts pin the picture sets: adding or dropping a picture for either section means
  // changing the number here.
  EXPECT_EQ(WebPictureNames(kWebAddressBook).size(), 57u);
  EXPECT_EQ(WebPictureNames(kWebTodo).size(), 15u);
}

TEST(WebPageHtml, TodoAndPlannerEntries) {
  TodoRecord todo{};
  todo.priority = 3;
  todo.startYear = todo.endYear = 2003;
  todo.startMonth = todo.endMonth = 4;
  todo.startDay = 1, todo.endDay = 2;
  EXPECT_NE(TodoWebEntry(todo, "Call")
                .find("<IMG SRC=\"todo_3.jpg\" HEIGHT=26 WIDTH=26 "
                      "ALIGN=ABSBOTTOM>"),
            std::string::npos);
  todo.percentComplete = 100;
  std::string done = TodoWebEntry(todo, "Call");
  EXPECT_NE(done.find("todo_10.jpg"), std::string::npos);
  EXPECT_NE(done.find("<BR><STRIKE>Call<BR><BR></STRIKE>"), std::string::npos);
  PlannerProjectRecord project{};
  project.percentComplete = 40;
  std::string entry = PlannerWebEntry(project, "Garden");
  EXPECT_NE(entry.find("<TD BGCOLOR=\"#C0C0C0\">&nbsp;</TD><TD></TD></TR></TABLE>"),
            std::string::npos);
  EXPECT_NE(entry.find("<BR>Complete 40%\r\n<BR>Garden<BR><BR><BR>"), std::string::npos);
  ExchangeOptions options;
  std::string head = WebPageHead(options, kWebTodo, 2003, 4, 15, 1, false);
  // The record is still at 100 percent here, so this also checks that the STRIKE element nests
  // properly.
  EXPECT_EQ(PageFaults(head + TodoWebEntry(todo, "Call") + WebPageFooter(), kWebTodo), "");
  // The same to-do head is used in front of the planner entry, so its pictures must be in the
  // planner's set as well.
  EXPECT_EQ(PageFaults(head + entry + WebPageFooter(), kWebPlanner), "");
}
