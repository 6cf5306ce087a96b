// The item checks and record writers of the dump that the converters share with the repair
// tool's dump: the kinds whose stored layout did not change between the versions (planner
// projects of 5.x, anniversaries, link projects, the notes folders of 5.x).
#pragma once

#include <cstdint>
#include <string>

#include "store/sections/note_folders.h"
#include "tools/maintenance/link_transfer.h"

// Day slots whose special chain (+25) holds items of one kind.
constexpr int kFirstAnniversarySlot = 732;  // 1 January 1996
constexpr int kLastAnniversarySlot = 1068;  // 1 December 1996
constexpr int kFirstNotesSlot = 1098;       // 1 January 1997, folder 0

// What the item checks and writers need beyond the item itself.
struct DumpContext {
  const LinkEndCounts* links = nullptr;
  NoteFolder folders[kNoteFolderCount] = {};
  bool foldersRead = false;
  // Notes dumped without their folder, whose slot in "notes.tem" is not in use.
  mutable std::int32_t notesWithoutFolder = 0;
};

// The item's old position when it takes part in links (its recounted link field is 0 or more),
// else -1.
std::int32_t OldPosition(std::int32_t linkField, std::int32_t position, const DumpContext& c);

bool CheckPlannerProject(const char* fixed, std::int32_t position, const DumpContext& c);
std::string WritePlannerProject(const char* fixed, const char* text, std::int32_t position,
                                const DumpContext& c);
bool CheckAnniversary(const char* fixed, std::int32_t position, const DumpContext& c);
std::string WriteAnniversary(const char* fixed, const char* text, std::int32_t position,
                             const DumpContext& c);
bool CheckLinkProject(const char* fixed, std::int32_t position, const DumpContext& c);
std::string WriteLinkProject(const char* fixed, const char* text, std::int32_t position,
                             const DumpContext& c);

// The folders of "notes.tem" of the folder into the context; false when it is missing or short.
bool ReadNoteFolders(const std::string& folder, DumpContext* context);
// The 'n' record: name and colour of every used folder.
std::string MakeNoteFoldersRecord(const DumpContext& context);
