// Test-only fault injector of the file helpers, in both backends. Armed, it counts file
// operations and makes the Nth one fail (or, in short-write mode, makes the Nth write write
// only part of its bytes), so that engine tests can run a workload once for every N.
//
// In crash mode the Nth operation and every one after it fail, as if the process had died
// there: what the operating system accepted before stays in the files, nothing after it
// reaches them (closes still release their handles, as the end of a process would). The test
// then drops its objects, disarms, reopens the files and checks what a restart would find.
#pragma once

#include <cstdint>

enum class FileOp { Open, Read, Write, Seek, Flush, Close, Exists, Length, Delete, Rename, Copy };
enum class FaultMode { FailOperation, ShortWrite, Crash };

void ArmFileFault(int nth, FaultMode mode);
void DisarmFileFault();
// Operations counted since arming (writes only, in short-write mode).
int FileFaultOperationCount();
// True once the armed fault has fired (in crash mode: once the process counts as dead).
bool FileFaultFired();

// Called by the backends. Returns true when this operation must fail. For writes in
// short-write mode it instead lowers *count and returns false.
bool FileFaultCheck(FileOp op, std::int32_t* count = nullptr);
