#include "links/record_kind.h"

#include "store/engine/fixed_text.h"
#include "store/engine/today.h"

namespace {

const RecordKind* const kKinds[] = {
    &kAppointmentKind,    &kTodoKind,    &kNoteKind,    &kAnniversaryKind,
    &kPlannerProjectKind, &kContactKind, &kExpenseKind, &kHistoryKind,
};

}  // namespace

const RecordKind* FindRecordKind(int section) {
  for (const RecordKind* kind : kKinds) {
    if (kind->section == section) return kind;
  }
  return nullptr;
}

KindDate TodayDate() {
  KindDate today;
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

std::string FixedText(const char* field, std::size_t size) {
  return std::string(FixedTextView(field, size));
}
