// The shared database fixture under a test frame window with the shell's list font, for the windows
// and dialogs of the links and the recycle bin.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "shell/common/tests/ui/test_parent.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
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
  // A click whose effects are there when it returns (a dialog it opens runs inside).
  static void Click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }

  TestParent parent_{0, 0, 800, 600};
  HFONT font_ = nullptr;
};
