// The frame's menus, accelerator tables, current section and message routing, inside the test
// process, with the resources read from the built program.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "shell/common/command_ids.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/message_loop.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Stand for entries without a command of their own in the lists ItemIds returns, so that the order
// of separators and popups is compared too.
constexpr int kSeparator = 0;
constexpr int kPopup = -1;

// Loaded as a data file, the program gives its menus, strings and accelerator tables without
// running any of its code. The static keeps one handle for the whole run; it is null when the
// program is not in the test folder.
HMODULE ProgramResources() {
  static HMODULE module = LoadLibraryExA(JoinPath(TestProgramFolder(), "Orvane95.exe").c_str(),
                                         nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return module;
}

std::vector<int> ItemIds(HMENU menu) {
  std::vector<int> ids;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    // Popups are sorted out first, because GetMenuItemID has no command id to give for them.
    if (GetSubMenu(menu, i)) {
      ids.push_back(kPopup);
    } else {
      UINT id = GetMenuItemID(menu, i);
      ids.push_back(GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR ? kSeparator
                                                                        : static_cast<int>(id));
    }
  }
  return ids;
}

bool IsGreyed(HMENU menu, int id) {
  return GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED;
}
// GetMenuState gives -1 for an absent item. That value has every bit set, so IsGreyed is true for
// an absent item as well, and a test that must tell the two apart asks here.
bool IsPresent(HMENU menu, int id) {
  return GetMenuState(menu, id, MF_BYCOMMAND) != UINT(-1);
}

// The command an accelerator table gives for a virtual key with the given modifiers, or 0.
int CommandFor(HACCEL table, BYTE modifiers, WORD key) {
  ACCEL entries[64];
  int count = CopyAcceleratorTableA(table, entries, 64);
  for (int i = 0; i < count; ++i) {
    // FNOINVERT has no part in which key matches, so it is masked out. The modifiers must match
    // exactly: a Shift+F8 entry is not found when asked for with modifiers 0. Character entries
    // lack FVIRTKEY and do not match either.
    if ((entries[i].fVirt & ~FNOINVERT) == (FVIRTKEY | modifiers) && entries[i].key == key) {
      return entries[i].cmd;
    }
  }
  return 0;
}

// A top-level window with the program's main menu that records the commands it receives.
struct CommandWindow {
  // Static because a window procedure has no object to write to. All CommandWindow objects share
  // the list, so a test keeps one alive at a time.
  static inline std::vector<int> commands;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Menu and accelerator commands come with lParam 0. Notifications from child controls carry
    // the control's handle there and are left out, such as those an edit control sends when it
    // gets the focus.
    if (message == WM_COMMAND && lParam == 0) commands.push_back(LOWORD(wParam));
    return DefWindowProcA(window, message, wParam, lParam);
  }
  CommandWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FrameTestWindow";
    // From the second CommandWindow on, this call fails because the class already exists, and the
    // window is made from the first registration.
    RegisterClassA(&wc);
    window = CreateWindowA("FrameTestWindow", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                           LoadMenuA(ProgramResources(), "menu_main"), wc.hInstance, nullptr);
    AddViewMenu(GetMenu(window));
    ShowWindow(window, SW_SHOW);
    // The frame code under test finds its window through the shell state, so this must be set
    // before a test calls that code.
    Shell().frame = window;
    commands.clear();
  }
  ~CommandWindow() {
    // Cleared first, so that nothing run by the messages of DestroyWindow finds a frame that is
    // going away.
    Shell().frame = nullptr;
    DestroyWindow(window);
  }
  HWND window;
};

