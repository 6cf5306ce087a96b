// The attached notes by owner, in memory: each note's chain position and section under its
// 64-bit owner id, in the chain's own order, so that a note is found, inserted and removed
// without walking the chain. The note store fills it from one walk and keeps it in step with
// every change it makes; it is dropped whenever the file may no longer match it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class AttachedNoteIndex {
 public:
  struct Note {
    std::int32_t position;
    std::int32_t section;
  };
  // The neighbours of an id in chain order: the positions of the notes before and after it
  // (-1 none), and whether the id has a note itself (then `after` is that note's successor).
  struct Place {
    std::int32_t before = -1;
    std::int32_t at = -1;
    std::int32_t after = -1;
  };
  // A note with its owner, as a pass over the file takes it.
  struct Placed {
    std::int32_t position;
    std::int32_t section;
    std::uint32_t idLow;
    std::int32_t idHigh;
  };

  bool Ready() const { return ready_; }
  // The chain head the index was built for, kept up to date by Add and Remove.
  std::int32_t Head() const { return head_; }
  void Reset() {
    notes_.clear();
    ready_ = false;
    head_ = -1;
    inFileOrder_.clear();
    inFileOrderReady_ = false;
  }
  // After Reset, the notes are added as the chain holds them, then the index is marked ready.
  void MarkReady() {
    ready_ = true;
    head_ = notes_.empty() ? -1 : notes_.begin()->second.position;
  }

  // false when the id has a note already.
  bool Add(std::uint32_t idLow, std::int32_t idHigh, Note note);
  void Remove(std::uint32_t idLow, std::int32_t idHigh);
  const Note* Find(std::uint32_t idLow, std::int32_t idHigh) const;
  Place PlaceOf(std::uint32_t idLow, std::int32_t idHigh) const;
  std::size_t Size() const { return notes_.size(); }
  // Every note in the order of its position in the file, sorted once after each change, so that
  // passes over unchanged notes neither walk the tree nor sort again.
  const std::vector<Placed>& InFileOrder() const;

 private:
  // The chain's order: the high half signed, then the low half unsigned.
  using Key = std::pair<std::int32_t, std::uint32_t>;
  std::map<Key, Note> notes_;
  bool ready_ = false;
  std::int32_t head_ = -1;
  mutable std::vector<Placed> inFileOrder_;
  mutable bool inFileOrderReady_ = false;
};
