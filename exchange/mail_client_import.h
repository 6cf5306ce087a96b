// The mail-client import: items of one kind at a time pulled from the connector library's
// reader (contacts, calendar items, tasks, notes), each converted by its section's store.
#pragma once

#include <functional>
#include <string>

#include "store/records/mail_records.h"
// The most items of one kind read in one run, and the reader's record buffer.
constexpr int kMailItemLimit = 20000;
constexpr int kMailItemBufferSize = MailRecordSize(kMailContacts);

// The two entry points of the connector library.
class MailItemSource {
 public:
  virtual ~MailItemSource() = default;
  // Non-zero when items of the kind are to be read (the user picked them).
  virtual int SetItemType(int kind) = 0;
  // Fills the buffer (kMailItemBufferSize bytes) with the next item; 0 when none is left.
  virtual int GetItem(void* buffer) = 0;
};

struct MailKindResult {
  int read = 0;
  int stored = 0;
};

// Reads the items of the kind (at most 20000) and stores each through its converter (contacts
// into the address group, notes into the notes folder); progress gets the counts after each.
MailKindResult ImportMailClientKind(MailItemSource& source, int kind, const std::string& group,
                                    const std::string& folder,
                                    const std::function<void(int read, int stored)>& progress);
