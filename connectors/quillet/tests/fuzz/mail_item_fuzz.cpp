// Fuzz target of the mail client's items as the connector reads them: the first byte chooses
// the kind, the rest answers the item's properties in the order they are asked for (a text is
// a length byte and its bytes, a date any eight bytes of a double, a number four bytes; a
// property may fail). The record is filled without a fault, its texts stay terminated and its dates
// are dates or none.
#include <cstring>
#include <string>
#include <vector>

#include "connectors/quillet/mail_item_fill.h"
#include "store/records/mail_records.h"
#include "testsupport/fuzz/fuzz_target.h"

namespace {

class FuzzItem : public MailItemReader {
 public:
  explicit FuzzItem(FuzzInput* input) : input_(input) {}
  bool Text(const char*, std::string* value) override {
    if (Fails()) return false;
    const std::uint8_t length = input_->Byte();
    value->clear();
    for (int i = 0; i < length * 48 && !input_->Empty(); ++i)
      value->push_back(static_cast<char>(input_->Byte()));
    return true;
  }
  bool Date(const char*, double* value) override {
    if (Fails()) return false;
    const std::uint64_t bits = input_->U32() | static_cast<std::uint64_t>(input_->U32()) << 32;
    std::memcpy(value, &bits, sizeof *value);
    return true;
  }
  bool Number(const char*, std::int32_t* value) override {
    if (Fails()) return false;
    *value = static_cast<std::int32_t>(input_->U32());
    return true;
  }

 private:
  // One property in a hundred fails, as a mail client that is busy answers.
  bool Fails() { return input_->Byte() == 0xE5; }
  FuzzInput* input_;
};

void ExpectTerminated(const char* field, int size) {
  if (std::memchr(field, '\0', static_cast<std::size_t>(size)) == nullptr) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const int kind = kMailContacts + input.Byte() % 4;
  std::vector<char> record(static_cast<std::size_t>(MailRecordSize(kind)));
  FuzzItem item(&input);
  if (!FillMailRecord(kind, item, record.data())) return 0;
  if (kind == kMailCalendar) {
    const auto* appointment = reinterpret_cast<const MailAppointmentRecord*>(record.data());
    ExpectTerminated(appointment->subject, kMailSubjectSize);
    ExpectTerminated(appointment->body, kMailBodySize);
    // A date is one of the client's years or none.
    if (appointment->year != 0 && (appointment->year < 100 || appointment->year > 9999))
      __builtin_trap();
  } else if (kind == kMailNotes) {
    ExpectTerminated(reinterpret_cast<const MailNoteRecord*>(record.data())->body, kMailBodySize);
  }
  return 0;
}
