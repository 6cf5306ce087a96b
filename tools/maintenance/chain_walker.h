// Walking the chains of an item file that a dump reads directly (the current one, or an older
// version's): every position is checked before anything is read there, and a damaged record
// (outside the item area, running past the file's end, pointing into itself or back to an item
// already met) ends its chain. Each kind checks its items and writes the record of those that
// pass; the context holds what the checks and writers need besides the item.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/chain_store.h"
#include "store/engine/positioned_io.h"
#include "tools/maintenance/dump_output.h"
#include "tools/maintenance/dump_record.h"

template <typename Context>
struct ChainItemKind {
  std::int32_t fixedSize;
  bool hasText;
  bool (*check)(const char* fixed, std::int32_t position, const Context& context);
  std::string (*write)(const char* fixed, const char* text, std::int32_t position,
                       const Context& context);
};

// What a walk could not dump: items that failed their check or could not be written, and chains
// that ended at a damaged record. The record a chain points to but that cannot be read (outside
// the file, cut off by its end, or pointing on to where no record can be) was there and is
// counted as left out; the items behind it cannot be reached, so they are not counted.
struct ChainLosses {
  std::int32_t leftOut = 0;
  std::int32_t brokenChains = 0;
};

template <typename Context>
class ChainItemWalker {
 public:
  // firstItem: where the item area starts (the end of the day index).
  ChainItemWalker(FileHandle file, std::int32_t firstItem, std::int32_t size,
                  const Context& context, DumpOutput* out)
      : file_(file), firstItem_(firstItem), size_(size), context_(context), out_(out) {}

  // Whether a walk met the position: it read the item there, or counted it as left out. An item
  // that other records name (a link's end) and that no walk met was lost with its chain; it is
  // then counted as met.
  bool Met(std::int32_t position) const {
    return reached_.count(position) != 0 || unread_.count(position) != 0;
  }
  void CountAsMet(std::int32_t position) { unread_.insert(position); }

  // Dumps every item of the chain that passes its check, counting into losses (when given)
  // what it could not. False only when the dump cannot be written.
  bool Walk(std::int32_t head, const ChainItemKind<Context>& kind, ChainLosses* losses = nullptr) {
    visited_.clear();
    ChainLosses ignored;
    if (!losses) losses = &ignored;
    for (std::int32_t position = head; position != kNoChain;) {
      ChainRecordHeader header;
      if (!visited_.insert(position).second) {  // back to an item already met
        ++losses->brokenChains;
        return true;
      }
      if (!ReadItem(position, kind, &header)) {
        ++losses->brokenChains;
        if (unread_.insert(position).second) ++losses->leftOut;
        return true;
      }
      reached_.insert(position);
      std::string record;
      if (kind.check(fixed_.data(), position, context_))
        record = MakeRecord(position, header, kind);
      if (record.empty()) {
        ++losses->leftOut;
      } else if (!out_->Add(record)) {
        return false;
      }
      position = header.next;
    }
    return true;
  }

 private:
  bool InItemArea(std::int64_t position) const {
    return position >= firstItem_ && position <= size_;
  }

  bool ReadItem(std::int32_t position, const ChainItemKind<Context>& kind,
                ChainRecordHeader* header) {
    std::int64_t fixedEnd = static_cast<std::int64_t>(position) + 8 + kind.fixedSize;
    if (!InItemArea(position) || !InItemArea(fixedEnd)) return false;
    fixed_.resize(static_cast<std::size_t>(kind.fixedSize));
    if (!Read(position, header, sizeof *header) ||
        !Read(position + 8, fixed_.data(), kind.fixedSize))
      return false;
    std::int64_t end = fixedEnd + (header->textLength > 0 ? header->textLength : 0);
    if (end > size_) return false;
    return header->next == kNoChain || header->next < position || header->next >= end;
  }

  std::string MakeRecord(std::int32_t position, const ChainRecordHeader& header,
                         const ChainItemKind<Context>& kind) {
    if (!kind.hasText) return kind.write(fixed_.data(), nullptr, position, context_);
    if (header.textLength < 1 || header.textLength > kMaxDumpTextLength) return std::string();
    text_.resize(static_cast<std::size_t>(header.textLength));
    if (!Read(position + 8 + kind.fixedSize, text_.data(), header.textLength) ||
        CheckDumpText(text_.data(), header.textLength) != 1)
      return std::string();
    return kind.write(fixed_.data(), text_.data(), position, context_);
  }

  // Items lie mostly near one another (a chain's items were written one after the other), so
  // the file, which nothing writes while it is dumped, is read a block at a time.
  bool Read(std::int32_t position, void* into, std::int32_t count) {
    constexpr std::int32_t kBlockSize = 1 << 16;
    const std::int64_t end = std::int64_t{position} + count;
    if (position < blockStart_ || end > blockStart_ + static_cast<std::int64_t>(block_.size())) {
      if (count > kBlockSize) return positioned_io::ReadAt(file_, position, into, count) == 1;
      block_.clear();
      const std::int32_t start = position - position % kBlockSize;
      const auto size = static_cast<std::int32_t>(
          std::max<std::int64_t>(end - start, std::min<std::int64_t>(kBlockSize, size_ - start)));
      std::vector<char> block(static_cast<std::size_t>(size));
      if (positioned_io::ReadAt(file_, start, block.data(), size) != 1) return false;
      block_.swap(block);
      blockStart_ = start;
    }
    std::memcpy(into, block_.data() + (position - blockStart_), static_cast<std::size_t>(count));
    return true;
  }

  FileHandle file_;
  std::int32_t firstItem_;
  // Every item position the walks read, and every one a chain pointed to that could not be read.
  std::unordered_set<std::int32_t> reached_, unread_;
  std::int32_t size_;
  const Context& context_;
  DumpOutput* out_;
  std::vector<char> fixed_, text_;
  std::vector<char> block_;
  std::int32_t blockStart_ = 0;
  std::unordered_set<std::int32_t> visited_;
};
