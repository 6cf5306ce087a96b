/*
 * Turns one dump record into a stored layout: ParseDumpRecord finds the kind, splits the record
 * and hands the fields to that kind's parser. The parsers share one Fields cursor, which only
 * moves forward, so the order of the calls is the order of the fields in the dump. The variant
 * decides which fields are expected, and reading one that is not there would shift all those
 * behind it. Some values out of range fail the record, others are clamped or replaced by a
 * default. Links are not read here: records that can have them start with kNoLinks and hand back
 * their old key.
 */
#include "tools/maintenance/dump_parsers.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "store/engine/dates.h"
#include "store/engine/time_slots.h"
#include "store/engine/today.h"
#include "tools/maintenance/dump_dates.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/dump_record.h"

namespace {

// Nine characters at most are converted, so the result (up to 999999999) fits 32 bits before it is
// range-checked or narrowed to a byte.
constexpr std::size_t kByteDigits = 9;
constexpr std::size_t kNumberDigits = 254;

// The fields of one record, taken in order; a missing field fails the parse.
class Fields {
 public:
  explicit Fields(std::vector<std::string_view> fields) : fields_(std::move(fields)) {}

  bool Next(std::string_view* field) {
    if (next_ >= fields_.size()) return false;
    *field = fields_[next_++];
    return true;
  }
  std::size_t Count() const { return fields_.size(); }

  // Fails only when the field is missing. Text that is no number gives 0, and digits followed by
  // something else give the digits, so callers must check ranges themselves.
  bool Number(std::int64_t* value, std::size_t digits = kNumberDigits) {
    std::string_view field;
    if (!Next(&field)) return false;
    *value = ToNumber(field, digits);
    return true;
  }
  // Narrows by a plain cast, without a range check; 64-bit targets take the overload above.
  template <typename T>
  bool Number(T* value, std::size_t digits = kNumberDigits) {
    std::int64_t wide = 0;
    if (!Number(&wide, digits)) return false;
    T narrow = static_cast<T>(wide);
    std::memcpy(value, &narrow, sizeof narrow);  // the target may be a packed field
    return true;
  }
  bool Byte(std::int32_t* value) { return Number(value, kByteDigits); }

  // day-month-year; "-1" gives 0, 0, 0.
  bool DateField(DumpDate* date) {
    std::string_view field;
    if (!Next(&field)) return false;
    *date = DumpDate{};
    if (field.size() == 2) return true;  // only "-1" is written so short
    // The numbers may be negative, as strtol takes a leading minus and stops at the next one:
    // "-1--1--1" gives -1, -1, -1, unlike the short "-1". A missing separator leaves the remaining
    // parts 0 and still returns true, so the caller has to check the date.
    std::string text(field);
    const char* p = text.c_str();
    char* end = nullptr;
    date->day = static_cast<std::int32_t>(std::strtol(p, &end, 10));
    if (*end != '-') return true;
    date->month = static_cast<std::int32_t>(std::strtol(end + 1, &end, 10));
    if (*end != '-') return true;
    date->year = static_cast<std::int32_t>(std::strtol(end + 1, &end, 10));
    return true;
  }

  // hh:mm on the 24-hour clock into a stored 12-hour time with its AM/PM flag.
  bool Time(ClockTime* time) {
    std::string_view field;
    if (!Next(&field)) return false;
    std::string text(field);
    char* end = nullptr;
    long hour = std::strtol(text.c_str(), &end, 10);
    // Without a colon the minute is 0.
    long minute = *end == ':' ? std::strtol(end + 1, nullptr, 10) : 0;
    if (hour < 0 || hour > 24 || minute < 0 || minute > 59) return false;
    // Noon and later lose 12 hours and get flag 2: 13:30 becomes 1, 30, 2 and 12:15 becomes 0, 15,
    // 2, while 0:05 stays 0, 5 with flag 1.
    bool pm = hour >= 12;
    *time = {static_cast<std::int8_t>(pm ? hour - 12 : hour), static_cast<std::int8_t>(minute),
             static_cast<std::int8_t>(pm ? 2 : 1)};
    return true;
  }

