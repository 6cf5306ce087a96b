// The "Links" dialog of a link item, the link menu under the tool bar's Link button, making a
// link item linked with the selected record, and opening a link item.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "links/link_table.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_item_dialog.h"
#include "links/ui/link_items.h"
#include "shell/common/command_ids.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

std::string Caption(HWND dialog) {
  char text[64] = {};
  GetWindowTextA(dialog, text, sizeof text);
  return text;
}
bool Enabled(HWND dialog, int id) {
  return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}
bool Shown(HWND dialog, int id) {
  return IsWindowVisible(GetDlgItem(dialog, id)) != 0;
}
// Replaces the edit's text as typing does (a multi-line edit tells no change of WM_SETTEXT).
void Type(HWND dialog, int id, const char* text) {
  SendDlgItemMessageA(dialog, id, EM_SETSEL, 0, -1);
  SendDlgItemMessageA(dialog, id, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

// Shows the link menu; a timer closes it should the menu loop miss the first EndMenu.
void ShowMenuAndClose() {
  UINT_PTR timer = SetTimer(nullptr, 0, 500, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
  ShowLinkPopupMenu();
  KillTimer(nullptr, timer);
}

// A link made by a command goes through the Linking window, which closes by itself about two
// seconds later; the tests close it at once so that no driver takes it for their dialog.
void CloseLinkingWindow() {
  if (HWND window = Shell().modeless[kLinkPlayDialog]) DestroyWindow(window);
}

int g_activeSection = kSectionCalendar;
int ActiveSection() {
  return g_activeSection;
}

// The rows a command asks for the selected record: the calendar's selection is the test's to set;
// the sections whose records hold no links always have one.
bool g_appointmentSelected = false;
bool SelectedAppointment(std::int32_t* id, std::int32_t* position) {
  *id = 77;
  *position = 450000;
  return g_appointmentSelected;
}
bool SomeRecordSelected(std::int32_t* id, std::int32_t* position) {
  *id = 5;
  *position = 0;
  return true;
}
const SectionDescriptor kCalendarRow = {.code = kSectionCalendar,
                                        .selectedRecord = SelectedAppointment};
const SectionDescriptor kExpensesRow = {.code = kSectionExpenses,
                                        .selectedRecord = SomeRecordSelected};
const SectionDescriptor kAnniversaryRow = {.code = kSectionAnniversary,
                                           .selectedRecord = SomeRecordSelected};
const SectionDescriptor kReportsRow = {.code = kSectionReports,
                                       .selectedRecord = SomeRecordSelected};
const SectionDescriptor* const kRows[] = {&kCalendarRow, &kExpensesRow, &kAnniversaryRow,
                                          &kReportsRow};

class LinkItemsTest : public DatabaseTest {
 protected:
  LinkItemsTest() : DatabaseTest("link_items_ui") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    Shell().instance = GetModuleHandleA(nullptr);
    Shell().frame = parent_.window();
    g_activeSection = kSectionCalendar;
    g_appointmentSelected = false;
    installed_ = SectionList();  // put back after: later tests of the program may open sections
    InstallSectionList(kRows);
  }
  void TearDown() override {
    CloseLinkingWindow();
    InstallSectionList(installed_);
    Shell().frame = nullptr;
    DatabaseTest::TearDown();
  }
  // Runs the dialog on the item; the handler acts on it once it is up.
  int RunDialog(LinkItemRecord* item, int mode, std::function<void(HWND)> handler) {
    ModalDialogDriver driver(std::move(handler));
    int result = ShowLinkItemDialog(parent_.window(), item, mode);
    EXPECT_TRUE(driver.handled());
    return result;
  }
  // Every link record of the table.
  std::vector<LinkRecord> Links() {
    std::vector<LinkRecord> links;
    RecordTable& table = TheLinkTable();
    table.SelectIndex(kLinkIndexRecordNumber);
    LinkRecord link;
    if (table.First(&link) != 0) return links;
    do {
      table.ReadCurrent(&link);
      links.push_back(link);
    } while (table.Next() != -1);
    return links;
  }

  ScopedHooks<FrameQueryHooks> activeSection_{FrameQueryHooks{ActiveSection}};
  TestParent parent_{0, 0, 700, 300};
  std::span<const SectionDescriptor* const> installed_;
};

TEST_F(LinkItemsTest, ANewUrlItemStartsWithHttpAndOkWaitsForADescription) {
  LinkItemRecord item{};
  item.kind = kLinkItemUrl;
  std::string projects;
  int result = RunDialog(&item, kLinkDialogNew, [&](HWND dialog) {
    EXPECT_EQ(Caption(dialog), "URL Link");
    EXPECT_EQ(ReadControlText(dialog, IDC_LINK_PATH_LABEL), "URL");
    EXPECT_EQ(ReadControlText(dialog, IDC_LINK_PATH), "http://");
    EXPECT_FALSE(Enabled(dialog, IDOK));
    Type(dialog, IDC_LINK_PATH, "http://www.brightline-paper.example/prices");
    EXPECT_FALSE(Enabled(dialog, IDOK));  // a path alone is not enough
    Type(dialog, IDC_LINK_DESCRIPTION, "Brightline Paper - price list for coated stock");
    EXPECT_TRUE(Enabled(dialog, IDOK));
    HWND combo = GetDlgItem(dialog, IDC_LINK_PROJECT);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);  // the two default projects
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SaveDialogShot(dialog, "link_item_url");
    Type(dialog, IDC_LINK_DESCRIPTION, "");
    EXPECT_FALSE(Enabled(dialog, IDOK));
    Type(dialog, IDC_LINK_DESCRIPTION, "Brightline Paper - price list");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(item.description, "Brightline Paper - price list");
  EXPECT_STREQ(item.path, "http://www.brightline-paper.example/prices");
  EXPECT_EQ(GetChosenLinkProject().id, 1);  // "Business Project"
  EXPECT_EQ(GetChosenLinkProject().comboIndex, 1);

  // Editing keeps the stored path as it is; Cancel answers 0.
  std::strcpy(item.path, "www.brightline-paper.example");
  result = RunDialog(&item, kLinkDialogEdit, [&](HWND dialog) {
    EXPECT_EQ(ReadControlText(dialog, IDC_LINK_PATH), "www.brightline-paper.example");
    EXPECT_TRUE(Enabled(dialog, IDOK));
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, 0);
}

TEST_F(LinkItemsTest, ACommentItemHasNoPathAndOpeningItShowsItsDialog) {
  LinkItemRecord item{};
  item.kind = kLinkItemComment;
  RunDialog(&item, kLinkDialogNew, [&](HWND dialog) {
    EXPECT_EQ(Caption(dialog), "Comment Link");
    EXPECT_FALSE(Shown(dialog, IDC_LINK_PATH));
    EXPECT_FALSE(Shown(dialog, IDC_LINK_BROWSE));
    EXPECT_FALSE(Shown(dialog, IDC_LINK_PATH_LABEL));
    RECT description, path;
    GetWindowRect(GetDlgItem(dialog, IDC_LINK_DESCRIPTION), &description);
    GetWindowRect(GetDlgItem(dialog, IDC_LINK_PATH), &path);
    EXPECT_EQ(description.bottom, path.bottom + 10);
    Type(dialog, IDC_LINK_DESCRIPTION,
         "Ask Dr. Patel about the whitening offer\r\nand the bill for March");
    SaveDialogShot(dialog, "link_item_comment");
    PressDialogButton(dialog, IDOK);
  });
  std::int32_t position = -1;
  ASSERT_EQ(TheLinkItemStore().InsertLinkItem(&item, &position), 1);
  std::int32_t id = item.uniqueId;

  ModalDialogDriver driver([](HWND dialog) {
    EXPECT_EQ(Caption(dialog), "Comment Link");
    Type(dialog, IDC_LINK_DESCRIPTION, "Ask about the whitening offer");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(OpenLinkItem(&item), 1);
  EXPECT_TRUE(driver.handled());
  LinkItemRecord stored{};
  stored.uniqueId = id;
  ASSERT_EQ(TheLinkItemStore().FindLinkItem(&stored, &position), 1);
  EXPECT_STREQ(stored.description, "Ask about the whitening offer");
}

TEST_F(LinkItemsTest, ACommandLinksTheNewItemWithTheSelectedRecordOrBeepsWithoutOne) {
  auto describe = [](HWND dialog) {
    Type(dialog, IDC_LINK_DESCRIPTION, "Supplier's web page");
    PressDialogButton(dialog, IDOK);
  };
  {
    ModalDialogDriver driver(describe);
    CreateLinkFromCommand(IDM_LINK_URL);
    CloseLinkingWindow();
  }
  EXPECT_TRUE(Links().empty());  // nothing selected: nothing stored

  g_appointmentSelected = true;
  {
    ModalDialogDriver driver(describe);
    CreateLinkFromCommand(IDM_LINK_URL);
    CloseLinkingWindow();
  }
  std::vector<LinkRecord> links = Links();
  ASSERT_EQ(links.size(), 2u);  // both directions
  EXPECT_EQ(links[0].a.section, kSectionCalendar);
  EXPECT_EQ(links[0].a.id, 77);
  EXPECT_EQ(links[0].b.section, kSectionLinkItem);
  EXPECT_EQ(links[1].a.id, links[0].b.id);
  LinkItemRecord stored{};
  stored.uniqueId = links[0].b.id;
  std::int32_t position = -1;
  ASSERT_EQ(TheLinkItemStore().FindLinkItem(&stored, &position), 1);
  EXPECT_EQ(links[0].b.position, position);
  EXPECT_STREQ(stored.path, "http://");
  EXPECT_EQ(stored.kind, kLinkItemUrl);

  // A section whose records hold no links refuses before the user fills a dialog in vain,
  // even with a record selected there.
  for (int section : {kSectionExpenses, kSectionAnniversary, kSectionReports}) {
    g_activeSection = section;
    ModalDialogDriver driver(describe);
    CreateLinkFromCommand(IDM_LINK_COMMENT);
    CloseLinkingWindow();
    EXPECT_FALSE(driver.handled()) << section;
  }
  EXPECT_EQ(Links().size(), 2u);
}

TEST_F(LinkItemsTest, TheLinkMenuGreysTheItemCommandsWhileNoRecordIsSelected) {
  MainToolBar* toolBar = CreateMainToolBar(parent_.window(), GetModuleHandleA(nullptr));
  ASSERT_NE(toolBar, nullptr);
  Shell().toolBar = toolBar;
  std::vector<std::string> states;
  TestParentHook() = [&](HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_INITMENUPOPUP) return;
    HMENU menu = reinterpret_cast<HMENU>(wParam);
    for (int id : {IDM_LINK_TWO_RECORDS, IDM_LINK_FILE, IDM_LINK_URL, IDM_LINK_COMMENT}) {
      UINT state = GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
      states.push_back(std::to_string(id) + ((state & MF_GRAYED) ? " grey" : " on"));
    }
    EndMenu();
  };
  SetLinkCommandsEnabled(0);
  ShowMenuAndClose();
  EXPECT_EQ(states, (std::vector<std::string>{"250 on", "251 grey", "252 grey", "256 grey"}));
  states.clear();
  EnableRecordButtons(toolBar, kIconBarEnabled);
  ShowMenuAndClose();
  EXPECT_EQ(states, (std::vector<std::string>{"250 on", "251 on", "252 on", "256 on"}));
  // An expense selected: its record holds no links, so the item commands stay grey.
  states.clear();
  g_activeSection = kSectionExpenses;
  ShowMenuAndClose();
  EXPECT_EQ(states, (std::vector<std::string>{"250 on", "251 grey", "252 grey", "256 grey"}));
  TestParentHook() = nullptr;
  Shell().toolBar = nullptr;
  toolBar->OnClose();
  DestroyWindow(toolBar->window());
  delete toolBar;
}

}  // namespace
