/*
 * Runs the address window's find and call commands on the shared view state. The search saves what
 * the view shows, lets the dialog pick a contact, then shows the pick or the saved record again.
 * The call command takes the selected contact's number and name, and opens the notes dialog only
 * after the call dialog ends with IDOK.
 */
#include "address/ui/contact_commands.h"

#include "address/address_groups.h"
#include "address/address_records.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_search_dialog.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "shell/common/text_utils.h"
#include "shell/frame/ui/pending_services.h"
#include "store/engine/fixed_text.h"
#include "store/engine/result_tables.h"

namespace {

// What the view showed before the search: a selected contact, only a page, or nothing.
enum class ShownBefore { kNothing, kSelected, kPage };

ShownBefore RememberShown(AddressRecord* buffer) {
  AddressViewState& v = AddressView();
  *buffer = AddressRecord{};
  // With nothing to read back, the blank record still names the current tab as its group.
  buffer->group = static_cast<std::uint8_t>(v.currentTab);
  if (v.recordSelected) {
    *buffer = v.current;
    return ShownBefore::kSelected;
  }
  const ResultList& list = AddressResultList();
  // The index is checked against the list first, since an empty list has no entry at top; a result
  // of 0 counts as a successful read.
  if (list.count > 0 && list.top >= 0 && list.top < list.count &&
      ReadAddressRecord(buffer, list.entries[list.top].position) == 0) {
    return ShownBefore::kPage;
  }
  return ShownBefore::kNothing;
}

}  // namespace

void RunAddressSearchCommand(HWND window) {
  AddressRecord buffer;
  const ShownBefore before = RememberShown(&buffer);
  AddressRecord found{};
  const int chosen = ShowAddressSearchDialog(window, &found);
  // Without a choice the buffer keeps the remembered record, so the view returns to it.
  if (chosen != kAddressSearchNone) buffer = found;
  ShowAddressInView(buffer, 1);
  if (chosen == kAddressSearchNone && before != ShownBefore::kSelected) {
    ClickAddressCard(window, -1, -1, -1);
    RepaintAddressCards(window);
    RepaintAddressPane();
    SetRecordButtons(false);
  }
  // Posted rather than sent, so editing starts from the message loop after this command has
  // finished its own work.
  if (chosen == kAddressSearchEdit) PostMessageA(window, WM_COMMAND, IDC_ADDRESS_EDIT, 0);
}

std::string FirstPhoneNumber(const AddressRecord& record) {
  AddressGroup group{};
  // The record's group counts from 1 and the lookup from 0: group 1 reads index 0.
  if (GetAddressGroup(record.group - 1, &group) != 1) return std::string();
  char number[kAddressFieldSize + 1];
  for (int field = 0; field < kAddressFieldCount; ++field) {
    const std::string label(FixedTextView(group.slots[field].name));
    if (!IsPhoneLabel(label.c_str())) continue;
    if (ExtractPhoneNumber(record.fields[field], number, kAddressFieldSize) == 1) return number;
  }
  return std::string();
}

void RunAddressPhoneCommand(HWND window) {
  AddressViewState& v = AddressView();
  if (!v.recordSelected) {
    if (ShowPhoneCallDialog(window, nullptr) == IDOK) ShowCallNotesDialog(window, nullptr);
    return;
  }
  const AddressRecord record = v.current;
  const std::string number = FirstPhoneNumber(record);
  const std::string name(FixedTextView(record.fields[1]));
  if (ShowPhoneCallDialog(window, number.c_str()) == IDOK)
    ShowCallNotesDialog(window, name.empty() ? nullptr : name.c_str());
}
