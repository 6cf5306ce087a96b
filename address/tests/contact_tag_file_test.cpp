// The ids and groups kept beside the address table ("adress.grp") against a full read of the
// records: whatever happened to the table, a kept file that is there equals the records, and
// every group's list after an open equals the one a walk over the records gives.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_delete.h"
#include "address/address_records.h"
#include "address/contact_tag_file.h"
#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

std::string DataFile(const std::string& folder) {
  return JoinPath(folder, "adress.fl");
}
std::string TagFile(const std::string& folder) {
  return JoinPath(folder, "adress.grp");
}

int OpenBook(const std::string& folder) {
  OpenUniqueIds(JoinPath(folder, "unique.fl"));
  std::string indexes[kAddressIndexCount];
  for (int i = 0; i < kAddressIndexCount; ++i)
    indexes[i] = JoinPath(folder, "adress.i" + std::to_string(i + 1));
  return OpenAddressBase(DataFile(folder), indexes);
}

void CloseBook() {
  CloseAddressBase();
  ForgetClosedAddressBase();
}

// Every record's {id, group} as the data file holds it, read whole (the group as listed).
std::vector<ContactTagEntry> ReadRecordsWhole(const std::string& folder) {
  std::string bytes = ReadWholeFile(DataFile(folder));
  std::vector<ContactTagEntry> tags;
  for (std::size_t at = 0; at + sizeof(AddressRecord) <= bytes.size();
       at += sizeof(AddressRecord)) {
    AddressRecord record;
    std::memcpy(&record, bytes.data() + at, sizeof record);
    tags.push_back({record.uniqueId, record.group != 0 ? record.group : kAllAddressGroups});
  }
  return tags;
}

// A kept file, when there is one, holds exactly what the records hold.
void ExpectKeptFileMatchesRecords(const std::string& folder, const std::string& when) {
  const std::vector<ContactTagEntry> records = ReadRecordsWhole(folder);
  KeptContacts file;
  if (!ReadContactTagFile(TagFile(folder), sizeof(AddressRecord),
                          static_cast<std::int32_t>(records.size()), &file)) {
    return;
  }
  const std::vector<ContactTagEntry>& kept = file.tags;
  ASSERT_EQ(kept.size(), records.size()) << when;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // Packed entries: compared as values.
    EXPECT_EQ(std::int32_t{kept[i].uniqueId}, std::int32_t{records[i].uniqueId})
        << when << ", record " << i + 1;
    EXPECT_EQ(int{kept[i].group}, int{records[i].group}) << when << ", record " << i + 1;
  }
}

// The list of every group filter, as "id@number" in list order.
using Lists = std::map<int, std::vector<std::string>>;
const std::uint8_t kFilters[] = {1, 2, 3, 4, 5, 6, kAllAddressGroups};

Lists BuiltLists() {
  Lists lists;
  for (std::uint8_t filter : kFilters) {
    SetAddressGroupFilter(filter);
    ReloadAddressList();
    const ResultList& list = GetAddressList();
    for (std::int32_t row = 0; row < list.count; ++row) {
      lists[filter].push_back(std::to_string(list.entries[row].id) + "@" +
                              std::to_string(list.entries[row].position));
    }
  }
  SetAddressGroupFilter(kAllAddressGroups);
  return lists;
}

// The same lists from a walk of the name index that reads every record.
Lists ListsFromRecords() {
  Lists lists;
  RecordTable& table = TheAddressBase().table;
  AddressRecord record;
  EXPECT_EQ(table.SelectIndex(kAddressNameIndex), 0);
  if (table.First(&record) == 0) {
    do {
      std::int32_t number = table.CurrentRecordNumber();
      EXPECT_EQ(table.ReadRecordAt(&record, number), 0);
      std::string entry = std::to_string(record.uniqueId) + "@" + std::to_string(number);
      lists[kAllAddressGroups].push_back(entry);
      if (record.group != 0) lists[record.group].push_back(entry);
    } while (table.Next() != -1);
  }
  table.DeselectIndex();
  return lists;
}

