// The files the maintenance tools keep in a database folder between their passes and runs, and
// the exit codes of the tools.
#pragma once

// The dump of the database that the rebuild reads back.
constexpr char kDumpFileName[] = "export.cal";
// The links of the database, kept for the rebuild.
constexpr char kLinkTransferFileName[] = "veza.tmp";
// What the rebuild needs of the dump beyond its records: their count and the reserved day values.
constexpr char kDumpSummaryFileName[] = "export.inf";
// The contact history as the database had it, kept until the rebuild is done.
constexpr char kHistoryCopyName[] = "adrhistory.dmp";
// Left by a converter after it dumped an older database; holds the old version's number.
constexpr char kConversionMarkerName[] = "201270#conversion.temp";
// The main program, started from the program folder when the work is done.
constexpr char kMainProgramName[] = "Orvane95.exe";

// Exit codes of the tools.
constexpr int kToolDone = 1;
constexpr int kToolFailed = -1;
constexpr int kToolAlreadyRunning = 0;
