// The search dialog in the test process, on a copy of "Example": its set-up per section, the
// "Search Call" box, the hit list and Go To (saved as NAME.bmp in ORVANE_SHOT_DIR when set).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/search/search_hits.h"
#include "app/search/ui/search_dialog.h"
#include "app/search/ui/search_resource_ids.h"
#include "platform/file_io.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/section_registry.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Reads at most 255 characters; the zeroed buffer gives an empty string when the control has no
// text.
std::string Text(HWND dialog, int id) {
  char text[256] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

bool Enabled(HWND dialog, int id) {
  return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// A click on a button, handled before this returns.
void Click(HWND dialog, int id) {
  // Sending the notification doesn't toggle a check box by itself, so a changed check mark after
  // this call is the dialog's own doing.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

std::vector<std::string> Lines(HWND dialog) {
  std::vector<std::string> lines;
  HWND list = GetDlgItem(dialog, IDC_SEARCH_RESULTS);
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // LB_GETTEXT takes no buffer size. 512 bytes leave ample room for a line of at most
    // kMaxSearchHitLine characters.
    char line[512] = {};
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
    // These are the strings the list holds, with their keys, not just the part shown; the tests
    // parse them again with ParseSearchHit.
    lines.push_back(line);
  }
  return lines;
}

// A calendar row that keeps the hit its "Go To" was handed.
std::vector<SectionSearchHit> g_hitsShown;
// The callback writes to a variable at namespace scope, so the lambda needs no capture.
const SectionDescriptor kCalendarRow = {
    .code = kSectionCalendar,
    .goToSearchHit = [](const SectionSearchHit& hit) { g_hitsShown.push_back(hit); }};
const SectionDescriptor* const kRows[] = {&kCalendarRow};

// Fixture for tests that drive the real dialog against the database copied from Example.
class SearchDialogTest : public DatabaseTest {
 protected:
  SearchDialogTest() : DatabaseTest("search-dialog", JoinPath(TestProgramFolder(), "Example")) {}
  // Runs the dialog for the section with the handler answering it.
  INT_PTR Run(int section, std::function<void(HWND)> handler) {
    // The driver must exist before the dialog opens: ShowSearchDialog returns only once the dialog
    // has closed, so each handler ends by pressing a button that closes it.
    ModalDialogDriver driver(std::move(handler));
    INT_PTR result = ShowSearchDialog(nullptr, section);
    // Without this check, a handler that never ran would let a test pass with its expectations
    // untried.
    EXPECT_TRUE(driver.handled());
    return result;
  }
};

TEST_F(SearchDialogTest, CallBoxFollowsTheTextAndSearchNeedsText) {
  INT_PTR result = Run(kSectionCalendar, [](HWND dialog) {
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SEARCH_CALL)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SEARCH_NOTES)));
    EXPECT_FALSE(Enabled(dialog, IDC_SEARCH_RUN)) << "no text, no search";
    EXPECT_FALSE(Enabled(dialog, IDOK));
    // Setting the text alone must tick the box and enable the search, with no click involved.
    SetDlgItemTextA(dialog, IDC_SEARCH_TEXT, "[ Call ] - Anna");
    EXPECT_TRUE(Checked(dialog, IDC_SEARCH_CALL));
    EXPECT_TRUE(Enabled(dialog, IDC_SEARCH_RUN));
    Click(dialog, IDC_SEARCH_CALL);
    EXPECT_FALSE(Checked(dialog, IDC_SEARCH_CALL));
    EXPECT_EQ(Text(dialog, IDC_SEARCH_TEXT), "Anna") << "exactly the prefix removed";
    Click(dialog, IDC_SEARCH_CALL);
    EXPECT_TRUE(Checked(dialog, IDC_SEARCH_CALL));
    // Ticking the box replaces the text: "Anna" is gone and the bare prefix stands there, ready
    // for a name.
    EXPECT_EQ(Text(dialog, IDC_SEARCH_TEXT), kCallPrefix);
    SetDlgItemTextA(dialog, IDC_SEARCH_TEXT, "");
    EXPECT_FALSE(Enabled(dialog, IDC_SEARCH_RUN));
    EXPECT_FALSE(Checked(dialog, IDC_SEARCH_CALL));
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, 0);
}

TEST_F(SearchDialogTest, SectionsSetTheDialogUpOrCloseIt) {
  Run(kSectionNotes, [](HWND dialog) {
    EXPECT_EQ(Text(dialog, IDC_SEARCH_LABEL), "Search for text Title:");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SEARCH_CALL)));
    PressDialogButton(dialog, IDCANCEL);
  });
  Run(kSectionPlanner, [](HWND dialog) {
    char caption[64] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "Search - [ Planner ]");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SEARCH_NOTES)));
    PressDialogButton(dialog, IDCANCEL);
  });
  // No driver is set up here because these sections must return 0 at once; a dialog that did open
  // would wait for an answer.
  EXPECT_EQ(ShowSearchDialog(nullptr, kSectionAddressBook), 0);
  EXPECT_EQ(ShowSearchDialog(nullptr, kSectionHome), 0);
}

