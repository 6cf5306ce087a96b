/*
 * Pulls items of one kind from a reader one after another, copies each raw buffer into the record
 * type of that kind and hands it to the section's converter. The reader is told the kind first and
 * is then asked for items until it has none left or the limit is reached. A converter's non-zero
 * result counts as stored; a zero one counts as read only, and the run goes on.
 */
#include "exchange/mail_client_import.h"

#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "address/store/address_import.h"
#include "store/engine/today.h"
#include "store/records/mail_records.h"
#include "store/sections/appointment_mail_import.h"
#include "store/sections/note_exchange.h"
#include "store/sections/todo_operations.h"

namespace {

template <typename Record>
Record As(const std::vector<char>& buffer) {
  // Copied, not cast, since a char buffer promises no alignment for Record; the buffer must hold
  // at least sizeof record bytes.
  Record record;
  std::memcpy(&record, buffer.data(), sizeof record);
  return record;
}

}  // namespace

MailKindResult ImportMailClientKind(MailItemSource& source, int kind, const std::string& group,
                                    const std::string& folder,
                                    const std::function<void(int read, int stored)>& progress) {
  MailKindResult result;
  if (kind < kMailContacts || kind > kMailNotes || source.SetItemType(kind) == 0) return result;
  std::vector<char> buffer(kMailItemBufferSize);
  // The address list is rebuilt once, after the run, not after every stored contact.
  AddressListReloadBatch oneListRebuild;
  if (kind == kMailContacts) SetMailClientFieldNames(group);
  CalendarDayList calendar;
  if (kind == kMailCalendar) {
    int year = 0, month = 0, day = 0;
    if (GetToday(&year, &month, &day) != 1 || calendar.Init(year, month, day) < 0) return result;
  }
  while (result.read < kMailItemLimit) {
    // Zeroed before each item so that a shorter one leaves no bytes of the item before it.
    std::fill(buffer.begin(), buffer.end(), '\0');
    if (source.GetItem(buffer.data()) == 0) break;
    int stored = 0;
    switch (kind) {
      case kMailContacts:
        stored = ImportMailClientContact(As<MailContactRecord>(buffer), group);
        break;
      case kMailCalendar:
        stored = CalendarStore::ImportItem(calendar, As<MailAppointmentRecord>(buffer));
        break;
      case kMailTasks:
        stored = ImportMailClientTask(As<MailTaskRecord>(buffer));
        break;
      case kMailNotes:
        stored = ImportMailClientNote(As<MailNoteRecord>(buffer), folder.c_str());
        break;
    }
    ++result.read;
    result.stored += stored != 0 ? 1 : 0;
    if (progress) progress(result.read, result.stored);
  }
  calendar.FreeBuffer();
  return result;
}
