/*
 * Builds small databases of the 2.x, 4.x and 5.x layouts, has DumpOldDatabase convert them and
 * checks the dump's records by their kind letter. Most tests stop at the dump and look at what is
 * kept, left out or refused. The last one carries on through the marker and the rebuild, then
 * dumps the rebuilt database to see what survived the whole way.
 */
#include "tools/maintenance/old_dump.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/rebuild_pass.h"
#include "tools/maintenance/tests/database_builder.h"
#include "tools/maintenance/tests/old_database_builder.h"
#include "tools/maintenance/tests/rebuild_fixture.h"

namespace {

const OldVersion& V2 = *FindOldVersion(20);
const OldVersion& V4 = *FindOldVersion(40);
const OldVersion& V5 = *FindOldVersion(50);

// Collects one field of every record of a kind; the letter is at index 1, behind the opening
// quote. Field 0 is the kind itself, and a negative field counts from the end, so -2 is the last
// but one. Each record is copied because SplitDumpRecord takes a pointer it may write through, and
// the texts are copied out before that record goes away.
std::vector<std::string> Texts(const std::vector<std::string>& records, char kind, int field) {
  std::vector<std::string> texts;
  for (std::string record : records) {
    if (record[1] != kind) continue;
    std::vector<std::string_view> fields = SplitDumpRecord(&record);
    texts.emplace_back(field < 0 ? fields[fields.size() + field] : fields[field]);
  }
  return texts;
}

// Answers DumpOldDatabase's own result, which these tests expect to be 1 for a written dump and -1
// for a refused database.
int Convert(const std::string& folder, const OldVersion& version) {
  CountingProgress progress;
  DumpSummary summary{};
  return DumpOldDatabase(folder, version, &progress, &summary);
}

}  // namespace

TEST(OldDump, ItemsOutsideTheirVersionsRulesAreLeftOut) {
  // Each case changes one thing in an appointment from 9:00 to 10:00 that is otherwise valid.
  // Offset 13 is the year, tried at the last year a version accepts and one past it. Offsets 17 to
  // 19 are the end: 9:00 equals the start and is kept, 8:00 is before it and is not. The changes
  // are plain function pointers, so their lambdas cannot capture anything.
  struct Case {
    const OldVersion* version;
    const char* text;
    void (*spoil)(OldDatabaseBuilder::Fixed*);
    bool written;
  };
  auto keep = [](OldDatabaseBuilder::Fixed*) {};
  for (const Case& c : std::vector<Case>{
           {&V4, "2023 in 4.x", [](OldDatabaseBuilder::Fixed* f) { f->I32(13, 2023); }, true},
           {&V4, "2024 in 4.x", [](OldDatabaseBuilder::Fixed* f) { f->I32(13, 2024); }, false},
           {&V2, "2003 in 2.x", [](OldDatabaseBuilder::Fixed* f) { f->I32(13, 2003); }, true},
           {&V2, "2004 in 2.x", [](OldDatabaseBuilder::Fixed* f) { f->I32(13, 2004); }, false},
           {&V4, "end = start",
            [](OldDatabaseBuilder::Fixed* f) { f->Byte(17, 9).Byte(18, 0).Byte(19, 1); }, true},
           {&V4, "end earlier",
            [](OldDatabaseBuilder::Fixed* f) { f->Byte(17, 8).Byte(18, 0).Byte(19, 1); }, false},
           {&V4, "alarm kind 2", [](OldDatabaseBuilder::Fixed* f) { f->Byte(3, 2); }, false},
           {&V4, "link field -2", [](OldDatabaseBuilder::Fixed* f) { f->I32(45, -2); }, false},
           {&V5, "ok in 5.x", keep, true},
       }) {
    TestFolder folder;
    OldDatabaseBuilder db(folder.path(), *c.version);
    OldDatabaseBuilder::Fixed item = OldAppointment(15, 4, 2003, 9);
    c.spoil(&item);
    // The slot is 1 January 2003 in every case while the item itself says 15 April, so the kept
    // cases also show that an item whose date differs from its slot is not dropped for it.
    db.Chain(OldSlot(*c.version, 2003, 1, 1), 9, {db.Add(item, c.text)});
    db.Write();
    // A bad item is only skipped: the conversion still has to answer 1.
    ASSERT_EQ(Convert(folder.path(), *c.version), 1) << c.text;
    EXPECT_EQ(Texts(ReadDumpRecords(db.Path(kDumpFileName)), 'C', -2).size(), c.written ? 1u : 0u)
        << c.text;
  }
}

