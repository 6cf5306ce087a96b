// Every section's edit popup (in the menu bar, and after each kind of state update) and context
// menus (each selection kind, link state, item state, clipboard and planner option), written as
// text and compared with section_menus_expected.inc, so that any change of a text, id, key,
// order, check mark or grey state shows. ORVANE_MENU_DUMP=path writes the text to that file in
// the form of the expected file instead (for a change that is meant).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/planner_options.h"
#include "links/record_clipboard.h"
#include "platform/file_io.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "testsupport/ui/window_driver.h"

namespace {

// The included file holds a string literal, so the expected text is compiled into the test: a
// changed expected file counts only after a rebuild.
const char kExpected[] =
#include "app/frame/tests/ui/section_menus_expected.inc"
    ;

HMODULE ProgramResources() {
  // Loaded once, at the first call, and kept until the process ends. LOAD_LIBRARY_AS_DATAFILE maps
  // the program for its resources only, so none of its code runs inside the test.
  static HMODULE module = LoadLibraryExA(JoinPath(TestProgramFolder(), "Orvane95.exe").c_str(),
                                         nullptr, LOAD_LIBRARY_AS_DATAFILE);
  return module;
}

std::string Escaped(const char* text) {
  std::string out;
  // A tab, which parts a menu text from its key, is written as a backslash and a t, so that it
  // stays visible in the expected file.
  for (const char* c = text; *c; ++c) out += *c == '\t' ? std::string("\\t") : std::string(1, *c);
  return out;
}

// One line per entry: its text, id and states; a popup's entries follow it, indented.
void Dump(HMENU menu, int depth, std::ostringstream& out) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[256] = {};
    MENUITEMINFOA info = {};
    // GetMenuItemInfoA needs cbSize set beforehand and overwrites cch with the length of the text.
    // Building info anew for each entry gives every call the full buffer size again.
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (info.fType & MFT_SEPARATOR) {
      out << "-\n";
      continue;
    }
    out << (info.hSubMenu ? "popup " : "") << '"' << Escaped(text) << '"';
    if (!info.hSubMenu) out << ' ' << info.wID;
    if (info.fState & MFS_CHECKED) out << " checked";
    // MF_GRAYED is 1 and MF_DISABLED is 2, while MFS_GRAYED is 3. An entry greyed through
    // MFS_GRAYED therefore prints both words, one greyed with MF_GRAYED alone only the first.
    if (info.fState & MF_GRAYED) out << " greyed";
    if (info.fState & MF_DISABLED) out << " disabled";
    if (info.fState & MFS_DEFAULT) out << " default";
    // Type bits that have no word of their own still show as a number: an owner-drawn entry
    // (0x100) would print " type=256".
    if (UINT other = info.fType & ~(MFT_SEPARATOR | MFT_STRING)) out << " type=" << other;
    out << '\n';
    if (info.hSubMenu) Dump(info.hSubMenu, depth + 1, out);
  }
}

void DumpTitled(const std::string& title, HMENU menu, std::ostringstream& out) {
  out << "== " << title << '\n';
  Dump(menu, 1, out);
}

// The planner options the planner's menus show: shown-through sections, complete lines, key.
void SetPlannerMenuOptions(const int (&shown)[5], int completeLines, int key) {
  PlannerOptions options;
  // Starting from the current options keeps the fields that the menus don't depend on here
  // unchanged when the whole structure is written back.
  GetPlannerOptions(&options);
  options.showCalendarMarks = shown[0];
  options.showTodoMarks = shown[1];
  options.showNotesMarks = shown[2];
  options.showExpensesMarks = shown[3];
  options.showAnniversaryMarks = shown[4];
  options.showCompleteLines = completeLines;
  options.showKey = key;
  SetPlannerOptions(options, 0);
}

void FillClipboard() {
  const char fixed[8] = {};
  // The text length 2 counts the terminator of "x". ASSERT_EQ needs a function that returns void,
  // and a failure leaves only this function, not the test that called it.
  ASSERT_EQ(StoreClipboardSlot(kSectionNotes, fixed, sizeof fixed, "x", 2, nullptr, 0), 1);
}

// The item states a section gives meaning to (To Do: completed; Notes: the folder tabs).
std::vector<int> ItemStatesOf(int code) {
  if (code == kSectionTodo) return {0, kTodoItemCompleted};
  if (code == kSectionNotes) return {0, 1};
  return {0};
}

std::string Variant(int selection, int linkState, int itemState) {
  return "selection " + std::to_string(selection) + " link " + std::to_string(linkState) +
         " item " + std::to_string(itemState);
}

// SetEditMenuForSection and UpdateMenuStates take no window, and DumpAllMenus reads the result
// from this window's menu bar. Shell().frame must therefore name it before the first of those
// calls and for as long as the menus are in use.
struct Window {
  Window() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MenuDumpWindow";
    RegisterClassA(&wc);
    window = CreateWindowA("MenuDumpWindow", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                           LoadMenuA(ProgramResources(), "menu_main"), wc.hInstance, nullptr);
    AddViewMenu(GetMenu(window));
    Shell().frame = window;
  }
  ~Window() {
    // The edit menus go while the frame still exists, and Shell().frame is cleared before its
    // handle becomes invalid. DestroyWindow also destroys the menu bar attached to the window.
    DestroyEditMenus();
    Shell().frame = nullptr;
    DestroyWindow(window);
  }
  HWND window;
};

