/*
 * Turns items into the quoted text records of the recycle bin and reads them back. The writers
 * push their values through BinRecordBuilder, which neutralises free texts and remembers a refusal
 * until Finish; the parsers draw them through BinFieldReader, whose scan position moves on one
 * field per call. Fields carry no names, so a parser must ask for them in the exact order its
 * writer put them, and a change on one side needs the same change on the other. NextBinField
 * decides where a value ends, and NeutraliseBinText keeps a text from looking like such an end.
 */
#include "links/bin_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "address/address_groups.h"
#include "store/engine/date_texts.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/records/note_folder.h"

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kReturn = '\r';

// Builds one record field by field; a refused text spoils the record.
class BinRecordBuilder {
 public:
  // Takes the value as it stands, so free text must come through Text instead. The quotes make
  // out_ non-empty even after an empty first value, so the comma test holds from the second field
  // on.
  void Raw(std::string_view value) {
    if (!out_.empty()) out_ += kComma;
    out_ += kQuote;
    out_.append(value);
    out_ += kQuote;
  }
  void Number(long value) { Raw(std::to_string(value)); }
  void Text(std::string value) {
    // A refusal is only noted here and the building goes on; Finish reports it, so the writers
    // need no check after each field.
    if (!NeutraliseBinText(&value)) ok_ = false;
    Raw(value);
  }
  void FixedText(const char* field, std::size_t size) {
    Text(std::string(FixedTextView(field, size)));
  }
  void Date(int day, int month, int year) { Raw(FormatBinDate(day, month, year)); }
  void Time(const ClockTime& time) {
    char text[8] = {};
    FormatTime24(time.hour, time.minute, time.flag, text, sizeof text);
    Raw(text);
  }
  bool Finish(std::string* out) {
    // After a refusal *out keeps its old value. On success the buffer is moved out, so a builder
    // makes one record.
    if (!ok_) return false;
    out_ += kReturn;
    *out = std::move(out_);
    return true;
  }

 private:
  std::string out_;
  bool ok_ = true;
};

