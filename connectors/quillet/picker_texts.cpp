/*
 * Turns the raw bytes of a mail record into the texts of the picker. ItemRowText and ItemDetails
 * switch on the kind, copy the bytes into the matching struct with As and take each text through
 * Field. Task and note dates go through FormatItemDate and may read "No date", whereas appointment
 * dates are printed as stored. The caller must pass a whole record of the kind it names; an
 * unknown kind gives empty texts.
 */
#include "connectors/quillet/picker_texts.h"

#include <cstdio>
#include <cstring>

#include "store/records/mail_records.h"

namespace {

constexpr std::size_t kDetailsLimit = 50000;

// Copies instead of casting the pointer, because a record in the picked list follows a check byte
// and so need not be aligned for the struct. Record must be trivially copyable.
template <typename Record>
Record As(const char* bytes) {
  Record record;
  std::memcpy(&record, bytes, sizeof record);
  return record;
}

// A field's text up to its first NUL.
std::string Field(const char* field, std::size_t size) {
  // strnlen stops at the field's end, so a field without a NUL is taken whole and nothing behind
  // it is read.
  return std::string(field, strnlen(field, size));
}
template <std::size_t N>
std::string Field(const char (&field)[N]) {
  return Field(field, N);
}

// The format must take exactly three ints. Three of the longest with two slashes need 35
// characters, so 64 are enough for "%d/%d/%d".
std::string Numbers(const char* format, int a, int b, int c) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// Drops the false of FormatItemDate and keeps its text, so that a missing date still prints as "No
// date".
std::string DateText(int year, int month, int day) {
  std::string text;
  FormatItemDate(year, month, day, &text);
  return text;
}

struct ContactLine {
  const char* label;
  int slot;  // -1 notes
};
// The order here is the order of the lines in the details. The notes have a field of their own
// outside the slots, hence the -1.
constexpr ContactLine kContactLines[] = {
    {"First Name: ", kMailContactFirstName},
    {"Last Name: ", kMailContactLastName},
    {"Home Street: ", kMailContactHomeStreet},
    {"Home City: ", kMailContactHomeCity},
    {"Home State: ", kMailContactHomeState},
    {"Home Zip: ", kMailContactHomeZip},
    {"Home Country: ", kMailContactHomeCountry},
    {"Home Email: ", kMailContactHomeEmail},
    {"Home Phone: ", kMailContactHomePhone},
    {"Home Fax: ", kMailContactHomeFax},
    {"Home Mobile: ", kMailContactHomeMobile},
    {"Home Web: ", kMailContactHomeWeb},
    {"Company: ", kMailContactCompany},
    {"Work Street: ", kMailContactWorkStreet},
    {"Work City: ", kMailContactWorkCity},
    {"Work State: ", kMailContactWorkState},
    {"Work Zip: ", kMailContactWorkZip},
    {"Work Country: ", kMailContactWorkCountry},
    {"Work Email: ", kMailContactWorkEmail},
    {"Work Phone: ", kMailContactWorkPhone},
    {"Work Fax: ", kMailContactWorkFax},
    {"Work Mobile: ", kMailContactWorkMobile},
    {"Work Web: ", kMailContactWorkWeb},
    {"Department: ", kMailContactDepartment},
    {"Office: ", kMailContactOffice},
    {"Profession: ", kMailContactProfession},
    {"Manager Name: ", kMailContactManagerName},
    {"Assistant Name: ", kMailContactAssistantName},
    {"Assistant Phone: ", kMailContactAssistantPhone},
    {"Nick Name: ", kMailContactNickName},
    {"Spouse Name: ", kMailContactSpouseName},
    {"Home Phone2: ", kMailContactHomePhone2},
    {"Car Phone: ", kMailContactCarPhone},
    {"Pager: ", kMailContactPager},
    {"Other FAX: ", kMailContactOtherFax},
    {"Other Phone: ", kMailContactOtherPhone},
    {"Work Phone2: ", kMailContactWorkPhone2},
    {"Birthday: ", kMailContactBirthday},
    {"Anniversary: ", kMailContactAnniversary},
    {"Notes: ", -1},
};

// An empty field still gets its line, so each contact shows the same labels in the same places.
std::string ContactDetails(const MailContactRecord& contact) {
  std::string text;
  for (const ContactLine& line : kContactLines)
    text += line.label +
            (line.slot < 0 ? Field(contact.notes)
                           : Field(contact.slots[line.slot], kMailContactSlotSize)) +
            "\r\n";
  return text;
}

std::string AppointmentDetails(const MailAppointmentRecord& item) {
  std::string text = "Date: " + Numbers("%d/%d/%d", item.month, item.day, item.year) + "\r\n";
  if (item.allDay != 0) {
    text += "All Day Event\r\n";
  } else {
    char time[64];
    // The hour is printed as stored, without padding or a 12 for 0: five past noon is hour 0,
    // minute 5 and flag 2, and reads "Time: 0:5 PM".
    std::snprintf(time, sizeof time, "Time: %d:%d %s\r\n", item.startHour, item.startMinute,
                  item.startFlag == 1 ? "AM" : "PM");
    text += time;
  }
  text += item.reminder != 0 ? "Alarm: Yes\r\n" : "Alarm: No\r\n";
  return text + "Subject: " + Field(item.subject) + "\r\nNotes: " + Field(item.body) + "\r\n";
}

std::string TaskDetails(const MailTaskRecord& task) {
  char priority[32];
  std::snprintf(priority, sizeof priority, "Priority: (%d)\r\n", task.priority);
  // The parentheses make a std::string first; priority is a char array, to which a literal could
  // not be added. A percentage other than 0 prints "Completed: Yes", 10 as well as 100.
  return priority + ("Start Date: " + DateText(task.startYear, task.startMonth, task.startDay)) +
         "\r\nEnd Date: " + DateText(task.dueYear, task.dueMonth, task.dueDay) + "\r\n" +
         (task.percentComplete != 0 ? "Completed: Yes\r\n" : "Completed: No\r\n") +
         "Subject: " + Field(task.subject) + "\r\nNotes: " + Field(task.body) + "\r\n";
}

// The body follows without a label, unlike the "Notes: " of the other kinds.
std::string NoteDetails(const MailNoteRecord& note) {
  return "Date: " + DateText(note.year, note.month, note.day) +
         "\r\nColor: " + std::to_string(note.colour) + "\r\n" + Field(note.body) + "\r\n";
}

}  // namespace

