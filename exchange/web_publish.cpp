/*
 * Runs the page walker of the chosen section with one shared page writer, then finishes the folder
 * the pages went into. The walker drives the writer, so what comes back here is a result, negative
 * on failure, and the writer's note of a missing folder. Pictures are copied and the first page is
 * named after the walk has succeeded.
 */
#include "exchange/web_publish.h"
#include "exchange/all_todo_items.h"

#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "exchange/calendar_export.h"
#include "exchange/print_data.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_operations.h"

namespace {

constexpr char kPictureFolder[] = "Web Publisher";

}  // namespace

int PublishSectionPages(ExchangeOptions* options, std::string* firstPage, bool* folderMissing) {
  // These changes stay in the caller's options, even when publishing fails.
  options->delimiter = '\0';
  options->qualifier = kNoQualifier;
  options->headerFlag = 0;
  *folderMissing = false;
  int section = options->section;
  WebPageWriter writer(section);
  int result = -1;
  switch (section) {
    case kWebCalendar:
      result = WriteCalendarWebPages(*options, writer);
      break;
    case kWebTodo:
      result = WithAllTodoItems(
          [&](TodoStore& store) { return PublishTodoPages(store, *options, writer); }, -1);
      break;
    case kWebPlanner:
      result = PublishPlannerPages(*options, writer);
      break;
    case kWebAddressBook:
      result = PublishAddressPages(*options, writer);
      // The walker's negative result does not tell an empty group from a page that failed, so the
      // letter index is built again: a count of zero or less means the group.
      if (result < 0 && !writer.FolderMissing()) {
        AddressLetterIndex letters;
        if (BuildAddressLetterIndex(*options, &letters) <= 0) return kPublishEmptyGroup;
      }
      break;
    default:
      return kPublishNoSection;
  }
  *folderMissing = writer.FolderMissing();
  if (result < 0) return kPublishFailed;
  std::string folder(options->file, strnlen(options->file, kExchangeFileSize));
  for (const std::string& picture : WebPictureNames(section))
    CopyFileByName(MakeProgramPath(JoinPath(kPictureFolder, picture)), JoinPath(folder, picture));
  *firstPage = JoinPath(folder, WebPageFileName(section, 0));
  return kPublished;
}
