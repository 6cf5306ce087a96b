/*
 * Planner projects all hang in one chain under a single fixed day, so listing, searching,
 * duplicate checks and publishing walk that chain and filter by each project's dates. Walk reads
 * the fixed parts only, and the text is fetched by record position when a project is wanted.
 * Inserts and deletes go through one static store, which OpenPlannerProjectStore must first attach
 * to the item file. Each walk uses a store of its own and leaves the static one where it was.
 * Changes are flushed before they are announced.
 */
#include "store/sections/planner_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/unique_ids.h"
#include "store/sections/import_texts.h"
#include "store/sections/todo_text.h"

namespace {

// Every project hangs in the chain of 1 January 2003.
const int kPlannerDayIndex = GetDayIndex(2003, 1, 1);
// The most text that search and publishing look at, and the longest stored text that the duplicate
// check compares.
constexpr std::int32_t kListedTextBytes = 1024;

const PlannerKeyHooks& Keys() {
  return InstalledHooks<PlannerKeyHooks>();
}

PlannerProjectStore& PlannerProjects() {
  static PlannerProjectStore store;
  return store;
}

std::string KeyName(int key) {
  return Keys().name ? Keys().name(key) : std::string();
}

int StartOf(const PlannerProjectRecord& r) {
  return GetDayIndex(r.startYear, r.startMonth, r.startDay);
}
int EndOf(const PlannerProjectRecord& r) {
  return GetDayIndex(r.endYear, r.endMonth, r.endDay);
}
// Both ends are inclusive. A project from day 10 to day 12 touches the range 12 to 20, since 12 >=
// 12 and 10 <= 20, but not 13 to 20.
bool Touches(const PlannerProjectRecord& r, int from, int to) {
  return EndOf(r) >= from && StartOf(r) <= to;
}

void AnnounceProject(const PlannerProjectRecord& r, std::int32_t position) {
  // Carries the whole span from start to end, so listeners can tell which days are affected.
  AnnounceStoreChange(StoreChange{kSectionPlanner, position, StartOf(r), EndOf(r)});
}

// Walks the chain in order, fixed parts only; visit(record, position) answers false to stop.
// False when the day entry or a record of the chain cannot be read.
template <typename Visit>
bool Walk(Visit visit) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, kPlannerDayIndex) != 1) return false;
  PlannerProjectStore walker;
  walker.RecordSetInit(ItemFileHandle(), kPlannerKeySize, kPlannerFixedSize);
  PlannerProjectRecord record;
  for (int r = walker.ReadFirst(entry.plannerHead, &record, nullptr, kReadNoText); r == 1;
       r = walker.ReadNext(&record, nullptr, kReadNoText))
    if (!visit(record, walker.CurrentRecordOffset())) return true;
  // The loop ends alike at the end of the chain and on a failed read, and this tells the two
  // apart.
  return walker.ReachedChainEnd();
}

// The stored text, at most limit bytes of it, without its NUL.
bool Text(std::int32_t position, std::int32_t limit, std::string* text) {
  // A negative length, the sign of a failed read, is smaller than the limit and passes through to
  // the check below.
  std::int32_t length = std::min(ReadPlannerTextLength(position), limit);
  if (length < 0) return false;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0 && ReadItemText(position, kPlannerFixedSize, buffer.data(), length) != length)
    return false;
  // Stops at the first NUL. When the limit cut the text short, the extra zero byte of the buffer
  // ends it instead.
  text->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return true;
}

}  // namespace

int PlannerProjectStore::Compare(const void* storedKey, const void* otherKey) {
  return CompareIdsHighestFirst(storedKey, otherKey);
}

// Has to run before the first insert or delete, which work on this static store.
int OpenPlannerProjectStore() {
  PlannerProjects().RecordSetInit(ItemFileHandle(), kPlannerKeySize, kPlannerFixedSize);
  return 1;
}

