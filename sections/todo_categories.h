// The to-do categories users pick from, kept in "ToDoCat.op" of the database folder: 500 slots
// of 30 bytes, the used ones first after every save. The file is the reference: each operation
// reloads the table from it and each change writes the whole table back. "Uncategorized" is no
// stored category; the views add it where items without one must be selectable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TodoCategory {
  std::uint8_t used;      // 1 used, 0 free
  std::int32_t reserved;  // always 0
  char name[25];          // at most 24 characters
};
#pragma pack(pop)
static_assert(sizeof(TodoCategory) == 30);
static_assert(offsetof(TodoCategory, reserved) == 1);
static_assert(offsetof(TodoCategory, name) == 5);

constexpr int kTodoCategorySlots = 500;
constexpr int kTodoDefaultCategoryCount = 25;
constexpr char kTodoCategoryFile[] = "ToDoCat.op";

// The 25 names a new list starts with, in slot order: those the program hands over from its
// texts (SetTodoDefaultCategoryNames), else the English ones.
extern const char* const kDefaultTodoCategories[kTodoDefaultCategoryCount];
// Names beyond 25 are ignored; an empty name keeps the English one of its slot.
void SetTodoDefaultCategoryNames(const std::vector<std::string>& names);

// The table as it stands in the file (defaults where the file is short or missing; a missing
// file is created empty). Without a database folder the defaults alone, and no file is touched.
// 1, or 0 when the file can be neither opened nor created.
int LoadTodoCategories(std::vector<TodoCategory>* table);
// Compacts the table and writes all 15000 bytes. 1, or 0 when the file cannot be written or no
// database folder is set (the table is left as it was).
int SaveTodoCategories(std::vector<TodoCategory>* table);

// Names are compared exactly. Each answers 1 on success, 0 on failure (no such name, all slots
// used, or a file error).
int TodoCategoryExists(const std::string& name);
int AddTodoCategory(const std::string& name);
int RenameTodoCategory(const std::string& oldName, const std::string& newName);
int DeleteTodoCategory(const std::string& name);
// The used names in slot order; empty when the table cannot be loaded.
std::vector<std::string> ListTodoCategories();
