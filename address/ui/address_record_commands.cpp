// The address window's commands on contacts: quick search, New, Edit, Delete, the record
// clipboard, the address search, the mail merge and the phone call of the selected contact.
#include <cstring>
#include <string>

#include "address/address_base.h"
#include "address/address_delete.h"
#include "address/address_groups.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/address_table_hooks.h"
#include "address/ui/address_commands.h"
#include "address/ui/address_editor.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_dialogs.h"
#include "address/ui/picture_window.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/mail_and_print.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/item_link_hooks.h"

namespace {

constexpr int kSearchTextLimit = 78;
constexpr int kSoundStored = 1;
constexpr int kSoundDeleted = 2;

// Restores the former cursor in its destructor, so every way out of the scope does it, including
// the early return of a refused delete in DeleteSelectedContact. It cannot be copied, as each copy
// would set the cursor back once more.
class WaitCursor {
 public:
  WaitCursor() : old_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR old_;
};

// Switches off both signs of a selection together: the flag that KeepView and CallSelectedAddress
// test, and the Edit and Delete buttons, whose enabled state RecordButtonsOn reads back.
void ClearSelectionState() {
  AddressViewState& v = AddressView();
  v.recordSelected = 0;
  SetRecordButtons(false);
}

// The selected contact becomes the current one, shown with its key in the search box.
void TakeSelectedAsCurrent() {
  AddressViewState& v = AddressView();
  AddressRecord selected;
  // Without a selection in the list, the former current contact, the flag and the buttons stay as
  // they are.
  if (GetSelectedAddress(&selected) != 1) return;
  v.current = selected;
  v.recordSelected = 1;
  SetRecordButtons(true);
}

// An index outside 0 to kGroupTabCount - 1 gives an empty name. The length is bounded by the array
// size, so a name that fills the array without a terminating zero is not read past its end.
std::string GroupTabName(int group) {
  const AddressViewState& v = AddressView();
  if (group < 0 || group >= kGroupTabCount) return {};
  return std::string(v.tabs[group].name, strnlen(v.tabs[group].name, kGroupTabNameSize));
}

// The state kept around a search or a mail merge: 1 a contact was selected, 2 the page's top
// contact stands for the view, 0 neither; the record holds that contact.
struct KeptView {
  int state = 0;
  AddressRecord record{};
};

KeptView KeepView() {
  const AddressViewState& v = AddressView();
  KeptView kept;
  // Set before the reads, so that a record which neither of them fills still names the group of
  // the current tab, 0 for "All".
  kept.record.group = static_cast<std::uint8_t>(v.currentTab);
  if (v.recordSelected && ReadSelectedAddress(&kept.record) == 1) {
    kept.state = 1;
  } else if (ReadTopAddress(&kept.record) == 1) {
    kept.state = 2;
  }
  return kept;
}

// After the run: the kept (or chosen) contact is shown; a view that had no selection gets none.
void ShowKeptView(HWND window, const KeptView& kept) {
  AddressViewState& v = AddressView();
  ShowAddressInView(kept.record, 1);
  // States 1, 3 and 4 end here and keep the contact selected; SearchAddresses uses 3 for go to and
  // 4 for edit. For 0 and 2 the contact only served to bring the page into place, so the
  // highlight, the flag and the buttons are taken back below.
  if (kept.state != 0 && kept.state != 2) return;
  HDC dc = GetDC(window);
  ClearAddressSelection(dc, DrawAddressCardHighlight);
  ReleaseDC(window, dc);
  v.recordSelected = 0;
  RepaintAddressCards(window);
  RepaintAddressPane();
  SetRecordButtons(false);
}

void DeleteContactHistory(std::int32_t uniqueId) {
  // The hook is optional; with none installed nothing is called.
  if (InstalledHooks<AddressTableHooks>().deleteHistory)
    InstalledHooks<AddressTableHooks>().deleteHistory(uniqueId);
}

// The group of a pasted contact while "All" is shown: its own group, when that is still in use.
bool PastedGroupExists(std::uint8_t group) {
  AddressGroup stored{};
  // Records count groups from 1 and GetAddressGroup from 0, so group 3 is read at index 2. The
  // range test comes first and keeps group 0 from becoming index -1. An id of -1 marks a group
  // that is not in use.
  return group >= 1 && group <= kAddressGroupCount && GetAddressGroup(group - 1, &stored) == 1 &&
         stored.id != -1;
}

}  // namespace