// One random change of the book through its stores: a new contact, a deleted one, a contact
// moved to another group, or a record written straight through the table (as the repair tool
// does), which nothing tells the list's memory of. Without `grow`, no contact is added: the data
// file keeps its length.
bool RandomChange(std::mt19937& random, int step, bool grow = true) {
  RecordTable& table = TheAddressBase().table;
  AddressRecord record{};
  const int kind = grow ? static_cast<int>(random() % 10) : 5 + static_cast<int>(random() % 5);
  std::vector<std::int32_t> numbers;
  SetAddressGroupFilter(kAllAddressGroups);
  const ResultList& list = GetAddressList();
  for (std::int32_t row = 0; row < list.count; ++row) {
    const std::int32_t number = list.entries[row].position;  // packed: copied out
    numbers.push_back(number);
  }
  if (kind < 5 || numbers.empty()) {
    CopyFixedText(record.fields[1], ("Name " + std::to_string(random() % 1000)).c_str());
    return InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + random() % 6)) == 1;
  }
  const std::int32_t number = numbers[random() % numbers.size()];
  if (ReadAddressRecord(&record, number) != 0) return false;
  record.recordNumber = number;
  if (kind < 7) return DeleteStoredAddress(record) == 1;
  record.group = static_cast<std::uint8_t>(step % 7);  // 0: in no group
  if (kind < 9) return WriteAddressRecord(record) == 0;
  return table.WriteRecordAt(&record, number) == 0;
}

// A change under an armed fault, which may end in a fatal error.
void ChangeUnderFault(std::mt19937& random, int step) {
  try {
    RandomChange(random, step);
  } catch (const FatalExit&) {
  }
}

class ContactTagFileTest : public ::testing::Test {
 protected:
  void SetUp() override { AllocResultLists(); }
  void TearDown() override {
    DisarmFileFault();
    CloseBook();
    FreeResultLists();
  }

  void ExpectListsMatchRecords(const std::string& when) {
    ASSERT_EQ(OpenBook(folder_.path()), 1) << when;
    ExpectKeptFileMatchesRecords(folder_.path(), when + " (opened)");
    Lists built = BuiltLists();
    EXPECT_EQ(built, ListsFromRecords()) << when;
  }

  TestFolder folder_{"tags"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(ContactTagFileTest, KeptGroupsEqualAFullReadThroughChangesReopensAndFailures) {
  std::mt19937 random(20261215);
  ASSERT_EQ(OpenBook(folder_.path()), 1);
  int keptFiles = 0;
  for (int step = 0; step < 400; ++step) {
    const std::string when = "step " + std::to_string(step);
    const int event = static_cast<int>(random() % 20);
    if (event == 0 || event == 1) {
      // A clean close and reopen: the close keeps the file, the open takes it.
      CloseBook();
      ExpectKeptFileMatchesRecords(folder_.path(), when);
      keptFiles += NameExists(TagFile(folder_.path())) ? 1 : 0;
      if (event == 1) {
        ASSERT_EQ(OpenBook(folder_.path()), 1);
        BuiltLists();  // the first list, from the kept ids and groups
        CloseBook();
        ExpectKeptFileMatchesRecords(folder_.path(), when + " (reopened)");
      }
      ExpectListsMatchRecords(when);
    } else if (event == 2) {
      // One file operation of a change fails; the book goes on.
      ArmFileFault(1 + static_cast<int>(random() % 12), FaultMode::FailOperation);
      ChangeUnderFault(random, step);
      DisarmFileFault();
    } else if (event == 3) {
      // The process dies during a change or the close after it: the next start finds the
      // files as they were left.
      ArmFileFault(1 + static_cast<int>(random() % 40), FaultMode::CrashTornWrite);
      ChangeUnderFault(random, step);
      CloseBook();
      DisarmFileFault();
      ExpectKeptFileMatchesRecords(folder_.path(), when + " (crashed)");
      ExpectListsMatchRecords(when + " (crashed)");
    } else {
      RandomChange(random, step);
    }
    // Every write of the table removed the kept file before it changed anything.
    ExpectKeptFileMatchesRecords(folder_.path(), when + " (open)");
  }
  CloseBook();
  ExpectKeptFileMatchesRecords(folder_.path(), "the end");
  EXPECT_TRUE(NameExists(TagFile(folder_.path())));
  EXPECT_GT(keptFiles, 10);
}

// A kept file that does not fit the data file beside it is not taken, however it came to be.
TEST_F(ContactTagFileTest, AKeptFileThatDoesNotFitTheRecordsIsNotTaken) {
  using Spoil = void (*)(const std::string& folder);
  struct Case {
    const char* what;
    Spoil spoil;
  };
  const Case cases[] = {
      {"a byte of an entry changed",
       [](const std::string& folder) {
         std::string bytes = ReadWholeFile(TagFile(folder));
         bytes[bytes.size() - 1] ^= 1;
         WriteWholeFile(TagFile(folder), bytes);
       }},
      {"cut short",
       [](const std::string& folder) {
         std::string bytes = ReadWholeFile(TagFile(folder));
         WriteWholeFile(TagFile(folder), bytes.substr(0, bytes.size() - 5));
       }},
      {"a record added behind the book's back",
       [](const std::string& folder) {
         AddressRecord record{};
         record.uniqueId = 999;
         record.group = 3;
         std::string bytes = ReadWholeFile(DataFile(folder));
         bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
         WriteWholeFile(DataFile(folder), bytes);
       }},
      {"the Name index file lost (built anew at the open)",
       [](const std::string& folder) { DeleteFileByName(JoinPath(folder, "adress.i2")); }},
      {"every record moved to another group behind the book's back",
       [](const std::string& folder) {
         std::string bytes = ReadWholeFile(DataFile(folder));
         for (std::size_t at = offsetof(AddressRecord, group); at < bytes.size();
              at += sizeof(AddressRecord)) {
           bytes[at] = static_cast<char>(bytes[at] % 6 + 1);
         }
         WriteWholeFile(DataFile(folder), bytes);
       }},
  };
  for (const Case& c : cases) {
    TestFolder folder{"spoiled"};
    ASSERT_EQ(OpenBook(folder.path()), 1);
    // Names three times each; the first contact deleted and its name stored again in its
    // record, so that the Name index orders that name otherwise than by record number (as an
    // index built anew would).
    AddressRecord first{};
    for (int i = 0; i < 30; ++i) {
      AddressRecord record{};
      CopyFixedText(record.fields[1], ("Contact " + std::to_string(i % 10)).c_str());
      ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + i % 4)), 1);
      if (i == 0) first = record;
    }
    ASSERT_EQ(DeleteStoredAddress(first), 1);
    ASSERT_EQ(InsertAddressIntoGroup(&first, 2), 1);
    ASSERT_EQ(first.recordNumber, 1);
    CloseBook();
    ASSERT_TRUE(NameExists(TagFile(folder.path()))) << c.what;
    c.spoil(folder.path());
    ASSERT_EQ(OpenBook(folder.path()), 1) << c.what;
    EXPECT_EQ(BuiltLists(), ListsFromRecords()) << c.what;
    CloseBook();
    ExpectKeptFileMatchesRecords(folder.path(), c.what);
  }
}

