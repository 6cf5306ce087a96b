#include "platform/fault_injection.h"

#include <atomic>

namespace {
std::atomic<int> g_nth{0};  // 0 = disarmed
std::atomic<int> g_seen{0};
std::atomic<bool> g_fired{false};
FaultMode g_mode = FaultMode::FailOperation;
std::atomic<bool> g_countEvery{false};
}  // namespace

void ArmFileFault(int nth, FaultMode mode) {
  g_mode = mode;
  g_seen = 0;
  g_fired = false;
  g_nth = nth;
}

void CountEveryFileOperation(bool on) {
  g_countEvery = on;
}

void DisarmFileFault() {
  g_nth = 0;
}

int FileFaultOperationCount() {
  return g_seen;
}

bool PowerLossArmed() {
  return g_mode == FaultMode::PowerLoss && g_nth > 0 && !g_fired;
}

bool FileFaultFired() {
  return g_fired;
}

bool FileFaultCheck(FileOp op, std::int32_t* count) {
  int nth = g_nth.load(std::memory_order_relaxed);
  if (nth <= 0) return false;
  if (g_mode == FaultMode::ShortWrite && op != FileOp::Write) return false;
  bool crash = g_mode == FaultMode::Crash || g_mode == FaultMode::CrashTornWrite ||
               g_mode == FaultMode::PowerLoss;
  if ((!crash || !g_countEvery) && op >= FileOp::Folder) return false;
  int seen = ++g_seen;
  if (crash) {
    if (seen < nth) return false;
    g_fired = true;
    if (seen == nth && g_mode == FaultMode::CrashTornWrite && op == FileOp::Write && count &&
        *count > 1) {
      *count /= 2;  // the process died half-way through this write
      return false;
    }
    return true;
  }
  if (seen != nth) return false;
  g_fired = true;
  if (g_mode == FaultMode::ShortWrite && count && *count > 0) {
    *count /= 2;  // the write lands only partly, as on a full disk
    return false;
  }
  return true;
}
