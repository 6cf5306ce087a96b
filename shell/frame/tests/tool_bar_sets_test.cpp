/*
 * Compares expected rows of tooltip, command and state with the set GetToolbarSet returns for a
 * section, one button per row. The rows are a sample, so a section and button pair that is not
 * listed is not checked here. kKeepCommand and kKeepState are ordinary expected values, not
 * wildcards: the set itself must hold them.
 */
#include "shell/frame/tool_bar_sets.h"

#include <gtest/gtest.h>

#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "store/engine/section_codes.h"

namespace {

struct SetCase {
  int section;
  int button;  // 0 New .. 3 Search
  std::uint32_t tooltip;
  std::int32_t command;
  int state;
};

TEST(ToolbarSets, EachSectionGivesItsButtonsTheirTooltipsCommandsAndStates) {
  const SetCase cases[] = {
      {kSectionCalendar, 0, IDS_TIP_NEW_APPOINTMENT, IDM_EDIT_NEW, kKeepState},
      {kSectionCalendar, 1, IDS_TIP_EDIT_APPOINTMENT, IDM_EDIT_EDIT, kKeepState},
      {kSectionCalendar, 3, IDS_TIP_SEARCH_APPOINTMENT, IDM_EDIT_SEARCH, 0},
      {kSectionAddressBook, 3, IDS_TIP_SEARCH_ADDRESS, 13287, 0},
      {kSectionTodo, 2, IDS_TIP_DELETE_TODO, IDM_EDIT_DELETE, kKeepState},
      {kSectionLinks, 1, IDS_TIP_EDIT, 13285, 3},
      {kSectionLinks, 2, IDS_TIP_DELETE_LINK, 13281, 0},
      {kSectionLinks, 3, IDS_TIP_SEARCH, 13284, 0},
      {kSectionReports, 0, IDS_TIP_NEW_REPORT, IDM_EDIT_REPORT, kKeepState},
      {kSectionReports, 1, IDS_TIP_EDIT, kKeepCommand, 3},
      {kSectionHome, 0, IDS_TIP_NEW_RECORD, 5600, kKeepState},
      {kSectionHome, 3, IDS_TIP_SEARCH, kKeepCommand, 3},
      {kSectionGlobe, 0, IDS_TIP_NEW_APPOINTMENT, 5600, kKeepState},
      {kSectionGlobe, 2, IDS_TIP_DELETE, kKeepCommand, 3},
  };
  for (const SetCase& c : cases) {
    // The row's button number indexes the set directly, so a new row must stay within 0 to 3.
    const ToolButtonChange& change = GetToolbarSet(c.section).buttons[c.button];
    EXPECT_EQ(change.tooltipId, c.tooltip) << c.section << " " << c.button;
    EXPECT_EQ(change.command, c.command) << c.section << " " << c.button;
    EXPECT_EQ(change.state, c.state) << c.section << " " << c.button;
  }
}

}  // namespace
