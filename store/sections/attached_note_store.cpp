#include "store/sections/attached_note_store.h"

#include <algorithm>
#include <cstring>

#include "store/engine/dates.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/calendar_item_services.h"

namespace {

// Every attached note hangs in the chain under head B of 1 January 2004.
const int kNoteDayIndex = GetDayIndex(2004, 1, 1);

AttachedNoteStore& Store() {
  static AttachedNoteStore store;
  return store;
}

AttachedNoteRecord Key(std::uint32_t idLow, std::int32_t idHigh, int section = 0) {
  return AttachedNoteRecord{idLow, idHigh, section};
}

bool ReadHead(std::int32_t* head) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, kNoteDayIndex) != 1) return false;
  *head = entry.specialHead;
  return true;
}

bool ValidLength(std::int32_t length) {
  return length > 0 && length <= kAttachedNoteBufferSize;
}

// The whole stored text of the note at the position, without its NUL; false when its length
// is not valid or it cannot be read.
bool ReadNoteText(std::int32_t position, std::string* text) {
  std::int32_t length = ReadItemTextLength(position);
  if (!ValidLength(length)) return false;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  if (ReadItemText(position, sizeof(AttachedNoteRecord), buffer.data(), length) != length)
    return false;
  text->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return true;
}

std::int32_t StoreRecord(const AttachedNoteRecord& record, const char* text, std::int32_t length) {
  if (Store().InsertIntoDaySlot(kNoteDayIndex, DayField::Special, &record, text, length,
                                kChainRefuseEqual) != 1)
    return -1;
  Store().Flush();
  return 1;
}

std::int32_t RemoveRecord(std::uint32_t idLow, std::int32_t idHigh) {
  AttachedNoteRecord key = Key(idLow, idHigh);
  if (Store().RemoveFromDaySlot(kNoteDayIndex, DayField::Special, &key) != 1) return -1;
  Store().Flush();
  return 1;
}

void Lower(char* text) {
  for (; *text; ++text)
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}

// The text of an editor-sized note: at most 14999 characters.
bool StorableText(const char* text) {
  return text && text[0] != '\0' &&
         strnlen(text, kAttachedNoteBufferSize) < kAttachedNoteBufferSize;
}

void InstallHooks() {
  SetAppointmentNoteHooks(AppointmentNoteHooks{
      [](int section, std::uint32_t low, std::uint32_t high, const char* text) {
        return AddAttachedNote(section, low, static_cast<std::int32_t>(high), text);
      },
      [](int section, std::uint32_t low, std::uint32_t high, const char* text) {
        std::string search = text ? text : "";
        return AttachedNoteContains(section, low, static_cast<std::int32_t>(high), search.data()) >=
                       0
                   ? 1
                   : 0;
      }});
  SetCalendarNoteHooks(
      CalendarNoteHooks{[](int, std::int32_t low, std::int32_t high) {
                          DeleteAttachedNote(static_cast<std::uint32_t>(low), high);
                        },
                        [](int section, std::int32_t low, std::int32_t high, const char* text) {
                          SetAttachedNoteText(section, static_cast<std::uint32_t>(low), high, text);
                        }});
  SetDeletedRecordNoteHook([](const SyncStamp& stamp) {
    DeleteAttachedNote(static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh);
  });
}

}  // namespace

int AttachedNoteStore::Compare(const void* storedKey, const void* otherKey) {
  AttachedNoteRecord a, b;
  std::memcpy(&a, storedKey, kAttachedNoteKeySize);
  std::memcpy(&b, otherKey, kAttachedNoteKeySize);
  if (a.idHigh == b.idHigh && a.idLow == b.idLow) return 0;
  bool greater = a.idHigh != b.idHigh ? a.idHigh > b.idHigh : a.idLow > b.idLow;
  return greater ? 1 : 2;
}

int OpenAttachedNoteStore() {
  Store().RecordSetInit(ItemFileHandle(), kAttachedNoteKeySize, sizeof(AttachedNoteRecord));
  InstallHooks();
  return 1;
}

std::int32_t FindAttachedNote(std::uint32_t idLow, std::int32_t idHigh) {
  std::int32_t head;
  if (!ReadHead(&head) || head == kNoChain) return -1;
  AttachedNoteRecord key = Key(idLow, idHigh);
  if (Store().Find(head, &key, nullptr, kReadNoText) != 1) return -1;
  return Store().CurrentRecordOffset();
}

int AddAttachedNote(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text) {
  if (!StorableText(text)) return 0;
  std::int32_t length = static_cast<std::int32_t>(std::strlen(text)) + 1;
  return StoreRecord(Key(idLow, idHigh, section), text, length) == 1 ? 1 : 0;
}

int DeleteAttachedNote(std::uint32_t idLow, std::int32_t idHigh) {
  return RemoveRecord(idLow, idHigh) == 1 ? 1 : 0;
}

int ReplaceAttachedNote(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text) {
  if (!StorableText(text)) return 0;
  std::int32_t position = FindAttachedNote(idLow, idHigh);
  if (position < 0) return 0;
  // The old note is kept aside whole, so that a failed store can put it back.
  AttachedNoteRecord old;
  std::int32_t oldLength = ReadItemTextLength(position);
  if (ReadItemRecord(&old, position, sizeof old) != sizeof old || oldLength < 0) return 0;
  std::vector<char> oldText(static_cast<std::size_t>(oldLength) + 1);
  if (ReadItemText(position, sizeof old, oldText.data(), oldLength) != oldLength) return 0;
  if (RemoveRecord(idLow, idHigh) != 1) return 0;
  std::int32_t length = static_cast<std::int32_t>(std::strlen(text)) + 1;
  if (StoreRecord(Key(idLow, idHigh, section), text, length) == 1) return 1;
  StoreRecord(old, oldText.data(), oldLength);
  return 0;
}

void SetAttachedNoteText(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text) {
  bool hasText = text && text[0] != '\0';
  std::string stored;
  if (FindAttachedNote(idLow, idHigh) < 0) {
    if (hasText) AddAttachedNote(section, idLow, idHigh, text);
  } else if (!hasText) {
    DeleteAttachedNote(idLow, idHigh);
  } else if (!GetAttachedNote(idLow, idHigh, &stored) || stored != text) {
    ReplaceAttachedNote(section, idLow, idHigh, text);
  }
}

bool GetAttachedNote(std::uint32_t idLow, std::int32_t idHigh, std::string* text) {
  std::int32_t position = FindAttachedNote(idLow, idHigh);
  return position >= 0 && ReadNoteText(position, text);
}

std::int32_t AttachedNoteContains(int section, std::uint32_t idLow, std::int32_t idHigh,
                                  char* searchText) {
  std::int32_t head;
  if (!searchText || !ReadHead(&head) || head == kNoChain) return -1;
  Lower(searchText);
  AttachedNoteRecord record;
  AttachedNoteStore walker;
  walker.RecordSetInit(ItemFileHandle(), kAttachedNoteKeySize, sizeof record);
  for (int r = walker.ReadFirst(head, &record, nullptr, kReadNoText); r == 1;
       r = walker.ReadNext(&record, nullptr, kReadNoText)) {
    if (record.section != section || record.idLow != idLow || record.idHigh != idHigh) continue;
    std::string text;
    if (!ReadNoteText(walker.CurrentRecordOffset(), &text)) continue;
    Lower(text.data());
    if (text.find(searchText) != std::string::npos) return walker.CurrentRecordOffset();
  }
  return -1;
}

std::vector<char> NewAttachedNoteBuffer() {
  return std::vector<char>(kAttachedNoteBufferSize, '\0');
}
