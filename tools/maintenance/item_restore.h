// The chain items of a rebuilt database: each item of the dump stored into the chain of its day
// slot in the new "organiz.fl" (opened as the engine's item file), with a new unique id where
// the kind has one, its old position mapped to the new one in the links. Repeating
// appointments of one old series share one new series id.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "tools/maintenance/dump_parsers.h"
#include "tools/maintenance/link_ends.h"
#include "tools/maintenance/notes_template.h"

class ItemRestore {
 public:
  ItemRestore(const std::string& folder, LinkEnds* links);

  // kRestored, kLeftOut (refused: an equal key, a missing folder, a taken project id) or
  // kStoreFailed (a file operation failed).
  int RestoreAppointment(ParsedRecord* parsed);
  int RestoreTodo(ParsedRecord* parsed);
  int RestorePlannerProject(ParsedRecord* parsed);
  int RestoreAnniversary(ParsedRecord* parsed);
  int RestoreNote(ParsedRecord* parsed);
  int RestoreLinkProject(ParsedRecord* parsed);
  int RestoreAttachedNote(ParsedRecord* parsed);
  int RestoreLinkItem(ParsedRecord* parsed);

  NotesTemplate& Notes() { return notes_; }

 private:
  LinkEnds* links_;
  NotesTemplate notes_;
  std::unordered_map<std::int32_t, std::int32_t> seriesIds_;  // old series id -> new
};

// Link project ids 0..99 are claimed in their day slots (day_slot_uses.h).
int ClaimLinkProjectId(std::int32_t id);
