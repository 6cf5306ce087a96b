/*
 * Keeps the To Do category names in a table with a fixed number of slots, stored as one file in
 * the database folder. Every change loads the whole table, alters it in memory and writes it back
 * whole. Loading starts from the default names and lays the file's bytes over them; saving first
 * moves the used slots to the front. Functions that return int give 1 for success or yes and 0
 * otherwise.
 */
#include "sections/todo_categories.h"

#include <algorithm>
#include <cstring>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"

const char* const kDefaultTodoCategories[kTodoDefaultCategoryCount] = {
    "Business",       "Competition",      "Favorites",       "Follow up",    "Gifts",
    "Issues",         "Goals/Objectives", "Holiday",         "Personal",     "Projects",
    "Public Holiday", "Travel",           "Vacation",        "Hot Contacts", "Ideas",
    "International",  "Key Customer",     "Miscellaneous",   "Phone Calls",  "Status",
    "Strategies",     "Suppliers",        "Time & Expenses", "VIP",          "Waiting"};

namespace {

std::vector<std::string>& DefaultNames() {
  static std::vector<std::string> names(kDefaultTodoCategories,
                                        kDefaultTodoCategories + kTodoDefaultCategoryCount);
  return names;
}

constexpr std::int32_t kTableBytes = kTodoCategorySlots * sizeof(TodoCategory);

void SetName(TodoCategory* slot, const std::string& name) {
  // Clearing the whole field removes the tail of a longer old name. At most size - 1 bytes are
  // copied, so a long name is cut and a terminating null remains.
  std::memset(slot->name, 0, sizeof slot->name);
  std::memcpy(slot->name, name.data(), std::min(name.size(), sizeof slot->name - 1));
}

std::string NameOf(const TodoCategory& slot) {
  // The length is bounded because a name read from the file may fill its field without a null.
  return std::string(slot.name, strnlen(slot.name, sizeof slot.name));
}

FileHandle OpenOrCreate(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file != kNoFile) return file;
  file = CreateNewFile(path);
  if (file == kNoFile) return kNoFile;
  // Closed and opened again so that the caller gets the same access and sharing whether or not the
  // file existed.
  CloseFile(file);
  return OpenExistingFile(path, kAccessReadWrite, kShareNone);
}

TodoCategory* FindUsed(std::vector<TodoCategory>& table, const std::string& name) {
  for (TodoCategory& slot : table) {
    // The match is exact, case included, and the first of two equal names wins.
    if (slot.used == 1 && NameOf(slot) == name) return &slot;
  }
  return nullptr;
}

}  // namespace

void SetTodoDefaultCategoryNames(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size() && i < DefaultNames().size(); ++i) {
    // An empty name falls back to the built-in one; surplus names are ignored, and positions
    // beyond a short list keep their current name.
    DefaultNames()[i] = names[i].empty() ? kDefaultTodoCategories[i] : names[i];
  }
}

int LoadTodoCategories(std::vector<TodoCategory>* table) {
  table->assign(kTodoCategorySlots, TodoCategory{});
  for (int i = 0; i < kTodoDefaultCategoryCount; ++i) {
    (*table)[i].used = 1;
    SetName(&(*table)[i], DefaultNames()[static_cast<std::size_t>(i)]);
  }
  // Without a database folder the name would land in the current folder: nothing is read there.
  if (GetDatabaseFolder().empty()) return 1;
  const FileHandle file = OpenOrCreate(MakeDatabasePath(kTodoCategoryFile));
  // The table already holds the defaults here, though the result is 0.
  if (file == kNoFile) return 0;
  // A short file (a new empty one above all) leaves the rest of the defaults in place.
  std::vector<TodoCategory> stored(kTodoCategorySlots);
  const std::int32_t read = ReadFileBytes(file, stored.data(), kTableBytes);
  CloseFile(file);
  // A full-length file replaces every default, so a default category that was deleted and saved
  // stays deleted.
  if (read > 0) std::memcpy(table->data(), stored.data(), static_cast<std::size_t>(read));
  return 1;
}

int SaveTodoCategories(std::vector<TodoCategory>* table) {
  if (GetDatabaseFolder().empty()) return 0;
  // Stable, so the remaining categories keep their order: A, deleted B, C becomes A, C, free slot.
  std::stable_partition(table->begin(), table->end(),
                        [](const TodoCategory& slot) { return slot.used == 1; });
  for (TodoCategory& slot : *table) {
    // Wipes what a deleted category left behind, its name included, before it reaches the file.
    if (slot.used != 1) slot = TodoCategory{};
    slot.reserved = 0;
  }
  table->resize(kTodoCategorySlots);
  const FileHandle file = OpenOrCreate(MakeDatabasePath(kTodoCategoryFile));
  if (file == kNoFile) return 0;
  const bool written = WriteFileBytes(file, table->data(), kTableBytes) == kTableBytes;
  if (written) FlushIfSafe(file, 0);
  CloseFile(file);
  return written ? 1 : 0;
}

int TodoCategoryExists(const std::string& name) {
  std::vector<TodoCategory> table;
  if (LoadTodoCategories(&table) != 1) return 0;
  return FindUsed(table, name) ? 1 : 0;
}

int AddTodoCategory(const std::string& name) {
  std::vector<TodoCategory> table;
  if (LoadTodoCategories(&table) != 1) return 0;
  for (TodoCategory& slot : table) {
    // Takes the first free slot; with none left nothing is saved and the result is 0.
    if (slot.used == 1) continue;
    slot = TodoCategory{};
    slot.used = 1;
    SetName(&slot, name);
    return SaveTodoCategories(&table);
  }
  return 0;
}

int RenameTodoCategory(const std::string& oldName, const std::string& newName) {
  std::vector<TodoCategory> table;
  if (LoadTodoCategories(&table) != 1) return 0;
  TodoCategory* slot = FindUsed(table, oldName);
  if (!slot) return 0;
  SetName(slot, newName);
  return SaveTodoCategories(&table);
}

int DeleteTodoCategory(const std::string& name) {
  std::vector<TodoCategory> table;
  if (LoadTodoCategories(&table) != 1) return 0;
  TodoCategory* slot = FindUsed(table, name);
  if (!slot) return 0;
  // Clearing the flag is enough: the save closes the gap and blanks the slot.
  slot->used = 0;
  return SaveTodoCategories(&table);
}

std::vector<std::string> ListTodoCategories() {
  std::vector<TodoCategory> table;
  std::vector<std::string> names;
  if (LoadTodoCategories(&table) != 1) return names;
  for (const TodoCategory& slot : table) {
    if (slot.used == 1) names.push_back(NameOf(slot));
  }
  return names;
}