// Walks the group's slots in order up to the first one without a name and returns the first filled
// value under a telephone label. Slot n labels field n: if slots 2 and 4 both have such labels and
// field 2 is empty, field 4 is returned. The result is empty when the contact has no group, the
// group cannot be read or no number is filled in.
std::string AddressCallNumber(const AddressRecord& record) {
  AddressGroup group{};
  if (record.group < 1 || GetAddressGroup(record.group - 1, &group) != 1) return {};
  for (int field = 0; field < kGroupFieldCount && group.slots[field].name[0] != '\0'; ++field) {
    const std::string label(group.slots[field].name,
                            strnlen(group.slots[field].name, kGroupNameSize));
    const std::string value(record.fields[field], strnlen(record.fields[field], kAddressFieldSize));
    if (!value.empty() && IsPhoneLabel(label.c_str())) return value;
  }
  return {};
}

int QuickSearchAddress(HWND window) {
  AddressViewState& v = AddressView();
  char text[kSearchTextLimit + 1] = "";
  // The size passed includes the terminating zero, so at most 78 characters are taken and a longer
  // text is cut.
  GetWindowTextA(v.searchBox, text, sizeof text);
  if (text[0] == '\0') {
    ShowInfoById(window, IDS_ADDRESS_SEARCH_EMPTY);
  } else {
    std::string key;
    for (const char* c = text; *c; ++c) {
      // Line breaks and tabs are left out of the key, so "Smi", a tab and "th" searches for
      // "Smith".
      if (*c != '\r' && *c != '\n' && *c != '\t') key += *c;
    }
    int found;
    {
      // The inner scope puts the cursor back before the not-found message can open.
      WaitCursor wait;
      found = FindAndSelectAddress(key.c_str(), nullptr);
    }
    if (found != 1) {
      ShowInfoById(window, IDS_ADDRESS_NOT_FOUND);
      SetWindowTextA(v.searchBox, "");
      ClearSelectionState();
      if (IsPictureWindowOpen()) ShowPictureHint(true);
    } else {
      TakeSelectedAsCurrent();
      UpdatePictureCaption();
      ResetDetailScroll();
    }
  }
  SetWindowTextA(v.searchBox, "");
  RepaintAddressCards(window);
  if (v.pane) InvalidateRect(v.pane, nullptr, FALSE);
  return 1;
}

// The editor works on a copy, which goes back through StoreEditedAddress only when the editor
// returns 1. Each way out returns 1, so the result does not tell whether anything was changed.
int EditSelectedAddress(HWND window) {
  AddressViewState& v = AddressView();
  if (RefusedWhileLinking(window)) return 1;
  if (!RecordButtonsOn()) {
    MessageBeep(0);
    return 1;
  }
  AddressRecord copy{};
  if (ReadSelectedAddress(&copy) != 1) return 1;
  if (EditAddressRecord(window, &copy, 1, GroupTabName(copy.group).c_str()) != 1) return 1;
  if (StoreEditedAddress(window, copy) == -1) return 1;
  AddressRecord selected;
  // The selection is asked for again after the store; if the list has none now, the current
  // contact and the display are left alone.
  if (GetSelectedAddress(&selected) != 1) return 1;
  TakeSelectedAsCurrent();
  RepaintAddressCards(window);
  ComputeCardScrollRange();
  if (v.pane) InvalidateRect(v.pane, nullptr, FALSE);
  ShowSortKeyInSearchBox();
  return 1;
}

int NewAddress(HWND window) {
  if (RefusedWhileLinking(window)) return 1;
  AddressRecord record{};
  const std::string tab = GroupTabName(AddressView().currentTab);
  // The editor's result is not needed: the callback passed to it brings a stored contact into
  // view.
  EditAddressRecord(window, &record, 0, tab.c_str(),
                    [](const AddressRecord& stored) { ShowAddressInView(stored, 1); });
  return 1;
}