// The open reads the kept file's header alone and its body when a list first needs it: a body
// changed in between (spoiled, the file gone, or another kept file written over it by another
// session) is not taken, and the lists are still those of the records. An open that needs no
// list leaves the file as it found it.
TEST_F(ContactTagFileTest, AKeptFileChangedAfterTheOpenIsNotTaken) {
  using Change = void (*)(const std::string& folder, const std::string& other);
  struct Case {
    const char* what;
    Change change;
  };
  const Case cases[] = {
      {"nothing", [](const std::string&, const std::string&) {}},
      {"a byte of an entry changed",
       [](const std::string& folder, const std::string&) {
         std::string bytes = ReadWholeFile(TagFile(folder));
         bytes[bytes.size() - 1] ^= 1;
         WriteWholeFile(TagFile(folder), bytes);
       }},
      {"removed",
       [](const std::string& folder, const std::string&) { DeleteFileByName(TagFile(folder)); }},
      {"another session's kept file for as many records",
       [](const std::string& folder, const std::string& other) {
         WriteWholeFile(TagFile(folder), other);
       }},
  };
  for (const Case& c : cases) {
    TestFolder folder{"changed-after-open"};
    ASSERT_EQ(OpenBook(folder.path()), 1);
    for (int i = 0; i < 12; ++i) {
      AddressRecord record{};
      CopyFixedText(record.fields[1], ("Contact " + std::to_string(i)).c_str());
      ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + i % 3)), 1);
    }
    CloseBook();
    const std::string kept = ReadWholeFile(TagFile(folder.path()));
    // The same records with every contact moved to group 4: a kept file that fits their count.
    ASSERT_EQ(OpenBook(folder.path()), 1);
    for (std::int32_t number = 1; number <= 12; ++number) {
      AddressRecord record{};
      ASSERT_EQ(ReadAddressRecord(&record, number), 0);
      record.recordNumber = number;
      record.group = 4;
      ASSERT_EQ(WriteAddressRecord(record), 0);
    }
    CloseBook();
    const std::string other = ReadWholeFile(TagFile(folder.path()));
    ASSERT_NE(other, kept);
    WriteWholeFile(TagFile(folder.path()), kept);
    // The records as `kept` describes them again, written behind the book's back.
    std::string records = ReadWholeFile(DataFile(folder.path()));
    for (std::size_t at = 0; at < records.size(); at += sizeof(AddressRecord))
      records[at + offsetof(AddressRecord, group)] =
          static_cast<char>(1 + at / sizeof(AddressRecord) % 3);
    WriteWholeFile(DataFile(folder.path()), records);
    ASSERT_TRUE(ContactTagFileStands(TagFile(folder.path()), sizeof(AddressRecord), 12));

    ASSERT_EQ(OpenBook(folder.path()), 1) << c.what;
    c.change(folder.path(), other);
    const std::string changed = ReadWholeFile(TagFile(folder.path()));
    CloseBook();
    EXPECT_EQ(ReadWholeFile(TagFile(folder.path())), changed)
        << c.what << ": an open that listed nothing left the file as it was";
    WriteWholeFile(TagFile(folder.path()), kept);
    ASSERT_EQ(OpenBook(folder.path()), 1) << c.what;
    c.change(folder.path(), other);
    EXPECT_EQ(BuiltLists(), ListsFromRecords()) << c.what;
    CloseBook();
    ExpectKeptFileMatchesRecords(folder.path(), c.what);
  }
}

