#include <gtest/gtest.h>

#include "links/link_map.h"
#include "links/record_kind.h"
#include "store/engine/section_codes.h"

namespace {

const RecordKind* const kRows[] = {&kAppointmentKind, &kTodoKind,           &kNoteKind,
                                   &kAnniversaryKind, &kPlannerProjectKind, &kContactKind,
                                   &kExpenseKind,     &kHistoryKind,        &kLinkItemKind};

// Every row is in the list and found under its own code: a row left out of the list, or two
// rows under one code, would hide a kind from every consumer.
TEST(RecordKindTest, EveryRowIsFoundUnderItsSection) {
  for (const RecordKind* row : kRows) {
    SCOPED_TRACE(row->section);
    EXPECT_EQ(FindRecordKind(row->section), row);
    EXPECT_GT(row->fixedSize, 0u);
    // The clipboard's conversions need a text form and a date or a text of its own.
    EXPECT_TRUE(!row->textForm || row->date || row->ownText);
  }
  for (int section : {kSectionNone, kSectionHome, kSectionLinks, kSectionReports, kSectionGlobe}) {
    EXPECT_EQ(FindRecordKind(section), nullptr);
  }
  // A link item stands in the links' lists but never goes to the record clipboard.
  EXPECT_EQ(FindClipboardKind(kSectionLinkItem), nullptr);
  EXPECT_EQ(FindClipboardKind(kSectionNotes), &kNoteKind);
}

// Every kind the links' map has a column for is labelled, boxed and searched through its row,
// and counts its link ends but for a link item; a kind off the map counts none.
TEST(RecordKindTest, EveryKindOnTheLinksMapHasItsTexts) {
  for (int section : kLinkMapSections) {
    SCOPED_TRACE(section);
    const RecordKind* kind = FindRecordKind(section);
    ASSERT_NE(kind, nullptr);
    EXPECT_NE(kind->linkLabel, nullptr);
    EXPECT_NE(kind->mapBox, nullptr);
    EXPECT_NE(kind->mapSearchTexts, nullptr);
    EXPECT_EQ(kind->readLinkField != nullptr, section != kSectionLinkItem);
    EXPECT_EQ(kind->writeLinkField != nullptr, section != kSectionLinkItem);
  }
  for (const RecordKind* kind : {&kAnniversaryKind, &kExpenseKind, &kHistoryKind}) {
    EXPECT_EQ(kind->readLinkField, nullptr);
    EXPECT_EQ(kind->writeLinkField, nullptr);
  }
}

// A kind the recycle bin lists is also put in and restored by it, and the other way round.
TEST(RecordKindTest, TheBinListsWhatItTakes) {
  for (const RecordKind* row : kRows) {
    SCOPED_TRACE(row->section);
    EXPECT_EQ(row->binRecord != nullptr, row->binEntry != nullptr);
    EXPECT_EQ(row->restoreFromBin != nullptr, row->binEntry != nullptr);
  }
}

}  // namespace