// Reads the fields of one record in order.
class BinFieldReader {
 public:
  // Keeps a view, not a copy: the record's bytes must outlive the reader and the values Next hands
  // out.
  explicit BinFieldReader(std::string_view record) : record_(record) {}
  // The other reading methods go through here and use up one field even when its value then fails
  // their check, so a parser that gets false has to give up rather than try the same field again.
  bool Next(std::string_view* value) {
    std::int32_t start = 0;
    std::int32_t end = 0;
    if (NextBinField(record_, &scan_, &start, &end) != 1) return false;
    *value = record_.substr(start, end - start);
    return true;
  }
  // A decimal number of the value's first maxDigits characters.
  bool Number(long* number, std::size_t maxDigits = 254) {
    std::string_view value;
    if (!Next(&value)) return false;
    // The cut counts characters, a minus sign included; with 9 of them the number stays within 32
    // bits. An empty or non-numeric value gives 0, as strtol does, so only a missing field fails.
    // The copy also supplies the closing NUL that strtol needs.
    std::string digits(value.substr(0, maxDigits));
    *number = std::strtol(digits.c_str(), nullptr, 10);
    return true;
  }
  // The three parts go into 32-bit fields of a packed record (they may be unaligned).
  bool Date(void* day, void* month, void* year) {
    std::string_view value;
    if (!Next(&value)) return false;
    std::int32_t parts[3] = {};
    // Two characters cannot hold three parts and two dashes, so a value of that length is either
    // the null date, which leaves the zeros in parts, or malformed.
    if (value.size() == 2) {
      if (value != "-1") return false;
    } else {
      std::size_t from = 0;
      for (int i = 0; i < 3; ++i) {
        // The last part runs to the end of the value: 05-07-2004 is cut at 0 to 2, 3 to 5 and 6 to
        // 10 and gives 5, 7 and 2004. An empty part is refused, and so is one over 9 characters,
        // which could overflow 32 bits.
        std::size_t to = i < 2 ? value.find('-', from) : value.size();
        if (to == std::string_view::npos || to == from || to - from > 9) return false;
        std::string digits(value.substr(from, to - from));
        char* stop = nullptr;
        parts[i] = static_cast<std::int32_t>(std::strtol(digits.c_str(), &stop, 10));
        if (*stop != '\0') return false;
        from = to + 1;
      }
    }
    // Nothing is stored until all three parts have passed.
    std::memcpy(day, &parts[0], sizeof parts[0]);
    std::memcpy(month, &parts[1], sizeof parts[1]);
    std::memcpy(year, &parts[2], sizeof parts[2]);
    return true;
  }
  bool Time(ClockTime* time) {
    std::string_view value;
    if (!Next(&value)) return false;
    std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 9) return false;
    int hour = std::atoi(std::string(value.substr(0, colon)).c_str());
    int minute = std::atoi(std::string(value.substr(colon + 1, 9)).c_str());
    // Back from the 24-hour clock to a half day and its flag: 14:30 gives hour 2 with flag 2,
    // 00:15 gives hour 0 with flag 1, and 12:05 gives hour 0 with flag 2.
    time->hour = static_cast<std::int8_t>(hour < 12 ? hour : hour - 12);
    time->minute = static_cast<std::int8_t>(minute);
    time->flag = hour < 12 ? 1 : 2;
    return true;
  }
  // A text that must fit a field of size bytes with its NUL.
  bool Text(char* field, std::size_t size) {
    std::string_view value;
    if (!Next(&value) || value.size() >= size) return false;
    std::memset(field, 0, size);
    std::memcpy(field, value.data(), value.size());
    return true;
  }
  bool Note(BinRecordTexts* texts, bool take) {
    std::string_view value;
    if (!Next(&value)) return false;
    // The field has been read past even when the note is not wanted; otherwise the next read would
    // get the note in place of its own field.
    if (take && !value.empty()) texts->note.assign(value);
    return true;
  }
  bool Reserved(BinRecordTexts* texts) { return Number(&texts->reserved, 49); }

 private:
  std::string_view record_;
  std::int32_t scan_ = 0;
};

// The kind letter field, which must be that letter.
bool KindIs(BinFieldReader& reader, char letter) {
  std::string_view value;
  return reader.Next(&value) && value.size() == 1 && value[0] == letter;
}

std::uint8_t ClampPercent(long value) {
  // Clamped while still a long: cast first, 300 would wrap to 44 and pass for a valid percentage.
  return static_cast<std::uint8_t>(std::clamp(value, 0L, 100L));
}

}  // namespace

bool NeutraliseBinText(std::string* text) {
  std::string& value = *text;
  if (value.size() + 1 > static_cast<std::size_t>(kLongestBinText)) return false;
  if (value.find('\0') != std::string::npos) return false;
  // A first comma or carriage return would close the field's opening quote.
  if (!value.empty() && (value[0] == kReturn || value[0] == kComma)) value[0] = ' ';
  // The text a",b becomes a" b; left alone, its quote and comma would read as the end of the
  // field. A quote at the very end may stay: the closing quote comes after it, and the readers go
  // by the quote directly before the comma or return.
  for (std::size_t i = 0; i + 1 < value.size(); ++i) {
    if (value[i] == kQuote && (value[i + 1] == kComma || value[i + 1] == kReturn)) {
      value[i + 1] = ' ';
    }
  }
  return true;
}

std::string FormatBinDate(int day, int month, int year) {
  // The null date (an open to-do's completion) as the readers take it back.
  if (day < 0 || month < 0 || year < 0) return "-1";
  char text[48];
  std::snprintf(text, sizeof text, "%02d-%02d-%d", day, month, year);
  return text;
}

std::int32_t FindBinRecordEnd(std::string_view bytes, std::int32_t start) {
  // For the bytes "G" and a return, from start 0, the quote is found at 2 and the result is 4,
  // which is also where a following record starts.
  for (std::size_t i = static_cast<std::size_t>(start); i + 1 < bytes.size(); ++i) {
    if (bytes[i] == kQuote && bytes[i + 1] == kReturn) return static_cast<std::int32_t>(i + 2);
  }
  return -1;
}

