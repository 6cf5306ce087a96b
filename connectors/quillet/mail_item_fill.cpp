/*
 * Turns one item of the mail client into a fixed-size record, reading its properties by name
 * through a MailItemReader. FillMailRecord clears the record and picks the filler for the kind;
 * the fillers rely on that clearing, because they leave the fields of an absent date untouched.
 * The first property that cannot be read ends the work with false, and the record then holds only
 * what was filled up to that point. Dates arrive as a count of days with the time as a fraction,
 * and SplitMailDate takes them apart for both the integer fields and the contact's text dates.
 */
#include "connectors/quillet/mail_item_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/civil_date.h"
#include "store/records/mail_records.h"

namespace {

const long kDateZero = DaysFromCivil(1899, 12, 30);

// A date the mail client may hand over other than its "none" (zero).
bool GivenDate(double value) {
  // Zero would otherwise split into a real day, 30 December 1899.
  return value != 0 && IsMailDate(value);
}

// Clears the whole field first, so no old bytes stay behind a shorter text. A longer text is cut
// at maxText bytes, which must be below size for a closing zero to remain.
void PutText(char* field, int size, int maxText, const std::string& text) {
  std::memset(field, 0, static_cast<std::size_t>(size));
  std::memcpy(field, text.data(), std::min(text.size(), static_cast<std::size_t>(maxText)));
}

// Reads one text property into a field; false when the mail client failed on it.
bool Text(MailItemReader& item, const char* name, char* field, int size, int maxText) {
  std::string value;
  if (!item.Text(name, &value)) return false;
  PutText(field, size, maxText, value);
  return true;
}
// The field must have at least kMailSubjectSize bytes, since that whole width is cleared whatever
// the length of the text.
bool Line(MailItemReader& item, const char* name, char* field) {
  return Text(item, name, field, kMailSubjectSize, kMailSubjectMaxText);
}
bool Body(MailItemReader& item, char* field) {
  return Text(item, "Body", field, kMailBodySize, kMailBodyMaxText);
}

// The records' integers may stand at odd offsets: they are written byte by byte.
void Put(void* field, std::int32_t value) {
  std::memcpy(field, &value, sizeof value);
}

bool NumberInto(MailItemReader& item, const char* name, void* field) {
  std::int32_t value = 0;
  if (!item.Number(name, &value)) return false;
  Put(field, value);
  return true;
}

// Year, month and day of a date property (three integers from field on), written only when
// its value is not zero.
bool DateInto(MailItemReader& item, const char* name, void* field) {
  double value = 0;
  if (!item.Date(name, &value)) return false;
  // An absent date is no failure: the three integers stay as they were and the result is still
  // true. A value of 36526 writes 2000, 1 and 1.
  if (GivenDate(value)) {
    MailDateParts parts = SplitMailDate(value);
    auto* bytes = static_cast<char*>(field);
    Put(bytes, parts.year);
    Put(bytes + 4, parts.month);
    Put(bytes + 8, parts.day);
  }
  return true;
}

// Hour (0..11), minute and half-day flag from field on.
void SplitClock(const MailDateParts& parts, void* field) {
  auto* bytes = static_cast<char*>(field);
  Put(bytes, parts.hour % 12);
  Put(bytes + 4, parts.minute);
  // The flag is 1 before noon and 2 from noon on, so 13:30 gives 1, 30, 2 and 12:05 gives 0, 5, 2.
  // In a cleared record a flag of 0 therefore means that no time was written.
  Put(bytes + 8, parts.hour < 12 ? 1 : 2);
}

// The contact's text properties in record order: the 42 slots, then the other address.
constexpr const char* kContactSlotProperties[kMailContactSlotCount] = {
    "Title",
    "FirstName",
    "MiddleName",
    "LastName",
    "HomeAddressStreet",
    "HomeAddressCity",
    "HomeAddressState",
    "HomeAddressPostalCode",
    "HomeAddressCountry",
    "Email1Address",
    "HomeTelephoneNumber",
    "HomeFaxNumber",
    "MobileTelephoneNumber",
    "Email3Address",
    "JobTitle",
    "CompanyName",
    "BusinessAddressStreet",
    "BusinessAddressCity",
    "BusinessAddressState",
    "BusinessAddressPostalCode",
    "BusinessAddressCountry",
    "Email2Address",
    "BusinessTelephoneNumber",
    "BusinessFaxNumber",
    "RadioTelephoneNumber",
    "WebPage",
    "Department",
    "OfficeLocation",
    "Profession",
    "ManagerName",
    "AssistantName",
    "AssistantTelephoneNumber",
    "NickName",
    "Spouse",
    "Home2TelephoneNumber",
    "CarTelephoneNumber",
    "PagerNumber",
    "OtherFaxNumber",
    "OtherTelephoneNumber",
    nullptr,  // Birthday, as text
    nullptr,  // Anniversary, as text
    "Business2TelephoneNumber",
};
constexpr const char* kOtherAddressProperties[kMailOtherAddressParts] = {
    "OtherAddressStreet", "OtherAddressCity", "OtherAddressState", "OtherAddressPostalCode",
    "OtherAddressCountry"};

bool FillContact(MailItemReader& item, MailContactRecord* record) {
  // The table's null entries are skipped here; the loop below fills those two slots from date
  // properties.
  for (int slot = 0; slot < kMailContactSlotCount; ++slot)
    if (kContactSlotProperties[slot] &&
        !Line(item, kContactSlotProperties[slot], record->slots[slot]))
      return false;
  for (auto [slot, name] : {std::pair{kMailContactBirthday, "Birthday"},
                            std::pair{kMailContactAnniversary, "Anniversary"}}) {
    double value = 0;
    if (!item.Date(name, &value)) return false;
    // A missing date comes back as an empty text, which leaves the slot all zeros.
    PutText(record->slots[slot], kMailContactSlotSize, kMailSubjectMaxText,
            FormatContactDate(value));
  }
  if (!Body(item, record->notes)) return false;
  for (int part = 0; part < kMailOtherAddressParts; ++part)
    if (!Line(item, kOtherAddressProperties[part], record->otherAddress[part])) return false;
  return true;
}

bool FillAppointment(MailItemReader& item, MailAppointmentRecord* record) {
  if (!Line(item, "Subject", record->subject)) return false;
  double start = 0, end = 0;
  if (!item.Date("Start", &start) || !item.Date("End", &end)) return false;
  // The integers are reached by byte offset and copied with memcpy, because a pointer to one of
  // them might not be aligned.
  auto* bytes = reinterpret_cast<char*>(record);
  if (GivenDate(start)) {
    MailDateParts parts = SplitMailDate(start);
    record->year = parts.year, record->month = parts.month, record->day = parts.day;
    SplitClock(parts, bytes + offsetof(MailAppointmentRecord, startHour));
  }
  // Only the clock of the end is kept, not its day, so the end fields alone cannot show that an
  // appointment runs past midnight.
  if (GivenDate(end))
    SplitClock(SplitMailDate(end), bytes + offsetof(MailAppointmentRecord, endHour));
  return NumberInto(item, "AllDayEvent", bytes + offsetof(MailAppointmentRecord, allDay)) &&
         NumberInto(item, "Duration", bytes + offsetof(MailAppointmentRecord, duration)) &&
         NumberInto(item, "ReminderSet", bytes + offsetof(MailAppointmentRecord, reminder)) &&
         NumberInto(item, "ReminderMinutesBeforeStart",
                    bytes + offsetof(MailAppointmentRecord, reminderMinutes)) &&
         Body(item, record->body);
}

bool FillTask(MailItemReader& item, MailTaskRecord* record) {
  auto* bytes = reinterpret_cast<char*>(record);
  // Importance goes through a local because it is stored one higher: 0 becomes 1 and 2 becomes 3.
  // Adding one to the largest value would overflow.
  std::int32_t importance = 0;
  if (!Line(item, "Subject", record->subject) ||
      !DateInto(item, "StartDate", bytes + offsetof(MailTaskRecord, startYear)) ||
      !DateInto(item, "DueDate", bytes + offsetof(MailTaskRecord, dueYear)) ||
      !item.Number("Importance", &importance))
    return false;
  // An importance at the top of the range has no place above it: it stays the highest.
  record->priority =
      importance < std::numeric_limits<std::int32_t>::max() ? importance + 1 : importance;
  return NumberInto(item, "PercentComplete", bytes + offsetof(MailTaskRecord, percentComplete)) &&
         DateInto(item, "DateCompleted", bytes + offsetof(MailTaskRecord, completionYear)) &&
         Body(item, record->body);
}

bool FillNote(MailItemReader& item, MailNoteRecord* record) {
  auto* bytes = reinterpret_cast<char*>(record);
  return NumberInto(item, "Color", bytes + offsetof(MailNoteRecord, colour)) &&
         DateInto(item, "LastModificationTime", bytes + offsetof(MailNoteRecord, year)) &&
         Body(item, record->body);
}

}  // namespace

