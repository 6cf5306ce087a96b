/*
 * Stores the link projects in one chain under 1 January 1998 and keeps their ids in the Special
 * fields of the 100 days after it. A free id slot holds -1 and a taken one holds its own number.
 * InsertLinkProject takes a slot when asked for a new id, and DeleteLinkProject clears it on
 * request. UpdateLinkProject replaces the whole record and its text, while RenameLinkProject
 * overwrites the fixed part in place. The last two functions turn a project into a list entry and
 * back.
 */
#include "store/sections/link_project_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"

namespace {

constexpr int kProjectHeadYear = 1998;
constexpr int kEntryNameLimit = 80;  // characters of a combo entry the name may reach

int ProjectHeadDay() {
  return GetDayIndex(kProjectHeadYear, 1, 1);
}

// The day slots of the 100 project ids, from 2 January 1998 on.
std::vector<int> ProjectIdDays() {
  // The place in the list is the id: id 0 belongs to 2 January, id 30 to 1 February and id 99 to
  // 11 April. Changing the start or the order would detach the ids already stored.
  std::vector<int> days;
  int year = kProjectHeadYear, month = 1, day = 2;
  for (int i = 0; i < kMaxLinkProjects; ++i) {
    days.push_back(GetDayIndex(year, month, day));
    NextDay(&year, &month, &day);
  }
  return days;
}

std::int32_t ReadIdSlot(int dayIndex) {
  DayIndexEntry entry;
  // Any value but -1 keeps AllocateProjectId from handing out a slot that could not be read.
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return 0;  // counts as taken
  return GetDayField(entry, DayField::Special);
}

bool WriteIdSlot(int dayIndex, std::int32_t value) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return false;
  // The entry is read, changed and written back whole, so the day's other fields survive.
  SetDayField(&entry, DayField::Special, value);
  return TheDayIndexTable().PutEntry(entry, dayIndex) == 1;
}

std::int32_t ProjectHead() {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, ProjectHeadDay()) != 1) return kNoChain;
  return GetDayField(entry, DayField::Special);
}

// A name fills the whole field when it is 50 characters long (no NUL then).
void CopyName(char (&field)[kLinkProjectNameSize], const char* name) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, name, strnlen(name, sizeof field));
}

}  // namespace

int LinkProjectStore::Compare(const void* storedKey, const void* otherKey) {
  return CompareIdsLowestFirst(storedKey, otherKey);
}

int LinkProjectStore::OpenLinkProjectStore() {
  RecordSetInit(ItemFileHandle(), 4, sizeof(LinkProjectRecord));
  return 1;
}

std::int32_t LinkProjectStore::AllocateProjectId() {
  std::vector<int> days = ProjectIdDays();
  for (int i = 0; i < kMaxLinkProjects; ++i) {
    // The lowest free id wins. With 0 and 1 taken, the slot of 4 January gets the value 2 and 2 is
    // returned.
    if (ReadIdSlot(days[i]) == -1) return WriteIdSlot(days[i], i) ? i : -1;
  }
  return -1;
}

bool LinkProjectStore::FreeProjectId(std::int32_t id) {
  for (int day : ProjectIdDays()) {
    if (ReadIdSlot(day) == id) return WriteIdSlot(day, -1);
  }
  return false;
}

bool LinkProjectStore::AnyProjectIdInUse() {
  for (int day : ProjectIdDays()) {
    if (ReadIdSlot(day) != -1) return true;
  }
  return false;
}

int LinkProjectStore::InsertLinkProject(LinkProjectRecord* project, const char* description,
                                        std::int32_t length, std::int32_t id) {
  // An id of -1 asks for a new one; any other is used as given, which is how UpdateLinkProject
  // keeps a project's id.
  bool newId = id == -1;
  if (newId) id = AllocateProjectId();
  // This result also covers a free slot that could not be written, not just a full table.
  if (id < 0) return kLinkProjectsFull;
  project->id = id;
  int result = InsertIntoDaySlot(ProjectHeadDay(), DayField::Special, project, description, length,
                                 kChainRefuseEqual);
  if (result != 1) {
    // Only an id taken in this call is given back. One passed in belongs to the caller and stays
    // taken.
    if (newId) FreeProjectId(id);
    return -1;
  }
  return 1;
}

int LinkProjectStore::DeleteLinkProject(const LinkProjectRecord& project, int releaseFlag) {
  if (RemoveFromDaySlot(ProjectHeadDay(), DayField::Special, &project.id) != 1) return -1;
  // With any other flag the id stays taken although its record is gone, ready to be stored again
  // under it.
  if (releaseFlag == kReleaseProjectId) FreeProjectId(project.id);
  return 1;
}