// Each section starts and ends with an empty clipboard slot and the options at none, so its text
// doesn't depend on the section before it. The planner options found at the start are put back at
// the end; the clipboard slot is left empty.
std::string DumpAllMenus() {
  std::ostringstream out;
  Window frame;
  const int none[5] = {0, 0, 0, 0, 0};
  const int some[5] = {1, 0, 1, 0, 0};
  const int all[5] = {1, 1, 1, 1, 1};
  PlannerOptions saved;
  GetPlannerOptions(&saved);
  EmptyClipboardSlot();
  SetPlannerMenuOptions(none, 0, 0);

  bool first = true;
  for (const SectionDescriptor* section : SectionList()) {
    const int code = section->code;
    const std::string name = std::to_string(code);
    SetEditMenuForSection(code);
    HMENU bar = GetMenu(frame.window);
    // The whole bar is written for the first section only. The later ones write just the popup at
    // position 1, counted from 0, which is the one that changes with the section.
    if (first) {
      DumpTitled("menu bar with the edit popup of " + name, bar, out);
      first = false;
    } else {
      DumpTitled(name + " edit popup", GetSubMenu(bar, 1), out);
    }
    // The state updates in a row, as a window sends them: each starts from the one before.
    struct Update {
      int selection, linkState, itemState;
    };
    // The order is part of the expected text, because an update may leave entries as an earlier
    // one set them. To Do and Notes have one extra item state and so get 5 + 2 = 7 updates; the
    // other sections get 5.
    std::vector<Update> updates = {{1, 1, 0}, {0, 0, 0}, {2, 1, 0}, {1, 0, 0}, {1, 2, 0}};
    for (int itemState : ItemStatesOf(code)) {
      if (itemState != 0) updates.insert(updates.end(), {{1, 1, itemState}, {0, 0, itemState}});
    }
    for (const Update& u : updates) {
      UpdateMenuStates(code, u.selection, u.linkState, u.itemState);
      DumpTitled(name + " edit popup updated " + Variant(u.selection, u.linkState, u.itemState),
                 GetEditMenu(), out);
    }
    // Clipboard and options are set before the update, so that UpdateMenuStates can take them into
    // account.
    FillClipboard();
    SetPlannerMenuOptions(some, 1, 1);
    UpdateMenuStates(code, 1, 1, 0);
    DumpTitled(name + " edit popup updated with clipboard and options", GetEditMenu(), out);
    SetPlannerMenuOptions(all, 0, 0);
    UpdateMenuStates(code, 0, 0, 0);
    DumpTitled(name + " edit popup updated with all shown", GetEditMenu(), out);
    EmptyClipboardSlot();
    SetPlannerMenuOptions(none, 0, 0);

    // Only the selection and link state are used from these rows; the item state comes from the
    // outer loop. A section with two item states gives 2 * 5 = 10 context menus.
    const Update contexts[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    for (int itemState : ItemStatesOf(code)) {
      for (Update c : contexts) {
        HMENU menu = BuildContextMenu(code, c.selection, c.linkState, itemState);
        DumpTitled(name + " context " + Variant(c.selection, c.linkState, itemState), menu, out);
        // BuildContextMenu leaves the menu to its caller, and no window owns it, so each one is
        // destroyed after it has been written.
        DestroyMenu(menu);
      }
    }
    FillClipboard();
    SetPlannerMenuOptions(some, 1, 1);
    HMENU menu = BuildContextMenu(code, 1, 1, 0);
    DumpTitled(name + " context with clipboard and options", menu, out);
    DestroyMenu(menu);
    SetPlannerMenuOptions(all, 0, 0);
    menu = BuildContextMenu(code, 0, 0, 0);
    DumpTitled(name + " context with all shown", menu, out);
    DestroyMenu(menu);
    EmptyClipboardSlot();
    SetPlannerMenuOptions(none, 0, 0);
  }
  SetPlannerOptions(saved, 0);
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line end, and a final one adds no empty line: "a\nb\n" gives two lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SectionMenus, AreTheKeptOnes) {
  // Both checks come first because the dump rests on them: the menu bar comes from these
  // resources, and an incomplete section list would otherwise show up only as a confusing text
  // difference.
  ASSERT_NE(ProgramResources(), nullptr);
  ASSERT_EQ(SectionList().size(), 11u);
  const std::string dump = DumpAllMenus();
  if (const char* path = std::getenv("ORVANE_MENU_DUMP")) {
    // Binary mode keeps each line end a single "\n". The comparison below still runs after
    // writing, against the text compiled in, so a meant change passes only once the new file has
    // been built in.
    FILE* file = std::fopen(path, "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fputs("// Written by section_menus_dump_test.cpp with ORVANE_MENU_DUMP set.\n", file);
    std::fputs("R\"menus(", file);
    std::fputs(dump.c_str(), file);
    std::fputs(")menus\"\n", file);
    std::fclose(file);
  }
  // The first line that differs, with the menu it belongs to.
  const std::vector<std::string> got = Lines(dump), want = Lines(kExpected);
  std::string title;
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    // The title is taken from the expected text, and the assertion stops at the first difference,
    // so the message names the menu in which the texts part.
    if (want[i].rfind("== ", 0) == 0) title = want[i];
    ASSERT_EQ(got[i], want[i]) << "line " << i + 1 << " of " << title;
  }
  // The loop ends with the shorter text; this catches a dump that matches so far but lacks lines
  // or has extra ones.
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace
