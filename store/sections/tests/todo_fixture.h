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

struct TodoSpec {
  const char* text;
  int start[3];  // year, month, day
  int end[3];
  int priority = 1;
  const char* category = "";
  int percent = 0;
  int completed[3] = {-1, -1, -1};  // year, month, day
};

inline TodoItem MakeTodo(const TodoSpec& spec) {
  TodoItem item = MakeEmptyTodoItem();
  item.priority = static_cast<std::int8_t>(spec.priority);
  item.startYear = spec.start[0];
  item.startMonth = spec.start[1];
  item.startDay = spec.start[2];
  item.endYear = spec.end[0];
  item.endMonth = spec.end[1];
  item.endDay = spec.end[2];
  CopyFixedText(item.category, spec.category);
  item.percentComplete = static_cast<std::uint8_t>(spec.percent);
  item.completionYear = spec.completed[0];
  item.completionMonth = spec.completed[1];
  item.completionDay = spec.completed[2];
  CopyFixedText(item.text, spec.text);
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
  TodoItem Add(const TodoSpec& spec, TodoStore* store = nullptr) {
    TodoItem item = MakeTodo(spec);
    std::int32_t length = static_cast<std::int32_t>(std::strlen(spec.text)) + 1;
    EXPECT_EQ((store ? store : &store_)->InsertTodoRecord(&item, spec.text, length, false), 1);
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
