// The contact history: what happened with a contact (calls, e-mails, web visits, meetings...),
// all contacts' entries in "adrhistory.ah". At any time the entries of the one contact the
// address window shows are held in memory, in the chosen sort order.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct HistoryRecord {
  std::uint8_t live;       // 1 live, 0 deleted (a free slot)
  std::int32_t uniqueId;   // the entry's own id
  std::int32_t addressId;  // the unique id of the contact
  char type[30];
  std::int32_t month;
  std::int32_t day;
  std::int32_t year;
  std::uint8_t hour;  // 12-hour clock
  std::uint8_t minute;
  std::uint8_t halfOfDay;  // 1 AM, 2 PM
  char details[500];
  char attachment[260];  // empty: no attached file
};
#pragma pack(pop)
static_assert(sizeof(HistoryRecord) == 814);
static_assert(offsetof(HistoryRecord, uniqueId) == 1);
static_assert(offsetof(HistoryRecord, addressId) == 5);
static_assert(offsetof(HistoryRecord, type) == 9);
static_assert(offsetof(HistoryRecord, month) == 39);
static_assert(offsetof(HistoryRecord, day) == 43);
static_assert(offsetof(HistoryRecord, year) == 47);
static_assert(offsetof(HistoryRecord, hour) == 51);
static_assert(offsetof(HistoryRecord, minute) == 52);
static_assert(offsetof(HistoryRecord, halfOfDay) == 53);
static_assert(offsetof(HistoryRecord, details) == 54);
static_assert(offsetof(HistoryRecord, attachment) == 554);

constexpr int kHistoryCapacity = 5000;
// The shown address id before the history pane was told about an address.
constexpr std::int32_t kNoAddressShownYet = -2;

// Makes room for the entries of one contact (zero-filled, none loaded) and reads the sort
// order ([Address] "HistorySort" of the user settings, 1 when missing). 1, or 0 when the room
// cannot be had: the history is then unavailable for the run.
int InitHistory();
// Frees the entries and writes the sort order back. 1.
int CloseHistory();

// The loaded entries (null when unavailable) and their number.
HistoryRecord* GetLoadedHistory(int* count);
// 1 date and time, 2 type, any other value details.
int GetHistorySortOrder();