TEST(OldDump, ToDosPlannerEntriesAndNotesFollowTheirOldLayouts) {
  TestFolder folder;
  OldDatabaseBuilder db(folder.path(), V2);
  OldDatabaseBuilder::Fixed todo = OldTodo(V2), spoilt = OldTodo(V2);
  spoilt.I32(29, 5);  // must be -1 in 2.x
  db.Chain(OldSlot(V2, 2002, 1, 1), 17, {db.Add(todo, "todo"), db.Add(spoilt, "spoilt")});
  OldDatabaseBuilder::Fixed project(37);
  project.Byte(4, 3).I32(5, 1).I32(9, 3).I32(13, 2003).I32(17, 30).I32(21, 6).I32(25, 2003);
  project.I32(33, -1);
  std::int32_t own = 0;
  // The first entry names another position, the second its own.
  std::int32_t other = db.Add(project.I32(0, 12345), "elsewhere");
  // The second entry must hold its own position before it is added. It follows the first directly,
  // past 8 bytes of header, 37 of fixed part and 10 of "elsewhere" with its zero, so it lies 55
  // further on. An item added in between would make this value wrong.
  own = static_cast<std::int32_t>(other + 8 + 37 + 10);
  db.Chain(OldSlot(V2, 2003, 1, 1), 0, {other, db.Add(project.I32(0, own), "own")});
  db.SetNoteFolder(0, "General", 0);
  // Twenty characters still leave a zero before the field at 21, while 22 leave none. Folder 3 was
  // never set up, so its note has nowhere to go.
  db.Chain(OldSlot(V2, 1997, 1, 1), 25,
           {db.Add(OldNote(V2, 0, std::string(20, 't')), "fits"),
            db.Add(OldNote(V2, 0, std::string(22, 'x')), "too long"),
            db.Add(OldNote(V2, 3, "Nowhere"), "no folder")});
  db.Write();
  ASSERT_EQ(Convert(folder.path(), V2), 1);
  std::vector<std::string> records = ReadDumpRecords(db.Path(kDumpFileName));
  EXPECT_EQ(Texts(records, 'T', -2), std::vector<std::string>{"todo"});
  EXPECT_EQ(Texts(records, 'T', 0).size(), 1u);
  EXPECT_EQ(Texts(records, 'P', -2), std::vector<std::string>{"own"});
  EXPECT_EQ(Texts(records, 'N', -2), std::vector<std::string>{"fits"});
  EXPECT_EQ(Texts(records, 'n', 1), std::vector<std::string>{"General"});
}

TEST(OldDump, LinksToLinkItemsAreNotCountedButCarriedToBeReported) {
  TestFolder folder;
  OldDatabaseBuilder db(folder.path(), V4);
  OldDatabaseBuilder::Fixed a = OldAppointment(15, 4, 2003, 9), b = OldAppointment(15, 4, 2003, 11);
  a.I32(45, 0);
  b.I32(45, 3);
  std::int32_t pa = db.Add(a, "linked"), pb = db.Add(b, "only to a link item");
  db.Chain(OldSlot(V4, 2003, 4, 15), 9, {pa, pb});
  db.AddLink(MakeLink(150, pa, 150, pa + 1000000));  // the other end outside the file
  db.AddLink(MakeLink(150, pb, 134, pa));            // link items did not exist
  db.AddLink(MakeLink(150, pa, 154, 1));
  db.SetGroup(0, "Friends", 3);
  db.AddAddress(1, 0, {"Ann"});
  db.Write();
  ASSERT_EQ(Convert(folder.path(), V4), 1);
  std::vector<std::string> records = ReadDumpRecords(db.Path(kDumpFileName));
  // The last field is the item's old position when it has a link that counts, otherwise -1. The
  // first appointment still has its link to the address; the second has only the one to a link
  // item.
  EXPECT_EQ(Texts(records, 'C', -1), (std::vector<std::string>{std::to_string(pa), "-1"}));
  // All three links are carried over, 28 bytes each, including those that do not count.
  EXPECT_EQ(ReadWholeFile(db.Path(kLinkTransferFileName)).size(), 3 * 28u);
}

TEST(OldDump, ShortFilesFailTheConversion) {
  for (const OldVersion* version : {&V2, &V4, &V5}) {
    TestFolder folder;
    OldDatabaseBuilder db(folder.path(), *version);
    db.Write();
    std::string items = ReadWholeFile(db.Path("organiz.fl"));
    // No items were added, so the file is exactly the day table, and one missing byte already
    // makes it too short.
    WriteWholeFile(db.Path("organiz.fl"), items.substr(0, items.size() - 1));
    EXPECT_EQ(Convert(folder.path(), *version), -1) << version->code;
  }
  TestFolder folder;
  OldDatabaseBuilder db(folder.path(), V4);
  // A missing link table also fails the conversion, whereas a missing adress.op does not, as the
  // next test shows.
  db.Write("link.fl");
  EXPECT_EQ(Convert(folder.path(), V4), -1);
}

