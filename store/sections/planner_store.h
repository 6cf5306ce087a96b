// Planner projects: bars of the year planner, each a text with a start and an end date, a planner
// key (its name and colours are the planner options'), one of three rows and a percent complete.
// All projects form one chain of the item file under the day entry of 1 January 2003, highest id
// first. Nothing is held in memory: every operation reads the chain afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/hook_table.h"
#include "store/engine/chain_store.h"
#include "store/records/exchange_options.h"
#include "store/records/import_record.h"
#include "store/records/report_header.h"
#include "store/sections/regional_texts.h"

#pragma pack(push, 1)
struct PlannerProjectRecord {
  std::int32_t id;
  std::int8_t key;  // 1..18
  std::int32_t startDay;
  std::int32_t startMonth;
  std::int32_t startYear;
  std::int32_t endDay;
  std::int32_t endMonth;
  std::int32_t endYear;
  std::int32_t linkField;  // -1 without links
  std::int8_t row;         // 1..3
  std::int8_t percentComplete;
};
#pragma pack(pop)
static_assert(sizeof(PlannerProjectRecord) == 35);
static_assert(offsetof(PlannerProjectRecord, key) == 4);
static_assert(offsetof(PlannerProjectRecord, startDay) == 5);
static_assert(offsetof(PlannerProjectRecord, startYear) == 13);
static_assert(offsetof(PlannerProjectRecord, endDay) == 17);
static_assert(offsetof(PlannerProjectRecord, endYear) == 25);
static_assert(offsetof(PlannerProjectRecord, linkField) == 29);
static_assert(offsetof(PlannerProjectRecord, row) == 33);
static_assert(offsetof(PlannerProjectRecord, percentComplete) == 34);

constexpr int kPlannerKeySize = 4;
constexpr int kPlannerFixedSize = sizeof(PlannerProjectRecord);
constexpr std::int32_t kPlannerTextOffset = 8 + kPlannerFixedSize;
constexpr int kPlannerYearBars = 1095;  // three rows of 365 days
constexpr int kPlannerEntryTextSize = 500;

#pragma pack(push, 1)
// A bar of the planner view.
struct PlannerProjectBar {
  std::int32_t reserved;
  std::int32_t position;
  char text[kPlannerEntryTextSize];
  PlannerProjectRecord record;
};
// A project active on a day.
struct PlannerProjectOfDay {
  PlannerProjectRecord record;
  std::int32_t position;
  char text[kPlannerEntryTextSize];
};
#pragma pack(pop)
static_assert(sizeof(PlannerProjectBar) == 543);
static_assert(offsetof(PlannerProjectBar, record) == 508);

// The planner keys' names and colours, from the planner options (the database composition
// installs them when it opens the projects; unset, keys have no name and colour 0).
struct PlannerKeyHooks {
  std::string (*name)(int key) = nullptr;
  std::uint32_t (*color)(int key) = nullptr;
  std::uint32_t (*lineColor)(int key) = nullptr;
};

class PlannerProjectStore : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override;  // highest id first
};

int OpenPlannerProjectStore();

// Stores a new project with a new id (set in the record); 1, or -1 (no id, or the chain write
// failed: the id is given back).
int InsertPlannerProject(PlannerProjectRecord* record, const char* text, std::int32_t textLength,
                         std::int32_t* position);
// Removes the project and then gives its id back; 1, or -1 when it is not stored (nothing changes).
int DeletePlannerProject(std::int32_t id);
// Rewrites the stored project with the record's id in place; 1, or 0 when it is not stored.
int UpdatePlannerProject(const PlannerProjectRecord& record);
std::int32_t ReadPlannerTextLength(std::int32_t position);
std::int32_t ReadPlannerText(char* buffer, std::int32_t count, std::int32_t position);

// The projects touching the year, at most 1095; the count.
int ReadPlannerProjectsOfYear(int year, PlannerProjectBar* bars);
// The projects active on the day, at most capacity; the count.
int ListPlannerProjectsOfDay(int day, int month, int year, PlannerProjectOfDay* entries,
                             int capacity);
// Hands "position id short-start-date, key name, text" for every project of the range whose text
// or key name holds the search text (lower-cased in place); the number of hits.
int SearchPlannerProjects(char* search, int fromYear, int fromMonth, int fromDay, int toYear,
                          int toMonth, int toDay, const std::function<void(const char*)>& callback,
                          const RegionalTexts& texts);
// The same over the header's dates, to the search dialog's line callback.
int SearchPlannerToReport(const ReportHeader& header, char* search, const RegionalTexts& texts);

// Walks the chain in order, fixed parts only; visit(record, position) answers false to stop.
// False when the day entry or a record of the chain cannot be read.
bool WalkPlannerProjects(
    const std::function<bool(const PlannerProjectRecord&, std::int32_t position)>& visit);
// The stored text, at most limit bytes of it, without its NUL; false when it cannot be read.
bool ReadWholePlannerText(std::int32_t position, std::int32_t limit, std::string* text);
// The key's background and line colours from the planner options (0 while none are installed).
std::uint32_t PlannerKeyColour(int key);
std::uint32_t PlannerKeyLineColour(int key);
// Builds a project from the line (1 start, required; 2 end; 3 key; 4 percent; 5 row;
// 6 description) and stores it unless an equal one exists; 1 stored, 0 not.
int ImportPlannerRecord(const ImportRecord& record, const char* line, std::int32_t lineLength,
                        int dateOrder);
// 0 when an equal project is stored, -1 when the chain cannot be read through, 1 when none.
int FindPlannerDuplicate(const PlannerProjectRecord& record, const char* text,
                         std::int32_t textLength);
int AddImportedPlannerProject(PlannerProjectRecord* record, const char* text,
                              std::int32_t textLength);

// The page writers of web publishing for the planner, one page per day.
class PlannerWebPageWriter {
 public:
  virtual ~PlannerWebPageWriter() = default;
  virtual int CreatePage(const ExchangeOptions& options, int pageNumber) = 0;  // -1 failed
  virtual void WriteHeader(int page, const ExchangeOptions& options, int year, int month, int day,
                           int pageNumber, bool lastPage) = 0;
  virtual void WriteEntry(int page, const ExchangeOptions& options,
                          const PlannerProjectRecord& record, const char* text,
                          std::int32_t textLength) = 0;
  virtual void WriteFooter(int page) = 0;
  virtual void ClosePage(int page) = 0;
};
// One page per day of the range with the projects active that day (none when the planner holds
// no project); 1, or -1 when a page cannot be created.
int PublishPlannerPages(const ExchangeOptions& options, PlannerWebPageWriter& writer);
