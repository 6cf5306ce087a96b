/*
 * Checks how the text of an item's note is held back while the item's dialog is open.
 * EditPendingItemNote loads the stored text into a pending buffer and runs the editor on it;
 * SaveItemNote then adds, replaces or removes the note through the store hooks and clears the
 * buffer, while ClearPendingItemNote drops it unsaved. The pending note lives outside any object,
 * so it is shared between tests and has to be cleared after each.
 */
#include "store/sections/pending_item_note.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "store/engine/section_codes.h"

namespace {

// A note store in memory that counts what it was asked to do.
class FakeNotes {
 public:
  // The body runs before the members are destroyed, so the pending note is dropped while the hooks
  // and the map still exist.
  ~FakeNotes() { ClearPendingItemNote(); }
  std::map<std::uint32_t, std::string> notes;
  int gets = 0, adds = 0, replaces = 0, removes = 0;

 private:
  // Declared last and so destroyed first, before the map and counters that its lambdas reach
  // through this. Adding and replacing both assign to the map, so the counters alone tell them
  // apart.
  ScopedHooks<ItemNoteHooks> store_{
      ItemNoteHooks{[this](std::uint32_t low, std::int32_t, std::string* text) {
                      ++gets;
                      auto it = notes.find(low);
                      if (it == notes.end()) return false;
                      *text = it->second;
                      return true;
                    },
                    [this](int, std::uint32_t low, std::int32_t, const char* text) {
                      ++adds;
                      notes[low] = text;
                      return 1;
                    },
                    [this](int, std::uint32_t low, std::int32_t, const char* text) {
                      ++replaces;
                      notes[low] = text;
                      return 1;
                    },
                    [this](std::uint32_t low, std::int32_t) {
                      ++removes;
                      return notes.erase(low) ? 1 : 0;
                    }}};
};

// An editor that shows what it was given and leaves the text it is told to.
ItemNoteEditor Typing(const char* text, std::string* shown = nullptr, int answer = 1) {
  // Captures the pointers by value, so the text and the shown string must outlive the editor.
  return [=](char* buffer) {
    if (shown) *shown = buffer;
    if (answer) {
      // The pending buffer must hold at least 15000 bytes. Clearing it first leaves no tail of a
      // longer old text behind the new one. With answer 0 the buffer stays as it was.
      std::memset(buffer, 0, 15000);
      std::strcpy(buffer, text);
    }
    return answer;
  };
}

TEST(PendingItemNote, SavesByOriginAndText) {
  struct Case {
    bool stored;       // the item had a note
    const char* text;  // what the editor leaves
    int result;
    int adds, replaces, removes;
    bool noteAfter;
  } cases[] = {
      {false, "Bring the slides", 1, 1, 0, 0, true},
      {false, "", 0, 0, 0, 0, false},  // a new empty note stores nothing
      {true, "Changed", 1, 0, 1, 0, true},
      {true, "", 1, 0, 0, 1, false},  // emptying a note deletes it
  };
  for (const Case& c : cases) {
    FakeNotes store;
    if (c.stored) store.notes[7] = "Old";
    std::string shown;
    EXPECT_EQ(EditPendingItemNote(Typing(c.text, &shown), 7, 0), 1);
    EXPECT_EQ(shown, c.stored ? "Old" : "");
    // The origin has to be read before saving, which sets it back to kNoPendingNote.
    EXPECT_EQ(PendingItemNoteOrigin(), c.stored ? kStoredNote : kNewNote);
    EXPECT_EQ(SaveItemNote(kSectionCalendar, 7, 0), c.result) << c.text;
    EXPECT_EQ(store.adds, c.adds);
    EXPECT_EQ(store.replaces, c.replaces);
    EXPECT_EQ(store.removes, c.removes);
    EXPECT_EQ(store.notes.count(7) == 1, c.noteAfter);
    EXPECT_EQ(PendingItemNoteOrigin(), kNoPendingNote) << "cleared after saving";
  }
}

TEST(PendingItemNote, ACancelledEditorOrDialogNeverWrites) {
  FakeNotes store;
  store.notes[7] = "Old";
  EXPECT_EQ(EditPendingItemNote(Typing("ignored", nullptr, 0), 7, 0), 0);
  EXPECT_FALSE(PendingItemNoteChanged());
  EXPECT_EQ(SaveItemNote(kSectionCalendar, 7, 0), 0);
  EXPECT_EQ(store.notes[7], "Old");

  // The editor confirmed, but the item dialog was cancelled: the note is only dropped.
  EXPECT_EQ(EditPendingItemNote(Typing("New text"), 7, 0), 1);
  ClearPendingItemNote();
  EXPECT_EQ(SaveItemNote(kSectionCalendar, 7, 0), 0);
  EXPECT_EQ(store.notes[7], "Old");
  // The counters never go down, so a sum of zero means that none of the three was called.
  EXPECT_EQ(store.replaces + store.adds + store.removes, 0);
}

TEST(PendingItemNote, ASecondPressEditsTheSameBufferWithoutLookingAgain) {
  FakeNotes store;
  store.notes[7] = "Old";
  EXPECT_EQ(EditPendingItemNote(Typing("First"), 7, 0), 1);
  std::string shown;
  EXPECT_EQ(EditPendingItemNote(Typing("Second", &shown), 7, 0), 1);
  EXPECT_EQ(shown, "First");
  // One lookup for two edits: the second edit starts from the pending text. Reading the store
  // again would bring back "Old" and lose "First".
  EXPECT_EQ(store.gets, 1);
  EXPECT_EQ(SaveItemNote(kSectionTodo, 7, 0), 1);
  EXPECT_EQ(store.notes[7], "Second");
}

}  // namespace
