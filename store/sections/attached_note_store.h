// Attached notes: a free text of up to 14999 characters that an appointment, a to-do item or a
// contact may carry. All of them form one chain of the item file under head B of the day entry
// of 1 January 2004, keyed by the 64-bit record id of the owner's sync stamp (ascending: the
// high half signed, then the low half unsigned). An id has at most one note, whatever the
// owner's section. The code that deletes an owner deletes its note.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "store/engine/record_set.h"

#pragma pack(push, 1)
struct AttachedNoteRecord {
  std::uint32_t idLow;  // the owner's 64-bit record id, low half first
  std::int32_t idHigh;
  std::int32_t section;  // 150 appointment, 151 to-do item, 154 contact
};
#pragma pack(pop)
static_assert(sizeof(AttachedNoteRecord) == 12);
static_assert(offsetof(AttachedNoteRecord, idHigh) == 4);
static_assert(offsetof(AttachedNoteRecord, section) == 8);

constexpr int kAttachedNoteKeySize = 8;
constexpr std::int32_t kAttachedNoteTextOffset = 8 + sizeof(AttachedNoteRecord);
// The editor's buffer; a stored length (with the NUL) is valid from 1 to this.
constexpr std::int32_t kAttachedNoteBufferSize = 15000;

class AttachedNoteStore : public RecordSet {
 public:
  // 0 equal ids, 1 the stored id is greater, 2 smaller.
  int Compare(const void* storedKey, const void* otherKey) override;
};

// Sets the global store up on the open item file and installs it behind the hooks of the
// calendar and of the deleted-record log (through which the address table's deletes reach it);
// 1.
int OpenAttachedNoteStore();

// 1 stored; 0 for a missing or empty text, an id that has a note already, or a failure.
int AddAttachedNote(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text);
// 1 when a note was removed, else 0.
int DeleteAttachedNote(std::uint32_t idLow, std::int32_t idHigh);
// Puts the text in place of the item's note; 1, or 0 when it has none (nothing stored) or the
// store fails (the old note is then kept).
int ReplaceAttachedNote(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text);
// Adds, replaces (a different text) or, for a null or empty text, deletes the item's note.
void SetAttachedNoteText(int section, std::uint32_t idLow, std::int32_t idHigh, const char* text);
// The note's text as stored (its NUL included in the stored length); false when the item has
// none, its stored length is not valid or it cannot be read.
bool GetAttachedNote(std::uint32_t idLow, std::int32_t idHigh, std::string* text);
// The record position of the item's note when it belongs to that section and its text, lower-
// cased, holds the search text (which is lower-cased in place); -1 otherwise.
std::int32_t AttachedNoteContains(int section, std::uint32_t idLow, std::int32_t idHigh,
                                  char* searchText);
// The section value that ForEachAttachedNote takes for the notes of every section.
constexpr int kEveryNoteSection = 0;
using AttachedNoteVisitor =
    std::function<void(const AttachedNoteRecord& note, std::string_view text)>;
// Calls visit with every note of the section and its text as GetAttachedNote gives it, in the
// order the notes lie in the file, read in few large reads; each record is checked as a read of
// that one note checks it, and a note that cannot be read so is left out. visit must not change
// the notes.
void ForEachAttachedNote(int section, const AttachedNoteVisitor& visit);
// The owner's 64-bit id as one number: the high half in the upper bits.
inline std::uint64_t AttachedNoteOwner(std::uint32_t idLow, std::int32_t idHigh) {
  return (std::uint64_t{static_cast<std::uint32_t>(idHigh)} << 32) | idLow;
}
// The owners (AttachedNoteOwner) of the section's notes whose text, lower-cased, holds the text
// lower-cased, found in one pass over the notes: what AttachedNoteContains answers for each.
std::unordered_set<std::uint64_t> AttachedNoteOwnersHolding(int section, const char* text);
// A zero-filled buffer for the editor.
std::vector<char> NewAttachedNoteBuffer();
// The record position of the item's note, whatever its section; -1 when none.
std::int32_t FindAttachedNote(std::uint32_t idLow, std::int32_t idHigh);
