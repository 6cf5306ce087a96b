#include "links/record_kind.h"

#include "shell/common/regional_format.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"

namespace {

constexpr std::size_t kBinListTextLength = 50;

const RecordKind* const kKinds[] = {
    &kAppointmentKind, &kTodoKind,    &kNoteKind,    &kAnniversaryKind, &kPlannerProjectKind,
    &kContactKind,     &kExpenseKind, &kHistoryKind, &kLinkItemKind,
};

}  // namespace

const RecordKind* FindRecordKind(int section) {
  for (const RecordKind* kind : kKinds) {
    if (kind->section == section) return kind;
  }
  return nullptr;
}

const RecordKind* FindClipboardKind(int section) {
  const RecordKind* kind = FindRecordKind(section);
  return kind && kind->textForm ? kind : nullptr;
}

KindDate TodayDate() {
  KindDate today;
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

std::string FixedText(const char* field, std::size_t size) {
  return std::string(FixedTextView(field, size));
}

std::string RegionalShortDate(int day, int month, int year) {
  char text[32] = {};
  FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

std::string BinListText(std::string_view text) {
  return std::string(text.substr(0, kBinListTextLength));
}
