// The edits of the sync settings dialogs: the typed range amounts, the preview's inclusion marks
// and the filter summary; and the start marker a run needs.
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "store/engine/section_codes.h"
#include "sync/sync_markers.h"
#include "sync/sync_settings_edits.h"
#include "sync/tests/sync_fixture.h"

TEST(SyncSettingsEdits, RangeAmountsAreAllOrANumberFrom0To365) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"All", -1},          {"366", 365},     {"365", 365}, {"-3", 0},
               {"12", 12},           {"26 weeks", 26}, {"abc", 0},   {"", 0},
               {"99999999999", 365}, {"all", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseRangeAmount(c.typed), c.stored) << c.typed;
  EXPECT_EQ(RangeAmountText(-1), "All");
  EXPECT_EQ(RangeAmountText(52), "52");
}

TEST(SyncSettingsEdits, InclusionMarks) {
  SyncStamp plain{};
  plain.created = 1;
  plain.state = 2;
  plain.handheldId = 77;
  ToggleInclusion(&plain);
  EXPECT_EQ(plain.created, 0);
  ToggleInclusion(&plain);
  EXPECT_EQ(plain.created, 1);

  SyncStamp archived = plain;
  archived.archived = 1;
  archived.created = 0;
  ToggleInclusion(&archived);
  EXPECT_EQ(archived.created, 0) << "an archived record is left alone";

  // Select All brings an archived record back as a new one; a paired record keeps its pairing.
  IncludeRecord(&archived);
  EXPECT_EQ(archived.created, 1);
  EXPECT_EQ(archived.archived, 0);
  EXPECT_EQ(archived.handheldId, 0);
  EXPECT_EQ(archived.state, 0);
  plain.created = 0;
  IncludeRecord(&plain);
  EXPECT_EQ(plain.handheldId, 77);
  EXPECT_EQ(plain.state, 2);

  ExcludeRecord(&plain);
  EXPECT_EQ(plain.created, 0);
}

TEST(SyncSettingsEdits, AddressSummaryNamesGroupFieldAndSearch) {
  SyncFilterRecord filter = DefaultSyncFilter(kHandheldAddressBook);
  EXPECT_EQ(SyncFilterSummary(kSectionAddressBook, filter).substr(0, 62),
            "ADDRESS BOOK: Group:( All ) Field:( All ) Search for:( All )\r\n");
  filter.groupOnly = 1;
  std::snprintf(filter.groupName, sizeof filter.groupName, "Friends");
  filter.searchTaken = 1;
  std::snprintf(filter.searchField, sizeof filter.searchField, "City");
  std::snprintf(filter.searchText, sizeof filter.searchText, "Paris");
  EXPECT_EQ(SyncFilterSummary(kSectionAddressBook, filter).substr(0, 75),
            "ADDRESS BOOK: Group:( Friends ) Field:( City ) Search for:( Paris )\r\nSelect");
  // The section codes map to their settings blocks and selection kinds.
  EXPECT_EQ(SettingsSectionOf(kSectionCalendar), kHandheldCalendar);
  EXPECT_EQ(SelectionKindOf(kSectionTodo), 4);
  EXPECT_EQ(SelectionKindOf(kSectionPlanner), -1);
}

using SyncStartMarkerTest = SyncFilesTest;

TEST_F(SyncStartMarkerTest, WrittenIntoTheNamedDatabaseOnly) {
  ASSERT_TRUE(CreateFolder(JoinPath(folder_.path(), "Example")));
  EXPECT_EQ(WriteSyncStartMarker("Example"), 1);
  EXPECT_EQ(ReadWholeFile(JoinPath(JoinPath(folder_.path(), "Example"), "start_sync.palm")), "1");
  // A name from outside never leads out of the program folder.
  for (const char* name : {"", "..", "../Example", "a\\b", "C:x", "Missing"})
    EXPECT_EQ(WriteSyncStartMarker(name), 0) << name;
}
