/*
 * Renders address books through the layout modes "1" to "6" and checks the drawing commands
 * recorded for each page. The helpers build contacts from pairs of a value's position and its
 * text, and pick the drawn texts out of a page's lines. Most tests follow one path: build the
 * data, render it in a mode, assert the number of pages, then compare texts, positions or colours.
 * The page count is asserted first because the later checks index into the pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/layouts/tests/layout_test_support.h"

namespace layout_test {
namespace {

// Position 1 holds the contact's name; all other positions stay unset.
Contact Named(const std::string& name) {
  return Contact{{{1, name}}};
}

// Numbered from 1. ContactNames builds the same strings, and the page checks rely on the two
// agreeing.
std::vector<Contact> NamedContacts(int n) {
  std::vector<Contact> contacts;
  for (int i = 1; i <= n; ++i) contacts.push_back(Named("Contact " + std::to_string(i)));
  return contacts;
}

// The texts of a page that are among the given ones, in drawing order.
std::vector<std::string> TextsAmong(const std::vector<std::string>& page,
                                    const std::vector<std::string>& wanted) {
  // The outer loop runs over the page, so the result shows the drawn order, not the order of
  // wanted. Matches are exact, and a text given twice in wanted is counted twice for each line.
  std::vector<std::string> found;
  for (const std::string& line : Starting(page, "text ")) {
    std::string text = TextOf(line);
    for (const std::string& w : wanted)
      if (text == w) found.push_back(text);
  }
  return found;
}

std::vector<std::string> ContactNames(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back("Contact " + std::to_string(i));
  return names;
}

TEST(AddressLayouts, PagesHoldTheirCardsLabelsAndBlocks) {
  // Modes 1, 3 and 4 get more contacts than one page holds, so the overflow shows: 7 cards in mode
  // 1 fill a page of five and leave two. Modes 2, 5 and 6 must stay on a single page.
  struct Case {
    const char* mode;
    int contacts;
    std::vector<int> perPage;
  } cases[] = {
      {"1", 7, {5, 2}},   {"2", 5, {5}},   {"3", 4, {3, 1}},
      {"4", 25, {24, 1}}, {"6", 24, {24}}, {"5", 3, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode ") + c.mode);
    auto data = AddressBook(NamedContacts(c.contacts));
    auto pages = Rendering(*data, c.mode).Pages();
    ASSERT_EQ(pages.size(), c.perPage.size());
    // Runs on across the pages, so a contact that is skipped, repeated or moved at a page break
    // makes the comparison fail.
    int next = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      std::vector<std::string> names = TextsAmong(pages[p], ContactNames(c.contacts));
      std::vector<std::string> expected;
      for (int i = 0; i < c.perPage[p]; ++i)
        expected.push_back("Contact " + std::to_string(next++));
      // Labels print the title before the name: " Contact n" with no title.
      if (std::string(c.mode) == "4" || std::string(c.mode) == "6") {
        // The exact match above cannot find these texts because of their leading blank. The names
        // are collected again from the lines that begin with " Contact ", and the blank is cut off
        // to compare them with the same expected list.
        names.clear();
        for (const std::string& line : Starting(pages[p], "text "))
          if (TextOf(line).rfind(" Contact ", 0) == 0) names.push_back(TextOf(line).substr(1));
      }
      EXPECT_EQ(names, expected) << "page " << p + 1;
    }
  }
}

TEST(AddressLayouts, CardsKeepFileOrderAndEveryPageItsHeadingBarsAndFrame) {
  // B stands before A, so a layout that sorted by name would fail the order check below.
  auto data = AddressBook(
      {Named("B"), Named("A"), Named("C"), Named("D"), Named("E"), Named("F"), Named("G")});
  auto pages = Rendering(*data, "1").Pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(TextsAmong(pages[0], {"A", "B", "C", "D", "E"}),
            (std::vector<std::string>{"B", "A", "C", "D", "E"}));
  for (const auto& page : pages) {
    EXPECT_TRUE(Has(page,
                    "text 90,155,2010,2815 0x0800 \"Times New Roman\" 212 400 rgb(0,0,0) "
                    "\"Address :: Work\""));
    // Four corner bars in slot 1 and the card area's frame.
    std::size_t bars = 0;
    // The bars are recognised by their colour alone, so nothing else on the page may use it.
    for (const std::string& line : page)
      if (line.find("rgb(215,207,169)") != std::string::npos) ++bars;
    EXPECT_EQ(bars, 4u);
    EXPECT_TRUE(Has(page, "line 128,456-128,2815 width 1 rgb(0,0,0)"));
  }
  // Page 2: two cards in its first two cells, the other three empty.
  EXPECT_EQ(Starting(pages[1], "fill ").size(), 4u + 2u * 6u);
}

TEST(AddressLayouts, TheWorkCardPlacesItsFieldsByPosition) {
  Contact contact{{{1, "Sarah Cole"},
                   {14, "1 High Street"},
                   {15, "Bristol"},
                   {18, "BS1 4DJ"},
                   {19, "s.cole@coledean.example"},
                   {20, "01632 960 255"},
                   {23, "www.coledean.example"},
                   {30, "C:\\Example\\vork1.bmp"}}};
  auto data = AddressBook({contact});
  RecordingCanvas canvas(true);
  // The picture is registered under the same path as the contact's value at position 30; the next
  // test shows that an unknown path draws nothing.
  canvas.AddPicture("C:\\Example\\vork1.bmp", 96, 120);
  auto pages = Rendering(*data, "1").Pages(&canvas);
  ASSERT_EQ(pages.size(), 1u);
  const auto& page = pages[0];
  for (const char* text : {"Sarah Cole", "Work Address:", "1 High Street", "Work Zip:", "BS1 4DJ",
                           "Work Phone:", "01632 960 255", "Work Web:", "www.coledean.example"})
    EXPECT_EQ(TextsAmong(page, {text}).size(), 1u) << text;
  std::vector<std::string> pictures = Starting(page, "picture ");
  ASSERT_EQ(pictures.size(), 1u);
  // The recorded line writes each backslash of the path twice, and the C++ literal doubles them
  // once more.
  EXPECT_NE(pictures[0].find("\"C:\\\\Example\\\\vork1.bmp\""), std::string::npos);
  // The street wraps in its two lines at half the font of the others.
  std::vector<std::string> street = Starting(page, "text ");
  // Starts as false, so a street that is not drawn at all fails the test too. The flags looked
  // for, 0x0810, are the 0x0800 of the page heading with one more bit.
  bool wrapped = false;
  for (const std::string& line : street)
    if (TextOf(line) == "1 High Street") wrapped = line.find(" 0x0810 ") != std::string::npos;
  EXPECT_TRUE(wrapped);
}

TEST(AddressLayouts, AMissingPortraitOrNoPictureFieldDrawsNoPicture) {
  Contact withPath{{{1, "Has path"}, {30, "C:\\gone\\vork9.bmp"}}};
  Contact empty{{{1, "Empty path"}}};
  auto data = AddressBook({withPath, empty});
  RecordingCanvas canvas(true);  // knows no picture: the file cannot be read
  auto pages = Rendering(*data, "1").Pages(&canvas);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Starting(pages[0], "picture ").empty());

  // The second argument leaves the picture field out of the data file, a different case from a
  // field without a value.
  auto without = AddressBook({Named("No field")}, false);
  RecordingCanvas knows(true);
  knows.AddPicture("", 10, 10);
  auto plain = Rendering(*without, "2").Pages(&knows);
  EXPECT_TRUE(Starting(plain[0], "picture ").empty());
}

TEST(AddressLayouts, TheBothHalvesCardIndentsOnlyTheHomePhoneCaption) {
  auto data = AddressBook({Named("Both")});
  auto pages = Rendering(*data, "3").Pages();
  ASSERT_EQ(pages.size(), 1u);
  // Reads the left edge of a caption: substr(5) skips "text " and stoi stops at the first comma,
  // so "text 90,155,..." gives 90. A caption that is not on the page gives -1.
  auto leftOf = [&](const char* caption) {
    for (const std::string& line : Starting(pages[0], "text "))
      if (TextOf(line) == caption) return std::stoi(line.substr(5));
    return -1;
  };
  EXPECT_GT(leftOf("Home Phone:"), leftOf("Home E-mail:"));
  // Together the three equalities tie four captions to one left edge, so Home Phone is the one
  // that stands further in.
  EXPECT_EQ(leftOf("Home E-mail:"), leftOf("Home Web:"));
  EXPECT_EQ(leftOf("Work Phone:"), leftOf("Work E-mail:"));
  EXPECT_EQ(leftOf("Work E-mail:"), leftOf("Home E-mail:"));
}

TEST(AddressLayouts, ThePlaceholderGivesABlankCardPageOrNoPage) {
  for (const char* mode : {"1", "2", "3"}) {
    auto data = Placeholder("Address Book", kKindAddressBook);
    auto pages = Rendering(*data, mode).Pages();
    ASSERT_EQ(pages.size(), 1u) << mode;
    // The card of mode 3 carries both phone captions, those of modes 1 and 2 one each.
    EXPECT_EQ(TextsAmong(pages[0], {"Home Phone:", "Work Phone:"}).size(),
              std::string(mode) == "3" ? 2u : 1u);
  }
  for (const char* mode : {"4", "5", "6"}) {
    auto data = Placeholder("Address Book", kKindAddressBook);
    EXPECT_TRUE(Rendering(*data, mode).Pages().empty()) << mode;
  }
}

TEST(AddressLayouts, LabelLinesJoinTheirValuesWithSingleBlanks) {
  // The last label line is not in the order of the positions: the home label joins 3, 4, 6 and 5,
  // the work label 15, 16, 18 and 17, so the zip comes before the country. Position 4 is left out
  // on purpose to show the doubled blank.
  Contact home{{{0, "Dr."},
                {1, "Sarah Cole"},
                {13, "Cole & Dean Solicitors"},
                {2, "21 Harbour Road"},
                {3, "Bristol"},
                {6, "BS1 5TY"},
                {5, "UK"},
                {14, "1 High Street"},
                {15, "Bath"},
                {16, "Somerset"},
                {18, "BA1 1AA"},
                {17, "England"}}};
  auto data = AddressBook({home});
  auto homeLabel = Rendering(*data, "4").Pages();
  ASSERT_EQ(homeLabel.size(), 1u);
  std::vector<std::string> texts;
  for (const std::string& line : Starting(homeLabel[0], "text ")) texts.push_back(TextOf(line));
  // An empty state leaves two blanks between city and zip.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Label :: Home", "Dr. Sarah Cole", "Cole & Dean Solicitors",
                                      "21 Harbour Road", "Bristol  BS1 5TY UK"}));
  // Renders the same data again in the other mode: title, name and company stay the same, while
  // street and city line come from the work positions.
  auto workLabel = Rendering(*data, "6").Pages();
  texts.clear();
  for (const std::string& line : Starting(workLabel[0], "text ")) texts.push_back(TextOf(line));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Label :: Work", "Dr. Sarah Cole", "Cole & Dean Solicitors",
                                      "1 High Street", "Bath Somerset BA1 1AA England"}));
}

TEST(AddressLayouts, AContactWithoutANameNoLongerStopsLabelsOrTheList) {
  Contact nameless{{{3, "Bath"}, {7, "someone@mailbox.example"}}, true};
  auto data = AddressBook({Named("First"), nameless, Named("Last")});
  auto labels = Rendering(*data, "4").Pages();
  ASSERT_EQ(labels.size(), 1u);
  std::vector<std::string> texts;
  // The texts of blanks are what joining leaves of empty values: four empty address parts give
  // three blanks, an empty title and name give one, and "Bath" keeps three behind it. Lines made
  // of a single empty value do not appear.
  for (const std::string& line : Starting(labels[0], "text ")) texts.push_back(TextOf(line));
  // Empty lines draw nothing; the nameless contact keeps its label between the others.
  EXPECT_EQ(texts, (std::vector<std::string>{"Label :: Home", " First", "   ", " ", "Bath   ",
                                             " Last", "   "}));

  auto list = Rendering(*data, "5").Pages();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(TextsAmong(list[0], {"First", "Last", "Bath", "someone@mailbox.example"}),
            (std::vector<std::string>{"First", "Bath", "someone@mailbox.example", "Last"}));
  // Two name bands only: the nameless contact's block has none.
  std::size_t bands = 0;
  // Counts fills only, since the band's colour could also turn up in other kinds of lines.
  for (const std::string& line : list[0])
    if (line.find("fill ") == 0 && line.find("rgb(214,214,214)") != std::string::npos) ++bands;
  EXPECT_EQ(bands, 2u);
}

TEST(AddressLayouts, TheListPlacesPairsAndMovesABlockThatDoesNotFitWhole) {
  // Every contact fills positions 1 to 29 (a band and 28 lines, 0.45 of the column with the
  // blank line): two pairs fit a page, the fifth contact's block would end below the column.
  std::vector<Contact> contacts;
  for (int i = 1; i <= 5; ++i) {
    Contact c{{{1, "Contact " + std::to_string(i)}}};
    // Together with the name this gives 29 values, so each block has the same height until the
    // third is cut.
    for (int k = 2; k <= 29; ++k) c.values.push_back({k, "v" + std::to_string(k)});
    contacts.push_back(c);
  }
  // The third block is shorter: the fourth pair starts below the longer of its line.
  contacts[2].values.resize(3);
  // The third contact now keeps its name, v2 and v3, while the fourth is still full length.
  auto data = AddressBook(contacts);
  auto pages = Rendering(*data, "5").Pages();
  ASSERT_EQ(pages.size(), 2u);
  // Cuts the rectangle out of a line such as "text 138,432,1050,503 0x...": it starts after the
  // five characters of "text " and ends before the flags. A name that is not on the page gives an
  // empty string.
  auto bandOf = [](const std::vector<std::string>& page, const std::string& name) {
    for (const std::string& line : Starting(page, "text "))
      if (TextOf(line) == name) return line.substr(5, line.find(" 0x") - 5);
    return std::string();
  };
  // Columns 90..1050 and 1090..2010 from y 432, 2383 high; the name 0.05 into its band.
  EXPECT_EQ(bandOf(pages[0], "Contact 1"), "138,432,1050,503");
  // The right column begins at 1090 and is 920 wide, so 0.05 of it puts the name at 1090 + 46 =
  // 1136.
  EXPECT_EQ(bandOf(pages[0], "Contact 2"), "1136,432,2010,503");
  // The second pair starts 1108 below the first. Two pairs take 2216 of the column's 2383, and the
  // 167 left are too few for another full block.
  EXPECT_EQ(bandOf(pages[0], "Contact 3"), "138,1540,1050,1612");
  EXPECT_EQ(bandOf(pages[0], "Contact 4"), "1136,1540,2010,1612");
  // The moved block starts at the top of the left column, at the same place as the first contact
  // on page 1.
  EXPECT_EQ(bandOf(pages[1], "Contact 5"), "138,432,1050,503");
  EXPECT_TRUE(bandOf(pages[0], "Contact 5").empty()) << "no part of the block stays behind";
}

}  // namespace
}  // namespace layout_test
