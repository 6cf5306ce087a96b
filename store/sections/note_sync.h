// The notes store's operations for handheld synchronisation: finding a note in any folder in
// use, adding, replacing (keeping the note when the new one cannot be stored), deleting, and
// marking its stamp synchronised in place.
#pragma once

#include <cstdint>

#include "store/sections/note_record.h"

// By handheld id (when both stamp halves are -1; an id of -1 finds nothing) or by 64-bit stamp
// id; 1 with the note (record position filled in), 0 when none.
int FindNoteForSync(std::int32_t id, std::int32_t idLow, std::int32_t idHigh, NoteRecord* note,
                    std::int32_t* position);
// 0 when id is not 0 and a note with that handheld id exists; else stores the note in its own
// folder; 1, or 0 when it cannot be stored.
int AddNoteFromSync(const NoteRecord& note, const char* text, std::int32_t id);
// Replaces the note with that id (or stamp id) by the note, keeping its id and moving its links.
// 1; 0 when there is none, or when the new note cannot be stored: the old one then stays, with
// its id and links.
int UpdateNoteFromSync(const NoteRecord& note, const char* text, std::int32_t id);
int UpdateNoteBySyncId(std::int32_t idLow, std::int32_t idHigh, const NoteRecord& note,
                       const char* text);
// Deletes the note with that id and its links; 1, or 0 when none.
int DeleteNoteFromSync(std::int32_t id);
// Stores the handheld id (the first only) and marks the stamp synchronised, in place; 1, or 0.
int SetNoteHandheldId(std::int32_t idLow, std::int32_t idHigh, std::int32_t handheldId);
int MarkNoteSynced(std::int32_t idLow, std::int32_t idHigh);
