// Test-only fault injector of the file helpers, in both backends. Armed, it counts file
// operations and makes the Nth one fail (or, in short-write mode, makes the Nth write write
// only part of its bytes), so that engine tests can run a workload once for every N.
//
// In crash mode the Nth operation and every one after it fail, as if the process had died
// there: what the operating system accepted before stays in the files, nothing after it
// reaches them (closes still release their handles, as the end of a process would). The test
// then drops its objects, disarms, reopens the files and checks what a restart would find.
// In torn-write crash mode the same happens, except that when the Nth operation is a write,
// the first half of its bytes still lands (the process died in the middle of it).
//
// Power-loss mode (the POSIX backend's model; the Windows one has none) is crash mode for a
// machine that loses its power: besides, every write not yet flushed by FlushIfSafe when the
// power goes is lost (LosePower undoes them, newest first). Creations, renames and deletions
// of files last at once, as a journalling file system keeps them.
//
// With CountEveryFileOperation on, the crash modes also count what a dying process can be
// stopped at besides reads and writes: folder operations (make, test, list, remove), the access
// check and profile reads. Off (the default), and in the other modes, those are left alone, so
// that the sweeps written before keep their numbering.
#pragma once

#include <cstdint>

// The last four are counted in the crash modes only.
enum class FileOp {
  Open,
  Read,
  Write,
  Seek,
  Flush,
  Close,
  Exists,
  Length,
  Delete,
  Rename,
  Copy,
  Folder,
  List,
  Access,
  ProfileRead
};
enum class FaultMode { FailOperation, ShortWrite, Crash, CrashTornWrite, PowerLoss };

void ArmFileFault(int nth, FaultMode mode);
void CountEveryFileOperation(bool on);
void DisarmFileFault();
// Operations counted since arming (writes only, in short-write mode).
int FileFaultOperationCount();
// True once the armed fault has fired (in crash mode: once the process counts as dead).
bool FileFaultFired();

// True while power-loss mode is armed and the power still on: the backend keeps what each
// write replaces.
bool PowerLossArmed();
// Undoes every write not flushed since power-loss mode was armed (a no-op in the Windows
// backend). Called once the workload has dropped its objects, before disarming.
void LosePower();

// Called by the backends. Returns true when this operation must fail. For writes in
// short-write mode it instead lowers *count and returns false.
bool FileFaultCheck(FileOp op, std::int32_t* count = nullptr);