// The lParam tells who asks. IDC_ADDRESS_DELETE means the basket, which skips the question and
// gets its lid animated; any other value, such as the -1 from CutAddress, leads to the question.
// Returns 1 only after the contact was deleted and 0 on each refusal.
int DeleteSelectedContact(HWND window, LPARAM lParam) {
  AddressViewState& v = AddressView();
  const bool fromBasket = lParam == IDC_ADDRESS_DELETE;
  if (InstalledHooks<MailAndPrintHooks>().isMailMergeSending()) {
    ShowInfo(window, LoadTextString(IDS_ADDRESS_DELETE_DURING_MERGE).c_str());
    if (fromBasket) InstalledHooks<RecordDragHooks>().animateBasketLid(2);
    InstalledHooks<MailAndPrintHooks>().showMailMergeSending();
    return 0;
  }
  if (RefusedWhileLinking(window)) {
    if (fromBasket) InstalledHooks<RecordDragHooks>().animateBasketLid(2);
    return 0;
  }
  if (!RecordButtonsOn()) {
    if (fromBasket) {
      ShowInfoById(window, IDS_ADDRESS_DELETE_NEEDS_GROUP);
      InstalledHooks<RecordDragHooks>().animateBasketLid(2);
    } else {
      MessageBeep(0);
    }
    return 0;
  }
  if (!fromBasket && AskYesNoById(window, IDS_DELETE_ADDRESS_QUESTION) != 1) return 0;
  AddressRecord record{}, top{};
  if (ReadSelectedAddress(&record) != 1) return 0;
  // Read before the delete, so that the page can be scrolled back to the same first contact
  // afterwards.
  const bool topRead = ReadTopAddress(&top) == 1;
  {
    WaitCursor wait;
    // The bin copy, the contact and its links go as one piece of work (a crash in the middle
    // is settled at the next open); its note and history only once the table let it go (a
    // refused delete takes the copy back and keeps everything).
    const BinDeleteItem binned{kSectionAddressBook, record.uniqueId, record.recordNumber, &record,
                               sizeof record};
    if (DeleteIntoBinOrWithout(window, binned, record.linkField != -1, [] {
          return DeleteSelectedAddress() == kAddressDeleted ? 1 : -1;
        }) != 1)
      return 0;
    // These steps work from the copy read before the delete, since the table no longer holds the
    // contact.
    LogDeletedSyncRecord(kSectionAddressBook, record.stamp);
    v.recordSelected = 0;
    DeleteContactHistory(record.uniqueId);
  }
  // With contact 12 on top and 15 deleted, the list scrolls back to 12. If 12 itself was deleted
  // there is no old top to return to, and the scroll is skipped.
  if (topRead && top.uniqueId != record.uniqueId && ScrollAddressListTo(top) == 1) {
    RepaintScrollBar(&v.scrollBar);
  }
  RepaintAddressCards(window);
  PlayEventSound(kSoundDeleted);
  if (fromBasket) InstalledHooks<RecordDragHooks>().animateBasketDrop();
  RepaintAddressPane();
  SetRecordButtons(false);
  if (v.pane) InvalidateRect(v.pane, nullptr, TRUE);
  return 1;
}

// The two kinds of cut differ in order. With the note, the clipboard is filled first, while the
// contact still exists, so the copy stays there even if the user then declines the delete. Without
// it, the clipboard is touched only after the delete went through.
int CutAddress(HWND window, bool withNote) {
  if (RefusedWhileLinking(window)) return 1;
  AddressRecord record{};
  const bool selected = RecordButtonsOn() && ReadSelectedAddress(&record) == 1;
  if (withNote) {
    if (!selected) {
      MessageBeep(0);
      return 1;
    }
    CopyItemToClipboard(kSectionAddressBook, &record, sizeof record, "", 0);
    SendMessageA(window, WM_COMMAND, IDC_ADDRESS_DELETE, -1);  // the question may keep it
    return 1;
  }
  // SendMessageA waits for the command, so its answer can be tested here. The record was read
  // beforehand because the selection is gone once the delete succeeds.
  if (SendMessageA(window, WM_COMMAND, IDC_ADDRESS_DELETE, -1) != 0 && selected) {
    CopyRecordToClipboard(kSectionAddressBook, &record, sizeof record, "");
  }
  return 1;
}

