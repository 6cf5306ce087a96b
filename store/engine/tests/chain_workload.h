// The workload of the item file's fault and crash sweeps: inserts and removes on chains of
// four day slots, and the check of what the files hold afterwards.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "store/engine/tests/item_file_fixture.h"

namespace chain_workload {

struct Slot {
  int dayIndex;
  DayField field;
};
constexpr Slot kSlots[] = {{100, DayField::Calendar},
                           {100, DayField::Special},
                           {2562 - 1, DayField::Todo},
                           {15371, DayField::Planner}};
constexpr int kSlotCount = 4;

enum class OpKind { Insert, InsertRefused, Remove };
struct Op {
  OpKind kind;
  int slot;
  std::int32_t id;
  std::string text;
};

// A fixed pseudo-random list: ids in mixed order (records go first, last and between),
// texts of 0 to 40 bytes (holes of many sizes), removes of earlier inserts, and inserts of
// an id that is stored already, refused.
inline std::vector<Op> MakeWorkload(int count) {
  std::uint32_t seed = 2024;
  auto next = [&seed](std::uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  std::vector<Op> ops;
  std::vector<std::pair<int, std::int32_t>> live;
  for (int i = 0; i < count; ++i) {
    std::uint32_t pick = next(10);
    if (pick == 0 && !live.empty()) {
      auto [slot, id] = live[next(static_cast<std::uint32_t>(live.size()))];
      ops.push_back({OpKind::InsertRefused, slot, id, "again"});
    } else if (pick <= 3 && live.size() > 3) {
      std::size_t at = next(static_cast<std::uint32_t>(live.size()));
      ops.push_back({OpKind::Remove, live[at].first, live[at].second, ""});
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      int slot = static_cast<int>(next(kSlotCount));
      std::int32_t id = static_cast<std::int32_t>((i + 1) * 7919 % 10007);
      std::string text(next(41), static_cast<char>('a' + i % 26));
      ops.push_back({OpKind::Insert, slot, id, text});
      live.push_back({slot, id});
    }
  }
  return ops;
}

using Model = std::map<std::int32_t, std::string, std::greater<>>;  // chain order

// What the chains should hold, in chain order.
inline std::vector<ChainItem> Expected(const Model& model) {
  std::vector<ChainItem> items;
  for (const auto& [id, text] : model) items.push_back({id, text, 0});
  return items;
}

// Reads the chain of every slot from the open item file, and checks that no chain is damaged
// and that no record or hole of the free-space map overlaps another.
inline void ReadChains(std::vector<ChainItem> (&chains)[kSlotCount],
                       const std::vector<FreeMapPair>& holes) {
  IdStore store;
  std::vector<std::pair<std::int32_t, std::int32_t>> extents;  // records and holes
  for (int s = 0; s < kSlotCount; ++s) {
    chains[s] = WalkChain(store, DayHead(kSlots[s].dayIndex, kSlots[s].field));
    ASSERT_FALSE(store.ChainDamaged()) << "slot " << s;
    for (const ChainItem& item : chains[s])
      extents.push_back({item.position, 8 + 12 + static_cast<std::int32_t>(item.text.size())});
  }
  std::int32_t end = GetFileLength(ItemFileHandle());
  for (const FreeMapPair& pair : holes)
    if (pair.size != 0) extents.push_back({pair.position, pair.size});
  std::sort(extents.begin(), extents.end());
  std::int32_t reached = kFirstChainPosition;
  for (const auto& [position, size] : extents) {
    ASSERT_GE(position, reached) << "a record or hole overlaps another at " << position;
    reached = position + size;
  }
  ASSERT_LE(reached, end);
}

}  // namespace chain_workload