TEST(FrameKeys, EachSectionTableGivesItsOwnCommands) {
  ASSERT_NE(ProgramResources(), nullptr);
  ASSERT_TRUE(LoadAcceleratorTables(ProgramResources()));
  struct KeyCase {
    const char* table;
    BYTE modifiers;
    WORD key;
    int command;
  };
  // The same key may mean different commands in different tables: Shift+F8 gives 5607 in
  // ACC_TOREMIND but 5608 in ACC_GLOBE. A command of 0 states that the table has no such entry.
  const KeyCase cases[] = {
      {"ACC_TOREMIND", FSHIFT, VK_F8, 5607}, {"ACC_GLOBE", FSHIFT, VK_F8, 5608},
      {"ACC_GLOBE", FSHIFT, VK_F9, 5607},    {"ACC_NOTES", FSHIFT, VK_F9, 5608},
      {"ACC_SPSHEET", FSHIFT, VK_F8, 5607},  {"ACC_REMINDER", FSHIFT, VK_F8, 0},
      {"ACC_TOREMIND", 0, VK_INSERT, 5600},  {"ACC_TASK", 0, VK_INSERT, 5601},
      {"ACC_ANNIVER", 0, VK_INSERT, 5605},   {"ACC_PLANNER", 0, VK_INSERT, 5602},
      {"ACC_ADRESS", 0, VK_INSERT, 5807},    {"ACC_NOTES", 0, VK_INSERT, 5604},
      {"ACC_EXPENSES", 0, VK_INSERT, 1000},  {"ACC_LINKMNG", 0, VK_INSERT, 5606},
      {"ACC_REMINDER", 0, VK_INSERT, 200},   {"ACC_PLANNER", 0, VK_ESCAPE, 5900},
      {"ACC_TASK", FCONTROL, 'A', 13286},    {"ACC_TOREMIND", FCONTROL, VK_CONTROL, 5803},
      {"ACC_TASK", FCONTROL, VK_CONTROL, 0}, {"ACC_LINKMNG", 0, VK_F3, 5806},
      {"ACC_SPSHEET", FSHIFT, VK_TAB, 501},  {"ACC_REPORTS", 0, VK_LEFT, 504},
      {"ACC_EXPENSES", 0, VK_NEXT, 506},     {"ACC_ANNIVER", 0, VK_NEXT, 5086},
      {"ACC_REMINDER", FCONTROL, 'Z', 5802}, {"ACC_GLOBE", FCONTROL, 'P', 1202},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(CommandFor(GetAcceleratorTable(c.table), c.modifiers, c.key), c.command)
        << c.table << " key " << c.key;
  }
  ACCEL entries[64];
  // The exact sizes catch an added or lost entry that the sampled keys above would miss.
  EXPECT_EQ(CopyAcceleratorTableA(GetAcceleratorTable("ACC_REMINDER"), entries, 64), 4);
  EXPECT_EQ(CopyAcceleratorTableA(GetAcceleratorTable("ACC_GLOBE"), entries, 64), 13);
  // The Alt entries of the Links table are character entries.
  int count = CopyAcceleratorTableA(GetAcceleratorTable("ACC_LINKMNG"), entries, 64);
  int altD = 0;
  for (int i = 0; i < count; ++i) {
    // CommandFor looks at virtual keys alone, so this entry is searched by its character, a small
    // d.
    if (entries[i].key == 'd' && !(entries[i].fVirt & FVIRTKEY)) altD = entries[i].cmd;
  }
  EXPECT_EQ(altD, 1002);
}

TEST(FrameKeys, NoAcceleratorWhileAnEditControlHasTheFocus) {
  CommandWindow frame;
  HWND edit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, frame.window, nullptr,
                            nullptr, nullptr);
  HWND button = CreateWindowA("BUTTON", "b", WS_CHILD | WS_VISIBLE, 0, 30, 100, 20, frame.window,
                              nullptr, nullptr, nullptr);
  ACCEL shiftF8 = {FVIRTKEY | FSHIFT, VK_F8, 5607};
  HACCEL table = CreateAcceleratorTableA(&shiftF8, 1);
  Shell().currentAccelerators = table;
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The key message does not say whether Shift is down; the accelerator translation asks the
  // thread's key state for it. The high bit, 0x80, marks a key as held.
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);

  SetFocus(edit);
  MSG key = {edit, WM_KEYDOWN, VK_F8, 0x00420001};
  // The table does hold Shift+F8, so the refusal comes from the focus being in the edit control.
  // The same message goes through once the button has the focus.
  EXPECT_FALSE(RouteShellMessage(&key));
  EXPECT_TRUE(CommandWindow::commands.empty());

  SetFocus(button);
  key.hwnd = button;
  EXPECT_TRUE(RouteShellMessage(&key));
  // The command is sent, not posted, while the message is routed, so it is already recorded here
  // without a message loop.
  EXPECT_EQ(CommandWindow::commands, std::vector<int>{5607});

  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  // The table is taken out of the shell state before it is destroyed, so that no later routing
  // uses a dead handle.
  Shell().currentAccelerators = nullptr;
  DestroyAcceleratorTable(table);
  EXPECT_TRUE(IsEditControl(edit));
  EXPECT_FALSE(IsEditControl(button));
}

