// Shared set-up of the to-do store tests: an open database (database_fixture.h), a to-do store
// of its own showing every item, and helpers that build and add items.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/engine/fixed_text.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/todo_store.h"

struct TodoFields {
  const char* text;
  int start[3];  // year, month, day
  int end[3];
  int priority = 1;
  const char* category = "";
  int percent = 0;
  int completed[3] = {-1, -1, -1};  // year, month, day
};

inline TodoItem MakeTodo(const TodoFields& fields) {
  TodoItem item = MakeEmptyTodoItem();
  item.priority = static_cast<std::int8_t>(fields.priority);
  item.startYear = fields.start[0];
  item.startMonth = fields.start[1];
  item.startDay = fields.start[2];
  item.endYear = fields.end[0];
  item.endMonth = fields.end[1];
  item.endDay = fields.end[2];
  CopyFixedText(item.category, fields.category);
  item.percentComplete = static_cast<std::uint8_t>(fields.percent);
  item.completionYear = fields.completed[0];
  item.completionMonth = fields.completed[1];
  item.completionDay = fields.completed[2];
  CopyFixedText(item.text, fields.text);
  return item;
}

class TodoTest : public DatabaseTest {
 protected:
  TodoTest() : DatabaseTest("todo") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(store_.OpenTodoStore(false, false, kTodoStoreCapacity), 1);
    store_.SetTodoFilterAll(false);
  }
  void TearDown() override {
    store_.CloseTodoStore();
    DatabaseTest::TearDown();
  }

  // Adds the item with its own text (no reload); the stored item.
  TodoItem Add(const TodoFields& fields, TodoStore* store = nullptr) {
    TodoItem item = MakeTodo(fields);
    std::int32_t length = static_cast<std::int32_t>(std::strlen(fields.text)) + 1;
    EXPECT_EQ((store ? store : &store_)->InsertTodoRecord(&item, fields.text, length, false), 1);
    return item;
  }
  // The texts of the loaded items in list order.
  std::vector<std::string> Texts(TodoStore& store) {
    std::vector<std::string> texts;
    TodoItem item;
    for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i) texts.push_back(item.text);
    return texts;
  }
  std::vector<std::string> Texts() { return Texts(store_); }

  TodoStore store_;
};
