// The web pages of one address group: a page per contact in Name order, each with the letter
// index that links every initial to the page of its first contact. The pages themselves are
// written by the exchange's page writer behind AddressPageSink.
#pragma once

#include <cstdint>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "store/records/exchange_options.h"

#pragma pack(push, 1)
struct AddressLetterEntry {
  std::int32_t present;  // 0 or 1
  char letter;           // 'A' + the entry's number
  std::int32_t page;     // the first page whose contact's name begins with it, -1 for none
};
#pragma pack(pop)
static_assert(sizeof(AddressLetterEntry) == 9);
constexpr int kAddressLetterCount = 27;
struct AddressLetterIndex {
  AddressLetterEntry entries[kAddressLetterCount];
};

// What the walk asks of the page writer.
class AddressPageSink {
 public:
  virtual ~AddressPageSink() = default;
  // A page handle, or -1 when page n cannot be made.
  virtual int CreateAddressPage(const ExchangeOptions& options, int n) = 0;
  virtual void WriteAddressHeader(int page, const ExchangeOptions& options, int n, bool last,
                                  const AddressLetterIndex& letters) = 0;
  virtual void WriteAddressEntry(int page, const AddressRecord& record,
                                 const AddressGroup& group) = 0;
  virtual void WriteFooter(int page) = 0;
  virtual void ClosePage(int page) = 0;
};

// The letter index of the group named in the second half of the options' group text: the
// number of its contacts, or -1 when no group in use has that name. The contacts whose
// ordinals (0 for the first in Name order) are in `without` get no page and no number.
int BuildAddressLetterIndex(const ExchangeOptions& options, AddressLetterIndex* letters,
                            const std::vector<int>& without = {});

// One page per contact, pages numbered from 0; a page that cannot be made is left out and the
// next contact takes its number. The last page is written again with no link onwards. The
// number of the last page, or -1 when the group is unknown or empty or no page was made.
int PublishAddressPages(const ExchangeOptions& options, AddressPageSink& sink);