// An open writes nothing, a book with deleted contacts (a free stack) included: the kept file
// stays through the open, the first lists and every index read ahead as the window does while
// it waits, and goes with the first write of any file of the table.
TEST_F(ContactTagFileTest, TheKeptFileGoesWithTheFirstWriteNotWithTheOpen) {
  using Write = bool (*)();
  struct Case {
    const char* what;
    Write write;
  };
  const Case cases[] = {
      {"a contact stored",
       [] {
         AddressRecord record{};
         CopyFixedText(record.fields[1], "New");
         return InsertAddressIntoGroup(&record, 2) == 1;
       }},
      {"a contact deleted",
       [] {
         AddressRecord record{};
         if (ReadAddressRecord(&record, 3) != 0) return false;
         record.recordNumber = 3;
         return DeleteStoredAddress(record) == 1;
       }},
      {"a record written straight through the table",
       [] {
         AddressRecord record{};
         RecordTable& table = TheAddressBase().table;
         if (table.ReadRecordAt(&record, 3) != 0) return false;
         record.group = 5;
         return table.WriteRecordAt(&record, 3) == 0;
       }},
      {"a free slot pushed", [] { return TheAddressBase().table.PushFreeSlot(4) == 0; }},
  };
  for (const Case& c : cases) {
    TestFolder folder{"first-write"};
    ASSERT_EQ(OpenBook(folder.path()), 1);
    for (int i = 0; i < 6; ++i) {
      AddressRecord record{};
      CopyFixedText(record.fields[1], ("Contact " + std::to_string(i)).c_str());
      ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + i % 3)), 1);
    }
    AddressRecord deleted{};
    ASSERT_EQ(ReadAddressRecord(&deleted, 2), 0);
    deleted.recordNumber = 2;
    ASSERT_EQ(DeleteStoredAddress(deleted), 1);
    CloseBook();
    const std::string kept = ReadWholeFile(TagFile(folder.path()));
    const std::string stacked =
        ReadWholeFile(RecordTable::MakeFreeStackName(TheAddressBase().dataFile));
    ASSERT_FALSE(kept.empty()) << c.what;
    ASSERT_FALSE(stacked.empty()) << c.what;  // the open has a free stack to check
    ASSERT_EQ(OpenBook(folder.path()), 1) << c.what;
    BuiltLists();
    EXPECT_EQ(0, TheAddressBase().table.ReadIndexesAhead()) << c.what;
    EXPECT_EQ(0, TheAddressBase().table.SelectIndex(kAddressIdIndex)) << c.what;
    EXPECT_EQ(ReadWholeFile(TagFile(folder.path())), kept) << c.what << ": the open kept it";
    EXPECT_TRUE(c.write()) << c.what;
    EXPECT_FALSE(NameExists(TagFile(folder.path()))) << c.what;
    CloseBook();
  }
}