TEST(CurrentSection, GreysItsViewItemAndSwitchesTheKeys) {
  ASSERT_TRUE(LoadAcceleratorTables(ProgramResources()));
  CommandWindow frame;
  HMENU bar = GetMenu(frame.window);
  ASSERT_NE(bar, nullptr);
  // The test starts from no greyed section, so a test that sets one must not run earlier in the
  // same process without undoing it.
  ASSERT_EQ(GetGreyedSection(), -1);
  SetCurrentSection(150);
  EXPECT_TRUE(IsGreyed(bar, 150));
  EXPECT_EQ(Shell().currentAccelerators, GetAcceleratorTable("ACC_TOREMIND"));
  SetCurrentSection(304);
  EXPECT_TRUE(IsGreyed(bar, 304));
  EXPECT_FALSE(IsGreyed(bar, 150));
  EXPECT_EQ(Shell().currentAccelerators, GetAcceleratorTable("ACC_GLOBE"));
  // A code outside the registry greys nothing it knows and keeps the keys.
  SetCurrentSection(7163);
  EXPECT_FALSE(IsGreyed(bar, 304));
  EXPECT_EQ(Shell().currentAccelerators, GetAcceleratorTable("ACC_GLOBE"));
  SetCurrentSection(302);
  EXPECT_TRUE(IsGreyed(bar, 302));
  EXPECT_EQ(Shell().currentAccelerators, GetAcceleratorTable("ACC_REMINDER"));

  // The section's edit popup goes into the bar once.
  SetEditMenuForSection(154);
  // Position 1 of the bar is the place of the edit popup; asking for the same section again must
  // leave the same menu handle there.
  HMENU popup = GetSubMenu(bar, 1);
  EXPECT_EQ(popup, GetEditMenu());
  SetEditMenuForSection(154);
  EXPECT_EQ(GetSubMenu(bar, 1), popup);
  char text[32] = {};
  GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "Edi&t");
  SetEditMenuForSection(150);
  EXPECT_NE(GetSubMenu(bar, 1), popup);
  // Together with the changed handle, the count shows that the new popup replaced the old one
  // instead of being inserted beside it.
  EXPECT_EQ(GetMenuItemCount(bar), 5);
  DestroyEditMenus();
}

