// The Win32 side of the links, the record clipboard and the recycle bin: the views told through
// their entry points, the system clipboard's text form, the link mark and the bin's notices.
#include "links/ui/link_services.h"

#include <cstring>
#include <string>

#include "address/address_record.h"
#include "calendar/planner_options.h"
#include "links/bin_restore.h"
#include "links/item_text_format.h"
#include "links/link_operations.h"
#include "links/record_clipboard.h"
#include "links/recycle_bin.h"
#include "links/ui/linking_window.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/todo_record.h"

namespace {

constexpr int kLinkMarkSlot = 7;  // "bmp_lanac" among the frame's bitmaps

// The helpers differ in argument order: GetWeekday takes the year first, while this function and
// FormatWeekdayDate start with the day. All are plain ints, so the compiler does not notice a
// swap.
std::string WeekdayDate(int day, int month, int year) {
  char monthName[kDateNameSize] = {};
  char weekdayName[kDateNameSize] = {};
  GetMonthName(month, monthName);
  GetWeekday(year, month, day, weekdayName);
  char text[96] = {};
  FormatWeekdayDate(text, sizeof text, day, monthName, year, weekdayName);
  return text;
}

std::string ShortDate(int day, int month, int year) {
  char text[32] = {};
  FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

std::string TimeText(int hour, int minute, int flag) {
  char text[24] = {};
  FormatTime(text, sizeof text, hour, minute, flag);
  return text;
}

std::string PlannerKeyName(int key) {
  char name[kPlannerKeyNameSize] = {};
  GetPlannerKeyName(key, name);
  return name;
}

// The text form on the system clipboard. False when the clipboard refused it (the user has
// been told).
bool PutTextOnClipboard(const std::string& form) {
  // The frame is the window that opens the clipboard, and EmptyClipboard then makes it the
  // clipboard's owner.
  HWND frame = Shell().frame;
  if (!OpenClipboard(frame)) {
    ShowInfoById(frame, IDS_CLIPBOARD_CANNOT_OPEN);
    return false;
  }
  if (!EmptyClipboard()) {
    // The clipboard is closed before the message box, since no other program could open it while
    // the user reads the message.
    CloseClipboard();
    ShowInfoById(frame, IDS_CLIPBOARD_CANNOT_EMPTY);
    return false;
  }
  bool ok = true;
  // SetClipboardData needs a moveable block, and CF_TEXT ends at a NUL, hence the extra byte: a
  // form of 10 characters takes 11.
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, form.size() + 1)) {
    if (void* bytes = GlobalLock(block)) {
      std::memcpy(bytes, form.c_str(), form.size() + 1);
      GlobalUnlock(block);
    }
    // Once this succeeds the block belongs to the system and must not be freed or written here.
    // Only after a failure is it still ours to free.
    if (!SetClipboardData(CF_TEXT, block)) {
      GlobalFree(block);
      ok = false;
    }
  }
  CloseClipboard();
  if (!ok) ShowInfoById(frame, IDS_CLIPBOARD_CANNOT_SET);
  return ok;
}

}  // namespace

// A section without a descriptor, or with no linksChanged entry, is passed over silently.
void TellLinkCountChanged(int section, const void* record) {
  const SectionDescriptor* row = FindSection(section);
  if (row && row->linksChanged) row->linksChanged(record);
}

// The open views follow the stores; the section's own window also shows the restored record.
void TellRestored(int section, std::int32_t id, std::int32_t position, int, int, int) {
  // The date in the last three arguments is not used; the section gets the id and the position
  // only.
  const SectionDescriptor* row = FindSection(section);
  if (row && row->restored) row->restored(id, position);
}

// The hooks are filled by position, so this order has to match the fields of ItemTextFormatHooks.
// WeekdayDate and ShortDate have the same signature, and exchanging them could compile unnoticed.
ItemTextFormatHooks RegionalItemTextFormat() {
  return {WeekdayDate, ShortDate, TimeText, PlannerKeyName};
}

