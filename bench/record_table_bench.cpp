// The address-book workload on the record table and, in the same run, on SQLite: insert
// 100,000 address-sized records with an 80-character text key index and an int key index, find
// each record by its text key, then walk the text index in order reading every record. Ends
// by printing our throughput as a ratio to SQLite's for each of the three operations.
//
// Both sides write without flushing (safe flush off, synchronous=OFF); SQLite inserts in one
// transaction and reads inside one, with a page cache large enough for its two indexes (the
// record table keeps its open indexes in memory).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_size.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/record_table.h"

namespace {

// Runs the same three operations on two storage engines and compares their elapsed times.
// MakeWorkload fills the shared Work() with names and a shuffled find order; the insert benchmarks
// write the files that the find and walk benchmarks open, so they have to run first. Each
// benchmark reports its time through Remember, which also stores it under a key such as
// "table/find". PrintRatios reads those keys after the run, and RemoveFiles clears the folder
// last.
const int kRecords = BenchSize(100000, 1000);
constexpr int kRecordSize = 3376;  // an address record
constexpr int kIdOffset = 4;
constexpr int kNameOffset = 213;
constexpr int kNameLength = 80;
// The names made below stay well under this: at most 32 characters for 100,000 records, from two
// parts of up to 12 letters, the separators and five digits.
constexpr int kCityOffset = 293;

struct Workload {
  std::string folder;
  std::vector<std::string> names;  // record i has id i + 1 and names[i]
  std::vector<int> findOrder;
  std::map<std::string, double> seconds;  // "engine/operation" -> elapsed
};

Workload& Work() {
  static Workload work;
  return work;
}

void MakeWorkload() {
  Workload& work = Work();
  work.folder = JoinPath(GetTempFolder(), "orvane-bench-record-table");
  CreateFolder(work.folder);
  std::mt19937 random(2024);
  const char* const syllables[] = {"an",  "ber", "co",  "dra", "el", "fin", "gor", "ha", "is",
                                   "jo",  "ka",  "lu",  "mar", "ne", "o",   "pe",  "ri", "sa",
                                   "tor", "u",   "vel", "wi",  "xa", "yo",  "zen"};
  for (int i = 0; i < kRecords; ++i) {
    std::string name;
    for (const char* separator : {", ", " "}) {  // "Surname, Givenname "
      std::string part;
      for (int s = 2 + static_cast<int>(random() % 3); s > 0; --s) part += syllables[random() % 25];
      part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
      name += part + separator;
    }
    name += std::to_string(i);  // unique
    work.names.push_back(name);
    work.findOrder.push_back(i);
  }
  std::shuffle(work.findOrder.begin(), work.findOrder.end(), random);
}

void FillRecord(std::vector<std::uint8_t>* record, int i) {
  // The name is copied without a closing zero, so the clearing supplies it and also removes the
  // rest of a longer name from the record before.
  std::fill(record->begin(), record->end(), 0);
  // Ids start at 1, which leaves 0 free to mean "not found" in the find benchmarks.
  std::int32_t id = i + 1;
  std::memcpy(record->data() + kIdOffset, &id, 4);
  const std::string& name = Work().names[i];
  std::memcpy(record->data() + kNameOffset, name.data(), name.size());
  static const char kCity[] = "Springfield";
  std::memcpy(record->data() + kCityOffset, kCity, sizeof kCity);
}

std::string Path(const char* name) {
  return JoinPath(Work().folder, name);
}

void Remember(benchmark::State& state, const std::string& key,
              std::chrono::steady_clock::time_point start) {
  // The clock is read first, so the bookkeeping below is not part of the time.
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Manual timing, set in main, takes this value instead of the library's own clock.
  state.SetIterationTime(elapsed);
  state.SetItemsProcessed(kRecords);
  Work().seconds[key] = elapsed;
}

// --- the record table ---

void OpenTable(RecordTable* table) {
  // Index 1 is on the id and index 2 on the name; SelectIndex is later given these numbers.
  if (table->Open(Path("bench.fl"), kRecordSize) != 0 ||
      table->AddIndex(1, Path("bench.i1"), kIdOffset, 4, CompareKeyInt, 1) != 0 ||
      table->AddIndex(2, Path("bench.i2"), kNameOffset, kNameLength, CompareKeyText, 0) != 0) {
    std::fprintf(stderr, "cannot open the record table\n");
    std::exit(1);
  }
}

void TableInsert(benchmark::State& state) {
  // Files left by an earlier run that stopped halfway would otherwise still be there when the
  // table is opened.
  for (const char* name : {"bench.fl", "bench.emp", "bench.i1", "bench.i2"}) {
    DeleteFileByName(Path(name));
  }
  SetSafeFlush(0);
  std::vector<std::uint8_t> record(kRecordSize);
  for (auto _ : state) {
    // The time covers opening, every insert and closing, as on the SQLite side, so work put off
    // until the close is counted.
    auto start = std::chrono::steady_clock::now();
    RecordTable table;
    OpenTable(&table);
    table.SelectIndex(1);
    for (int i = 0; i < kRecords; ++i) {
      FillRecord(&record, i);
      if (table.Insert(record.data(), kDuplicateKey) != 0) state.SkipWithError("insert failed");
    }
    table.Close();
    Remember(state, "table/insert", start);
  }
}

void TableFind(benchmark::State& state) {
  std::vector<std::uint8_t> record(kRecordSize);
  RecordTable table;
  OpenTable(&table);
  table.SelectIndex(2);  // the text index
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int i : Work().findOrder) {
      const std::string& name = Work().names[i];
      // The buffer still holds the record found before, so it is cleared to leave only this name
      // in the key field.
      std::fill(record.begin(), record.end(), 0);
      std::memcpy(record.data() + kNameOffset, name.data(), name.size());
      // Stays 0 when Find fails, and a wrong record gives another id, so the one comparison with i
      // + 1 catches both.
      std::int32_t id = 0;
      if (table.Find(record.data(), 0) == 0) std::memcpy(&id, record.data() + kIdOffset, 4);
      if (id != i + 1) state.SkipWithError("find failed");
    }
    Remember(state, "table/find", start);
  }
}