int InsertPlannerProject(PlannerProjectRecord* record, const char* text, std::int32_t textLength,
                         std::int32_t* position) {
  if (textLength < 0 || (textLength > 0 && !text)) return -1;
  std::int32_t id = AllocateUniqueId();
  if (id == kNoUniqueId) return -1;
  // Set before the insert because the id is the key by which the chain is ordered.
  record->id = id;
  if (PlannerProjects().InsertIntoDaySlot(kPlannerDayIndex, DayField::Planner, record, text,
                                          textLength, kChainAllowEqual) != 1) {
    ReleaseUniqueId(id);
    return -1;
  }
  if (position) *position = PlannerProjects().CurrentRecordOffset();
  PlannerProjects().Flush();
  AnnounceProject(*record, PlannerProjects().CurrentRecordOffset());
  return 1;
}

int DeletePlannerProject(std::int32_t id) {
  if (PlannerProjects().RemoveFromDaySlot(kPlannerDayIndex, DayField::Planner, &id) != 1) return -1;
  // The id is given back only after the record has left the chain, so no new project can share it
  // with a stored one.
  ReleaseUniqueId(id);
  PlannerProjects().Flush();
  // Only the id is known here, not the project's dates, so the change names just the position of
  // the removed record.
  AnnounceStoreChange(ItemChange(kSectionPlanner, PlannerProjects().LastRemovedOffset()));
  return 1;
}

// Overwrites the fixed part in place and leaves the text alone. The record brings an id but no
// position, so the chain is walked to find it; as the id is unchanged, the chain order holds.
int UpdatePlannerProject(const PlannerProjectRecord& record) {
  std::int32_t found = -1;
  Walk([&](const PlannerProjectRecord& stored, std::int32_t position) {
    if (stored.id == record.id) found = position;
    return found < 0;
  });
  if (found < 0 || WriteItemRecord(&record, found, kPlannerFixedSize) != kPlannerFixedSize)
    return 0;
  PlannerProjects().Flush();
  AnnounceProject(record, found);
  return 1;
}

std::int32_t ReadPlannerTextLength(std::int32_t position) {
  return ReadItemTextLength(position);
}

std::int32_t ReadPlannerText(char* buffer, std::int32_t count, std::int32_t position) {
  // The caller's buffer is written only after a complete read, and no NUL is added to it.
  std::vector<char> bytes(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
  if (ReadItemText(position, kPlannerFixedSize, bytes.data(), count) != count) return -1;
  std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(count));
  return count;
}

// The caller provides room for kPlannerYearBars bars. When more projects match, the first ones in
// chain order, those with the highest ids, are kept.
int ReadPlannerProjectsOfYear(int year, PlannerProjectBar* bars) {
  int count = 0;
  Walk([&](const PlannerProjectRecord& record, std::int32_t position) {
    if (count >= kPlannerYearBars) return false;
    // The third case catches projects that span the whole year: one from 2001 to 2004 touches 2002
    // although neither end lies in it.
    bool touches = record.startYear == year || record.endYear == year ||
                   (record.startYear < year && record.endYear > year);
    if (!touches) return true;
    PlannerProjectBar& bar = bars[count++];
    bar.position = position;
    std::string text;
    // If the text cannot be read it stays empty and the bar is still listed.
    Text(position, kPlannerEntryTextSize, &text);
    CopyFixedText(bar.text, text.c_str());
    bar.record = record;
    return true;
  });
  return count;
}

int ListPlannerProjectsOfDay(int day, int month, int year, PlannerProjectOfDay* entries,
                             int capacity) {
  int index = GetDayIndex(year, month, day);
  int count = 0;
  Walk([&](const PlannerProjectRecord& record, std::int32_t position) {
    if (count >= capacity) return false;
    // A range of one day: the project must start on or before it and end on or after it.
    if (!Touches(record, index, index)) return true;
    PlannerProjectOfDay& entry = entries[count++];
    entry.record = record;
    entry.position = position;
    std::string text;
    Text(position, kPlannerEntryTextSize, &text);
    CopyFixedText(entry.text, text.c_str());
    return true;
  });
  return count;
}

