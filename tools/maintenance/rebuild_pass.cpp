#include "tools/maintenance/rebuild_pass.h"

int RebuildDatabase(const std::string&, PassProgress* progress, const DumpSummary& summary) {
  progress->ShowPassTitle(summary.recordCount, PassTitle::kRebuild);
  return 1;
}
