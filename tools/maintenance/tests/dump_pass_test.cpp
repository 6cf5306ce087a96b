/*
 * Builds small database folders, runs DumpDatabase over them and checks the dump file, the
 * summary, the link transfer file and the noted losses. A test fills db_ in memory, puts it on
 * disk with Write, calls Dump and only then reads the results, since Records and Kind read the
 * dump file anew on each call. Damage the builder cannot express is patched into the written files
 * between Write and the dump.
 */
#include "tools/maintenance/dump_pass.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/frame/repair_losses.h"
#include "store/engine/dates.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/link_transfer.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/tests/counting_progress.h"
#include "tools/maintenance/tests/database_builder.h"

namespace {

// A slot is not always the item's own day. The to-do chain hangs from 1 January 2002 although its
// item is dated April 2003, and a note hangs from kNotesSlot plus its folder, so folder 2 is at
// kNotesSlot + 2.
const int kApril15 = GetDayIndex(2003, 4, 15);
const int kTodoSlot = GetDayIndex(2002, 1, 1);
const int kPlannerSlot = GetDayIndex(2003, 1, 1);
const int kNotesSlot = GetDayIndex(1997, 1, 1);

class DumpPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Slots count from 0, but the group number in an address record counts from 1: MakeAddress(1,
    // ...) belongs to slot 0, "Friends".
    db_.SetGroup(0, "Friends", 4);
    db_.SetNoteFolder(0, "General", 1);
    db_.SetNoteFolder(2, "Work", 5);
  }

  int Dump() { return DumpDatabase(folder_.path(), &progress_, &summary_); }
  std::vector<std::string> Records() { return ReadDumpRecords(db_.Path("export.cal")); }
  // The records of one kind letter.
  std::vector<std::string> Kind(char letter) {
    // A record starts with its letter in quotes. The quote at index 2 rules out longer names, and
    // the size test keeps both reads in range.
    std::vector<std::string> found;
    for (const std::string& r : Records())
      if (r.size() > 2 && r[1] == letter && r[2] == '"') found.push_back(r);
    return found;
  }

  // folder_ must stay above db_: members are initialised in the order they are declared, and db_
  // is built from folder_.path().
  TestFolder folder_;
  DatabaseBuilder db_{folder_.path()};
  CountingProgress progress_;
  DumpSummary summary_{};
};

}  // namespace