int SearchPlannerProjects(char* search, int fromYear, int fromMonth, int fromDay, int toYear,
                          int toMonth, int toDay, const std::function<void(const char*)>& callback,
                          const RegionalTexts& texts) {
  std::string wanted = LoweredAscii(search ? search : "");
  // The caller's search text is itself turned to lower case. No NUL is written, so the one already
  // there has to end it.
  if (search) std::memcpy(search, wanted.data(), wanted.size());
  int from = GetDayIndex(fromYear, fromMonth, fromDay), to = GetDayIndex(toYear, toMonth, toDay);
  int hits = 0;
  Walk([&](const PlannerProjectRecord& record, std::int32_t position) {
    if (!Touches(record, from, to)) return true;
    std::string text, key = KeyName(record.key);
    Text(position, kListedTextBytes, &text);
    // A hit in either the text or the key's name is enough. A null or empty search is found at the
    // start of any string, so it lists all the projects that touch the range.
    if (LoweredAscii(text).find(wanted) == std::string::npos &&
        LoweredAscii(key).find(wanted) == std::string::npos)
      return true;
    char date[64] = {};
    if (texts.shortDate)
      texts.shortDate(date, sizeof date, record.startDay, record.startMonth, record.startYear);
    // Builds "position id date, key, text". Position 512, id 7, key "Work" and text "Plan" give
    // "512 7 , Work, Plan" when no date formatter is set.
    std::string line = std::to_string(position) + " " + std::to_string(record.id) + " " + date +
                       ", " + key + ", " + text.substr(0, kHitTextChars);
    if (callback) callback(line.c_str());
    ++hits;
    return true;
  });
  return hits;
}

int SearchPlannerToReport(const ReportHeader& header, char* search, const RegionalTexts& texts) {
  ReportLineCallback lines = InstalledHooks<ReportLineHooks>().collectLine;
  return SearchPlannerProjects(
      search, header.fromYear, header.fromMonth, header.fromDay, header.toYear, header.toMonth,
      header.toDay,
      [lines](const char* line) {
        // Without an installed line collector the lines are dropped, but the hits are still
        // counted and returned.
        if (lines) lines(line);
      },
      texts);
}

bool WalkPlannerProjects(
    const std::function<bool(const PlannerProjectRecord&, std::int32_t position)>& visit) {
  return Walk(visit);
}

// Answers true also when the limit cut the text, so a caller that needs it whole must pass a large
// enough limit.
bool ReadWholePlannerText(std::int32_t position, std::int32_t limit, std::string* text) {
  return Text(position, limit, text);
}

// Colour 0 is the answer when no hook is installed, here and for the line colour.
std::uint32_t PlannerKeyColour(int key) {
  return Keys().color ? Keys().color(key) : 0;
}

std::uint32_t PlannerKeyLineColour(int key) {
  return Keys().lineColor ? Keys().lineColor(key) : 0;
}

int ImportPlannerRecord(const ImportRecord& record, const char* line, std::int32_t lineLength,
                        int dateOrder) {
  PlannerProjectRecord project{};
  auto field = [&](int target, std::string* out) {
    return JoinMappedField(record, line, lineLength, target, out);
  };
  auto number = [&](int target, long missing, long low, long high) {
    std::string text;
    if (!field(target, &text)) return missing;
    // Text that is not a number reads as 0 and is then clamped: for the row, "abc" becomes 1 and
    // "9" becomes 3. The missing value applies only when the field is not mapped or not present.
    return std::clamp(std::strtol(text.c_str(), nullptr, 10), low, high);
  };
  std::string text;
  // A project without a start date would be dated 0/0/0, shown and deleted by no view.
  int day, month, year;
  if (!field(1, &text) || ParseDateText(&day, &month, &year, text.c_str(), dateOrder) != 1)
    return 0;
  // The end starts out equal to the start, so a project without a usable end date lasts one day.
  project.startDay = project.endDay = day;
  project.startMonth = project.endMonth = month;
  project.startYear = project.endYear = year;
  if (field(2, &text) && ParseDateText(&day, &month, &year, text.c_str(), dateOrder) == 1 &&
      GetDayIndex(year, month, day) >= StartOf(project)) {
    project.endDay = day, project.endMonth = month, project.endYear = year;
  }
  // Clamping to -128 to 127 first means the cast cannot change the value: 200 becomes 127.
  project.key = static_cast<std::int8_t>(number(3, 1, -128, 127));
  project.percentComplete = static_cast<std::int8_t>(number(4, 0, 0, 100));
  project.row = static_cast<std::int8_t>(number(5, 1, 1, 3));
  bool described = field(6, &text) && !text.empty();
  // An absent or empty description is stored as a single space, giving a length of 2 with the NUL.
  std::string description = described ? text.substr(0, kImportedTextChars) : std::string(" ");
  auto length = static_cast<std::int32_t>(description.size()) + 1;
  // Both a duplicate (0) and a chain that could not be fully checked (-1) leave the project out.
  if (FindPlannerDuplicate(project, description.c_str(), length) != 1) return 0;
  return AddImportedPlannerProject(&project, description.c_str(), length);
}