// A hidden MDI frame with a side bar that records the pages it is asked for, and section
// windows that record their focus.
struct HiddenMdiFrame {
  // Shared by the window procedures below, which have no object to reach, and emptied by the
  // constructor.
  static inline std::vector<int> pages;
  static inline std::vector<HWND> focused;
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The client handle is read anew for each message, because it is stored only after the frame
    // has been created and its first messages have passed.
    return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
  }
  static LRESULT CALLBACK BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDM_SIDE_BAR_SWITCH) {
      pages.push_back(static_cast<int>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  // The section code is a template argument so that each window class gets a procedure of its own:
  // the signature Windows calls has no room for it.
  template <int kCode>
  static LRESULT CALLBACK SectionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before the section code sees the message, so a focus counts even when that code
    // handles it and returns early.
    if (message == WM_SETFOCUS) focused.push_back(window);
    LRESULT result = 0;
    if (HandleSectionWindowMessage(window, message, wParam, lParam, kCode, &result)) return result;
    return DefMDIChildProcA(window, message, wParam, lParam);
  }
  static void Register(const char* name, WNDPROC proc) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
  }
  // The order matters: classes first, then the frame, then the client and side bar as its
  // children. The frame is made without WS_VISIBLE and stays hidden until a test shows it.
  HiddenMdiFrame() {
    Register("HiddenMdiFrame", FrameProc);
    Register("HiddenMdiBar", BarProc);
    Register("HiddenMdiCalendar", SectionProc<150>);
    Register("HiddenMdiHome", SectionProc<302>);
    frame = CreateWindowA("HiddenMdiFrame", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr,
                          LoadMenuA(ProgramResources(), "menu_main"), GetModuleHandleA(nullptr),
                          nullptr);
    // The client keeps its list of open child windows in this popup and numbers the children from
    // 2000.
    CLIENTCREATESTRUCT client = {GetSubMenu(GetMenu(frame), 1), 2000};
    Shell().frame = frame;
    Shell().mdiClient = CreateWindowA("mdiclient", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 400, 300,
                                      frame, nullptr, GetModuleHandleA(nullptr), &client);
    Shell().sideBar = CreateWindowA("HiddenMdiBar", "", WS_CHILD | WS_VISIBLE, 400, 0, 100, 300,
                                    frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Emptied last, so that messages from the setup do not count.
    pages.clear();
    focused.clear();
  }
  ~HiddenMdiFrame() {
    Shell().frame = Shell().mdiClient = Shell().sideBar = nullptr;
    DestroyWindow(frame);
  }
  HWND Open(const char* className) {
    // InitMdiCreate fills in the common values, and the class name alone tells the sections apart.
    // The result is the new child window, or null when it could not be made.
    MDICREATESTRUCTA create;
    InitMdiCreate(&create);
    create.szClass = className;
    return reinterpret_cast<HWND>(
        SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  }
  HWND frame;
};

// Section windows made while the frame is hidden become the current section and ask the side
// bar for their page without taking the focus, which would activate the hidden frame; the
// frame's show hands the focus to the active one.
TEST(CurrentSection, SectionsMadeInAHiddenFrameTakeTheFocusWhenItShows) {
  ASSERT_TRUE(LoadAcceleratorTables(ProgramResources()));
  HiddenMdiFrame mdi;
  HWND calendar = mdi.Open("HiddenMdiCalendar");
  HWND home = mdi.Open("HiddenMdiHome");
  ASSERT_TRUE(calendar && home);
  EXPECT_NE(GetActiveWindow(), mdi.frame);
  EXPECT_TRUE(HiddenMdiFrame::focused.empty());
  // One request per window, in the order of opening. The section opened last, 302, is the current
  // one afterwards.
  EXPECT_EQ(HiddenMdiFrame::pages, (std::vector<int>{150, 302}));
  EXPECT_EQ(GetGreyedSection(), 302);
  EXPECT_EQ(Shell().currentAccelerators, GetAcceleratorTable("ACC_REMINDER"));

  ShowWindow(mdi.frame, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), mdi.frame);
  EXPECT_EQ(GetFocus(), home);
  // One entry in all: the calendar, opened first but no longer active, does not get the focus in
  // passing.
  EXPECT_EQ(HiddenMdiFrame::focused, std::vector<HWND>{home});
  // Shown, a section brought forward takes the focus at once.
  SendMessageA(Shell().mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(calendar), 0);
  EXPECT_EQ(GetFocus(), calendar);
  EXPECT_EQ(GetGreyedSection(), 150);
  EXPECT_EQ(HiddenMdiFrame::pages.back(), 150);
  DestroyEditMenus();
}

TEST(EditMenus, HoldTheSectionsEntriesInOrder) {
  // Here 0 is a separator and kPopup a submenu, so the list fixes the grouping as well as the
  // order.
  const std::vector<int> calendar = {13280, 13281, 13282, 0,     5802,   0, 13300,
                                     13301, 13302, 0,     23300, 23301,  0, 3555,
                                     0,     13283, 0,     13284, kPopup, 0, 13285};
  EXPECT_EQ(ItemIds(BuildEditMenu(150)), calendar);
  const std::vector<int> links = {13280, 13285, 13281, 0, 13282, 0, 5802, 0,
                                  13300, 13301, 13302, 0, 13283, 0, 13284};
  HMENU menu = BuildEditMenu(301);
  EXPECT_EQ(ItemIds(menu), links);
  const std::vector<int> home = {200,  0,    5600, 5601, 5602, 5603, 5604,  5605,  5606,
                                 5607, 5608, 5609, 0,    5802, 0,    13300, 13301, 13302};
  EXPECT_EQ(ItemIds(BuildEditMenu(302)), home);
  // An unknown section gives an empty menu rather than none: for an invalid handle the count would
  // be -1.
  EXPECT_EQ(GetMenuItemCount(BuildEditMenu(999)), 0);
  DestroyEditMenus();
}

