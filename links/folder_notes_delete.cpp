#include "links/folder_notes_delete.h"

#include <cstddef>
#include <vector>

#include "links/intent_journal.h"
#include "links/removed_links.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/note_global.h"
#include "store/sections/note_record.h"
#include "store/sections/note_store.h"

namespace {

#pragma pack(push, 1)
// Followed by noteCount NoteRecord (as the list holds them) and endCount OtherEndIntent.
struct FolderNotesIntent {
  std::int32_t noteCount;
  std::int32_t endCount;
};
#pragma pack(pop)
static_assert(sizeof(FolderNotesIntent) == 8);
static_assert(offsetof(FolderNotesIntent, endCount) == 4);

std::vector<std::int32_t> LinkedIds(const std::vector<NoteRecord>& notes) {
  std::vector<std::int32_t> ids;
  for (const NoteRecord& note : notes)
    if (note.linkField != -1) ids.push_back(std::int32_t{note.id});  // a copy: packed
  return ids;
}

}  // namespace

int DeleteFolderNotes(NoteStore& store) {
  if (store.Count() == 0) return 0;
  std::vector<NoteRecord> notes(static_cast<std::size_t>(store.Count()));
  for (int i = 0; i < store.Count(); ++i) store.GetNoteAt(&notes[static_cast<std::size_t>(i)], i);
  const std::vector<OtherEndIntent> ends = OtherEndsAfterRemoving(LinkedIds(notes));
  std::string body;
  AppendIntent(&body, FolderNotesIntent{static_cast<std::int32_t>(notes.size()),
                                        static_cast<std::int32_t>(ends.size())});
  for (const NoteRecord& note : notes) AppendIntent(&body, note);
  AppendOtherEnds(&body, ends);
  JournaledStep step(kIntentFolderNotesDelete, body);
  if (!step.Started()) return -1;
  // Run whole, the store's delete lowers every other end's field itself; the final fields are
  // for settling a run cut short.
  const int result = store.DeleteAllNotesInList();
  step.Finish();
  return result;
}

int FinishFolderNotesDelete(const std::string& body) {
  FolderNotesIntent intent{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || intent.noteCount < 0 ||
      (body.size() - at) / sizeof(NoteRecord) < static_cast<std::size_t>(intent.noteCount))
    return 1;  // not a journal this program wrote: nothing to settle
  std::vector<NoteRecord> notes(static_cast<std::size_t>(intent.noteCount));
  for (NoteRecord& note : notes) TakeIntent(body, &at, &note);
  std::vector<OtherEndIntent> ends;
  if (!TakeOtherEnds(body, &at, intent.endCount, &ends) || at != body.size()) return 1;
  for (const NoteRecord& note : notes)
    if (TheNoteStore().DeleteNote(note, false) == 1)  // not when it went already
      LogDeletedSyncRecord(kSectionNotes, note.stamp);
  RemoveLinksAndSetEnds(LinkedIds(notes), ends);
  return 1;
}
