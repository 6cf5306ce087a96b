// Crash sweep over "unique.fl": its creation, then ids handed out and given back. After a
// crash at any file operation (and a second one while the next start hands out an id) no id
// that was handed out and not given back is ever handed out again, and ids go on coming.
#include <gtest/gtest.h>

#include <set>

#include "platform/file_io.h"
#include "store/engine/unique_ids.h"
#include "testsupport/crash_sweep.h"

namespace {

TEST(UniqueIdsCrashTest, NoIdHandedOutIsEverHandedOutAgain) {
  const int previousFlush = SetSafeFlush(0);
  std::set<std::int32_t> held;  // handed out and not given back
  std::int32_t releasing = kNoUniqueId;
  auto run = [&](const std::string& folder) {
    held.clear();
    releasing = kNoUniqueId;
    OpenUniqueIds(JoinPath(folder, "unique.fl"));
    std::uint32_t seed = 5;
    for (int i = 0; i < 200 && !CrashHappened(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      if ((seed >> 8) % 10 < 3 && !held.empty()) {
        auto it = std::next(held.begin(), static_cast<long>((seed >> 12) % held.size()));
        releasing = *it;
        ReleaseUniqueId(releasing);  // reports nothing: may have landed or not
        if (CrashHappened()) return;
        held.erase(it);
        releasing = kNoUniqueId;
      } else {
        std::int32_t id = AllocateUniqueId();
        if (id != kNoUniqueId) {
          EXPECT_TRUE(held.insert(id).second) << id << " handed out twice";
        }
      }
    }
  };
  auto check = [&](const std::string& folder, int nth) {
    const std::string path = JoinPath(folder, "unique.fl");
    RunWithCrashAt(1 + nth * 13 % 16, [&] {
      OpenUniqueIds(path);
      AllocateUniqueId();
    });
    OpenUniqueIds(path);
    std::set<std::int32_t> fresh;
    for (int i = 0; i < 60; ++i) {
      std::int32_t id = AllocateUniqueId();
      ASSERT_NE(id, kNoUniqueId);
      EXPECT_TRUE(id == releasing || held.count(id) == 0) << id << " is still in use";
      EXPECT_TRUE(fresh.insert(id).second) << id << " handed out twice";
    }
  };
  CrashSweepResult result = SweepCrashes("unique ids", 220, run, check);
  EXPECT_GE(result.crashPoints, 40);
  SetSafeFlush(previousFlush);
}

}  // namespace