TEST(OldDump, AnOldAddressBookWithoutGroupsKeepsItsAddresses) {
  TestFolder folder;
  OldDatabaseBuilder db(folder.path(), V4);
  db.AddAddress(3, -1, {"Ann", "Lee"});
  db.Write("adress.op");
  ASSERT_EQ(Convert(folder.path(), V4), 1);
  std::vector<std::string> records = ReadDumpRecords(db.Path(kDumpFileName));
  // Group 3 has no name to be found, so the dump gets one group with the default name, and the
  // address has to refer to that same name.
  EXPECT_EQ(Texts(records, 'a', 1), std::vector<std::string>{kDefaultOldGroupName});
  EXPECT_EQ(Texts(records, 'A', 1), std::vector<std::string>{kDefaultOldGroupName});
  EXPECT_EQ(Texts(records, 'A', 2), std::vector<std::string>{"Ann"});
}

class ConversionTest : public RebuildTest {};

TEST_F(ConversionTest, EachVersionIsRebuiltIntoTheCurrentOne) {
  for (const OldVersion* version : {&V2, &V4, &V5}) {
    TestFolder folder;
    OldDatabaseBuilder db(folder.path(), *version);
    OldDatabaseBuilder::Fixed weekly = OldAppointment(15, 4, 2003, 9);
    weekly.I32(20, 7).Byte(24, 2).Byte(25, 1).Byte(27, 1).Byte(28, 4).I16(29, 2003);
    weekly.Byte(31, 30).Byte(32, 4).I16(33, 2003).I32(35, 4).I32(45, 0);
    std::int32_t first = db.Add(weekly, "Weekly");
    db.Chain(OldSlot(*version, 2003, 4, 15), 9, {first});
    // The stored first item is a copy, so changing weekly here does not alter it. The second keeps
    // the series number 7 but has another day and no link.
    db.Chain(OldSlot(*version, 2003, 4, 22), 9, {db.Add(weekly.I32(5, 22).I32(45, -1), "Weekly")});
    db.Chain(OldSlot(*version, 2002, 1, 1), version->todoHeadOffset,
             {db.Add(OldTodo(*version), "Tax")});
    db.SetNoteFolder(1, "Work", 3);
    db.Chain(OldSlot(*version, 1997, 1, 2), 25, {db.Add(OldNote(*version, 1, "Plan"), "Plan")});
    db.SetGroup(0, "Friends", 4);
    db.AddAddress(1, 0, {"Ann", "Lee", "", "Rome"});
    // The link is entered from both ends, the appointment's and the address's.
    db.AddLink(MakeLink(150, first, 154, 1));
    db.AddLink(MakeLink(154, 1, 150, first));
    OldDatabaseBuilder::Fixed project(54);  // the links' project 4, in the version's slot
    db.Chain(version->linkProjectSlot, 25, {db.Add(project.I32(0, 4).Text(4, "Move"), "about")});
    db.Write();
    ASSERT_EQ(Convert(folder.path(), *version), 1) << version->code;
    ASSERT_EQ(WriteConversionMarker(folder.path(), *version), 1);
    EXPECT_EQ(ReadWholeFile(db.Path(kConversionMarkerName)), std::to_string(version->code));

    ForgetConversionMarker();
    CountingProgress progress;
    DumpSummary summary{};
    ASSERT_EQ(RebuildDatabase(folder.path(), &progress, summary), kRebuildDone) << version->code;
    ForgetConversionMarker();
    DeleteFileByName(db.Path(kConversionMarkerName));
    // The files are in the current layouts by now, so this is DumpDatabase and no longer Convert;
    // the marker is removed beforehand because it belongs to the conversion.
    ASSERT_EQ(DumpDatabase(folder.path(), &progress, &summary), 1);
    std::vector<std::string> records = ReadDumpRecords(db.Path(kDumpFileName));
    EXPECT_EQ(Texts(records, 'C', 27), (std::vector<std::string>{"Weekly", "Weekly"}));
    // The two are compared with each other and not with 7: what has to survive is that they share
    // one series.
    EXPECT_EQ(Texts(records, 'C', 7)[0], Texts(records, 'C', 7)[1]);
    EXPECT_EQ(Texts(records, 'T', 15), std::vector<std::string>{"Tax"});
    EXPECT_EQ(Texts(records, 'N', 1), std::vector<std::string>{"Work"});
    EXPECT_EQ(Texts(records, 'A', 2), std::vector<std::string>{"Ann"});
    // Kind and group come before the texts, so the fourth text is field 5; the empty third one
    // must keep its place for that.
    EXPECT_EQ(Texts(records, 'A', 5), std::vector<std::string>{"Rome"});
    EXPECT_NE(Texts(records, 'A', -2)[0], "-1") << "the link to the appointment came back";
  }
}
