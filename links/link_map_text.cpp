#include "links/link_map_text.h"

#include "address/address_record.h"
#include "address/address_records.h"
#include "links/item_label.h"
#include "links/item_text_format.h"
#include "links/linking_mode.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"
#include "store/sections/link_item_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

std::string Fixed(const char* field, std::size_t size) {
  return std::string(FixedTextView(field, size));
}

MapBoxText LinkItemText(const LinkItemRecord& item) {
  std::string path = Fixed(item.path, sizeof item.path);
  std::string first;
  if (item.kind == kLinkItemComment) {
    first = "Comment";
  } else if (item.kind == kLinkItemUrl) {
    first = path.empty() ? "URL: n/a" : path;
  } else {
    first = path.empty() ? "File: n/a" : FileNameOfPath(path);
  }
  return {first, Fixed(item.description, sizeof item.description)};
}

}  // namespace

MapBoxText LinkMapBoxText(int section, std::int32_t position) {
  switch (section) {
    case kSectionCalendar: {
      AppointmentRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      return {FormatShortDateText(r.day, r.month, r.year), ItemLabelText(position, sizeof r)};
    }
    case kSectionTodo: {
      TodoRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      return {FormatShortDateText(r.startDay, r.startMonth, r.startYear),
              ItemLabelText(position, sizeof r)};
    }
    case kSectionPlanner: {
      PlannerProjectRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      std::string text = ItemLabelText(position, sizeof r);
      std::string key = PlannerKeyNameText(r.key);
      return {FormatShortDateText(r.startDay, r.startMonth, r.startYear),
              text.empty() ? key : key + ", " + text};
    }
    case kSectionAddressBook: {
      AddressRecord r{};
      if (ReadAddressRecord(&r, position) != 0) return {};
      return {Fixed(r.fields[1], sizeof r.fields[1]), Fixed(r.fields[13], sizeof r.fields[13])};
    }
    case kSectionNotes: {
      NoteRecord r{};
      if (!ReadItemFixedPart(position, &r)) return {};
      return {Fixed(r.title, sizeof r.title), ItemLabelText(position, sizeof r)};
    }
    case kSectionLinkItem: {
      LinkItemRecord item{};
      if (!ReadItemFixedPart(position, &item)) return {};
      return LinkItemText(item);
    }
    default:
      return {};
  }
}
