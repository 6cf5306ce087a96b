// The to-do store: every to-do item of the database is one record of the to-do chain in the
// item file; a store loads a filtered, sorted copy of them into its item block. One global
// store serves the to-do view (todo_global.h); short-lived stores are opened for exports,
// reports, searches and the other sections, each with the filter it needs.
//
// An edit is a delete followed by an insert: the item keeps its id (released ids are handed out
// again last in, first out) but gets a new record position.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/engine/record_set.h"
#include "store/sections/todo_filter.h"
#include "store/sections/todo_record.h"

constexpr int kTodoStoreCapacity = 10000;

class TodoStore : public RecordSet {
 public:
  TodoStore() = default;
  ~TodoStore() override;

  // Highest id first.
  int Compare(const void* storedKey, const void* otherKey) override;

  // Sets the store up on the open item file: room for capacity (at most 10000) items, taken by
  // the first reload, the filter kind and parameters of the user settings (the custom filter's
  // defaults when its entry is missing or damaged), then the month filter set to today's month,
  // which saveMonth writes back. reload loads the list. 1.
  int OpenTodoStore(bool saveMonth, bool reload, int capacity);
  // Frees the item block.
  void CloseTodoStore();

  // Stores a new item with a new id. The item receives the id and its record position. 1, or
  // -1 when no id can be had or the chain write fails (nothing stored, the id given back).
  int InsertTodoRecord(TodoItem* item, const char* text, std::int32_t textLength, bool reload);
  // Removes the stored item with the item's id and then gives the id back; 1, or -1 when it is
  // not stored or cannot be removed (the id stays taken).
  int DeleteTodoRecord(const TodoItem& item, bool reload);
  // An edit that cannot lose the item: the stored item old is removed and item stored in its
  // place with old's id (no id is released or taken). 1 with item's id and record position set;
  // -1 when old is not stored or item cannot be stored, and then old is stored again, byte for
  // byte (*restoredPosition is where, -1 when even that failed).
  int ReplaceTodoRecord(const TodoItem& old, TodoItem* item, const char* text,
                        std::int32_t textLength, std::int32_t* restoredPosition);
  // Refills the item block from the chain through the filter and sorts it. 1, or 0 when the day
  // entry cannot be read (the list is left empty).
  int ReloadTodoList();

  // The stored text of an item, or of the record the store read last (CurrentRecordOffset).
  // Lengths count the NUL; -1 when unreadable. The reads fill at most count bytes and answer
  // the bytes read, -1 on failure.
  std::int32_t ReadTodoTextLength(const TodoItem& item);
  std::int32_t ReadTodoText(const TodoItem& item, char* buffer, std::int32_t count);
  std::int32_t ReadCurrentTextLength();
  std::int32_t ReadCurrentText(char* buffer, std::int32_t count);

  // Filter setters: they change the store only; the caller reloads. With save, the kinds 1 to 5
  // write [ToDo] deffilter and the four filter parameters, kind 7 deffilter and custom_struct;
  // the day filter is never saved.
  void SetTodoFilterMonth(int month, int year, bool save);
  void SetTodoFilterLetter(const char* category, bool save);
  void SetTodoFilterState(std::uint8_t status, bool save);
  void SetTodoFilterPriority(std::uint8_t priority, bool save);
  void SetTodoFilterAll(bool save);
  void SetTodoFilterDay(int day, int month, int year);
  // The caller has filled GetTodoSortOptions() before.
  void SetTodoFilterCustom(bool save);
  void ResetTodoOptions();
  TodoCustomFilter* GetTodoSortOptions() { return &filter_.custom; }
  const TodoFilter& Filter() const { return filter_; }

  // Loaded items. 1 with the copy, 0 for an index outside the loaded items.
  int GetTodoItemAt(TodoItem* item, int index);
  int PutTodoItemAt(const TodoItem& item, int index);
  int Count() const { return count_; }
  int Capacity() const { return capacity_; }

  // Set on the global store before it is opened: its rows are mirrored into the to-do result
  // list by the view model that listens to its reloads.
  bool ResultListFlag() const { return resultList_; }
  void SetResultListFlag(bool on) { resultList_ = on; }
  // Called when a reload has cleared the list and again when it has filled it.
  void SetReloadListener(std::function<void()> listener) { reloadListener_ = std::move(listener); }

 private:
  // Empties the first count slots (at most the capacity).
  void ClearSlots(TodoItem* items, int count);
  void SaveFilter(bool save);
  bool ReadHead(DayIndexEntry* entry) const;
  int LoadChain(std::int32_t head, TodoItem* items);
  void Announce() const;

  TodoFilter filter_;
  int count_ = 0;
  int capacity_ = 0;
  bool open_ = false;  // between OpenTodoStore and CloseTodoStore
  bool resultList_ = false;
  std::function<void()> reloadListener_;
};