int LinkProjectStore::UpdateLinkProject(const LinkProjectRecord& project, const char* description,
                                        std::int32_t length) {
  // The stored version is read first, so that it can be put back when the new one cannot be
  // stored: links name their project by id, and a lost project would orphan them.
  LinkProjectRecord old = project;
  if (Find(ProjectHead(), &old, nullptr, kReadNoText) != 1) return -1;
  std::int32_t oldPosition = CurrentRecordOffset();
  std::vector<char> oldText(std::max<std::int32_t>(ReadLinkProjectTextLength(oldPosition), 0));
  // A text that cannot be read ends the update here, before anything is removed.
  if (!oldText.empty() && ReadLinkProjectText(oldPosition, oldText.data(),
                                              static_cast<std::int32_t>(oldText.size())) < 0) {
    return -1;
  }
  if (DeleteLinkProject(project, project.id) != 1) return -1;
  // InsertLinkProject writes the id into its record, so it gets a copy of the caller's constant
  // one.
  LinkProjectRecord updated = project;
  if (InsertLinkProject(&updated, description, length, project.id) == 1) return 1;
  InsertLinkProject(&old, oldText.data(), static_cast<std::int32_t>(oldText.size()), old.id);
  return -1;
}

int LinkProjectStore::RenameLinkProject(const LinkProjectRecord& project, const char* name) {
  LinkProjectRecord stored = project;
  if (Find(ProjectHead(), &stored, nullptr, kReadNoText) != 1) return 0;
  // Starts from the stored record, so the caller's project supplies only the id and its other
  // fields are ignored.
  LinkProjectRecord renamed = stored;
  CopyName(renamed.name, name);
  // The fixed part lies right behind the chain header. Its size does not change and the name is no
  // key, so the record keeps its position and its place in the chain.
  std::int32_t fixedAt =
      CurrentRecordOffset() + static_cast<std::int32_t>(sizeof(ChainRecordHeader));
  if (positioned_io::WriteAt(ItemFile(), fixedAt, &renamed, sizeof renamed, &stored) != 1) return 0;
  Flush();
  return 1;
}

std::int32_t LinkProjectStore::ReadLinkProjectTextLength(std::int32_t position) {
  ChainRecordHeader header;
  LinkProjectRecord key;
  if (ReadKey(position, &header, &key) != 1) return -1;
  return header.textLength;
}

int LinkProjectStore::ReadLinkProjectText(std::int32_t position, char* buffer, std::int32_t count) {
  ChainRecordHeader header;
  LinkProjectRecord fixed;
  // Checked before the file is touched, so an empty request succeeds even for a bad position.
  if (count <= 0) return 0;
  if (ReadRecord(position, &header, &fixed, buffer, count) != 1) return -1;
  // With a stored text of 25 bytes, a buffer of 10 gives 10 and one of 30 gives 25. A cut text
  // gets no closing NUL here.
  return std::min(count, header.textLength);
}

int LinkProjectStore::AddDefaultProject(const char* name, const char* description) {
  LinkProjectRecord project{};
  CopyName(project.name, name);
  // The description is stored with its NUL, and -1 asks for a new id.
  return InsertLinkProject(&project, description,
                           static_cast<std::int32_t>(std::strlen(description) + 1), -1);
}

std::vector<LinkProjectEntry> LinkProjectStore::ListLinkProjects() {
  std::vector<LinkProjectEntry> projects;
  LinkProjectEntry entry{};
  char text[4];
  for (int read = ReadFirst(ProjectHead(), &entry.project, text, 3); read == 1;
       read = ReadNext(&entry.project, text, 3)) {
    // Taken right after the read, because the next read moves the current record. The chain order
    // puts the lowest id first.
    entry.position = CurrentRecordOffset();
    projects.push_back(entry);
  }
  return projects;
}

std::string FormatLinkProjectEntry(std::int32_t position, const LinkProjectRecord& project) {
  char text[128];
  // The precision bounds the name, which has no NUL when it fills its 50 characters. Position
  // 4096, id 7 and name "Home" give "4096-7-Home".
  std::snprintf(text, sizeof text, "%ld-%d-%.*s", static_cast<long>(position),
                static_cast<int>(project.id), kLinkProjectNameSize, project.name);
  return text;
}

// Reverses FormatLinkProjectEntry by splitting at the first two dashes only, so
// "4096-7-Sales-West" gives 4096, 7 and "Sales-West". A null or empty entry leaves both outputs as
// they were.
void ParseLinkProjectText(const char* entry, LinkProjectRecord* project, std::int32_t* position) {
  if (!entry || !*entry) return;
  std::string text(entry, strnlen(entry, kEntryNameLimit));
  std::size_t first = text.find('-');
  std::size_t second = first == std::string::npos ? std::string::npos : text.find('-', first + 1);
  *position = std::atoi(text.substr(0, first).c_str());
  // Without a dash only the position is set, and the project stays untouched.
  if (first == std::string::npos) return;
  // With no second dash the count becomes very large and substr stops at the end of the text, so
  // "4096-7" still gives id 7 and an empty name.
  project->id = std::atoi(text.substr(first + 1, second - first - 1).c_str());
  std::string name = second == std::string::npos ? std::string() : text.substr(second + 1);
  std::memset(project->name, 0, sizeof project->name);
  // A longer name is cut at 50 characters and then has no NUL, as in CopyName.
  std::memcpy(project->name, name.data(), std::min<std::size_t>(name.size(), kLinkProjectNameSize));
}