TEST_F(SearchDialogTest, NoHitsShowsTheMessage) {
  std::string message;
  Run(kSectionCalendar, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SEARCH_TEXT, "qqqzzz");
    // The notice opens inside the click below and blocks it until answered, so a second driver has
    // to be in place first.
    ModalDialogDriver notice([&](HWND box) {
      // The text is kept for comparison after the run, since the box is gone by then.
      message = Text(box, 0xFFFF);
      PressDialogButton(box, IDOK);
    });
    Click(dialog, IDC_SEARCH_RUN);
    EXPECT_TRUE(notice.handled());
    EXPECT_EQ(Text(dialog, IDC_SEARCH_COUNT), "0");
    EXPECT_TRUE(Lines(dialog).empty());
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(message, LoadTextString(IDS_NOTHING_FOUND));
  EXPECT_EQ(InstalledHooks<ReportLineHooks>().collectLine, nullptr)
      << "set only while a search runs";
}

TEST_F(SearchDialogTest, HitsAreListedAndGoToTakesTheChosenOne) {
  // The vector outlives a single test; emptying it makes the later count of exactly one hit
  // meaningful.
  g_hitsShown.clear();
  // The program's own rows are put back after: later tests of this program open sections.
  const std::span<const SectionDescriptor* const> installed = SectionList();
  // The recording row has to be installed before the dialog runs, so that Go To reaches it instead
  // of the calendar's own code.
  InstallSectionList(kRows);
  std::vector<std::string> lines;
  INT_PTR result = Run(kSectionCalendar, [&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_SEARCH_TEXT, "e");
    Click(dialog, IDC_SEARCH_RUN);
    lines = Lines(dialog);
    EXPECT_EQ(Text(dialog, IDC_SEARCH_COUNT), std::to_string(lines.size()));
    // LB_SETCURSEL doesn't notify the parent, so the selection change is sent by hand; without it
    // the dialog wouldn't learn of the choice. Index 2 is the third line.
    SendDlgItemMessageA(dialog, IDC_SEARCH_RESULTS, LB_SETCURSEL, 2, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SEARCH_RESULTS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_SEARCH_RESULTS)));
    EXPECT_TRUE(Enabled(dialog, IDOK));
    // Paints what is still pending, so the picture shows the chosen line and the enabled button.
    UpdateWindow(dialog);
    SaveWindowShot(dialog, "search_dialog_calendar_hits");
    PressDialogButton(dialog, IDOK);
  });
  // Put back before the ASSERT lines below, because a failing ASSERT leaves the test at once and
  // would keep the recording row installed.
  InstallSectionList(installed);
  EXPECT_EQ(result, IDOK);
  // Guards the access to lines[2] that follows.
  ASSERT_GE(lines.size(), 5u);
  // The section's row shows the third line's record.
  SearchHitKey chosen;
  // The expected key comes from the same line text and the same date order, so the handed hit must
  // agree in number and in all three date parts.
  ASSERT_TRUE(ParseSearchHit(kSectionCalendar, lines[2].c_str(), GetDateOrder(), &chosen));
  ASSERT_EQ(g_hitsShown.size(), 1u);
  EXPECT_EQ(g_hitsShown[0].number, chosen.number);
  EXPECT_EQ(g_hitsShown[0].day, chosen.day);
  EXPECT_EQ(g_hitsShown[0].month, chosen.month);
  EXPECT_EQ(g_hitsShown[0].year, chosen.year);
  bool dentist = false;
  for (const std::string& line : lines) {
    SearchHitKey key;
    // Every listed line must carry a readable key, not just the chosen one.
    ASSERT_TRUE(ParseSearchHit(kSectionCalendar, line.c_str(), GetDateOrder(), &key)) << line;
    if (line.find("Dentist") != std::string::npos) {
      dentist = true;
      // The day and month are checked apart: 15 can't be a month, so a swapped order would show
      // here.
      EXPECT_EQ(key.day, 15);
      EXPECT_EQ(key.month, 4);
      EXPECT_EQ(key.year, 2003);
    }
  }
  // Without this flag the loop would also pass when no line mentions the appointment.
  EXPECT_TRUE(dentist);
}

// The stores' own writers hand lines whose keys the dialog reads, for each section of Example.
TEST_F(SearchDialogTest, EveryStoreHandsLinesWithTheirKeys) {
  // The calendar is left out here, as the Go To test above already parses all its lines.
  for (int section : {kSectionNotes, kSectionTodo, kSectionAnniversary, kSectionPlanner}) {
    std::vector<std::string> lines;
    Run(section, [&](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_SEARCH_TEXT, "e");
      Click(dialog, IDC_SEARCH_RUN);
      lines = Lines(dialog);
      PressDialogButton(dialog, IDCANCEL);
    });
    // An empty list would skip the loop below and prove nothing about the section's keys.
    EXPECT_FALSE(lines.empty()) << section;
    for (const std::string& line : lines) {
      SearchHitKey key;
      EXPECT_TRUE(ParseSearchHit(section, line.c_str(), GetDateOrder(), &key)) << line;
      // Zero is what a cleared key holds, so a positive number shows that one was really read.
      EXPECT_GT(key.number, 0) << line;
    }
  }
}

TEST_F(SearchDialogTest, GoToWithoutAChoiceEndsWithNothing) {
  // No search has run and no line is chosen, so OK must not return IDOK as it does after a choice.
  INT_PTR result = Run(kSectionCalendar, [](HWND dialog) { PressDialogButton(dialog, IDOK); });
  EXPECT_EQ(result, 0);
}

}  // namespace
