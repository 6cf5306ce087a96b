/*
 * Drives linking as the user does it, in two steps: BeginLink keeps the first end, and
 * CompleteLink takes the second and either stores the pair or refuses it. The window hooks report
 * each step, and the project comes from SetLinkingProject. The other test covers the labels shown
 * for the two ends, kept in shared slots: a key of fixed width with the numbers of the item,
 * followed by its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/tests/links_fixture.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/link_item_store.h"

namespace {

class LinkingModeTest : public LinksDatabaseTest {
 protected:
  LinkingModeTest() : LinksDatabaseTest("linking") {}
  void TearDown() override {
    // The hooks write to a list local to the test body, which no longer exists here, so they are
    // replaced before the base class goes on.
    InstallHooks(LinkingWindowHooks{});
    SetLinkingProject(0);
    LinksDatabaseTest::TearDown();
  }
  // Returns a copy, because the next call writes over the same scratch slot. The two -1 end up in
  // the key part, which LinkLabelText leaves out.
  std::string LabelOf(int section, std::int32_t position) {
    return LinkLabelText(FormatLinkEndText(kScratchLabel, section, -1, -1, position));
  }
  LinkItemRecord AddLinkItem(int kind, const char* description, const char* path,
                             std::int32_t* position) {
    LinkItemRecord item{};
    item.kind = kind;
    CopyFixedText(item.description, description);
    CopyFixedText(item.path, path);
    EXPECT_EQ(TheLinkItemStore().InsertLinkItem(&item, position), 1);
    return item;
  }
  AppointmentItem AddAppointment(const char* text, std::int32_t allDay) {
    // Times count in steps of five minutes, twelve to the hour, so 10:00 is 120.
    AppointmentItem item = MakeEmptyItem(10 * 12);  // 10:00
    item.allDayKind = allDay;
    CalendarDayList& list = CalendarRecordSet();
    EXPECT_EQ(list.SetDate(2003, 4, 16), 1);
    // The length passed includes the terminating zero.
    EXPECT_EQ(list.AddItem(&item, text, static_cast<std::int32_t>(std::string(text).size()) + 1),
              1);
    return item;
  }
};

TEST_F(LinkingModeTest, LabelsNameTheItemBySection) {
  NoteRecord note = AddNote("Book list", "Middlemarch\r\nThe Shipping News");
  AddressRecord contact = AddContact("Mills, Anna");
  std::int32_t urlPosition = -1, filePosition = -1;
  AddLinkItem(kLinkItemUrl, "Price list", "", &urlPosition);
  AddLinkItem(kLinkItemFile, "Spring plan", "C:\\Docs\\2003\\plan.txt", &filePosition);
  AppointmentItem timed = AddAppointment("Dentist", 0);
  AppointmentItem allDay = AddAppointment("Fair", 1);

  struct Case {
    int section;
    std::int32_t position;
    const char* text;
  };
  // The carriage return and the line feed in the note each become a blank, hence the two blanks.
  // An empty URL reads "n/a", a file shows its name without the folders, an all-day appointment
  // has no time, and the expenses section gives an empty text.
  const Case cases[] = {
      {kSectionNotes, note.recordPosition, "Book list\nMiddlemarch  The Shipping News"},
      {kSectionAddressBook, contact.recordNumber, "Mills, Anna\nHarbour Supplies"},
      {kSectionLinkItem, urlPosition, "Price list\nURL: n/a"},
      {kSectionLinkItem, filePosition, "Spring plan\nFile: plan.txt"},
      {kSectionCalendar, timed.recordPosition, "16/4/2003 - [ 10:00 ]\nDentist"},
      {kSectionCalendar, allDay.recordPosition, "16/4/2003\nFair"},
      {kSectionExpenses, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LabelOf(c.section, c.position), c.text) << c.section;

  const std::string& label = FormatLinkEndText(kFirstEndLabel, kSectionNotes, 7, 8, 1234);
  // The key is twelve characters long and padded with blanks up to its fixed width, so its last
  // character stands at index 11.
  EXPECT_EQ(label.substr(0, kLinkLabelKeyWidth).find_last_not_of(' '), 11u);  // "130 7 8 1234"
  LinkLabelKey key;
  ASSERT_TRUE(ParseLinkLabelKey(label, &key));
  EXPECT_EQ(key.section, kSectionNotes);
  EXPECT_EQ(key.third, 8);
  EXPECT_EQ(key.position, 1234);
  // A blanked label has no key to parse and no text.
  BlankLinkLabels();
  EXPECT_FALSE(ParseLinkLabelKey(GetLinkLabel(kFirstEndLabel), &key));
  EXPECT_EQ(LinkLabelText(GetLinkLabel(kFirstEndLabel)), "");
}

TEST_F(LinkingModeTest, TheSecondEndIsRefusedForItselfAndForALinkOfTheSameProject) {
  NoteRecord a = AddNote("A", "a");
  NoteRecord b = AddNote("B", "b");
  std::vector<std::string> steps;
  InstallHooks(
      LinkingWindowHooks{[&] { steps.push_back("first"); }, [&] { steps.push_back("second"); },
                         [&](int result) { steps.push_back("stored " + std::to_string(result)); },
                         [&](int id) { steps.push_back("refused " + std::to_string(id)); }});
  BeginLink(kSectionNotes, a.id, a.recordPosition);
  // A refusal ends the attempt, so BeginLink has to come again before the next try.
  EXPECT_EQ(CompleteLink(kSectionNotes, a.id, a.recordPosition), kLinkToItself);
  BeginLink(kSectionNotes, a.id, a.recordPosition);
  EXPECT_EQ(CompleteLink(kSectionNotes, b.id, b.recordPosition), 1);
  BeginLink(kSectionNotes, b.id, b.recordPosition);
  // The ends are swapped, but the stored pair covers both directions, so it counts as the same
  // link.
  EXPECT_EQ(CompleteLink(kSectionNotes, a.id, a.recordPosition), kLinkExistsInProject);
  // The same pair is allowed once in each project: two links, four records, and a field of 1 for
  // A.
  SetLinkingProject(1);
  BeginLink(kSectionNotes, b.id, b.recordPosition);
  EXPECT_EQ(CompleteLink(kSectionNotes, a.id, a.recordPosition), 1);
  EXPECT_EQ(LinkRecords().size(), 4u);
  EXPECT_EQ(+StoredNote(a).linkField, 1);
  // A refused end is reported by its code alone, without "second"; an accepted one gives "second"
  // and then the result of storing.
  const std::vector<std::string> expected = {"first",    "refused 1019", "first",        "second",
                                             "stored 1", "first",        "refused 1020", "first",
                                             "second",   "stored 1"};
  EXPECT_EQ(steps, expected);
}

}  // namespace