int CopyAddress(HWND, bool withNote) {
  AddressRecord record{};
  if (!RecordButtonsOn() || ReadSelectedAddress(&record) != 1) {
    MessageBeep(0);
    return 1;
  }
  if (withNote) {
    CopyItemToClipboard(kSectionAddressBook, &record, sizeof record, "", 0);
  } else {
    CopyRecordToClipboard(kSectionAddressBook, &record, sizeof record, "");
  }
  return 1;
}

int PasteAddress(HWND window) {
  AddressViewState& v = AddressView();
  AddressRecord record{};
  if (!CanPasteInto(kSectionAddressBook) || PasteClipboardAs(kSectionAddressBook, &record) != 1) {
    MessageBeep(0);
    return 0;
  }
  if (RefusedWhileLinking(window)) return 0;
  // The group used as the filter during the insert: on a group tab the tab's own number, so a
  // contact copied from group 5 and pasted on tab 3 uses 3; on "All" the contact's own group, if
  // it is still in use.
  std::uint8_t group = static_cast<std::uint8_t>(v.currentTab);
  if (v.currentTab == 0) {
    if (!PastedGroupExists(record.group)) {
      ShowInfoById(window, IDS_BIN_NO_GROUP);
      return 0;
    }
    group = record.group;
  }
  int stored;
  {
    WaitCursor wait;
    SetAddressGroupFilter(group);
    // The stamp has to be set up before the insert, and the note further down is attached under
    // the record ids it then holds.
    InitSyncStamp(&record.stamp);
    stored = InsertAddress(&record, 1);
  }
  if (stored != 1) {
    // The table told the user; the view goes back to the tab's own list.
    SetAddressGroupFilter(v.currentTab == 0 ? kAllAddressGroups : group);
    ReloadAddressList();
    ClearSelectionState();
    RepaintAddressCards(window);
    return 0;
  }
  PlayEventSound(kSoundStored);
  ShowAddressInView(record, 1);
  // The note goes with the contact only now that the contact exists.
  if (const char* note = GetClipboardAttachedNote(); note && note[0] != '\0') {
    AddAttachedNote(kSectionAddressBook, static_cast<std::uint32_t>(record.stamp.recordIdLow),
                    record.stamp.recordIdHigh, note);
  }
  return 0;
}

// A chosen contact replaces the kept one and gets state 3 or 4, which ShowKeptView leaves
// selected. After a cancel the view noted by KeepView comes back.
int SearchAddresses(HWND window) {
  KeptView kept = KeepView();
  AddressRecord found{};
  const int chosen = ShowAddressSearchDialog(window, &found);
  if (chosen != 0) {
    kept.state = chosen == 1 ? 3 : 4;
    kept.record = found;
  }
  ShowKeptView(window, kept);
  // Posted, so the edit command runs from the message loop after this function has returned. It
  // must follow ShowKeptView, because EditSelectedAddress works on the selected contact and needs
  // the record buttons enabled.
  if (kept.state == 4) PostMessageA(window, WM_COMMAND, IDC_ADDRESS_EDIT, 0);
  return 0;
}

// Unlike the search, the wizard hands no contact back, so the view noted beforehand is restored
// unchanged. UpdateWindow then paints what is pending in the frame at once.
int RunAddressMailMerge(HWND window) {
  const KeptView kept = KeepView();
  InstalledHooks<MailAndPrintHooks>().runMailMergeWizard(window);
  ShowKeptView(window, kept);
  if (Shell().frame) UpdateWindow(Shell().frame);
  return 0;
}

// With a selected contact the call dialog gets its number, which may be empty, and the notes
// dialog gets field 1. Without one both get null. The notes dialog opens only when the call dialog
// was closed with OK.
int CallSelectedAddress(HWND window) {
  AddressRecord record{};
  if (AddressView().recordSelected && ReadSelectedAddress(&record) == 1) {
    const std::string number = AddressCallNumber(record);
    const std::string name(record.fields[1], strnlen(record.fields[1], kAddressFieldSize));
    if (ShowPhoneCallDialog(window, number.c_str()) == IDOK)
      ShowCallNotesDialog(window, name.c_str());
  } else if (ShowPhoneCallDialog(window, nullptr) == IDOK) {
    ShowCallNotesDialog(window, nullptr);
  }
  return 0;
}
