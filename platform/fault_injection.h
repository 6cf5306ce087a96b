// Test-only fault injector of the file helpers, in both backends. Armed, it counts file
// operations and makes the Nth one fail (or, in short-write mode, makes the Nth write write
// only part of its bytes), so that engine tests can run a workload once for every N.
#pragma once

#include <cstdint>

enum class FileOp { Open, Read, Write, Seek, Flush, Close };
enum class FaultMode { FailOperation, ShortWrite };

void ArmFileFault(int nth, FaultMode mode);
void DisarmFileFault();
// Operations counted since arming (writes only, in short-write mode).
int FileFaultOperationCount();
// True once the armed fault has fired.
bool FileFaultFired();

// Called by the backends. Returns true when this operation must fail. For writes in
// short-write mode it instead lowers *count and returns false.
bool FileFaultCheck(FileOp op, std::int32_t* count = nullptr);
