// The mail-client import pulls items of one kind from the reader and stores each through its
// converter; a refused item counts as read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "exchange/mail_client_import.h"
#include "exchange/tests/exchange_fixture.h"
#include "store/records/mail_records.h"

namespace {

// Hands prepared records to the mail-client import in place of a mail client, so the tests can
// compare what was read with what was stored. A test fills the source with Add; the import then
// names the kind through SetItemType and, unless the answer is 0, calls GetItem until that returns
// 0. Records travel as raw bytes without a type check, so those added must match the kind that is
// imported.
class FakeSource : public MailItemSource {
 public:
  explicit FakeSource(int answer) : answer_(answer) {}
  int SetItemType(int kind) override {
    kinds.push_back(kind);
    return answer_;
  }
  // Copies exactly the bytes of the next record, so the caller's buffer must be at least that
  // large. A 0 means that no item is left.
  int GetItem(void* buffer) override {
    if (next_ >= items.size()) return 0;
    std::memcpy(buffer, items[next_].data(), items[next_].size());
    ++next_;
    return 1;
  }
  // Keeps a byte copy of the record, which suits only plain structures without pointers to data of
  // their own.
  template <typename Record>
  void Add(const Record& record) {
    items.emplace_back(reinterpret_cast<const char*>(&record), sizeof record);
  }
  std::vector<int> kinds;
  std::vector<std::string> items;

 private:
  int answer_;
  std::size_t next_ = 0;
};

MailTaskRecord Task(const char* subject) {
  MailTaskRecord task{};
  std::snprintf(task.subject, sizeof task.subject, "%s", subject);
  task.startYear = task.dueYear = 2003;
  task.startMonth = task.dueMonth = 4;
  task.startDay = 16, task.dueDay = 18;
  task.priority = 2;
  return task;
}

}  // namespace

class MailClientImportTest : public ExchangeTest {};

TEST_F(MailClientImportTest, RefusedItemsCountAsRead) {
  MailNoteRecord note{};
  note.colour = 3;
  note.year = 2003, note.month = 4, note.day = 10;
  std::snprintf(note.body, sizeof note.body, "%s", "Shopping list");
  // Differs from the first note in its body alone, so the body is enough to make it a new item.
  MailNoteRecord other = note;
  std::snprintf(other.body, sizeof other.body, "%s", "Garden plan");
  FakeSource source(1);
  source.Add(note);
  source.Add(note);  // the same again: refused, still read
  source.Add(other);
  std::vector<std::pair<int, int>> shown;
  MailKindResult result =
      ImportMailClientKind(source, kMailNotes, "", "Private",
                           [&](int read, int stored) { shown.emplace_back(read, stored); });
  EXPECT_EQ(result.read, 3);
  EXPECT_EQ(result.stored, 2);
  EXPECT_EQ(source.kinds, (std::vector<int>{kMailNotes}));
  // The last progress call carries the final totals, with the refused note among the read ones.
  EXPECT_EQ(shown.back(), (std::pair<int, int>{3, 2}));
}

TEST_F(MailClientImportTest, SkippedKindReadsNothing) {
  // The source answers 0 to SetItemType, so the waiting item must not be fetched. The second
  // source answers 1 and shows that the import also works without a progress callback.
  FakeSource source(0);
  source.Add(Task("never read"));
  MailKindResult result = ImportMailClientKind(source, kMailNotes, "", "Private", nullptr);
  EXPECT_EQ(result.read, 0);
  MailNoteRecord note{};
  note.colour = 3;
  note.year = 2003, note.month = 4, note.day = 10;
  std::snprintf(note.body, sizeof note.body, "%s", "Shopping list");
  FakeSource notes(1);
  notes.Add(note);
  EXPECT_EQ(ImportMailClientKind(notes, kMailNotes, "", "Private", nullptr).stored, 1);
}

TEST_F(MailClientImportTest, ContactsGoIntoTheGroupWithTheMailClientsFieldNames) {
  AddressGroup business;
  ASSERT_EQ(GetAddressGroup(1, &business), 1);
  // The length is bounded because a name that fills its field need not end in a zero byte.
  std::string group(business.name, strnlen(business.name, kGroupNameSize));
  MailContactRecord ann{};
  std::snprintf(ann.slots[kMailContactFirstName], kMailContactSlotSize, "%s", "Ann");
  std::snprintf(ann.slots[kMailContactLastName], kMailContactSlotSize, "%s", "Lee");
  std::snprintf(ann.slots[kMailContactDepartment], kMailContactSlotSize, "%s", "Sales");
  MailContactRecord bob = ann;
  std::snprintf(bob.slots[kMailContactFirstName], kMailContactSlotSize, "%s", "Bob");
  FakeSource source(1);
  source.Add(ann);
  source.Add(bob);
  source.Add(ann);  // already there: refused
  MailKindResult result = ImportMailClientKind(source, kMailContacts, group, "", nullptr);
  EXPECT_EQ(result.read, 3);
  EXPECT_EQ(result.stored, 2);
  // Read again because the import changes the stored group and this copy dates from before it.
  ASSERT_EQ(GetAddressGroup(1, &business), 1);
  EXPECT_STREQ(business.slots[24].name, "Department");
  EXPECT_EQ(GetAddressList().count, 2);  // rebuilt once, after the run
}
