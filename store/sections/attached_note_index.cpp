/*
 * Keeps the notes in a map sorted by owner id, so the first entry is the chain head and neighbours
 * in the map are neighbours in the chain. Add and Remove refresh the head and mark the list sorted
 * by position as stale; InFileOrder rebuilds that list on the next request.
 */
#include "store/sections/attached_note_index.h"

#include <algorithm>
#include <iterator>

bool AttachedNoteIndex::Add(std::uint32_t idLow, std::int32_t idHigh, Note note) {
  bool added = notes_.emplace(Key{idHigh, idLow}, note).second;
  if (added) {
    head_ = notes_.begin()->second.position;
    inFileOrderReady_ = false;
  }
  return added;
}

void AttachedNoteIndex::Remove(std::uint32_t idLow, std::int32_t idHigh) {
  if (notes_.erase(Key{idHigh, idLow}) != 0) inFileOrderReady_ = false;
  head_ = notes_.empty() ? -1 : notes_.begin()->second.position;
}

const std::vector<AttachedNoteIndex::Placed>& AttachedNoteIndex::InFileOrder() const {
  // The returned reference shows later changes only after another call, which refills the same
  // vector.
  if (inFileOrderReady_) return inFileOrder_;
  inFileOrder_.clear();
  inFileOrder_.reserve(notes_.size());
  for (const auto& [key, note] : notes_)
    inFileOrder_.push_back({note.position, note.section, key.second, key.first});
  std::sort(inFileOrder_.begin(), inFileOrder_.end(),
            [](const Placed& a, const Placed& b) { return a.position < b.position; });
  inFileOrderReady_ = true;
  return inFileOrder_;
}

const AttachedNoteIndex::Note* AttachedNoteIndex::Find(std::uint32_t idLow,
                                                       std::int32_t idHigh) const {
  auto found = notes_.find(Key{idHigh, idLow});
  return found == notes_.end() ? nullptr : &found->second;
}

AttachedNoteIndex::Place AttachedNoteIndex::PlaceOf(std::uint32_t idLow,
                                                    std::int32_t idHigh) const {
  Place place;
  // With ids 10, 20 and 30 stored, 20 gives before 10, at 20, after 30; the absent 25 gives before
  // 20, at -1, after 30, the place to insert it.
  auto at = notes_.lower_bound(Key{idHigh, idLow});
  if (at != notes_.begin()) place.before = std::prev(at)->second.position;
  if (at != notes_.end() && at->first == Key{idHigh, idLow}) {
    place.at = at->second.position;
    ++at;
  }
  if (at != notes_.end()) place.after = at->second.position;
  return place;
}
