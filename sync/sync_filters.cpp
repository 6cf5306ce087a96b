// The sync filters: which desktop records of a run go to the handheld. Every entry that takes
// part is first marked excluded, then selected when its exchange record passes its section's
// filter of the sync settings.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "store/engine/fixed_text.h"
#include "sync/address_field_map.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "sync/sync_filter_settings.h"
#include "sync/sync_times.h"

namespace {

// The name gets its own label because it is put together from two fields, so ContactPasses tests
// it before looking in the field map.
constexpr const char* kNameFieldLabel = "(G) Name";
constexpr std::int32_t kHolidayMark = 2;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed: tolower is undefined for negative values, which bytes
  // above 127 have where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The search must already be lower case, since only the text is lowered here; ApplyFilter does
// that once for the run.
bool Contains(std::string_view text, const std::string& lowerSearch) {
  return Lower(text).find(lowerSearch) != std::string::npos;
}

struct FilterContext {
  SyncFilterRecord settings;
  std::string search;  // lower-cased; empty: no text filter
  DateRecord from, to;
  int group = 0;  // the address group number that alone goes along; 0 none
  AddressFieldMap map;
  int kind = kDevicePalm;
};

// Compares the calendar day only. The time of day is discarded, so a record late on the last day
// still lies in the range.
bool InRange(const FilterContext& context, std::int32_t seconds) {
  DateRecord date;
  ClockTime ignored;
  TimeToDateTime(seconds, &date, &ignored);
  return IsDateBetween(context.from, context.to, date) == 1;
}

// The group and the text must both pass. Without a search text the group alone decides, and the
// searched field isn't looked at.
bool ContactPasses(const FilterContext& context, const PocketContactRecord& contact) {
  if (context.group != 0 && contact.category != context.group) return false;
  if (context.search.empty()) return true;
  std::string field(FixedTextView(context.settings.searchField));
  PocketContactRecord copy = contact;
  if (field == kNameFieldLabel) {
    std::string first(FixedTextView(copy.names[1])), last(FixedTextView(copy.names[0]));
    // The names are joined as "first last" so that a search can span both: "Ann" and "Lee" give
    // "Ann Lee", which "n l" finds. With one name empty no blank is added.
    std::string name = first.empty() || last.empty() ? first + last : first + " " + last;
    return Contains(name, context.search);
  }
  for (int pair = 0; pair < kAddressMapPairs; ++pair) {
    std::string label;
    // The first pair whose label equals the chosen field decides; later pairs aren't tried, and a
    // null slot fails the contact.
    if (!GetAddressFieldLabel(context.map, pair, &label) || label != field) continue;
    const char* slot = GetDeviceSlot(context.kind, context.map.pairs[pair].slot, &copy);
    return slot && Contains(FixedTextView(slot, kDeviceSlotSize), context.search);
  }
  // A search text whose field label matches no pair lets no contact through.
  return false;
}

bool Passes(int section, const FilterContext& context, const std::vector<char>& exchange) {
  // The stamp is tested before any section's filter: a record with no creation value is refused,
  // and a deletion skips the text, group and date tests below.
  SyncStamp stamp = ExchangeStamp(exchange.data());
  if (stamp.created == 0) return false;
  // A desktop deletion always goes along, or the handheld would keep the record for ever.
  if (stamp.state == kSyncDeletedHere) return true;
  const char* device = DevicePart(exchange.data());
  switch (section) {
    case kHandheldAddressBook:
      return ContactPasses(context, *reinterpret_cast<const PocketContactRecord*>(device));
    case kHandheldCalendar: {
      const auto& appointment = *reinterpret_cast<const PocketAppointmentRecord*>(device);
      bool text = context.search.empty() || Contains(appointment.text, context.search) ||
                  Contains(appointment.note, context.search);
      // A marked holiday needs the setting; other appointments pass this test either way.
      bool holiday = context.settings.syncHolidays != 0 || appointment.holidayMark != kHolidayMark;
      // Only the start is held against the range; the text may match in either the text or the
      // note.
      return text && holiday && InRange(context, appointment.start);
    }
    case kHandheldNotes:
      return context.search.empty() ||
             Contains(reinterpret_cast<const PocketMemoRecord*>(device)->text, context.search);
    case kHandheldTodo: {
      const auto& task = *reinterpret_cast<const PocketTaskRecord*>(device);
      bool text = context.search.empty() || Contains(task.text, context.search) ||
                  Contains(task.note, context.search);
      // For a task the due date is what must lie in the range.
      return text && InRange(context, task.due);
    }
    default:
      return false;
  }
}

// The group number that the settings restrict the address book to; 0 for none.
int RestrictedGroup(const SyncFilterRecord& settings) {
  if (settings.groupOnly != 1) return 0;
  std::string wanted(FixedTextView(settings.groupName));
  for (int i = 0; i < kAddressGroupCount; ++i) {
    AddressGroup group;
    if (GetAddressGroup(i, &group) != 1) continue;
    // The number is one above the group's id, so that 0 stays free to mean no restriction: id 0
    // gives 1. This is the number compared with the contact's category.
    if (FixedTextView(group.name) == wanted) return group.id + 1;
  }
  // A wanted name that no group carries also ends here, and ContactPasses then applies no group
  // limit.
  return 0;
}

}  // namespace

// Gathers the settings, dates and field map once, then walks the index. The 0 returns come before
// the walk, so on failure no entry's status has changed.
int HandheldRecordSet::ApplyFilter() {
  FilterContext context;
  LoadSyncFilterSettings(section_, &context.settings);
  context.search = Lower(FixedTextView(context.settings.searchText));
  GetSyncDateRange(context.settings, &context.from, &context.to);
  context.kind = peerKind_ == kDevicePocketPc ? kDevicePocketPc : kDevicePalm;
  if (section_ == kHandheldAddressBook) {
    context.group = RestrictedGroup(context.settings);
    BuildAddressFieldMap(context.kind, context.settings.addressVariant, &context.map);
  }
  std::vector<char> exchange;
  try {
    exchange.resize(static_cast<std::size_t>(recordSize_));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  // Passes casts the bytes after the stamp to the section's device record; a smaller record size
  // would let it read past the buffer.
  if (recordSize_ < static_cast<int>(sizeof(SyncStamp)) + DeviceRecordSize(section_)) return 0;
  for (int i = 0; i < LoadedCount(); ++i) {
    HandheldIndexEntry& entry = index_[i];
    if (entry.status == kEntryDropped) continue;
    // The exclusion is set before the read, so a record that can't be read stays excluded. Dropped
    // entries were skipped above and keep their status.
    entry.status = kEntryExcluded;
    if (ReadRecord(i, exchange.data()) != 0) continue;
    if (Passes(section_, context, exchange)) entry.status = kEntrySelected;
  }
  return 1;
}
