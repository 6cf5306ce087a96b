// The shared database fixture under a test frame window with the shell's list font (a Linking
// window left open is closed at the end), for the windows
// and dialogs of the links and the recycle bin.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "links/link_table.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/sections/note_global.h"
#include "store/sections/tests/database_fixture.h"

class LinksUiTest : public DatabaseTest {
 protected:
  explicit LinksUiTest(const std::string& name) : DatabaseTest(name) {}
  void SetUp() override {
    DatabaseTest::SetUp();
    Shell().instance = GetModuleHandleA(nullptr);
    Shell().frame = parent_.window();
    font_ =
        CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    Shell().fonts.sans11 = font_;
  }
  void TearDown() override {
    if (HWND window = Shell().modeless[kLinkPlayDialog]) DestroyWindow(window);
    Shell().fonts.sans11 = nullptr;
    DeleteObject(font_);
    Shell().frame = nullptr;
    DatabaseTest::TearDown();
  }
  NoteRecord AddNote(const char* title, const char* text) {
    NoteRecord note{};
    CopyFixedText(note.title, title);
    note.linkField = -1;
    note.day = 14, note.month = 4, note.year = 2003;
    EXPECT_EQ(TheNoteStore().InsertNote(&note, text,
                                        static_cast<std::int32_t>(std::strlen(text)) + 1, 0, false),
              1);
    return note;
  }
  // The records of the link table.
  static int LinkCount() {
    RecordTable& table = TheLinkTable();
    table.SelectIndex(kLinkIndexRecordNumber);
    int count = 0;
    LinkRecord link;
    if (table.First(&link) == 0) {
      do ++count;
      while (table.Next() != -1);
    }
    table.DeselectIndex();
    return count;
  }
  static std::int32_t LinkField(const NoteRecord& note) {
    NoteRecord stored{};
    ReadItemRecord(&stored, note.recordPosition, sizeof stored);
    return stored.linkField;
  }
  // A click whose effects are there when it returns (a dialog it opens runs inside).
  static void Click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }

  TestParent parent_{0, 0, 800, 600};
  HFONT font_ = nullptr;
};
