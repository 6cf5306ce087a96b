// A delete into the bin as one piece of work over several files: the bin copy in "undo2.fl",
// the item's removal from its store, its links in the link table and the link fields of the
// items at their other ends. An intent (intent_journal.h) written before any of it lets the
// next open settle a delete cut short by a crash: once the bin holds the copy the delete is
// finished (item, links and link items removed, the other ends' link fields set to what the
// delete leaves them), before that nothing else was touched and the delete is dropped. Either
// way the item is in its store or in the bin, never in both or in neither.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/hook_table.h"

// Removes an item of a section from its store given its record as the store knows it: 1 when
// removed, else 0 or -1 (the item was not there, or could not be removed). Must do nothing to
// an item that is not there any more.
using BinDeleteRemover = int (*)(const void* fixed, std::int32_t fixedSize);
// The stores' removers, one per section (the database composition installs them at open);
// DeleteIntoBin refuses a section without one, and so does a settle.
struct BinDeleteHooks {
  BinDeleteRemover (*removerFor)(int section) = [](int) -> BinDeleteRemover { return nullptr; };
};

struct BinDeleteItem {
  int section;
  std::int32_t id;
  std::int32_t position;  // as MoveToRecycleBin takes it
  const void* fixed;      // the record its remover takes
  std::int32_t fixedSize;
};

constexpr int kBinCopyFailed = -1;     // nothing written, nothing deleted
constexpr int kBinRemoveFailed = -2;   // the store refused; the bin copy was taken back
constexpr int kBinDeleteRefused = -3;  // no remover for the section, or no journal written
// Puts the item into the bin, removes it with remove (a caller's own form of the remover, for
// the views it reloads; the section's remover when empty) and then its links. 1 or one of the
// codes above.
int DeleteIntoBin(const BinDeleteItem& item, const std::function<int()>& remove = {});

// True when the bin's last record is the copy a journal names by its length and hash.
bool BinHoldsCopy(std::uint32_t hash, std::int32_t length);
// Settles a delete into the bin that a crash cut short, from its journal's body: finished when
// the bin holds the copy, else dropped. 1, or -1 when its section has no remover.
int FinishBinDelete(const std::string& body);