// Before day zero a time of day moves the value further down: -657434.75 is 1 January 100 at
// 18:00. The lower bound is therefore the whole number below -657434, and itself excluded.
bool IsMailDate(double value) {
  // 1 January 100 to the last second of 31 December 9999, the client's own range.
  return std::isfinite(value) && value > -657435.0 && value < 2958466.0;
}

MailDateParts SplitMailDate(double value) {
  // The range check must precede the casts to long, which have no defined result for a NaN or a
  // huge value.
  if (!IsMailDate(value)) return {};
  // The whole days count from 30 December 1899 (towards zero before it); the fraction is the
  // time of day whatever the sign.
  double whole = std::trunc(value);
  // The sign is dropped from the fraction: -1.25 is day -1 with 21600 seconds, 29 December 1899 at
  // 06:00.
  auto seconds = static_cast<long>(std::llround(std::fabs(value - whole) * 86400.0));
  auto days = static_cast<long>(whole);
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes day 2 at 00:00.
  // Below zero the carry goes down, away from day zero.
  if (seconds >= 86400) {
    seconds -= 86400;
    days += value < 0 ? -1 : 1;
  }
  MailDateParts parts;
  const CivilDate date = CivilFromDays(kDateZero + days);
  parts.year = static_cast<int>(date.year), parts.month = date.month, parts.day = date.day;
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  return parts;
}