// A session that opened on a kept Name order and then changed the book through the indexes
// (which loads every index) keeps the Name order again at its close, so that the next first list
// in Name order loads no index either; the kept order is the index's.
TEST_F(ContactTagFileTest, TheNameOrderIsKeptAgainAfterASessionThatChangedTheBook) {
  using Change = bool (*)();
  struct Case {
    const char* what;
    Change change;
  };
  const Case cases[] = {
      {"a contact stored",
       [] {
         AddressRecord record{};
         CopyFixedText(record.fields[1], "Middle 3");
         return InsertAddressIntoGroup(&record, 2) == 1;
       }},
      {"a contact deleted",
       [] {
         AddressRecord record{};
         if (ReadAddressRecord(&record, 4) != 0) return false;
         record.recordNumber = 4;
         return DeleteStoredAddress(record) == 1;
       }},
  };
  for (const Case& c : cases) {
    TestFolder folder{"name-order"};
    ASSERT_EQ(OpenBook(folder.path()), 1);
    for (int i = 0; i < 8; ++i) {
      AddressRecord record{};
      CopyFixedText(record.fields[1], ("Middle " + std::to_string((i * 5) % 8)).c_str());
      ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + i % 3)), 1);
    }
    BuiltLists();
    CloseBook();
    for (int session = 0; session < 2; ++session) {
      SCOPED_TRACE(std::string(c.what) + (session == 0 ? ", the changing session" : ", after"));
      ASSERT_EQ(OpenBook(folder.path()), 1);
      BuiltLists();
      EXPECT_FALSE(TheAddressBase().table.IndexIsLoaded(kAddressNameIndex))
          << "the first lists came from the kept order";
      if (session == 0) {
        EXPECT_TRUE(c.change());
      }
      CloseBook();
      KeptContacts kept;
      const std::int32_t records = static_cast<std::int32_t>(
          ReadWholeFile(DataFile(folder.path())).size() / sizeof(AddressRecord));
      ASSERT_TRUE(
          ReadContactTagFile(TagFile(folder.path()), sizeof(AddressRecord), records, &kept));
      EXPECT_TRUE(kept.hasNameOrder);
    }
    // The order kept is the one a walk of the index gives.
    ASSERT_EQ(OpenBook(folder.path()), 1);
    EXPECT_EQ(BuiltLists(), ListsFromRecords());
    CloseBook();
  }
}

// A crash at any file operation of a session, its close included, leaves a kept file that
// equals the records or none; torn writes and lost power alike.
TEST_F(ContactTagFileTest, ACrashAnywhereLeavesAKeptFileThatFitsOrNone) {
  TestFolder made{"made"};
  ASSERT_EQ(OpenBook(made.path()), 1);
  for (int i = 0; i < 40; ++i) {
    AddressRecord record{};
    CopyFixedText(record.fields[1], ("Contact " + std::to_string(i)).c_str());
    ASSERT_EQ(InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(1 + i % 4)), 1);
  }
  CloseBook();
  ASSERT_TRUE(NameExists(TagFile(made.path())));
  auto prepare = [&](const std::string& folder) {
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(made.path(), &names));
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(made.path(), name), JoinPath(folder, name)));
  };
  auto run = [](const std::string& folder) {
    try {
      if (OpenBook(folder) != 1) return;
      std::mt19937 random(7);
      // Contacts moved between groups and deleted, none added: the data file keeps its length,
      // so that only the kept file's checksum and the records can tell them apart.
      for (int step = 0; step < 10 && !CrashHappened(); ++step) RandomChange(random, step, false);
      CloseBook();
      // The next start, which the crash may cut short too (with the power, the writes the
      // close left unflushed go).
      if (!CrashHappened() && OpenBook(folder) == 1) BuiltLists();
      CloseBook();
    } catch (const FatalExit&) {
    }
    CloseBook();
  };
  auto check = [](const std::string& folder, int nth) {
    const std::string when = "crash at " + std::to_string(nth);
    ExpectKeptFileMatchesRecords(folder, when);
    // The start's damage check trusts a kept file by its header and length alone: after any
    // crash, one that stands so is one a full read takes.
    const auto records = static_cast<std::int32_t>(ReadRecordsWhole(folder).size());
    KeptContacts whole;
    EXPECT_EQ(ContactTagFileStands(TagFile(folder), sizeof(AddressRecord), records),
              ReadContactTagFile(TagFile(folder), sizeof(AddressRecord), records, &whole))
        << when;
    ASSERT_EQ(OpenBook(folder), 1) << when;
    EXPECT_FALSE(NameExists(TagFile(folder) + ".new")) << when << ": the open tidies up";
    EXPECT_EQ(BuiltLists(), ListsFromRecords()) << when;
    CloseBook();
  };
  // Without safe flush a power loss also takes the record writes the close did not flush.
  const int safeFlush = SetSafeFlush(0);
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    CrashSweepResult result = SweepCrashes("kept contact groups", 120, run, check, model, prepare);
    EXPECT_GE(result.crashPoints, 25);
  }
  SetSafeFlush(safeFlush);
}

}  // namespace