TEST(EditMenus, QuickNewItemsShowTheirStringTableTexts) {
  const struct {
    int stringId;
    int command;
    const char* text;
  } entries[] = {
      {2433, 5600, "&Calendar Appointment\tShift+F1"},
      {2434, 5601, "&To Do Activity\tShift+F2"},
      {2435, 5602, "&Planner Project\tShift+F3"},
      {2436, 5603, "&Address Book Record\tShift+F4"},
      {2437, 5604, "&Notes Text\tShift+F5"},
      {2438, 5605, "Ann&iversary\tShift+F6"},
      {2439, 5606, "&Link\tShift+F7"},
      {2460, 5607, "&Message to other Orvane users\tShift+F8"},
      {2461, 5608, "&E-mail message\tShift+F9"},
      {2462, 5609, "E&xpense\tShift+F11"},
  };
  HMENU home = BuildEditMenu(302);
  for (const auto& entry : entries) {
    char text[80] = {};
    // The buffer is used twice: first for the text in the string table, then for the menu's text,
    // and both must equal the expected one. The part after the tab is the shortcut shown at the
    // right of the item.
    ASSERT_GT(LoadStringA(ProgramResources(), entry.stringId, text, sizeof text), 0)
        << entry.stringId;
    EXPECT_STREQ(text, entry.text);
    GetMenuStringA(home, entry.command, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, entry.text);
    EXPECT_FALSE(IsGreyed(home, entry.command));
  }
  DestroyEditMenus();
}