  bool Text(std::string* text) {
    std::string_view field;
    if (!Next(&field) || field.size() + 1 > static_cast<std::size_t>(kMaxDumpTextLength))
      return false;
    text->assign(field);
    return true;
  }

  // A text that must be shorter than limit characters, copied into a field of size bytes.
  bool FixedText(char* to, std::size_t size, std::size_t limit) {
    std::string_view field;
    // A text that is too long fails rather than being cut. With limit no greater than size, the
    // zeroed field keeps at least one zero byte after the text.
    if (!Next(&field) || field.size() >= limit) return false;
    std::memset(to, 0, size);
    std::memcpy(to, field.data(), field.size());
    return true;
  }

  static std::int64_t ToNumber(std::string_view field, std::size_t digits) {
    std::string text(field.substr(0, digits));
    return std::strtoll(text.c_str(), nullptr, 10);
  }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 1;  // after the kind letter
};

// Whether the date has a day index; stricter callers use this, while recurrence bounds and
// anniversaries go through IsValidDate.
bool IsStoreDate(const DumpDate& d) {
  return GetDayIndex(d.year, d.month, d.day) != -1;
}

bool IsStoreSpan(const DumpDate& start, const DumpDate& end) {
  return IsStoreDate(start) && IsStoreDate(end) && NotBefore(end, start);
}

DumpDate Today() {
  int year = 0, month = 0, day = 0;
  GetClockDate(&year, &month, &day);
  return {day, month, year};
}

// Reads the eight stamp fields. In a converted dump it takes no field and succeeds with the
// initial stamp, so parsers can call it for either variant.
bool Stamp(Fields* f, const DumpVariant& variant, SyncStamp* stamp) {
  InitSyncStamp(stamp);
  if (!variant.HasStamps()) return true;
  std::int64_t id = 0;
  std::int32_t state = 0, created = 0, archived = 0;
  DumpDate made, changed;
  if (!f->Number(&id) || !f->Number(&stamp->handheldId) || !f->Byte(&state) || !f->Byte(&created) ||
      !f->Byte(&archived) || !f->Number(&stamp->deviceTag) || !f->DateField(&made) ||
      !f->DateField(&changed))
    return false;
  // The 64-bit id is stored as two halves: 4294967298 gives low 2 and high 1. The shift is done
  // unsigned so that a negative id keeps its bits.
  stamp->recordIdLow = static_cast<std::int32_t>(id & 0xffffffff);
  stamp->recordIdHigh = static_cast<std::int32_t>(static_cast<std::uint64_t>(id) >> 32);
  stamp->state = static_cast<std::uint8_t>(state);
  stamp->created = static_cast<std::uint8_t>(created);
  stamp->archived = static_cast<std::uint8_t>(archived);
  stamp->createdDate = {made.day, made.month, made.year};
  stamp->changedDate = {changed.day, changed.month, changed.year};
  return true;
}

// Both -1 and 255 are accepted because they become the same byte once stored.
bool IsAlarmKind(std::int32_t kind) {
  for (int k : {-1, 255, 0, 3, 4, 5, 6, 7})
    if (kind == k) return true;
  return false;
}

bool ParseAppointment(Fields* f, const DumpVariant& variant, ParsedRecord* p) {
  AppointmentRecord& r = p->appointment;
  r = AppointmentRecord{};
  DumpDate date;
  std::int32_t alarmKind = 0, lead = 0;
  if (!f->Time(&r.start) || !f->Time(&r.end) || !f->DateField(&date)) return false;
  // Times are compared as slots, so two different minutes within one slot would count as equal. A
  // time without a slot, or an end before the start, fails the record.
  int start = GetTimeSlot(r.start.hour, r.start.minute, r.start.flag);
  int end = GetTimeSlot(r.end.hour, r.end.minute, r.end.flag);
  if (start < 0 || end < start) return false;
  if (end == start) {
    // An appointment of no length is stretched to the next slot. The step works on a copy, so at
    // the last slot, where there is no next one, the end stays as read.
    ClockTime later = r.end;
    if (NextTimeSlot(&later.hour, &later.minute, &later.flag) >= 0) r.end = later;
  }
  if (!IsStoreDate(date)) return false;
  r.day = date.day, r.month = date.month, r.year = date.year;
  // A field out of range is put right rather than cost the appointment: no alarm, no lead,
  // not all day. The rebuild counts the appointments so kept.
  if (!f->Byte(&alarmKind) || !f->Byte(&lead)) return false;
  if (!IsAlarmKind(alarmKind)) {
    alarmKind = kNoAlarm;
    p->corrected = true;
  }
  if (lead < 0 || lead > 60) {
    lead = 0;
    p->corrected = true;
  }
  r.alarmKind = static_cast<std::uint8_t>(alarmKind);
  r.alarmLead = static_cast<std::uint8_t>(lead);
  r.allDayKind = 0;
  // Only dumps with stamps carry this field; reading it from a converted one would swallow the
  // series id.
  if (variant.HasStamps() && !f->Number(&r.allDayKind)) return false;
  if (r.allDayKind < 0 || r.allDayKind > 500) {
    r.allDayKind = 0;
    p->corrected = true;
  }
  std::int32_t kind = 0, interval = 0, flag = 0, firstDay = 0, firstMonth = 0, lastDay = 0,
               lastMonth = 0;
  RecurrenceRule& rule = r.rule;
  if (!f->Number(&r.seriesId) || !f->Byte(&kind) || !f->Byte(&interval) || !f->Byte(&flag) ||
      !f->Byte(&firstDay) || !f->Byte(&firstMonth) || !f->Number(&rule.firstYear) ||
      !f->Byte(&lastDay) || !f->Byte(&lastMonth) || !f->Number(&rule.lastYear) ||
      !f->Number(&rule.dayMask) || !f->Number(&rule.lastWeekdayMask))
    return false;
  // Unlike the alarm fields, an unknown recurrence kind is not put right but costs the
  // appointment. Without recurrence it is -1 or 255; otherwise it is 1 to 6.
  if (kind != -1 && kind != 255 && (kind < 1 || kind > 6)) return false;
  // Kind, interval and flag are written by position as the first three bytes of the rule, so this
  // depends on the layout of RecurrenceRule.
  auto* bytes = reinterpret_cast<std::uint8_t*>(&rule);
  bytes[0] = static_cast<std::uint8_t>(kind);
  bytes[1] = static_cast<std::uint8_t>(interval);
  bytes[2] = static_cast<std::uint8_t>(flag);
  rule.firstDay = static_cast<std::uint8_t>(firstDay);
  rule.firstMonth = static_cast<std::uint8_t>(firstMonth);
  rule.lastDay = static_cast<std::uint8_t>(lastDay);
  rule.lastMonth = static_cast<std::uint8_t>(lastMonth);
  // An appointment that does not repeat may leave its bounds out, but then all six must be -1. If
  // even one is filled, both dates must be valid and in order, whatever the kind.
  bool noDates = (kind == -1 || kind == 255) && firstDay == -1 && firstMonth == -1 &&
                 rule.firstYear == -1 && lastDay == -1 && lastMonth == -1 && rule.lastYear == -1;
  if (!noDates) {
    DumpDate first{firstDay, firstMonth, rule.firstYear}, last{lastDay, lastMonth, rule.lastYear};
    if (!IsValidDate(first.day, first.month, first.year) ||
        !IsValidDate(last.day, last.month, last.year) || !NotBefore(last, first))
      return false;
  }
  r.linkField = kNoLinks;
  // The && chain reads stamp, text and old key in their dump order and stops at the first failure.
  return Stamp(f, variant, &r.stamp) && f->Text(&p->text) && f->Number(&p->oldKey);
}

bool ParseTodo(Fields* f, const DumpVariant& variant, ParsedRecord* p) {
  TodoRecord& r = p->todo;
  r = TodoRecord{};
  DumpDate start, end;
  std::int32_t priority = 0;
  if (!f->DateField(&start) || !f->DateField(&end) || !IsStoreSpan(start, end)) return false;
  if (!f->Byte(&priority) || priority < 1 || priority > 10) return false;
  r.startYear = start.year, r.startMonth = start.month, r.startDay = start.day;
  r.endYear = end.year, r.endMonth = end.month, r.endDay = end.day;
  r.priority = static_cast<std::uint8_t>(priority);
  // Records without the later fields tell completion by priority alone: 10 counts as 100 percent,
  // anything else as 0, and the end date serves as completion date.
  r.percentComplete = priority == 10 ? 100 : 0;
  r.completionDay = end.day, r.completionMonth = end.month, r.completionYear = end.year;
  if (variant.HasLaterFields()) {
    std::string_view category;
    std::int32_t percent = 0;
    DumpDate done;
    if (!f->Next(&category) || !f->Byte(&percent) || !f->DateField(&done)) return false;
    // A longer category is cut at 24 characters, not refused; the record was zeroed above.
    std::memcpy(r.category, category.data(), category.size() < 24 ? category.size() : 24);
    // Clamped before narrowing, since a byte would wrap: 130 becomes 100 and -5 becomes 0.
    r.percentComplete = static_cast<std::uint8_t>(percent > 100 ? 100 : percent < 0 ? 0 : percent);
    // Three outcomes: a date the store knows replaces the end date, "-1--1--1" is kept as -1, and
    // anything else, such as the short "-1" read as zeros, leaves the end date in place.
    if (IsStoreDate(done))
      r.completionDay = done.day, r.completionMonth = done.month, r.completionYear = done.year;
    else if (done.day == -1 && done.month == -1 && done.year == -1)
      r.completionDay = r.completionMonth = r.completionYear = -1;  // never completed: kept so
  }
  r.linkField = kNoLinks;
  return Stamp(f, variant, &r.stamp) && f->Text(&p->text) && f->Number(&p->oldKey);
}

bool ParsePlannerProject(Fields* f, const DumpVariant& variant, ParsedRecord* p) {
  PlannerProjectRecord& r = p->project;
  r = PlannerProjectRecord{};
  DumpDate start, end;
  std::int32_t colour = 0;
  if (!f->DateField(&start) || !f->DateField(&end) || !IsStoreSpan(start, end)) return false;
  if (!f->Byte(&colour)) return false;
  r.startDay = start.day, r.startMonth = start.month, r.startYear = start.year;
  r.endDay = end.day, r.endMonth = end.month, r.endYear = end.year;
  // The colour field of the dump is stored in key.
  r.key = static_cast<std::int8_t>(colour);
  r.percentComplete = 0;
  r.row = 1;
  if (variant.HasLaterFields()) {
    std::int32_t percent = 0, row = 0;
    if (!f->Byte(&percent) || !f->Byte(&row)) return false;
    r.percentComplete = static_cast<std::int8_t>(percent > 100 ? 100 : percent < 0 ? 0 : percent);
    // Clamped to 1 to 3; records without this field get row 1 from above.
    r.row = static_cast<std::uint8_t>(row > 3 ? 3 : row < 1 ? 1 : row);
  }
  r.linkField = kNoLinks;
  return f->Text(&p->text) && f->Number(&p->oldKey);
}

bool ParseAnniversary(Fields* f, ParsedRecord* p) {
  AnniversaryRecord& r = p->anniversary;
  r = AnniversaryRecord{};
  DumpDate date;
  // Day and month are checked against the fixed kAnniversaryYear; the year in the dump is ignored
  // and not kept.
  if (!f->DateField(&date) || !IsValidDate(date.day, date.month, kAnniversaryYear)) return false;
  r.day = date.day;
  r.month = date.month;
  if (!f->Number(&r.icon) || r.icon < 1001 || r.icon > 1007) return false;
  return f->Text(&p->text);
}

bool ParseNoteFolders(Fields* f, const DumpVariant& variant, ParsedRecord* p) {
  std::string_view name;
  // Stops at kNoteFolderCount folders or when the fields run out, so a short list is accepted.
  for (int slot = 0; slot < kNoteFolderCount && f->Next(&name); ++slot) {
    // A name of 20 characters or more becomes empty, but the entry is still added so that the
    // folders after it keep their places. The colour starts as the slot number: the third folder
    // gets 2 unless its own colour is read.
    NoteFolderEntry folder{name.size() < 20 ? std::string(name) : std::string(), slot};
    if (variant.HasLaterFields()) {
      std::string_view colour;
      if (f->Next(&colour) && colour.size() < 255)
        folder.colour = static_cast<int>(Fields::ToNumber(colour, kNumberDigits));
    }
    p->folders.push_back(folder);
  }
  return true;
}

bool ParseNote(Fields* f, const DumpVariant& variant, ParsedRecord* p) {
  NoteRecord& r = p->note;
  r = NoteRecord{};
  std::string_view folder;
  if (!f->Next(&folder) || folder.size() >= 20) return false;
  p->folderName.assign(folder);
  if (!f->FixedText(r.title, sizeof r.title, sizeof r.title)) return false;
  // Today's date stands in when the dump has no date for the note or one the store cannot index.
  DumpDate date = Today();
  r.colour = 0;
  if (variant.HasLaterFields()) {
    std::int32_t colour = 0;
    DumpDate stored;
    if (!f->Byte(&colour) || !f->DateField(&stored)) return false;
    r.colour = static_cast<std::uint8_t>(colour >= 0 && colour <= 4 ? colour : 0);
    if (IsStoreDate(stored)) date = stored;
  }
  r.year = date.year, r.month = date.month, r.day = date.day;
  r.linkField = kNoLinks;
  return Stamp(f, variant, &r.stamp) && f->Text(&p->text) && f->Number(&p->oldKey);
}

bool ParseAddressGroup(Fields* f, ParsedRecord* p) {
  AddressGroup& g = p->group;
  std::memset(&g, 0, sizeof g);
  if (!f->FixedText(g.name, sizeof g.name, kGroupNameSize)) return false;
  // Names may end early, leaving the remaining slots zeroed, but one that is too long fails the
  // whole group.
  for (FieldSlot& slot : g.slots) {
    std::string_view name;
    if (!f->Next(&name)) break;
    if (name.size() >= kGroupNameSize) return false;
    std::memcpy(slot.name, name.data(), name.size());
  }
  return true;
}

bool ParseAddress(Fields* f, const DumpVariant& variant, ParsedRecord* p) {
  AddressRecord& r = p->address;
  std::memset(&r, 0, sizeof r);
  std::string_view group;
  if (!f->Next(&group) || group.size() >= kGroupNameSize) return false;
  p->groupName.assign(group);
  // Counts the fields that are not address fields: kind letter, group, picture and old key make 4,
  // the old unique id makes 5, and the eight stamp fields make 13. A stamped record of 30 fields
  // therefore has 17 address fields. Any field added to the record must be counted here too.
  int others = variant.HasStamps() ? 13 : variant.HasLaterFields() ? 5 : 4;
  int count = static_cast<int>(f->Count()) - others;
  if (count < 0) return false;
  if (count > kAddressFieldCount) count = kAddressFieldCount;
  for (int i = 0; i < count; ++i)
    if (!f->FixedText(r.fields[i], kAddressFieldSize, kAddressFieldSize)) return false;
  std::string_view picture;
  if (!f->Next(&picture) || picture.size() > kAddressPictureSize) return false;
  // "NULL" marks an address without a picture. The name is copied only when shorter than the
  // field, so that a zero byte remains behind it.
  if (picture.substr(0, 4) != "NULL" && picture.size() < kAddressPictureSize)
    std::memcpy(r.picture, picture.data(), picture.size());
  if (!Stamp(f, variant, &r.stamp) || !f->Number(&p->oldKey)) return false;
  if (variant.HasLaterFields() && !f->Number(&p->oldUniqueId)) return false;
  r.linkField = kNoLinks;
  return true;
}

bool ParseLinkItem(Fields* f, ParsedRecord* p) {
  LinkItemRecord& r = p->linkItem;
  std::memset(&r, 0, sizeof r);
  if (!f->FixedText(r.description, sizeof r.description, sizeof r.description) ||
      !f->FixedText(r.path, sizeof r.path, sizeof r.path) || !f->Number(&r.kind))
    return false;
  // An unknown kind becomes 0, so the item is kept.
  if (r.kind < 0 || r.kind > 5) r.kind = 0;
  return f->Number(&p->oldKey);
}

bool ParseLinkProject(Fields* f, ParsedRecord* p) {
  LinkProjectRecord& r = p->linkProject;
  std::memset(&r, 0, sizeof r);
  std::string_view name;
  if (!f->Number(&r.id) || r.id < 0 || r.id > 100 || !f->Next(&name)) return false;
  // A project name is cut at 49 characters, whereas an id outside 0 to 100 fails the record.
  std::memcpy(r.name, name.data(), name.size() < 49 ? name.size() : 49);
  return f->Text(&p->text);
}

bool ParseAttachedNote(Fields* f, ParsedRecord* p) {
  AttachedNoteRecord& r = p->attachedNote;
  std::int64_t owner = 0;
  if (!f->Number(&owner) || !f->Number(&r.section)) return false;
  // Split into halves like the id of a sync stamp.
  r.idLow = static_cast<std::uint32_t>(owner & 0xffffffff);
  r.idHigh = static_cast<std::int32_t>(static_cast<std::uint64_t>(owner) >> 32);
  return f->Text(&p->text);
}

}  // namespace