// Answers 0 for a duplicate, 1 when the whole chain was read without finding one, and -1 when a
// read failure leaves the question open. textLength must include the NUL, as the stored lengths
// do.
int FindPlannerDuplicate(const PlannerProjectRecord& record, const char* text,
                         std::int32_t textLength) {
  bool duplicate = false;
  bool textFailed = false;
  bool read = Walk([&](const PlannerProjectRecord& stored, std::int32_t position) {
    // The fixed fields are compared first, so text is read from the file only for projects that
    // already agree in dates, key, row and percentage.
    if (StartOf(stored) != StartOf(record) || EndOf(stored) != EndOf(record) ||
        stored.key != record.key || stored.row != record.row ||
        stored.percentComplete != record.percentComplete)
      return true;
    std::int32_t length = ReadPlannerTextLength(position);
    // The assignment sets the flag and its negation stops the walk. The flag is needed because
    // Walk reports a stop by the visitor as success.
    if (length < 0) return !(textFailed = true);
    if (length != textLength || length > kListedTextBytes) return true;  // skip, never "equal"
    std::vector<char> storedText(static_cast<std::size_t>(length) + 1);
    if (ReadItemText(position, kPlannerFixedSize, storedText.data(), length) != length)
      return !(textFailed = true);
    duplicate = std::memcmp(storedText.data(), text, static_cast<std::size_t>(length)) == 0;
    return !duplicate;
  });
  if (duplicate) return 0;
  return read && !textFailed ? 1 : -1;
}

int AddImportedPlannerProject(PlannerProjectRecord* record, const char* text,
                              std::int32_t textLength) {
  // Marks the project as having no links, whatever the caller's record held.
  record->linkField = -1;
  return InsertPlannerProject(record, text, textLength, nullptr) == 1 ? 1 : 0;
}

int PublishPlannerPages(const ExchangeOptions& options, PlannerWebPageWriter& writer) {
  bool any = false;
  // Stops at the first project; one is enough to show that there is something to publish. With
  // none, the answer is 1 and no page is created.
  Walk([&](const PlannerProjectRecord&, std::int32_t) { return !(any = true); });
  if (!any) return 1;
  int year = options.fromYear, month = options.fromMonth, day = options.fromDay;
  int last = GetDayIndex(options.toYear, options.toMonth, options.toDay);
  // One page for each day of the range, including days without projects, numbered from 0. From 3
  // to 5 March the pages are 0, 1 and 2, and page 2 is marked as the last. A start after the end
  // creates no page and still answers 1.
  for (int n = 0, index = GetDayIndex(year, month, day); index >= 0 && index <= last; ++n) {
    int page = writer.CreatePage(options, n);
    // Pages already finished stay as they are; the remaining days are not written.
    if (page == -1) return -1;
    writer.WriteHeader(page, options, year, month, day, n, index == last);
    Walk([&](const PlannerProjectRecord& record, std::int32_t position) {
      if (!Touches(record, index, index)) return true;
      std::string text;
      Text(position, kListedTextBytes, &text);
      writer.WriteEntry(page, options, record, text.c_str(),
                        static_cast<std::int32_t>(text.size()) + 1);
      return true;
    });
    writer.WriteFooter(page);
    writer.ClosePage(page);
    // Leaves before NextDay, so the date is never moved past the end of the range.
    if (index == last) break;
    // Moves year, month and day forward together with the index, so the next header shows the date
    // that the entries are filtered by.
    index = NextDay(&year, &month, &day);
  }
  return 1;
}