void TableWalk(benchmark::State& state) {
  std::vector<std::uint8_t> record(kRecordSize);
  RecordTable table;
  OpenTable(&table);
  table.SelectIndex(2);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int count = 0;
    // First fills the buffer itself, whereas after Next a separate ReadCurrent has to do it; -1
    // ends the loop when Next finds no more. A failed read ends it as well, and the count below
    // then falls short.
    for (int r = table.First(record.data()); r == 0;
         r = table.Next() >= 0 ? table.ReadCurrent(record.data()) : -1) {
      ++count;
      benchmark::DoNotOptimize(record.data());
    }
    if (count != kRecords) state.SkipWithError("walk incomplete");
    Remember(state, "table/walk", start);
  }
}

// --- SQLite ---

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "sqlite: %s: %s\n", sql, error ? error : "");
    std::exit(1);
  }
}

sqlite3* OpenSqlite() {
  sqlite3* db = nullptr;
  if (sqlite3_open(Path("bench.sqlite").c_str(), &db) != SQLITE_OK) std::exit(1);
  Exec(db, "PRAGMA synchronous=OFF");
  Exec(db, "PRAGMA cache_size=-65536");  // 64 MiB: both indexes stay cached
  return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) std::exit(1);
  return statement;
}

void SqliteInsert(benchmark::State& state) {
  // Deleted once, before the loop: a second pass would fail at CREATE TABLE, so this relies on the
  // single iteration set in main.
  DeleteFileByName(Path("bench.sqlite"));
  std::vector<std::uint8_t> record(kRecordSize);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    sqlite3* db = OpenSqlite();
    Exec(db, "BEGIN");
    Exec(db, "CREATE TABLE address(id INTEGER, name TEXT, body BLOB)");
    // Both indexes exist before the first row, so keeping them up to date is part of the insert
    // time, as it is for the record table.
    Exec(db, "CREATE UNIQUE INDEX address_id ON address(id)");
    Exec(db, "CREATE INDEX address_name ON address(name COLLATE NOCASE)");
    sqlite3_stmt* insert = Prepare(db, "INSERT INTO address VALUES(?1, ?2, ?3)");
    for (int i = 0; i < kRecords; ++i) {
      FillRecord(&record, i);
      const std::string& name = Work().names[i];
      sqlite3_bind_int(insert, 1, i + 1);
      // SQLITE_STATIC makes SQLite use the caller's bytes without copying them; the name and the
      // record stay unchanged until the step has run.
      sqlite3_bind_text(insert, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
      sqlite3_bind_blob(insert, 3, record.data(), kRecordSize, SQLITE_STATIC);
      if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert failed");
      // A statement that has been stepped must be reset before it can be bound again.
      sqlite3_reset(insert);
    }
    // sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
    Remember(state, "sqlite/insert", start);
  }
}