// After -1 the result may be partly filled and only its kind is of use; a kind without a parser
// also gives -1. The fields are views, so the record must not change until parsing ends.
int ParseDumpRecord(std::string* record, const DumpVariant& variant, ParsedRecord* parsed) {
  *parsed = ParsedRecord{};
  parsed->kind = GetDumpRecordKind(record);
  Fields f(SplitDumpRecord(record));
  bool ok = false;
  switch (parsed->kind) {
    case kDumpAppointment:
      ok = ParseAppointment(&f, variant, parsed);
      break;
    case kDumpTodo:
      ok = ParseTodo(&f, variant, parsed);
      break;
    case kDumpPlannerProject:
      ok = ParsePlannerProject(&f, variant, parsed);
      break;
    case kDumpAnniversary:
      ok = ParseAnniversary(&f, parsed);
      break;
    case kDumpNoteFolders:
      ok = ParseNoteFolders(&f, variant, parsed);
      break;
    case kDumpNote:
      ok = ParseNote(&f, variant, parsed);
      break;
    case kDumpAddressGroup:
      ok = ParseAddressGroup(&f, parsed);
      break;
    case kDumpAddress:
      ok = ParseAddress(&f, variant, parsed);
      break;
    case kDumpLinkItem:
      ok = ParseLinkItem(&f, parsed);
      break;
    case kDumpLinkProject:
      ok = ParseLinkProject(&f, parsed);
      break;
    case kDumpAttachedNote:
      ok = ParseAttachedNote(&f, parsed);
      break;
    default:
      break;
  }
  return ok ? 1 : -1;
}