int NextBinField(std::string_view record, std::int32_t* scan, std::int32_t* start,
                 std::int32_t* end) {
  const auto length = static_cast<std::int32_t>(record.size());
  // From the comma left by the call before, this skips to the next opening quote. After the last
  // field the scan stands on the closing return, no quote follows and the result is -1, which ends
  // the loop in CountBinFields.
  std::int32_t at = *scan;
  while (at < length - 1 && record[at] != kQuote) ++at;
  if (at >= length - 1) return -1;
  *start = at + 1;
  // Quotes, commas and returns inside the value are passed over unless a comma or return comes
  // right after a quote. In "C","09:00" the first value starts at 1, and the comma at 3 gives end
  // 2 and scan 3.
  for (std::int32_t i = at + 1; i < length; ++i) {
    if ((record[i] == kComma || record[i] == kReturn) && i >= 3 && record[i - 1] == kQuote) {
      *end = i - 1;
      *scan = i;
      // If the value begins with a comma or return, the opening quote is taken for the closing one
      // and end falls one below start; blanking a text's first character prevents this.
      return *end < *start ? -1 : 1;
    }
  }
  return -1;
}

int GetBinRecordKind(std::string_view record) {
  std::int32_t scan = 0, start = 0, end = 0;
  if (NextBinField(record, &scan, &start, &end) != 1 || end - start != 1) return -1;
  switch (record[start]) {
    case 'C':
      return kSectionCalendar;
    case 'T':
      return kSectionTodo;
    case 'G':
      return kSectionAnniversary;
    case 'P':
      return kSectionPlanner;
    case 'N':
      return kSectionNotes;
    case 'A':
      return kSectionAddressBook;
    case 'E':
      return kSectionExpenses;
    default:
      return -1;
  }
}

// A malformed field stops the count just as the end of the record does. ParseBinAddress works out
// its number of contact fields from this.
int CountBinFields(std::string_view record) {
  std::int32_t scan = 0, start = 0, end = 0;
  int count = 0;
  while (NextBinField(record, &scan, &start, &end) == 1) ++count;
  return count;
}

bool WriteBinAppointment(const AppointmentRecord& r, const std::string& text,
                         const std::string& note, std::string* out) {
  // The record has 22 fields: kind, two times, date, the fourteen numbers the parser takes into
  // n[0] to n[13], the all-day kind, note, text and the reserved field.
  BinRecordBuilder b;
  b.Raw("C");
  b.Time(r.start);
  b.Time(r.end);
  b.Date(r.day, r.month, r.year);
  // The bytes cast here go out signed: 255 is written as -1, and the parser's cast to an unsigned
  // byte makes it 255 again.
  b.Number(static_cast<std::int8_t>(r.alarmKind));
  b.Number(r.alarmLead);
  b.Number(r.seriesId);
  b.Number(static_cast<std::int8_t>(r.rule.kind));
  b.Number(static_cast<std::int8_t>(r.rule.weekends));
  b.Number(r.rule.interval);
  b.Number(static_cast<std::int8_t>(r.rule.firstDay));
  b.Number(static_cast<std::int8_t>(r.rule.firstMonth));
  b.Number(r.rule.firstYear);
  b.Number(static_cast<std::int8_t>(r.rule.lastDay));
  b.Number(static_cast<std::int8_t>(r.rule.lastMonth));
  b.Number(r.rule.lastYear);
  b.Number(r.rule.dayMask);
  b.Number(r.rule.lastWeekdayMask);
  b.Number(r.allDayKind);
  b.Text(note);
  b.Text(text);
  b.Raw("-1");
  return b.Finish(out);
}