TEST_F(DumpPassTest, EveryKindIsWrittenInDayOrderWithItsFields) {
  AppointmentRecord later = MakeAppointment(15, 4, 2003, 14, 30);
  // The third value is the half of the day, 2 for PM, so 3:00 PM is dumped as 15:00.
  later.end = {3, 0, 2};
  AppointmentRecord early = MakeAppointment(15, 4, 2003, 9, 0);
  early.alarmKind = 7;
  early.alarmLead = 10;
  db_.Chain(kApril15, DayField::Calendar, {db_.Add(early, "Dentist"), db_.Add(later, "Lunch")});
  db_.Chain(kTodoSlot, DayField::Todo, {db_.Add(MakeTodo(), "Tax")});
  // The dump has its own field order: 4 stands before 50 here, but is written after it.
  PlannerProjectRecord project{1, 2, 1, 3, 2003, 30, 6, 2003, -1, 4, 50};
  db_.Chain(kPlannerSlot, DayField::Planner, {db_.Add(project, "House")});
  AnniversaryRecord birthday{0, 2, 29, 1003};
  db_.Chain(GetDayIndex(1996, 2, 1), DayField::Special, {db_.Add(birthday, "Ann")});
  db_.Chain(kNotesSlot + 2, DayField::Special, {db_.Add(MakeNote(2, "Plan"), "Plan\r\nmore")});
  LinkProjectRecord linkProject{5, "Move"};
  db_.Chain(GetDayIndex(1998, 1, 1), DayField::Special, {db_.Add(linkProject, "about")});
  // The low and high halves join into one 64-bit number, 0x7fffffffffffffff, dumped as
  // 9223372036854775807.
  AttachedNoteRecord attached{0xffffffffu, 0x7fffffff, 150};
  db_.Chain(GetDayIndex(2004, 1, 1), DayField::Special, {db_.Add(attached, "note")});
  LinkItemRecord linkItem{};
  linkItem.kind = 2;
  std::strcpy(linkItem.description, "Site");
  std::strcpy(linkItem.path, "C:\\x.txt");
  std::int32_t itemPosition = db_.AddItem(&linkItem, sizeof linkItem, "");
  db_.Chain(GetDayIndex(2005, 1, 1), DayField::Special, {itemPosition});
  db_.AddAddress(MakeAddress(1, {"Ann", "Lee", "", "x\"y"}));
  // These day numbers count from 1 and the summary's array from 0: day 1 is reserved[0], day 6 is
  // reserved[5].
  db_.SetReservedValue(1, 11);
  db_.SetReservedValue(6, -66);
  db_.Write();

  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> records = Records();
  // The id 4886718345 is above 4294967295, so it comes out right only if both 32-bit halves of the
  // stamp are used.
  std::string stamp = "\"4886718345\",\"7\",\"1\",\"1\",\"0\",\"0\",\"05-12-2004\",\"17-01-2005\"";
  std::vector<std::string> expected = {
      "\"G\",\"29-02-1996\",\"1003\",\"Ann\"\r",
      "\"n\",\"General\",\"1\",\"Work\",\"5\"\r",
      "\"N\",\"Work\",\"Plan\",\"3\",\"15-04-2003\",\"77\",\"7\",\"1\",\"1\",\"0\",\"0\","
      "\"05-12-2004\",\"17-01-2005\",\"Plan\r\nmore\",\"-1\"\r",
      "\"L\",\"5\",\"Move\",\"about\"\r",
      "\"T\",\"01-04-2003\",\"20-04-2003\",\"2\",\"Home\",\"0\",\"00-00-0\",\"-2\",\"7\",\"1\","
      "\"1\",\"0\",\"0\",\"05-12-2004\",\"17-01-2005\",\"Tax\",\"-1\"\r",
      "\"P\",\"01-03-2003\",\"30-06-2003\",\"2\",\"50\",\"4\",\"House\",\"-1\"\r",
      "\"C\",\"09:00\",\"09:00\",\"15-04-2003\",\"7\",\"10\",\"0\",\"-1\",\"-1\",\"-1\",\"0\","
      "\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"0\",\"0\"," +
          stamp + ",\"Dentist\",\"-1\"\r",
      "\"C\",\"14:30\",\"15:00\",\"15-04-2003\",\"-1\",\"30\",\"0\",\"-1\",\"-1\",\"-1\",\"0\","
      "\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"-1\",\"0\",\"0\"," +
          stamp + ",\"Lunch\",\"-1\"\r",
      "\"D\",\"9223372036854775807\",\"150\",\"note\"\r",
      "\"E\",\"Site\",\"C:\\x.txt\",\"2\",\"" + std::to_string(itemPosition) + "\"\r",
      "\"a\",\"Friends\",\"Field 1\",\"Field 2\",\"Field 3\",\"Field 4\"\r",
      "\"A\",\"Friends\",\"Ann\",\"Lee\",\"\",\"x\"y\",\"NULL\",\"5\",\"7\",\"1\",\"1\",\"0\","
      "\"0\",\"05-12-2004\",\"17-01-2005\",\"-1\",\"11\"\r",
  };
  // Day order: anniversaries (1996) and notes (1997) and link projects (1998) come before
  // the to-do chain of 2002, which comes before the planner and calendar of 2003.
  EXPECT_EQ(records, expected);
  EXPECT_EQ(+summary_.recordCount, static_cast<int>(expected.size()));
  EXPECT_EQ(+summary_.reserved[0], 11);
  EXPECT_EQ(+summary_.reserved[5], -66);
  DumpSummary saved{};
  ASSERT_EQ(ReadDumpSummary(folder_.path(), &saved), 1);
  EXPECT_EQ(+saved.recordCount, summary_.recordCount);
  EXPECT_EQ(progress_.steps, kDayIndexEntryCount);
  EXPECT_EQ(progress_.titles, std::vector<PassTitle>{PassTitle::kDump});
}