void ShowLinkStoreResult(int result) {
  if (result == kLinkInsertFailed) ShowInfoById(Shell().frame, IDS_LINK_INSERT_FAILED);
  if (result == kLinkKeyRefused) ShowInfoById(Shell().frame, IDS_LINK_KEY_EXISTS);
}

void DrawLinkIcon(HDC dc, int x, int y, std::int32_t linkField) {
  HBITMAP mark = Shell().bitmaps[kLinkMarkSlot];
  // A link field of -1 means that the item has no link, so nothing is drawn; the same holds when
  // the frame has no bitmap in the slot.
  if (linkField == -1 || !mark) return;
  BITMAP size{};
  GetObjectA(mark, sizeof size, &size);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, mark);
  // White leaves the background as it is.
  BitBlt(dc, x, y, size.bmWidth, size.bmHeight, source, 0, 0, SRCAND);
  // A bitmap can be selected into one device context at a time, so the mark is taken out before
  // the context is deleted. The mark itself belongs to the shell and is kept.
  SelectObject(source, old);
  DeleteDC(source);
}

// The slot is filled even when the system clipboard refuses the text form: a Cut has already
// deleted its item, which must stay pasteable.
int CopyRecordToClipboard(int section, const void* fixed, int fixedSize, const char* text,
                          int textLength, const char* note, int noteLength) {
  PutTextOnClipboard(FormatClipboardText(section, fixed, text, textLength, note));
  return StoreClipboardSlot(section, fixed, fixedSize, text, textLength, note, noteLength);
}

void CopyRecordToClipboard(int code, const void* record, int size, const char* text) {
  // The length counts the NUL: "abc" gives 4, an empty string 1 and a null text 0.
  int length = text ? static_cast<int>(std::strlen(text)) + 1 : 0;
  CopyRecordToClipboard(code, record, size, text, length, nullptr, 0);
}

// Looks up the note attached to the item and copies it along. The section decides which record
// type the bytes are read as, so the two must match. For other sections the stamp stays null and
// the item is copied without a note.
int CopyItemToClipboard(int section, const void* fixed, int fixedSize, const char* text,
                        int textLength) {
  const SyncStamp* stamp = nullptr;
  if (section == kSectionCalendar) stamp = &static_cast<const AppointmentRecord*>(fixed)->stamp;
  if (section == kSectionTodo) stamp = &static_cast<const TodoRecord*>(fixed)->stamp;
  if (section == kSectionAddressBook) stamp = &static_cast<const AddressRecord*>(fixed)->stamp;
  std::string note;
  // A stamp with both halves zero identifies no record and is not looked up; one half other than
  // zero is enough. The null test has to stay first.
  if (stamp && (stamp->recordIdLow != 0 || stamp->recordIdHigh != 0) &&
      GetAttachedNote(static_cast<std::uint32_t>(stamp->recordIdLow), stamp->recordIdHigh, &note)) {
    return CopyRecordToClipboard(section, fixed, fixedSize, text, textLength, note.c_str(),
                                 static_cast<int>(note.size()) + 1);
  }
  return CopyRecordToClipboard(section, fixed, fixedSize, text, textLength, nullptr, 0);
}

int DeleteIntoBinOrWithout(HWND owner, const BinDeleteItem& item, bool linked,
                           const std::function<int()>& remove) {
  const int deleted = DeleteIntoBin(item, remove);
  // Only kBinCopyFailed and kBinDeleteRefused lead on to the removal without the bin. Any other
  // result ends here, and whatever is not 1 is answered as 0 without a message.
  if (deleted != kBinCopyFailed && deleted != kBinDeleteRefused) return deleted == 1 ? 1 : 0;
  ShowInfoById(owner, IDS_BIN_WRITE_FAILED);
  // The links go only after the item itself has been removed, so a failed removal leaves the item
  // with its links.
  if (remove() != 1) return 0;
  if (linked) RemoveItemLinks(item.section, item.id, item.position);
  return 1;
}

// This overload calls the one that takes a length pointer and turns its null answer into an empty
// string, so callers need no null test.
std::string GetClipboardItemText() {
  int length = 0;
  const char* text = GetClipboardItemText(&length);
  return text ? text : "";
}