bool WriteBinTodo(const TodoRecord& r, const std::string& text, const std::string& note,
                  std::string* out) {
  BinRecordBuilder b;
  b.Raw("T");
  b.Date(r.startDay, r.startMonth, r.startYear);
  b.Date(r.endDay, r.endMonth, r.endYear);
  b.Number(r.priority);
  b.FixedText(r.category, sizeof r.category);
  b.Number(r.percentComplete);
  b.Date(r.completionDay, r.completionMonth, r.completionYear);
  // The note goes before the text, as ParseBinTodo reads them; swapped, both would still parse but
  // trade places.
  b.Text(note);
  b.Text(text);
  b.Raw("-1");
  return b.Finish(out);
}

bool WriteBinPlannerProject(const PlannerProjectRecord& r, const std::string& text,
                            std::string* out) {
  BinRecordBuilder b;
  b.Raw("P");
  b.Date(r.startDay, r.startMonth, r.startYear);
  b.Date(r.endDay, r.endMonth, r.endYear);
  // Written unsigned and cast back to a signed byte by the parser: a key of -1 goes out as 255 and
  // returns as -1.
  b.Number(static_cast<std::uint8_t>(r.key));
  b.Number(static_cast<std::uint8_t>(r.percentComplete));
  b.Number(static_cast<std::uint8_t>(r.row));
  b.Text(text);
  b.Raw("-1");
  return b.Finish(out);
}

// Anniversaries are kept by month and day: the year written is a fixed one.
constexpr int kAnniversaryBinYear = 1996;

bool WriteBinAnniversary(const AnniversaryRecord& r, const std::string& text, std::string* out) {
  BinRecordBuilder b;
  b.Raw("G");
  b.Date(r.day, r.month, kAnniversaryBinYear);
  b.Number(r.icon);
  b.Text(text);
  // This kind ends with its text; it has no reserved field, and its parser asks for none.
  return b.Finish(out);
}

bool WriteBinNote(const NoteRecord& r, const std::string& folderName, const std::string& text,
                  std::string* out) {
  BinRecordBuilder b;
  b.Raw("N");
  b.Text(folderName);
  b.FixedText(r.title, sizeof r.title);
  b.Date(r.day, r.month, r.year);
  b.Number(r.colour);
  b.Text(text);
  b.Raw("-1");
  return b.Finish(out);
}

bool WriteBinAddress(const AddressRecord& r, const std::string& groupName, int namedFields,
                     const std::string& note, std::string* out) {
  BinRecordBuilder b;
  b.Raw("A");
  b.Text(groupName);
  // How many fields are written depends on the group, and the number is not stored; the parser
  // derives it from the record's total.
  for (int i = 0; i < std::min(namedFields, kAddressFieldCount); ++i) {
    b.FixedText(r.fields[i], sizeof r.fields[i]);
  }
  std::string picture(FixedTextView(r.picture, sizeof r.picture));
  // The word stands for an empty picture, and ParseBinAddress turns it back into one.
  b.Text(picture.empty() ? "NULL" : picture);
  b.Text(note);
  b.Raw("-1");
  return b.Finish(out);
}

bool WriteBinExpense(const ExpenseRecord& r, std::string* out) {
  BinRecordBuilder b;
  b.Raw("E");
  b.Number(r.typeIndex);
  b.Number(r.colour);
  b.Date(r.day, r.month, r.year);
  b.FixedText(r.amount, sizeof r.amount);
  b.FixedText(r.typeName, sizeof r.typeName);
  b.FixedText(r.account, sizeof r.account);
  b.FixedText(r.city, sizeof r.city);
  b.FixedText(r.currency, sizeof r.currency);
  b.FixedText(r.remark, sizeof r.remark);
  b.FixedText(r.extra1, sizeof r.extra1);
  b.FixedText(r.extra2, sizeof r.extra2);
  b.FixedText(r.rate, sizeof r.rate);
  b.FixedText(r.extra3, sizeof r.extra3);
  b.FixedText(r.extra4, sizeof r.extra4);
  b.Raw("-1");
  return b.Finish(out);
}