TEST_F(DumpPassTest, ADamagedChainEndsThereAndTheOtherChainsAreStillDumped) {
  AppointmentRecord r = MakeAppointment(15, 4, 2003, 9, 0);
  // A loop: a -> b -> a. Each item is written once.
  std::int32_t a = db_.Add(r, "a"), b = db_.Add(r, "b");
  db_.Chain(kApril15, DayField::Calendar, {a, b});
  // Chain has set a -> b and this closes the loop. The walk must notice that it is back at a, or
  // it would never end.
  db_.SetNext(b, a);
  // A pointer out of the item area after the first item.
  std::int32_t c = db_.Add(r, "c");
  db_.Chain(kApril15 + 1, DayField::Calendar, {c});
  // The item file begins with the day index, and position 100 is still inside it, so no record can
  // start there.
  db_.SetNext(c, 100);
  // A record pointing into itself.
  std::int32_t d = db_.Add(r, "d");
  db_.Chain(kApril15 + 2, DayField::Calendar, {d});
  // d + 10 lies within d's own bytes. Here the record itself is refused, while c, whose next is
  // also unusable, is still dumped.
  db_.SetNext(d, d + 10);
  // A head beyond the end of the file, a text length running past it.
  db_.SetHead(kApril15 + 3, DayField::Calendar, 99999999);
  std::int32_t e = db_.Add(r, "e");
  // f lies behind e in the file but comes first in the chain. The dump follows the chain, so it
  // reaches f before the damage.
  db_.Chain(kApril15 + 4, DayField::Calendar, {db_.Add(r, "f"), e});
  db_.Write();
  std::int32_t tooLong = 1 << 20;
  // e's text length runs past the end of the file: f is dumped, e and the rest not.
  std::string items = ReadWholeFile(db_.Path("organiz.fl"));
  // The text length is 4 bytes into the record. AddItem takes no length, so a false one can only
  // be put into the finished file.
  std::memcpy(items.data() + e + 4, &tooLong, 4);
  WriteWholeFile(db_.Path("organiz.fl"), items);

  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> texts;
  for (std::string record : Kind('C')) {
    // SplitDumpRecord may rewrite the record and returns views into it, so the loop works on a
    // copy that outlives the views. An appointment has 29 fields, 0 to 28: 27 is the text and 28
    // the link field.
    std::vector<std::string_view> fields = SplitDumpRecord(&record);
    texts.emplace_back(fields[27]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "f"}));
  // Each damaged chain is noted. The record a chain points to but that cannot be read (at 100,
  // d, the head past the end, e) was there and is counted; the loop back to a loses none that
  // can be told; the records behind the damage cannot be counted.
  const RecordKindLosses noted = ReadRepairLosses(folder_.path()).kinds['C'];
  EXPECT_EQ(noted.brokenChains, 5);
  EXPECT_EQ(noted.lost, 4);
}

// All ten items hang on one chain. "recurring" comes behind the eight bad ones, so finding it
// shows that a failed check drops one item and the walk goes on, unlike a broken pointer.
TEST_F(DumpPassTest, ItemsFailingTheirChecksAreLeftOut) {
  struct Case {
    const char* name;
    void (*spoil)(AppointmentRecord*);
  };
  std::vector<std::int32_t> chain;
  // The cases start from a record that passes. It ends when it starts, at 9:00, so an end hour of
  // 8 is too early; the bad rule runs from 10 April back to 1 April 2003.
  for (const Case& c : std::vector<Case>{
           {"ok", [](AppointmentRecord*) {}},
           {"minute 57", [](AppointmentRecord* r) { r->start.minute = 57; }},
           {"end before start", [](AppointmentRecord* r) { r->end.hour = 8; }},
           {"alarm kind 2", [](AppointmentRecord* r) { r->alarmKind = 2; }},
           {"alarm lead 60", [](AppointmentRecord* r) { r->alarmLead = 60; }},
           {"31 April", [](AppointmentRecord* r) { r->day = 31; }},
           {"recurrence kind 7", [](AppointmentRecord* r) { r->rule.kind = 7; }},
           {"recurrence ends first",
            [](AppointmentRecord* r) { r->rule = {2, 1, 1, 10, 4, 2003, 1, 4, 2003, 0, 0}; }},
           {"link field -2", [](AppointmentRecord* r) { r->linkField = -2; }},
           {"recurring",
            [](AppointmentRecord* r) { r->rule = {2, 1, 1, 1, 4, 2003, 10, 4, 2003, 4, 0}; }},
       }) {
    AppointmentRecord r = MakeAppointment(15, 4, 2003, 9, 0);
    c.spoil(&r);
    chain.push_back(db_.Add(r, c.name));
  }
  db_.Chain(kApril15, DayField::Calendar, chain);
  db_.Write();
  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> texts;
  for (std::string record : Kind('C')) texts.emplace_back(SplitDumpRecord(&record)[27]);
  EXPECT_EQ(texts, (std::vector<std::string>{"ok", "recurring"}));
  EXPECT_EQ(ReadRepairLosses(folder_.path()).kinds['C'].lost, 8) << "every one left out noted";
}