TEST(EditMenus, UpdateMenuStatesFollowsTheSelection) {
  HMENU links = BuildEditMenu(301);
  // For Links the third argument decides whether 13285 can be used: 1 leaves it enabled, 0 greys
  // it, with the same selection state. The clipboard entries 13300 to 13302 are grey here although
  // an item is selected.
  UpdateMenuStates(301, kSelectionItem, 1, 0);
  for (int id : {13300, 13301, 13302}) EXPECT_TRUE(IsGreyed(links, id));
  EXPECT_FALSE(IsGreyed(links, 13285));
  UpdateMenuStates(301, kSelectionItem, 0, 0);
  EXPECT_TRUE(IsGreyed(links, 13285));

  HMENU todo = BuildEditMenu(151);
  // The last argument of 100 puts the check mark on 13286. Further down the same 100 with
  // kSelectionNone gives no mark and a greyed entry, so the selection state comes before the
  // value.
  UpdateMenuStates(151, kSelectionItem, 0, 100);
  EXPECT_FALSE(IsGreyed(todo, 13286));
  EXPECT_TRUE(GetMenuState(todo, 13286, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(IsGreyed(todo, 13284));  // no links
  EXPECT_TRUE(IsGreyed(todo, 5802));   // the recycle bin is empty
  UpdateMenuStates(151, kSelectionNone, 0, 100);
  EXPECT_TRUE(IsGreyed(todo, 13286));
  EXPECT_FALSE(GetMenuState(todo, 13286, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(IsGreyed(todo, 13281));
  // Any other selection state leaves the entries as they are.
  UpdateMenuStates(151, 2, 0, 0);
  EXPECT_TRUE(IsGreyed(todo, 13281));
  DestroyEditMenus();
}

TEST(ContextMenus, LeaveOutOrGreyTheItemEntries) {
  // Selection state 2 leaves the item entries out of the calendar's menu, while kSelectionNone
  // below keeps 13281 in the menu of 151 and greys it.
  HMENU none = BuildContextMenu(150, 2, 0, 0);
  for (int id : {13281, 13282, 13300, 13301, 23300, 23301, 3555}) {
    EXPECT_FALSE(IsPresent(none, id)) << id;
  }
  EXPECT_TRUE(IsPresent(none, 13280));
  EXPECT_TRUE(IsGreyed(none, 13302));  // nothing to paste
  // Each context menu belongs to the caller, who destroys it. The edit menus are released together
  // by DestroyEditMenus instead.
  DestroyMenu(none);

  HMENU greyed = BuildContextMenu(151, kSelectionNone, 0, 0);
  EXPECT_TRUE(IsGreyed(greyed, 13281));
  char text[64] = {};
  GetMenuStringA(greyed, 13286, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Com&pleted");
  DestroyMenu(greyed);

  HMENU selected = BuildContextMenu(151, kSelectionItem, 1, 100);
  EXPECT_FALSE(IsGreyed(selected, 13281));
  EXPECT_FALSE(IsGreyed(selected, 13284));
  EXPECT_TRUE(GetMenuState(selected, 13286, MF_BYCOMMAND) & MF_CHECKED);
  DestroyMenu(selected);

  HMENU folders = BuildContextMenu(130, kSelectionItem, 0, 1);
  EXPECT_TRUE(IsGreyed(folders, 13281));
  EXPECT_FALSE(IsGreyed(folders, 13291));
  DestroyMenu(folders);

  // One menu can do both: without a selection 13285 stays and is greyed, while 13300 is left out.
  HMENU linkMenu = BuildContextMenu(301, kSelectionNone, 0, 0);
  EXPECT_TRUE(IsGreyed(linkMenu, 13285));
  EXPECT_FALSE(IsPresent(linkMenu, 13300));
  DestroyMenu(linkMenu);
}

TEST(SectionRegistry, KnowsElevenSectionsWithTheirOwnTitles) {
  EXPECT_EQ(SectionList().size(), 11u);
  for (const SectionDescriptor* section : SectionList()) {
    // Comparing the pointers also proves the codes unique: with a duplicate, the search would give
    // the same descriptor for both and fail for one of them.
    EXPECT_EQ(FindSection(section->code), section);
    EXPECT_NE(section->windowProc, nullptr) << section->code;
    EXPECT_NE(section->editMenu, 0) << section->code;
  }
  EXPECT_EQ(FindSection(134), nullptr);
  EXPECT_EQ(FindSection(0), nullptr);
  EXPECT_EQ(FindSection(303)->windowTitleId, 3151);  // "Expenses"
  EXPECT_EQ(FindSection(304)->windowTitleId, 2470);  // "Globe"
  EXPECT_STREQ(FindSection(150)->acceleratorTable, "ACC_TOREMIND");
}

TEST(SectionRegistry, GivesCaptionColoursAndZeroOutsideTheRegistry) {
  // The values for 153 and 302 are defaults, so they hold as long as no other planner colour or
  // Home style is in force.
  EXPECT_EQ(GetSectionColor(150), 0x0000C0u);
  EXPECT_EQ(GetSectionColor(153), 0x13A313u);  // the planner's default
  EXPECT_EQ(GetSectionColor(302), 0x0EBCA2u);  // the Home style's default
  EXPECT_EQ(GetSectionColor(303), 0x800000u);
  EXPECT_EQ(GetSectionColor(7163), 0u);
}

TEST(FrameStrings, TextsWithoutANumberOfTheirOwnKeepTheirLineBreaks) {
  char text[1024] = {};
  // LoadStringA gives 0 for a missing string, which stops the test before it compares an empty
  // buffer. The %s and %d are still in the texts because nothing has formatted them yet.
  ASSERT_GT(LoadStringA(ProgramResources(), IDS_TOOL_MISSING, text, sizeof text), 0);
  EXPECT_STREQ(text, "Cannot find\n%s");
  ASSERT_GT(LoadStringA(ProgramResources(), IDS_TOO_FEW_COLOURS, text, sizeof text), 0);
  // A search limited to position 0 tests how the text begins; what follows "Your display" is left
  // unchecked.
  EXPECT_EQ(std::string(text).rfind("GetDeviceCaps() failed. BitsPerPixel=%d\r\nYour display", 0),
            0u);
  ASSERT_GT(LoadStringA(ProgramResources(), IDS_CLOSE_MAIL_MERGE_FIRST, text, sizeof text), 0);
  EXPECT_STREQ(text,
               "You need to close mail merge thread\r\nbefore you exit from the application.");
}

}  // namespace
