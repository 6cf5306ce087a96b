// Link projects: every link between two records belongs to a named project. The projects
// (a name and a free description) live in one chain of the item file, in ascending project
// id, under the special head of 1 January 1998; their ids 0..99 are kept in the same field of
// the 100 day slots from 2 January 1998 on (slot i holds i while id i is taken, -1 while it is
// free). There is no global store: each dialog or window makes its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/chain_store.h"

constexpr int kLinkProjectNameSize = 50;
constexpr int kMaxLinkProjects = 100;
// InsertLinkProject's answer when every project id is taken.
constexpr int kLinkProjectsFull = 100;
// DeleteLinkProject's flag that frees the project's id.
constexpr int kReleaseProjectId = -1;

#pragma pack(push, 1)
struct LinkProjectRecord {
  std::int32_t id;  // 0..99
  char name[kLinkProjectNameSize];
};
#pragma pack(pop)
static_assert(sizeof(LinkProjectRecord) == 54);
static_assert(offsetof(LinkProjectRecord, name) == 4);

// One project of the chain with its record position.
struct LinkProjectEntry {
  std::int32_t position;
  LinkProjectRecord project;
};

class LinkProjectStore : public ChainStore {
 public:
  int Compare(const void* storedKey, const void* otherKey) override;

  // Attaches the store to the open item file. 1.
  int OpenLinkProjectStore();
  // Stores a project under the given id, or under a newly taken one for -1 (written into
  // project->id). description holds length bytes with its NUL. 1, kLinkProjectsFull when no
  // id is free, -1 on a failed write (nothing stored, a newly taken id freed again).
  int InsertLinkProject(LinkProjectRecord* project, const char* description, std::int32_t length,
                        std::int32_t id);
  // Removes the project with project.id; kReleaseProjectId as flag frees its id. 1, or -1 when
  // it is not in the chain (nothing freed).
  int DeleteLinkProject(const LinkProjectRecord& project, int releaseFlag);
  // Rewrites a project under its id. 1; -1 when it is missing or the new version cannot be
  // stored (the old one is then put back).
  int UpdateLinkProject(const LinkProjectRecord& project, const char* description,
                        std::int32_t length);
  // Writes a new name (at most 50 characters) in place. 1, 0 when the project is missing.
  int RenameLinkProject(const LinkProjectRecord& project, const char* name);
  std::int32_t ReadLinkProjectTextLength(std::int32_t position);
  // Reads count description bytes; the number read (-1 on failure).
  int ReadLinkProjectText(std::int32_t position, char* buffer, std::int32_t count);

  // True when at least one id slot is taken.
  bool AnyProjectIdInUse();
  // Stores a project with a new id when no id is taken at all (a new database, or every
  // project deleted); called once per default project, in order.
  int AddDefaultProject(const char* name, const char* description);
  // The projects in chain order; empty for an empty or damaged chain.
  std::vector<LinkProjectEntry> ListLinkProjects();

  // 0 while a combo box is being filled, 1 afterwards; the combo painter draws nothing at 0.
  int filled = 0;

 private:
  std::int32_t AllocateProjectId();
  bool FreeProjectId(std::int32_t id);
};

// The combo box entry of a project: "position-id-name".
std::string FormatLinkProjectEntry(std::int32_t position, const LinkProjectRecord& project);
// Splits an entry into position, id and name (only the first two '-' separate fields; the
// name is at most 50 characters and ends at the entry's 80th). An empty entry changes nothing.
void ParseLinkProjectText(const char* entry, LinkProjectRecord* project, std::int32_t* position);
