// A project of the planner.
#include <iterator>

#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/item_label.h"
#include "links/item_link_field.h"
#include "links/item_text_format.h"
#include "links/link_map_text.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "store/engine/section_codes.h"
#include "store/sections/planner_store.h"

namespace {
namespace planner_project_kind {

// The string ids of the fields it prints.
constexpr int kPrintFields[] = {3030, 3031, 3032, 3033, 3034, 3035};

const PlannerProjectRecord& Of(const void* fixed) {
  return *static_cast<const PlannerProjectRecord*>(fixed);
}

bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.startDay, r.startMonth, r.startYear};
  return true;
}

void Range(const void* fixed, KindRange* range) {
  const auto& r = Of(fixed);
  *range = {{r.startDay, r.startMonth, r.startYear},
            {r.endDay, r.endMonth, r.endYear},
            r.percentComplete};
}

std::string OwnText(const void* fixed, bool) {
  return PlannerKeyNameText(Of(fixed).key) + ". ";
}

std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FormatWeekdayDateText(r.startDay, r.startMonth, r.startYear) + " - " +
         FormatWeekdayDateText(r.endDay, r.endMonth, r.endYear) + " - " + OwnText(fixed, false);
}

// On the first key and row, over the record's span or today.
void Paste(void* out) {
  auto* project = static_cast<PlannerProjectRecord*>(out);
  *project = PlannerProjectRecord{};
  project->key = 1;
  project->row = 1;
  const KindDate today = TodayDate();
  KindRange range{today, today, 0};
  ClipboardRecordRange(&range);
  project->startDay = range.start.day;
  project->startMonth = range.start.month;
  project->startYear = range.start.year;
  project->endDay = range.end.day;
  project->endMonth = range.end.month;
  project->endYear = range.end.year;
  project->percentComplete = static_cast<std::int8_t>(range.percent);
  ClipboardTextForPaste(false);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  PlannerProjectRecord r{};
  BinRecordTexts texts;
  if (ParseBinPlannerProject(record, &r, &texts) != 1) return false;
  *first = RegionalShortDate(r.startDay, r.startMonth, r.startYear) + " - " +
           RegionalShortDate(r.endDay, r.endMonth, r.endYear);
  *second = BinListText(texts.text);
  return true;
}

// The key's name, then the project's text.
std::string KeyAndText(const PlannerProjectRecord& r, std::int32_t position) {
  std::string text = ItemLabelText(position, sizeof r);
  std::string key = PlannerKeyNameText(r.key);
  return text.empty() ? key : key + ", " + text;
}

std::string LinkLabel(std::int32_t position) {
  PlannerProjectRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  return FormatShortDateText(r.startDay, r.startMonth, r.startYear) + " - " +
         FormatShortDateText(r.endDay, r.endMonth, r.endYear) + "\n" + KeyAndText(r, position);
}

MapBoxText MapBox(std::int32_t position) {
  PlannerProjectRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  return {FormatShortDateText(r.startDay, r.startMonth, r.startYear), KeyAndText(r, position)};
}

std::vector<std::string> MapSearchTexts(std::int32_t position) {
  return {ItemStoredText(position, sizeof(PlannerProjectRecord))};
}

// The id its links name it by.
std::int32_t LinkedId(const PlannerProjectRecord& r) {
  return r.id;
}

bool BinForm(std::int32_t position, std::string* out) {
  PlannerProjectRecord r{};
  std::string text;
  if (!ReadBinItem(position, &r, sizeof r, &text)) return false;
  return WriteBinPlannerProject(r, text, out);
}

int RestoreFromBin(std::string_view record) {
  PlannerProjectRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinPlannerProject(record, &parsed, &texts) != 1) return -1;
  parsed.linkField = -1;
  std::string text(texts.text);
  std::int32_t position = -1;
  if (InsertPlannerProject(&parsed, text.c_str(), StoredTextLength(text), &position) != 1)
    return -1;
  TellBinRestored(kSectionPlanner, parsed.id, parsed.startDay, parsed.startMonth, parsed.startYear);
  return 1;
}

}  // namespace planner_project_kind
}  // namespace

const RecordKind kPlannerProjectKind = {
    .section = kSectionPlanner,
    .fixedSize = sizeof(PlannerProjectRecord),
    .date = planner_project_kind::Date,
    .range = planner_project_kind::Range,
    .startTime = nullptr,
    .textForm = planner_project_kind::TextForm,
    .ownText = planner_project_kind::OwnText,
    .paste = planner_project_kind::Paste,
    .binEntry = planner_project_kind::BinEntry,
    .binRecord = planner_project_kind::BinForm,
    .restoreFromBin = planner_project_kind::RestoreFromBin,
    .smallPicture = "SMALL_5.BMP",
    .printName = "Planner",
    .printFields = planner_project_kind::kPrintFields,
    .printFieldCount = static_cast<int>(std::size(planner_project_kind::kPrintFields)),
    .searchHitKey = SearchHitKeyForm::kNumber,
    .searchHitShownAfter = 2,
    .linkLabel = planner_project_kind::LinkLabel,
    .mapBox = planner_project_kind::MapBox,
    .mapSearchTexts = planner_project_kind::MapSearchTexts,
    .readLinkField = ReadItemLinkField<PlannerProjectRecord, planner_project_kind::LinkedId>,
    .writeLinkField =
        WriteItemLinkField<PlannerProjectRecord, planner_project_kind::LinkedId, kSectionPlanner>,
};
