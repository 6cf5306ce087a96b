/*
 * Tests the notes attached to records of other sections, each found by a two-part id and kept in
 * one sorted chain in the item file. Calls that add, replace, delete, search and enumerate notes
 * are checked against each other, against a direct walk of the chain, and against a model held in
 * memory. Two tests use random but repeatable sequences, and others provoke failing file
 * operations or damaged records. Closing and reopening the data makes the store start again from
 * the file alone, so that step shows whether the file and the answers agree.
 */
#include "store/sections/attached_note_store.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/database/database.h"
#include "platform/fault_injection.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/tests/database_fixture.h"

namespace {

class AttachedNoteTest : public DatabaseTest {
 protected:
  AttachedNoteTest() : DatabaseTest("notes") {}
  // "(none)" stands for a failed read. It cannot be confused with an empty note, because adding an
  // empty text is refused.
  std::string Note(std::uint32_t low, std::int32_t high) {
    std::string text;
    return GetAttachedNote(low, high, &text) ? text : "(none)";
  }
  // The {high, low} ids of the chain in its order.
  std::vector<std::pair<std::int32_t, std::uint32_t>> ChainIds() {
    DayIndexEntry entry;
    // The chain's head is kept in the index entry of 1 January 2004. A separate store object walks
    // the file from there, so the result does not come from the lookup that GetAttachedNote uses.
    TheDayIndexTable().GetEntry(&entry, GetDayIndex(2004, 1, 1));
    AttachedNoteStore store;
    store.RecordSetInit(ItemFileHandle(), kAttachedNoteKeySize, sizeof(AttachedNoteRecord));
    std::vector<std::pair<std::int32_t, std::uint32_t>> ids;
    AttachedNoteRecord record;
    for (int r = store.ReadFirst(entry.specialHead, &record, nullptr, kReadNoText); r == 1;
         r = store.ReadNext(&record, nullptr, kReadNoText))
      ids.emplace_back(+record.idHigh, +record.idLow);
    return ids;
  }
};

TEST_F(AttachedNoteTest, AddGetReplaceDelete) {
  EXPECT_EQ(AddAttachedNote(kSectionTodo, 1, 0, ""), 0);
  EXPECT_EQ(AddAttachedNote(kSectionTodo, 1, 0, nullptr), 0);
  EXPECT_EQ(ReplaceAttachedNote(kSectionTodo, 1, 0, "x"), 0) << "no note to replace";
  EXPECT_EQ(Note(1, 0), "(none)");

  EXPECT_EQ(AddAttachedNote(kSectionTodo, 1, 0, "Agenda"), 1);
  EXPECT_EQ(AddAttachedNote(kSectionCalendar, 1, 0, "Other"), 0) << "one note per id";
  EXPECT_EQ(Note(1, 0), "Agenda");
  EXPECT_EQ(ReplaceAttachedNote(kSectionTodo, 1, 0, "Agenda, v2"), 1);
  EXPECT_EQ(Note(1, 0), "Agenda, v2");
  EXPECT_EQ(DeleteAttachedNote(1, 0), 1);
  EXPECT_EQ(DeleteAttachedNote(1, 0), 0);

  // This call picks the operation itself: it adds when there is no note, replaces when there is
  // one, and deletes on a null text.
  SetAttachedNoteText(kSectionTodo, 2, 0, "a");
  EXPECT_EQ(Note(2, 0), "a");
  SetAttachedNoteText(kSectionTodo, 2, 0, "b");
  EXPECT_EQ(Note(2, 0), "b");
  SetAttachedNoteText(kSectionTodo, 2, 0, nullptr);
  EXPECT_EQ(Note(2, 0), "(none)");

  // With its closing NUL this text takes 15000 bytes, the largest size accepted; one more
  // character is refused.
  std::string longest(14999, 'n');
  EXPECT_EQ(AddAttachedNote(kSectionTodo, 3, 0, longest.c_str()), 1);
  EXPECT_EQ(Note(3, 0), longest);
  EXPECT_EQ(AddAttachedNote(kSectionTodo, 4, 0, (longest + "n").c_str()), 0)
      << "a note the editor could not hold is refused, not stored unreadable";
}

TEST_F(AttachedNoteTest, TheChainRunsByTheSignedHighHalfThenTheUnsignedLow) {
  AddAttachedNote(kSectionTodo, 5, 0, "a");
  // As a signed number this low half would be -1 and sort before 1. It has to come last among the
  // notes with high half 0, while the high half -1 has to come first.
  AddAttachedNote(kSectionTodo, 0xFFFFFFFFu, 0, "b");
  AddAttachedNote(kSectionTodo, 7, -1, "c");
  AddAttachedNote(kSectionTodo, 1, 0, "d");
  using Id = std::pair<std::int32_t, std::uint32_t>;
  EXPECT_EQ(ChainIds(), (std::vector<Id>{{-1, 7}, {0, 1}, {0, 5}, {0, 0xFFFFFFFFu}}));
}

TEST_F(AttachedNoteTest, ContainsMatchesTheSectionAndIgnoresCase) {
  AddAttachedNote(kSectionTodo, 9, 9, "Directions: take the A40");
  // The search text must be a writable array, because the call changes it in place; a string
  // literal would not do.
  char search[] = "THE a40";
  EXPECT_GE(AttachedNoteContains(kSectionTodo, 9, 9, search), kFirstChainPosition);
  EXPECT_STREQ(search, "the a40") << "lower-cased in place";
  char again[] = "a40";
  EXPECT_EQ(AttachedNoteContains(kSectionCalendar, 9, 9, again), -1);
  char missing[] = "a41";
  EXPECT_EQ(AttachedNoteContains(kSectionTodo, 9, 9, missing), -1);
}

TEST_F(AttachedNoteTest, AFailedReplaceKeepsTheOldNote) {
  ASSERT_EQ(AddAttachedNote(kSectionTodo, 1, 0, "old"), 1);
  AddAttachedNote(kSectionTodo, 2, 0, "neighbour");
  std::string text(400, 'z');
  bool sawFailure = false, sawSuccess = false;
  // Each round lets a later file operation fail, until the replace needs fewer operations than nth
  // and succeeds. A failed round leaves "old" in place, so the next one starts from the same
  // state.
  for (int nth = 1; nth < 200 && !sawSuccess; ++nth) {
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = ReplaceAttachedNote(kSectionTodo, 1, 0, text.c_str());
    // The fault is disarmed before the notes are read back, or the check itself could run into it.
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
      EXPECT_EQ(Note(1, 0), text);
    } else {
      sawFailure = true;
      EXPECT_EQ(Note(1, 0), "old") << "fault at operation " << nth;
    }
    EXPECT_EQ(Note(2, 0), "neighbour") << nth;
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
}

TEST_F(AttachedNoteTest, LoggingADeletedRecordDeletesItsNote) {
  SyncStamp stamp{};
  stamp.recordIdLow = 11;
  stamp.recordIdHigh = 12;
  AddAttachedNote(kSectionAddressBook, 11, 12, "met at the fair");
  LogDeletedSyncRecord(kSectionAddressBook, stamp);
  EXPECT_EQ(Note(11, 12), "(none)");
}

// The notes are found through an index kept in memory; whatever the order of adds, replaces,
// deletes and reopens, every answer must be the one a walk of the chain in the file gives.
TEST_F(AttachedNoteTest, TheIndexAnswersAsTheChainInTheFile) {
  using Id = std::pair<std::int32_t, std::uint32_t>;
  // The 7 low and 6 high halves make 42 ids around the limits of signed and unsigned numbers. So
  // few ids ensure that the 1500 steps often meet one that already has a note.
  std::vector<Id> pool;
  for (std::uint32_t low : {0u, 1u, 2u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu})
    for (std::int32_t high : {INT32_MIN, -1, 0, 1, 5, INT32_MAX}) pool.emplace_back(high, low);
  // The map sorts by signed high half, then unsigned low half. That is the chain's order, so check
  // can compare the two lists directly.
  std::map<Id, std::string> model;
  // The fixed seed gives the same sequence on every run, so a reported step number can be
  // reproduced.
  std::mt19937 random(68);
  auto check = [&](int step) {
    std::vector<Id> ids;
    for (const auto& [id, text] : model) ids.push_back(id);
    ASSERT_EQ(ChainIds(), ids) << "step " << step;
    for (const Id& id : pool) {
      auto found = model.find(id);
      ASSERT_EQ(Note(id.second, id.first), found == model.end() ? "(none)" : found->second)
          << "step " << step << " id " << id.first << ":" << id.second;
    }
  };
  for (int step = 0; step < 1500; ++step) {
    const Id id = pool[random() % pool.size()];
    const bool has = model.count(id) != 0;
    const std::string text = "note " + std::to_string(step) + std::string(random() % 40, 'x');
    switch (random() % 4) {
      case 0:
        EXPECT_EQ(AddAttachedNote(kSectionTodo, id.second, id.first, text.c_str()), has ? 0 : 1);
        if (!has) model[id] = text;
        break;
      case 1:
        EXPECT_EQ(DeleteAttachedNote(id.second, id.first), has ? 1 : 0);
        model.erase(id);
        break;
      case 2:
        // The section differs from the one used to add the note. Replacing goes by the id alone,
        // so it still has to succeed.
        EXPECT_EQ(ReplaceAttachedNote(kSectionAddressBook, id.second, id.first, text.c_str()),
                  has ? 1 : 0);
        if (has) model[id] = text;
        break;
      default:
        SetAttachedNoteText(kSectionCalendar, id.second, id.first,
                            step % 3 == 0 ? "" : text.c_str());
        if (step % 3 == 0)
          model.erase(id);
        else
          model[id] = text;
    }
    // A pass over the notes sees the change of every step.
    std::map<Id, std::string> pass;
    ForEachAttachedNote(kEveryNoteSection,
                        [&](const AttachedNoteRecord& note, std::string_view text) {
                          pass[Id{note.idHigh, note.idLow}] = std::string(text);
                        });
    ASSERT_EQ(pass, model) << "step " << step;
    // Reopening drops what was held in memory, so later steps rely on what is read from the file.
    // The last reopen follows step 1499, and the final check(-1) looks at that state with no step
    // in between.
    if (step % 100 == 99) {
      check(step);
      ASSERT_EQ(CloseAllData(), 1);
      ASSERT_EQ(OpenAllData(), 1);
    }
  }
  check(-1);
}

// One pass over the notes reads, for each section, what reading each note alone reads: notes of
// every size across the pass's reads, then notes whose stored length is damaged, then the
// same after a reopen (the chain walk then stops at the damage).
TEST_F(AttachedNoteTest, OnePassReadsWhatEachNoteReadsAlone) {
  using Id = std::pair<std::uint32_t, std::int32_t>;
  std::mt19937 random(680);
  std::vector<Id> ids;
  for (int i = 0; i < 120; ++i) {
    const Id id{static_cast<std::uint32_t>(random()), static_cast<std::int32_t>(random() % 7) - 3};
    // Every tenth note has the largest size the buffer takes; the others have 1 to 3000
    // characters.
    const std::size_t length = i % 10 == 0 ? kAttachedNoteBufferSize - 1 : 1 + random() % 3000;
    std::string text(length, static_cast<char>('a' + i % 26));
    // All six letters go in even when the text is shorter: a length of 4 keeps 2 characters and
    // grows to 8. Only notes with i % 3 == 0 get them, and those belong to kSectionCalendar.
    if (i % 3 == 0)
      text.replace(length / 2, std::min<std::size_t>(length - length / 2, 6), "NeEdLe");
    const int section =
        std::vector<int>{kSectionCalendar, kSectionTodo, kSectionAddressBook}[i % 3];
    // The random ids may repeat, and a second add for the same id fails. Only the ids really
    // stored are kept, so ids.size() is the true number of notes.
    if (AddAttachedNote(section, id.first, id.second, text.c_str()) == 1) ids.push_back(id);
  }
  // The lambda returns a count, and the ASSERT macros work only in functions returning void, so it
  // uses EXPECT throughout.
  auto check = [&](const char* when) {
    std::size_t read = 0;
    for (int section : {kEveryNoteSection, kSectionCalendar, kSectionTodo, kSectionAddressBook}) {
      std::map<Id, std::string> pass, alone;
      ForEachAttachedNote(section, [&](const AttachedNoteRecord& note, std::string_view text) {
        // The insertion must succeed, so a note that the pass visits twice is reported instead of
        // overwriting its first entry.
        EXPECT_TRUE(pass.emplace(Id{note.idLow, note.idHigh}, std::string(text)).second);
        if (section != kEveryNoteSection) {
          EXPECT_EQ(note.section, section);
        }
      });
      std::unordered_set<std::uint64_t> holders;
      for (const Id& id : ids) {
        // These strings are made anew for each id because AttachedNoteContains writes into its
        // search text. It also decides inSection, as GetAttachedNote takes no section.
        std::string any, needle = "needle", text;
        const bool inSection = section == kEveryNoteSection ||
                               AttachedNoteContains(section, id.first, id.second, any.data()) >= 0;
        if (inSection && GetAttachedNote(id.first, id.second, &text)) alone[id] = text;
        if (section != kEveryNoteSection &&
            AttachedNoteContains(section, id.first, id.second, needle.data()) >= 0)
          holders.insert(AttachedNoteOwner(id.first, id.second));
      }
      EXPECT_EQ(pass, alone) << when << ", section " << section;
      if (section != kEveryNoteSection) {
        EXPECT_EQ(AttachedNoteOwnersHolding(section, "NEEDLE"), holders) << when;
        // Only the three real sections are summed. Adding the pass over every section would count
        // each note twice.
        read += alone.size();
      }
    }
    return read;
  };
  ASSERT_EQ(check("fresh"), ids.size());
  for (std::size_t k : {ids.size() / 3, ids.size() / 2}) {
    const std::int32_t position = FindAttachedNote(ids[k].first, ids[k].second);
    ASSERT_GE(position, kFirstChainPosition);
    const std::int32_t length = k == ids.size() / 3 ? 0 : 0x7FFFFFF0;
    // The stored text length is 4 bytes into the record. It is overwritten directly in the file,
    // once with 0 and once with a huge value, so the store is not told of the change.
    ASSERT_EQ(positioned_io::WriteAt(ItemFileHandle(), position + 4, &length, 4), 1);
  }
  // Only the two damaged notes are lost while the data stays open; those behind them in the chain
  // are still found. After the reopen the walk ends at the damage, so more may be missing and the
  // test sets just an upper limit.
  EXPECT_EQ(check("damaged"), ids.size() - 2);
  ASSERT_EQ(CloseAllData(), 1);
  ASSERT_EQ(OpenAllData(), 1);
  EXPECT_LT(check("reopened"), ids.size() - 1);
}

}  // namespace