// The stored link fields are ignored. An item with a usable link gets its own key, which is a
// position for an appointment and a number for an address; an item without one gets -1. So the
// stored 3, 0 and 5 become -1, linkedPosition and 1.
TEST_F(DumpPassTest, LinkFieldsAreRecountedFromTheLiveLinks) {
  AppointmentRecord stale = MakeAppointment(15, 4, 2003, 9, 0);
  stale.linkField = 3;  // no live link names it
  AppointmentRecord linked = MakeAppointment(15, 4, 2003, 10, 0);
  linked.linkField = 0;
  std::int32_t stalePosition = db_.Add(stale, "stale");
  std::int32_t linkedPosition = db_.Add(linked, "linked");
  db_.Chain(kApril15, DayField::Calendar, {stalePosition, linkedPosition});
  AddressRecord address = MakeAddress(1, {"Ann"});
  address.linkField = 5;
  db_.AddAddress(address);
  db_.AddLink(MakeLink(150, linkedPosition, 154, 1));
  db_.AddLink(MakeLink(154, 1, 150, linkedPosition));
  // These three links do name stalePosition, but a link counts for an item only if its other end
  // can name one too, so "stale" still gets -1.
  db_.AddLink(MakeLink(150, stalePosition, 999, 1));    // unknown section
  db_.AddLink(MakeLink(150, stalePosition, 154, 2));    // no such address
  db_.AddLink(MakeLink(150, stalePosition, 151, 100));  // inside the day index
  db_.Write();

  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> calendar = Kind('C');
  ASSERT_EQ(calendar.size(), 2u);
  EXPECT_NE(calendar[0].find("\"stale\",\"-1\"\r"), std::string::npos);
  EXPECT_NE(calendar[1].find("\"linked\",\"" + std::to_string(linkedPosition) + "\"\r"),
            std::string::npos);
  std::vector<std::string> addresses = Kind('A');
  ASSERT_EQ(addresses.size(), 1u);
  EXPECT_NE(addresses[0].find("\"1\",\"11\"\r"), std::string::npos);

  // Every live link is carried; an end that cannot name an item gets a key no item has, so that
  // the rebuild reports the link instead of losing it silently.
  std::string links = ReadWholeFile(db_.Path("veza.tmp"));
  // One entry per link, in the order they were added: 0 and 1 are the usable pair, 2 to 4 have an
  // unusable end.
  ASSERT_EQ(links.size(), 5 * sizeof(LinkTransferEntry));
  for (int stale = 2; stale < 5; ++stale) {
    LinkTransferEntry entry;
    std::memcpy(&entry, links.data() + stale * sizeof entry, sizeof entry);
    EXPECT_EQ(+entry.keyA, stalePosition);
    EXPECT_EQ(+entry.keyB, kUnknownEndKey);
  }
  LinkTransferEntry first;
  std::memcpy(&first, links.data(), sizeof first);
  EXPECT_EQ(+first.keyA, linkedPosition);
  EXPECT_EQ(+first.keyB, 1);
  EXPECT_EQ(+first.newIdA, -1);
  EXPECT_EQ(+first.newIdB, -1);
  EXPECT_EQ(+first.sectionA, 150);
  EXPECT_EQ(+first.sectionB, 154);
  EXPECT_EQ(+first.project, 4);
}

