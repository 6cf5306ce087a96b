// Before the data files are opened: is the database of the current data version, and how much
// space do its holes waste.
#pragma once

#include <cstdint>
#include <string>

// The stamp of the current data version.
constexpr std::int32_t kCurrentDataStamp = 60;

// The version stamp of the current database's "organiz.fl", read without changing the file. A
// missing file, or one too short to hold the stamp, counts as current: the open makes or
// completes it (CheckItemFile tells such a file from a damaged one).
std::int32_t ReadDataStamp();
// The same for the database in the folder.
std::int32_t ReadDataStampIn(const std::string& folder);

// The stamps a version of the program wrote: the current one and those of the converters
// (60, 45, 31, 0, -1). Any other value is damage.
bool IsKnownDataStamp(std::int32_t stamp);

// The converter program of an older stamp: "Velmor5.exe" for 45, "Velmor4.exe" for 31,
// "Velmor2.exe" for any other value; null for the current stamp.
const char* ConverterForStamp(std::int32_t stamp);

// The bytes the database's holes take: every hole of "organiz.emp" (whole pages of 256
// {size, position} pairs) plus 3376 bytes per freed slot of "adress.emp" (5-byte entries whose
// first byte is not 0). -1 when either file cannot be opened.
std::int64_t CountFreeSpace();

// True when the free space reaches the database's compaction threshold ([EmptySize] of its
// "user.mli"); never when either is -1 (a threshold below -1 always asks).
bool ShouldOfferCompaction();
// Points the user settings at the open database's "user.mli", as ShouldOfferCompaction does.
void UseDatabaseSettingsFile();
// The same for the database folder named, touching no setting of the open database (the start's
// look at its database on a thread of its own).
bool ShouldOfferCompactionIn(const std::string& folder);