bool FormatItemDate(int year, int month, int day, std::string* text) {
  // Only the year decides: 0 (no date stored) and 4501 both give "No date", while month and day
  // are printed unchecked.
  if (year > 2035 || year < 1900) {
    *text = "No date";
    return false;
  }
  *text = Numbers("%d/%d/%d", month, day, year);
  return true;
}

PickerRowText ItemRowText(int kind, const char* record) {
  switch (kind) {
    case kMailContacts: {
      auto contact = As<MailContactRecord>(record);
      return {Field(contact.slots[kMailContactFirstName], kMailContactSlotSize) + " " +
                  Field(contact.slots[kMailContactLastName], kMailContactSlotSize),
              ""};
    }
    case kMailCalendar: {
      auto item = As<MailAppointmentRecord>(record);
      return {Numbers("%d/%d/%d", item.month, item.day, item.year), Field(item.subject)};
    }
    case kMailTasks: {
      auto task = As<MailTaskRecord>(record);
      return {"(" + std::to_string(task.priority) + ") " +
                  DateText(task.startYear, task.startMonth, task.startDay) + "-" +
                  DateText(task.dueYear, task.dueMonth, task.dueDay) + " " + Field(task.subject),
              ""};
    }
    case kMailNotes: {
      auto note = As<MailNoteRecord>(record);
      return {DateText(note.year, note.month, note.day), Field(note.body)};
    }
  }
  return {};
}

std::string ItemDetails(int kind, const char* record) {
  std::string text;
  switch (kind) {
    case kMailContacts:
      text = ContactDetails(As<MailContactRecord>(record));
      break;
    case kMailCalendar:
      text = AppointmentDetails(As<MailAppointmentRecord>(record));
      break;
    case kMailTasks:
      text = TaskDetails(As<MailTaskRecord>(record));
      break;
    case kMailNotes:
      text = NoteDetails(As<MailNoteRecord>(record));
      break;
  }
  // A longer text keeps its first 49999 bytes.
  if (text.size() > kDetailsLimit - 1) text.resize(kDetailsLimit - 1);
  return text;
}

// The total shows only when items are held and some are missing from the list: 117 entries of 120
// give "Tasks: 117 of 120", 120 of 120 give "Tasks: 120".
std::string PickerHeaderText(const std::string& name, int entries, int total, bool itemsHeld) {
  char counts[64];
  if (itemsHeld && entries != total)
    std::snprintf(counts, sizeof counts, ": %d of %d", entries, total);
  else
    std::snprintf(counts, sizeof counts, ": %d", entries);
  return name + counts;
}

std::string FailedPositionsText(const std::vector<std::int32_t>& failed) {
  std::string text;
  // The list holds 0-based positions, so 3, 50 and 119 become "4, 51, 120".
  for (std::size_t i = 0; i < failed.size(); ++i)
    text += (i ? ", " : "") + std::to_string(static_cast<long>(failed[i]) + 1);
  return text;
}