int ParseBinAppointment(std::string_view record, AppointmentRecord* out, BinRecordTexts* texts,
                        bool takeNote) {
  BinFieldReader f(record);
  AppointmentRecord& r = *out;
  long n[14] = {};
  // Values go into *out as they are read, so after -1 it may hold part of a record and must not be
  // used.
  if (!KindIs(f, 'C') || !f.Time(&r.start) || !f.Time(&r.end) ||
      !f.Date(&r.day, &r.month, &r.year)) {
    return -1;
  }
  // The series id and the day mask are 32-bit fields: they are read whole (a mask with day 31
  // has ten digits, a negative one eleven characters); the byte and 16-bit fields need 9.
  for (int i = 0; i < 14; ++i) {
    const bool wide = i == 2 || i == 12;
    if (!(wide ? f.Number(&n[i]) : f.Number(&n[i], 9))) return -1;
  }
  if (n[1] < 0 || n[1] > 60) return -1;  // the alarm lead
  r.alarmKind = static_cast<std::uint8_t>(n[0]);
  r.alarmLead = static_cast<std::uint8_t>(n[1]);
  r.seriesId = static_cast<std::int32_t>(n[2]);
  r.rule.kind = static_cast<std::uint8_t>(n[3]);
  r.rule.weekends = static_cast<std::uint8_t>(n[4]);
  r.rule.interval = static_cast<std::uint8_t>(n[5]);
  r.rule.firstDay = static_cast<std::uint8_t>(n[6]);
  r.rule.firstMonth = static_cast<std::uint8_t>(n[7]);
  r.rule.firstYear = static_cast<std::int16_t>(n[8]);
  r.rule.lastDay = static_cast<std::uint8_t>(n[9]);
  r.rule.lastMonth = static_cast<std::uint8_t>(n[10]);
  r.rule.lastYear = static_cast<std::int16_t>(n[11]);
  r.rule.dayMask = static_cast<std::int32_t>(n[12]);
  r.rule.lastWeekdayMask = static_cast<std::int16_t>(n[13]);
  long allDay = 0;
  if (!f.Number(&allDay) || !f.Note(texts, takeNote) || !f.Next(&texts->text) ||
      !f.Reserved(texts)) {
    return -1;
  }
  // A negative value becomes 0 here instead of failing the record.
  r.allDayKind = static_cast<std::int32_t>(std::max(allDay, 0L));
  return 1;
}

int ParseBinTodo(std::string_view record, TodoRecord* out, BinRecordTexts* texts, bool takeNote) {
  BinFieldReader f(record);
  TodoRecord& r = *out;
  long priority = 0, percent = 0;
  std::string_view category;
  if (!KindIs(f, 'T') || !f.Date(&r.startDay, &r.startMonth, &r.startYear) ||
      !f.Date(&r.endDay, &r.endMonth, &r.endYear) || !f.Number(&priority, 9) ||
      !f.Next(&category) || !f.Number(&percent, 9) ||
      !f.Date(&r.completionDay, &r.completionMonth, &r.completionYear) ||
      !f.Note(texts, takeNote) || !f.Next(&texts->text) || !f.Reserved(texts)) {
    return -1;
  }
  r.priority = static_cast<std::uint8_t>(priority);
  std::memset(r.category, 0, sizeof r.category);
  // A category that is too long is cut to fit, whereas a field read with Text fails the record.
  // The cleared last byte stays as the closing NUL.
  std::memcpy(r.category, category.data(), std::min(category.size(), sizeof r.category - 1));
  r.percentComplete = ClampPercent(percent);
  return 1;
}

int ParseBinPlannerProject(std::string_view record, PlannerProjectRecord* out,
                           BinRecordTexts* texts) {
  BinFieldReader f(record);
  PlannerProjectRecord& r = *out;
  long key = 0, percent = 0, row = 0;
  if (!KindIs(f, 'P') || !f.Date(&r.startDay, &r.startMonth, &r.startYear) ||
      !f.Date(&r.endDay, &r.endMonth, &r.endYear) || !f.Number(&key, 9) || !f.Number(&percent, 9) ||
      !f.Number(&row, 9) || !f.Next(&texts->text) || !f.Reserved(texts)) {
    return -1;
  }
  r.key = static_cast<std::int8_t>(key);
  r.percentComplete = static_cast<std::int8_t>(ClampPercent(percent));
  // The row is brought into 1 to 3: 0 gives 1, and 7 gives 3.
  r.row = static_cast<std::int8_t>(row > 3 ? 3 : row <= 0 ? 1 : row);
  return 1;
}