TEST_F(DumpPassTest, AddressesOfUnusableGroupsAndFreedSlotsAreLeftOut) {
  // This is group 2 for an address record. Its two named fields are too few for its address to be
  // dumped, yet the group still gets its own "a" record.
  db_.SetGroup(1, "Two fields", 2);
  db_.AddAddress(MakeAddress(1, {"kept"}));
  db_.AddAddress(MakeAddress(2, {"two-field group"}));
  db_.AddAddress(MakeAddress(5, {"no such group"}));
  db_.AddAddress(MakeAddress(1, {"freed"}));
  // Address numbers count from 1 in the order added, so 4 is "freed".
  db_.FreeAddress(4);
  db_.Write();
  ASSERT_EQ(Dump(), 1);
  std::vector<std::string> addresses = Kind('A');
  ASSERT_EQ(addresses.size(), 1u);
  EXPECT_NE(addresses[0].find("\"kept\""), std::string::npos);
  std::vector<std::string> groups = Kind('a');
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1], "\"a\",\"Two fields\",\"Field 1\",\"Field 2\"\r");
}

// Without adress.emp no slot is known to be free, so both addresses are kept and the dump still
// succeeds.
TEST_F(DumpPassTest, AMissingFreeListFreesNoAddress) {
  db_.AddAddress(MakeAddress(1, {"Ann"}));
  db_.AddAddress(MakeAddress(1, {"Bob"}));
  db_.Write("adress.emp");
  ASSERT_EQ(Dump(), 1);
  EXPECT_EQ(Kind('A').size(), 2u);
}

// A file the dump cannot read whole costs its own records, not the dump: the rest is dumped and
// the file is noted for the user.
TEST_F(DumpPassTest, ADamagedFileCostsOnlyItsOwnRecordsAndIsNoted) {
  struct Case {
    const char* name;
    const char* missing;
    std::string shortened;
    std::vector<std::string> noted;
    bool addressKept;
  };
  // A file that is not there is not noted in each case: without adress.fl or link.fl the list
  // stays empty. Without adress.op the address is lost too, as its group cannot be found, while
  // the shortened adress.op still yields slot 0.
  for (const Case& c : std::vector<Case>{
           {"no item file", "organiz.fl", "", {"organiz.fl"}, true},
           {"short item file", "", "organiz.fl", {"organiz.fl"}, true},
           {"no address table", "adress.fl", "", {}, false},
           {"partial address record", "", "adress.fl", {"adress.fl"}, false},
           {"no address groups", "adress.op", "", {"adress.op"}, false},
           {"short address groups", "", "adress.op", {"adress.op"}, true},
           {"no link table", "link.fl", "", {}, true},
           {"partial link record", "", "link.fl", {"link.fl"}, true},
           {"short note folders", "", "notes.tem", {"notes.tem"}, true},
       }) {
    // Each case must start from an undamaged database, so it builds its own and leaves the
    // fixture's unused.
    TestFolder folder;
    DatabaseBuilder db(folder.path());
    db.SetGroup(0, "Friends", 4);
    db.AddAddress(MakeAddress(1, {"Ann"}));
    db.SetNoteFolder(0, "General", 1);
    db.Chain(kNotesSlot, DayField::Special, {db.Add(MakeNote(0, "Memo"), "Memo text")});
    db.Write(c.missing);
    if (!c.shortened.empty()) {
      std::string bytes = ReadWholeFile(db.Path(c.shortened));
      // Keeps half the file, at most 1000 bytes, and adds three stray ones: 3000 bytes become
      // 1003.
      WriteWholeFile(db.Path(c.shortened),
                     bytes.substr(0, std::min<std::size_t>(1000, bytes.size() / 2)) + "xyz");
    }
    CountingProgress progress;
    DumpSummary summary{};
    EXPECT_EQ(DumpDatabase(folder.path(), &progress, &summary), 1) << c.name;
    // The whole list is compared, so a file noted without cause fails the case too.
    EXPECT_EQ(ReadRepairLosses(folder.path()).files, c.noted) << c.name;
    std::vector<std::string> records = ReadDumpRecords(JoinPath(folder.path(), kDumpFileName));
    int addresses = 0;
    for (const std::string& r : records) addresses += r.size() > 2 && r[1] == 'A' && r[2] == '"';
    EXPECT_EQ(addresses, c.addressKept ? 1 : 0) << c.name;
    // The notes live in the item file: only its loss costs them, not that of "notes.tem".
    int notes = 0;
    for (const std::string& r : records) notes += r.size() > 2 && r[1] == 'N' && r[2] == '"';
    EXPECT_EQ(notes, c.noted == std::vector<std::string>{"organiz.fl"} ? 0 : 1) << c.name;
  }
}
