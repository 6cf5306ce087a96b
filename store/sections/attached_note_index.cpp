#include "store/sections/attached_note_index.h"

#include <iterator>

bool AttachedNoteIndex::Add(std::uint32_t idLow, std::int32_t idHigh, Note note) {
  bool added = notes_.emplace(Key{idHigh, idLow}, note).second;
  if (added) head_ = notes_.begin()->second.position;
  return added;
}

void AttachedNoteIndex::Remove(std::uint32_t idLow, std::int32_t idHigh) {
  notes_.erase(Key{idHigh, idLow});
  head_ = notes_.empty() ? -1 : notes_.begin()->second.position;
}

const AttachedNoteIndex::Note* AttachedNoteIndex::Find(std::uint32_t idLow,
                                                       std::int32_t idHigh) const {
  auto found = notes_.find(Key{idHigh, idLow});
  return found == notes_.end() ? nullptr : &found->second;
}

AttachedNoteIndex::Place AttachedNoteIndex::PlaceOf(std::uint32_t idLow,
                                                    std::int32_t idHigh) const {
  Place place;
  auto at = notes_.lower_bound(Key{idHigh, idLow});
  if (at != notes_.begin()) place.before = std::prev(at)->second.position;
  if (at != notes_.end() && at->first == Key{idHigh, idLow}) {
    place.at = at->second.position;
    ++at;
  }
  if (at != notes_.end()) place.after = at->second.position;
  return place;
}