void SqliteFind(benchmark::State& state) {
  std::vector<std::uint8_t> record(kRecordSize);
  sqlite3* db = OpenSqlite();
  // The collation has to match that of address_name, or SQLite could not use the index for the
  // lookup.
  sqlite3_stmt* find =
      Prepare(db, "SELECT body FROM address WHERE name = ?1 COLLATE NOCASE LIMIT 1");
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    Exec(db, "BEGIN");
    for (int i : Work().findOrder) {
      const std::string& name = Work().names[i];
      sqlite3_bind_text(find, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
      std::int32_t id = 0;
      if (sqlite3_step(find) == SQLITE_ROW) {
        // The blob belongs to SQLite and is valid only until the reset below, so the whole record
        // is copied out first.
        std::memcpy(record.data(), sqlite3_column_blob(find, 0), kRecordSize);
        std::memcpy(&id, record.data() + kIdOffset, 4);
      }
      sqlite3_reset(find);
      if (id != i + 1) state.SkipWithError("find failed");
    }
    Exec(db, "COMMIT");
    Remember(state, "sqlite/find", start);
  }
  sqlite3_finalize(find);
  sqlite3_close(db);
}

void SqliteWalk(benchmark::State& state) {
  std::vector<std::uint8_t> record(kRecordSize);
  sqlite3* db = OpenSqlite();
  // A single SELECT is one read transaction by itself, so the walk needs no BEGIN.
  sqlite3_stmt* walk = Prepare(db, "SELECT body FROM address ORDER BY name COLLATE NOCASE");
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int count = 0;
    while (sqlite3_step(walk) == SQLITE_ROW) {
      std::memcpy(record.data(), sqlite3_column_blob(walk, 0), kRecordSize);
      ++count;
    }
    sqlite3_reset(walk);
    if (count != kRecords) state.SkipWithError("walk incomplete");
    Remember(state, "sqlite/walk", start);
  }
  sqlite3_finalize(walk);
  sqlite3_close(db);
}

void PrintRatios() {
  std::printf("\nRecord table throughput as a ratio to SQLite's (above 1.0: faster):\n");
  for (const char* operation : {"insert", "find", "walk"}) {
    // A benchmark left out by a command-line filter has no entry; operator[] then gives 0, and the
    // test below skips the line.
    double ours = Work().seconds["table/" + std::string(operation)];
    double theirs = Work().seconds["sqlite/" + std::string(operation)];
    if (ours > 0 && theirs > 0) {
      // Both engines handle the same number of records, so the throughput ratio is the inverse of
      // the time ratio: 2 s against 3 s prints 1.50x.
      std::printf("  %-7s %6.2fx  (%.3f s against %.3f s for %d records)\n", operation,
                  theirs / ours, ours, theirs, kRecords);
    }
  }
}

void RemoveFiles() {
  for (const char* name : {"bench.fl", "bench.emp", "bench.i1", "bench.i2", "bench.sqlite"}) {
    DeleteFileByName(Path(name));
  }
  RemoveEmptyFolder(Work().folder);
}

}  // namespace

int main(int argc, char** argv) {
  MakeWorkload();
  // Each operation runs once on 100,000 records; the insert builds what the others read.
  using Function = void (*)(benchmark::State&);
  // Benchmarks run in the order of registration by default, so each insert stands before the find
  // and walk of its engine.
  const std::pair<const char*, Function> benchmarks[] = {
      {"RecordTable/Insert", TableInsert},      {"SQLite/Insert", SqliteInsert},
      {"RecordTable/FindByText", TableFind},    {"SQLite/FindByText", SqliteFind},
      {"RecordTable/WalkTextIndex", TableWalk}, {"SQLite/WalkTextIndex", SqliteWalk}};
  for (const auto& [name, function] : benchmarks) {
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  RemoveFiles();
  return 0;
}
