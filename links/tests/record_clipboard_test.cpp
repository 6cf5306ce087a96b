/*
 * Checks the clipboard slot that holds one copied record with its text and attached note. Copy
 * fills the slot, PasteClipboardAs converts it into the record type of a target section, and
 * SlotText shows the text the slot holds afterwards, which a paste may have rebuilt. Dates, times
 * and planner keys get their wording from hooks that SetUp installs, so the expected strings
 * depend on those hooks and on g_twelveHour. The slot and the hooks outlive a single test, which
 * is why TearDown clears both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "address/address_record.h"
#include "address/contact_history.h"
#include "links/item_text_format.h"
#include "links/record_clipboard.h"
#include "links/tests/links_fixture.h"
#include "store/engine/date_texts.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_record.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

// The time hook reads this at each call, so a test can switch the clock form halfway; TearDown
// sets it back for the next test.
bool g_twelveHour = false;

// On an open database: a pasted appointment takes the working day's default times.
class RecordClipboardTest : public LinksDatabaseTest {
 protected:
  RecordClipboardTest() : LinksDatabaseTest("clipboard") {}
  void SetUp() override {
    LinksDatabaseTest::SetUp();
    // The hooks give plain, predictable texts: 10 April 2003 becomes "10/4/2003" without padding,
    // and planner key 4 becomes "Key 4". The second hook stays null.
    InstallHooks(ItemTextFormatHooks{[](int day, int month, int year) {
                                       return std::to_string(day) + "/" + std::to_string(month) +
                                              "/" + std::to_string(year);
                                     },
                                     nullptr,
                                     [](int hour, int minute, int flag) {
                                       char text[16] = {};
                                       if (g_twelveHour) {
                                         FormatTime12(hour, minute, flag, text, sizeof text);
                                       } else {
                                         FormatTime24(hour, minute, flag, text, sizeof text);
                                       }
                                       return std::string(text);
                                     },
                                     [](int key) { return "Key " + std::to_string(key); }});
  }
  void TearDown() override {
    // Without this a record copied by one test would still be pasteable in the next, and
    // OneCopyPastesTwiceAndKeepsItsNote begins by expecting an empty slot.
    EmptyClipboardSlot();
    InstallHooks(ItemTextFormatHooks{});
    g_twelveHour = false;
    LinksDatabaseTest::TearDown();
  }
  template <typename Record>
  void Copy(int section, const Record& record, const char* text, const char* note = nullptr) {
    // Both lengths include the terminating zero; a missing note is passed as null with length 0.
    // The ASSERT below leaves only this helper when it fails, not the test that called it.
    int length = static_cast<int>(std::strlen(text)) + 1;
    ASSERT_EQ(StoreClipboardSlot(section, &record, sizeof record, text, length, note,
                                 note ? static_cast<int>(std::strlen(note)) + 1 : 0),
              1);
  }
  std::string SlotText() {
    int length = 0;
    const char* text = GetClipboardItemText(&length);
    // A slot without text gives "(none)", so a null pointer can be told from an empty text.
    return text ? text : "(none)";
  }
};

// The third member of a time is the half of the day: {3, 30, 2} is printed as 15:30 on the 24-hour
// clock and as 03:30 pm on the 12-hour one.
AppointmentRecord Appointment() {
  AppointmentRecord r{};
  r.start = {3, 30, 2};
  r.end = {4, 0, 2};
  r.day = 10, r.month = 4, r.year = 2003;
  r.rule = kNoRecurrence;
  return r;
}

TEST_F(RecordClipboardTest, TheTextFormFollowsTheSection) {
  AppointmentRecord appointment = Appointment();
  EXPECT_EQ(FormatClipboardText(kSectionCalendar, &appointment, "Dentist", 8, nullptr),
            "10/4/2003 15:30 - 16:00 - Dentist");
  // The same record now goes through the 12-hour branch of the hook, and the attached note follows
  // the text after a space.
  g_twelveHour = true;
  EXPECT_EQ(FormatClipboardText(kSectionCalendar, &appointment, "Dentist", 8, "bring card"),
            "10/4/2003 03:30 pm - 04:00 pm - Dentist bring card");

  TodoRecord todo{};
  todo.priority = 5;
  todo.startDay = todo.endDay = 15, todo.startMonth = todo.endMonth = 4;
  todo.startYear = todo.endYear = 2003;
  EXPECT_EQ(FormatClipboardText(kSectionTodo, &todo, "Call", 5, nullptr),
            "Priority 5 - 15/4/2003 - 15/4/2003 - Call");
  // At 100 percent the word "Completed" takes the place of the priority, although the priority is
  // still 5.
  todo.percentComplete = 100;
  EXPECT_EQ(FormatClipboardText(kSectionTodo, &todo, "Call", 5, nullptr),
            "Completed - 15/4/2003 - 15/4/2003 - Call");

  AddressRecord contact{};
  CopyFixedText(contact.fields[1], "Mills, Anna");
  CopyFixedText(contact.fields[13], "Harbour Supplies");
  // A contact's text is built from its fields, each ended by a line break, so the text argument is
  // empty.
  EXPECT_EQ(FormatClipboardText(kSectionAddressBook, &contact, "", 0, nullptr),
            "Mills, Anna\r\nHarbour Supplies\r\n");
}

TEST_F(RecordClipboardTest, PastesConvertBetweenSections) {
  struct Case {
    const char* name;
    int source;
    int target;
    int result;
    const char* text;  // the slot's text after the paste
  };
  AppointmentRecord appointment = Appointment();
  TodoRecord todo{};
  // The start (1 April) and the completion (12 April) differ on purpose: the day in the pasted
  // note tells which of the two was used.
  todo.priority = 3, todo.percentComplete = 100;
  todo.startDay = 1, todo.startMonth = 4, todo.startYear = 2003;
  todo.completionDay = 12, todo.completionMonth = 4, todo.completionYear = 2003;
  PlannerProjectRecord project{};
  project.key = 4, project.percentComplete = 60;
  // Start and end lie in different months, so month 3 in the pasted note can come from the start
  // alone.
  project.startDay = 1, project.startMonth = 3, project.startYear = 2003;
  project.endDay = 30, project.endMonth = 4, project.endYear = 2003;
  AddressRecord contact{};
  CopyFixedText(contact.fields[1], "Mills, Anna");
  CopyFixedText(contact.fields[13], "Harbour Supplies");
  ExpenseRecord expense{};
  expense.day = 9, expense.month = 4, expense.year = 2003;
  CopyFixedText(expense.typeName, "Meals");
  CopyFixedText(expense.currency, "$");
  CopyFixedText(expense.amount, "12.50");
  CopyFixedText(expense.remark, "lunch");

  // A result of 0 is a refused conversion, and the slot's text must then be what was copied:
  // "Dentist" for the to-do, empty for the expense.
  const Case cases[] = {
      {"appointment to to-do", kSectionCalendar, kSectionTodo, 1, "Dentist"},
      {"completed to-do to note", kSectionTodo, kSectionNotes, 1, "Dentist"},
      {"planner to note", kSectionPlanner, kSectionNotes, 1, "Key 4. "},
      {"address to note", kSectionAddressBook, kSectionNotes, 1,
       "Mills, Anna\r\nHarbour Supplies\r\n"},
      {"address to calendar", kSectionAddressBook, kSectionCalendar, 1,
       "Mills, Anna Harbour Supplies "},
      {"expense to calendar", kSectionExpenses, kSectionCalendar, 1, "Meals, $12.50. lunch"},
      {"expense to address", kSectionExpenses, kSectionAddressBook, 0, ""},
      {"to-do to expenses", kSectionTodo, kSectionExpenses, 0, "Dentist"},
      {"appointment to history", kSectionCalendar, kSectionContactHistory, 1, "Dentist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only appointments and to-dos are copied with a text. The other sources go in with an empty
    // one, so a text found after their paste was made from the record's fields, such as "Meals,
    // $12.50. lunch".
    const char* text = c.source == kSectionCalendar || c.source == kSectionTodo ? "Dentist" : "";
    // Copy takes the record's size from its static type, so each source needs a call of its own.
    switch (c.source) {
      case kSectionCalendar:
        Copy(c.source, appointment, text);
        break;
      case kSectionTodo:
        Copy(c.source, todo, text);
        break;
      case kSectionPlanner:
        Copy(c.source, project, text);
        break;
      case kSectionAddressBook:
        Copy(c.source, contact, text);
        break;
      case kSectionExpenses:
        Copy(c.source, expense, text);
        break;
    }
    // The question whether a paste is possible must agree with what the paste below really
    // returns.
    EXPECT_EQ(CanPasteInto(c.target), c.result == 1);
    // One aligned raw buffer serves all targets; the checks copy the bytes into a typed record
    // before looking at its fields.
    alignas(8) char out[sizeof(AddressRecord)] = {};
    EXPECT_EQ(PasteClipboardAs(c.target, out), c.result);
    EXPECT_EQ(SlotText(), c.text);
    if (c.result != 1) continue;
    if (c.target == kSectionNotes) {
      NoteRecord note;
      std::memcpy(&note, out, sizeof note);
      EXPECT_STREQ(note.title, "Untitled");
      if (c.source == kSectionTodo) {
        // The unary plus makes a temporary of the field, so the macro's reference parameter does
        // not bind to the field itself.
        EXPECT_EQ(+note.day, 12);  // the completion date
      }
      if (c.source == kSectionPlanner) {
        EXPECT_EQ(+note.month, 3);
      }
    }
    if (c.target == kSectionTodo) {
      TodoRecord pasted;
      std::memcpy(&pasted, out, sizeof pasted);
      // Both ends of the to-do take the appointment's day, the 10th.
      EXPECT_EQ(+pasted.startDay, 10);
      EXPECT_EQ(+pasted.endDay, 10);
      EXPECT_EQ(+pasted.priority, 1);
    }
    if (c.target == kSectionCalendar) {
      AppointmentRecord pasted;
      std::memcpy(&pasted, out, sizeof pasted);
      EXPECT_EQ(+pasted.alarmKind, kNoAlarm);
    }
    if (c.target == kSectionContactHistory) {
      HistoryRecord history;
      std::memcpy(&history, out, sizeof history);
      // Hour and half of day are those of the appointment's start, {3, 30, 2}.
      EXPECT_EQ(+history.hour, 3);
      EXPECT_EQ(+history.halfOfDay, 2);
      EXPECT_STREQ(history.details, "Dentist");
      EXPECT_STREQ(history.type, "History");
    }
  }
}

TEST_F(RecordClipboardTest, OneCopyPastesTwiceAndKeepsItsNote) {
  EXPECT_FALSE(CanPasteInto(kSectionNotes));
  AppointmentRecord appointment = Appointment();
  Copy(kSectionCalendar, appointment, "Dentist", "bring card");
  // A second round catches a paste that uses up the slot, its text or its note.
  for (int paste = 0; paste < 2; ++paste) {
    TodoRecord todo{};
    ASSERT_EQ(PasteClipboardAs(kSectionTodo, &todo), 1);
    EXPECT_EQ(SlotText(), "Dentist");
    ASSERT_NE(GetClipboardAttachedNote(), nullptr);
    EXPECT_STREQ(GetClipboardAttachedNote(), "bring card");
  }
  // An unknown section is refused although the slot is still full, and the null output is accepted
  // in that case.
  EXPECT_EQ(PasteClipboardAs(999, nullptr), 0);
}

TEST_F(RecordClipboardTest, ALongTextIsKeptWhole) {
  // 40000 characters are more than a signed 16-bit length can hold (32767), so a length narrowed
  // on the way would show up as a shorter text.
  std::string text(40000, 'a');
  NoteRecord note{};
  Copy(kSectionNotes, note, text.c_str());
  EXPECT_EQ(SlotText().size(), text.size());
}

}  // namespace
