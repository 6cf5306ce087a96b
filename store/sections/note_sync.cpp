/*
 * Applies changes from a handheld to the notes. Each operation on an existing note first walks the
 * folders in use to find it by handheld id or stamp id, and then works on the copy and position
 * that the walk returned. Both updates go through Replace, which also keeps the item links
 * pointing at the note, and both stamp setters go through FixNoteStamp. The store's in-memory list
 * is not reloaded here, so a caller that shows it must do that.
 */
#include "store/sections/note_sync.h"

#include <string>

#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/note_global.h"

namespace {

int Replace(const NoteRecord& stored, const NoteRecord& incoming, const char* text) {
  std::string body = text ? text : "";
  NoteRecord note = incoming;
  std::int32_t restored = stored.recordPosition;
  int result = TheNoteStore().ReplaceNote(stored, &note, body.c_str(),
                                          static_cast<std::int32_t>(body.size()) + 1, &restored);
  if (result != 1) {
    // Links move only if the old note was stored again at a new place. An unchanged position needs
    // no move, and -1 leaves no record to point to.
    if (stored.linkField != -1 && restored >= 0 && restored != stored.recordPosition)
      MoveItemLinks(kSectionNotes, stored.id, restored);
    return 0;
  }
  if (stored.linkField != -1 && note.recordPosition != stored.recordPosition)
    MoveItemLinks(kSectionNotes, note.id, note.recordPosition);
  return 1;
}

int FixNoteStamp(std::int32_t idLow, std::int32_t idHigh, const std::int32_t* handheldId) {
  NoteRecord note;
  std::int32_t position;
  // If both halves are -1 the search falls back to the handheld id, here -1, and finds nothing, so
  // no record is written.
  if (FindNoteForSync(-1, idLow, idHigh, &note, &position) != 1) return 0;
  if (handheldId) note.stamp.handheldId = *handheldId;
  SetSyncStampState(&note.stamp, kStampSynchronised);
  // Overwrites the fixed part where it lies. The id and the text stay the same, so neither the
  // chain order nor the links are affected.
  return WriteItemRecord(&note, position, kNoteFixedSize) == kNoteFixedSize ? 1 : 0;
}

}  // namespace

int FindNoteForSync(std::int32_t id, std::int32_t idLow, std::int32_t idHigh, NoteRecord* note,
                    std::int32_t* position) {
  // Only both halves being -1 selects the handheld id; -1 and 5 still search by stamp id.
  bool byId = idLow == -1 && idHigh == -1;
  if (byId && id == -1) return 0;
  bool found = false;
  ForEachStoredNote([&](const NoteRecord& stored, const NoteFolder&) {
    found = byId ? stored.stamp.handheldId == id
                 : stored.stamp.recordIdLow == idLow && stored.stamp.recordIdHigh == idHigh;
    if (found) {
      if (note) *note = stored;
      if (position) *position = stored.recordPosition;
    }
    return !found;
  });
  return found ? 1 : 0;
}

int AddNoteFromSync(const NoteRecord& note, const char* text, std::int32_t id) {
  // Id 0 skips the duplicate check, so several notes without a handheld id can be added. The id
  // serves only this check; the stored stamp is the one in note.
  if (id != 0 && FindNoteForSync(id, -1, -1, nullptr, nullptr) == 1) return 0;
  NoteRecord stored = note;
  std::string body = text ? text : "";
  return TheNoteStore().InsertNote(&stored, body.c_str(),
                                   static_cast<std::int32_t>(body.size()) + 1, note.folder,
                                   false) == 1
             ? 1
             : 0;
}

int UpdateNoteFromSync(const NoteRecord& note, const char* text, std::int32_t id) {
  NoteRecord stored;
  if (FindNoteForSync(id, -1, -1, &stored, nullptr) != 1) return 0;
  return Replace(stored, note, text);
}

int UpdateNoteBySyncId(std::int32_t idLow, std::int32_t idHigh, const NoteRecord& note,
                       const char* text) {
  NoteRecord stored;
  if (FindNoteForSync(-1, idLow, idHigh, &stored, nullptr) != 1) return 0;
  NoteRecord incoming = note;
  // With handheld id 0 the note is no longer found by its former handheld id; SetNoteHandheldId
  // can store a new one. The stamp's record id halves are taken from the given note as they are.
  incoming.stamp.handheldId = 0;
  incoming.stamp.state = kSyncSynchronised;
  incoming.stamp.archived = 1;
  return Replace(stored, incoming, text);
}

int DeleteNoteFromSync(std::int32_t id) {
  NoteRecord stored;
  if (FindNoteForSync(id, -1, -1, &stored, nullptr) != 1) return 0;
  if (TheNoteStore().DeleteNote(stored, false) != 1) return 0;
  // Links go only after the delete has succeeded. The position is still known because stored is a
  // copy made by the walk.
  if (stored.linkField != -1) RemoveItemLinks(kSectionNotes, stored.id, stored.recordPosition);
  return 1;
}

int SetNoteHandheldId(std::int32_t idLow, std::int32_t idHigh, std::int32_t handheldId) {
  return FixNoteStamp(idLow, idHigh, &handheldId);
}

int MarkNoteSynced(std::int32_t idLow, std::int32_t idHigh) {
  return FixNoteStamp(idLow, idHigh, nullptr);
}