// Gives midnight of the day in the client's count, so 1 January 1900 is 2 and days before 30
// December 1899 are negative.
double MailDateOf(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, month, day) - kDateZero);
}

std::string FormatContactDate(double value) {
  // The limits lie at noon: at midnight, 2 January 1920 is the first date to give a text and 1
  // January 2100 the last.
  if (value == 0 || value <= MailDateOf(1920, 1, 1) + 0.5 || value >= MailDateOf(2100, 1, 1) + 0.5)
    return "";
  MailDateParts parts = SplitMailDate(value);
  static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // The weekday is worked out from the split date, so it agrees with the printed day after a
  // rounding carry. A value of 36526 gives "Sat 01/01/2000".
  const int weekday = CivilWeekday(DaysFromCivil(parts.year, parts.month, parts.day));
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d/%02d/%04d", kWeekdays[weekday], parts.month, parts.day,
                parts.year);
  return text;
}

bool FillMailRecord(int kind, MailItemReader& item, void* record) {
  int size = MailRecordSize(kind);
  // An unknown kind has size 0 and is refused before the record is touched. For the others the
  // caller's buffer must hold the full size, which is cleared next.
  if (size == 0) return false;
  std::memset(record, 0, static_cast<std::size_t>(size));
  switch (kind) {
    case kMailContacts:
      return FillContact(item, static_cast<MailContactRecord*>(record));
    case kMailCalendar:
      return FillAppointment(item, static_cast<MailAppointmentRecord*>(record));
    case kMailTasks:
      return FillTask(item, static_cast<MailTaskRecord*>(record));
    // A kind that has a size but no case above is filled as a note, so a new kind needs its own
    // case here.
    default:
      return FillNote(item, static_cast<MailNoteRecord*>(record));
  }
}