int ParseBinAnniversary(std::string_view record, AnniversaryRecord* out, BinRecordTexts* texts) {
  BinFieldReader f(record);
  AnniversaryRecord& r = *out;
  std::int32_t year = 0;
  long icon = 0;
  if (!KindIs(f, 'G') || !f.Date(&r.day, &r.month, &year) || !f.Number(&icon) ||
      !f.Next(&texts->text)) {
    return -1;
  }
  r.icon = static_cast<std::int32_t>(icon);
  return 1;
}

int ParseBinNote(std::string_view record, NoteRecord* out, BinRecordTexts* texts) {
  BinFieldReader f(record);
  NoteRecord& r = *out;
  std::string_view folder;
  long colour = 0;
  if (!KindIs(f, 'N') || !f.Next(&folder) || folder.size() >= kNoteFolderNameSize ||
      !f.Text(r.title, sizeof r.title) || !f.Date(&r.day, &r.month, &r.year) ||
      !f.Number(&colour, 9) || !f.Next(&texts->text) || !f.Reserved(texts)) {
    return -1;
  }
  texts->name.assign(folder);
  r.colour = static_cast<std::int8_t>(colour);
  return 1;
}

int ParseBinAddress(std::string_view record, AddressRecord* out, BinRecordTexts* texts,
                    bool takeNote) {
  // Five fields are not the contact's own: kind letter, group name, picture, note and reserved. A
  // record of 8 fields therefore holds 3, and one with fewer than five gives a negative number,
  // refused below.
  const int fields = std::min(CountBinFields(record) - 5, kAddressFieldCount);
  BinFieldReader f(record);
  AddressRecord& r = *out;
  std::string_view group;
  if (fields < 0 || !KindIs(f, 'A') || !f.Next(&group) || group.size() >= kGroupNameSize) {
    return -1;
  }
  texts->name.assign(group);
  // Slots beyond those in the record must come out empty, whatever *out held before.
  std::memset(r.fields, 0, sizeof r.fields);
  for (int i = 0; i < fields; ++i) {
    if (!f.Text(r.fields[i], sizeof r.fields[i])) return -1;
  }
  if (!f.Text(r.picture, sizeof r.picture)) return -1;
  if (std::strcmp(r.picture, "NULL") == 0) std::memset(r.picture, 0, sizeof r.picture);
  if (!f.Note(texts, takeNote) || !f.Reserved(texts)) return -1;
  return 1;
}

int ParseBinExpense(std::string_view record, ExpenseRecord* out, BinRecordTexts* texts) {
  BinFieldReader f(record);
  ExpenseRecord& r = *out;
  r = ExpenseRecord{};
  long type = 0, colour = 0;
  if (!KindIs(f, 'E') || !f.Number(&type) || !f.Number(&colour) ||
      !f.Date(&r.day, &r.month, &r.year)) {
    return -1;
  }
  r.typeIndex = static_cast<std::int32_t>(type);
  r.colour = static_cast<std::int32_t>(colour);
  char* textFields[] = {r.amount, r.typeName, r.account, r.city,   r.currency, r.remark,
                        r.extra1, r.extra2,   r.rate,    r.extra3, r.extra4};
  // The sizes need their own table, since sizeof on an element of textFields would give the size
  // of a pointer. Both tables follow the order of WriteBinExpense and must change together with
  // it.
  const std::size_t sizes[] = {sizeof r.amount, sizeof r.typeName, sizeof r.account,
                               sizeof r.city,   sizeof r.currency, sizeof r.remark,
                               sizeof r.extra1, sizeof r.extra2,   sizeof r.rate,
                               sizeof r.extra3, sizeof r.extra4};
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    if (!f.Text(textFields[i], sizes[i])) return -1;
  }
  return f.Reserved(texts) ? 1 : -1;
}
