/*
 * Supplies constant tables for the tool bar and a lookup from section code to the changes for its
 * first four buttons. kToolButtons holds the starting values of the whole bar, while kSectionSets
 * pairs section codes with a ToolbarSet that RecordSet or NewOnlySet builds at compile time, or
 * that is spelled out in place. GetToolbarSet searches those pairs and returns a reference into
 * static data, so callers neither own nor free the result.
 */
#include "shell/frame/tool_bar_sets.h"

#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/frame/tool_bar_ids.h"
#include "store/engine/section_codes.h"

// Each row follows the field order of ToolButton, and the rows run in ascending id order from 201
// to 208. Where both icon fields name the same icon, the button looks alike enabled and disabled.
const ToolButton kToolButtons[kToolButtonCount] = {
    {kToolNew, IDI_TOOL_NEW, IDI_TOOL_NEW, IDS_TOOL_LABEL_NEW, IDS_TIP_NEW_APPOINTMENT, -1},
    {kToolEdit, IDI_TOOL_EDIT, IDI_TOOL_EDIT_DISABLED, IDS_TOOL_LABEL_EDIT,
     IDS_TIP_EDIT_APPOINTMENT, -1},
    {kToolDelete, IDI_TOOL_DELETE, IDI_TOOL_DELETE_DISABLED, IDS_TOOL_LABEL_DELETE,
     IDS_TIP_DELETE_APPOINTMENT, -1},
    {kToolSearch, IDI_TOOL_SEARCH, IDI_TOOL_SEARCH_DISABLED, IDS_TOOL_LABEL_SEARCH,
     IDS_TIP_SEARCH_APPOINTMENT, -1},
    {kToolLink, IDI_TOOL_LINK, IDI_TOOL_LINK, IDS_TOOL_LABEL_LINK, IDS_TIP_CREATE_LINK,
     IDM_LINK_POPUP},
    {kToolPublish, IDI_TOOL_PUBLISH, IDI_TOOL_PUBLISH, IDS_TOOL_LABEL_PUBLISH,
     IDS_TIP_WEB_PUBLISHING, IDM_WEB_PUBLISHING},
    {kToolPrint, IDI_TOOL_PRINT, IDI_TOOL_PRINT, IDS_TOOL_LABEL_PRINT, IDS_TIP_PRINT,
     IDM_PRINT_KEY},
    {kToolHelp, IDI_TOOL_HELP, IDI_TOOL_HELP, IDS_TOOL_LABEL_HELP, IDS_TIP_HELP_CONTENTS,
     IDM_HELP_KEY},
};

namespace {

constexpr int kOn = 0;   // enabled
constexpr int kOff = 3;  // disabled

// A section that names its own records: its edit-popup commands, Search enabled, Edit and
// Delete left to EnableRecordButtons.
constexpr ToolbarSet RecordSet(std::uint32_t newTip, std::uint32_t editTip, std::uint32_t deleteTip,
                               std::uint32_t searchTip,
                               std::int32_t searchCommand = IDM_EDIT_SEARCH) {
  // The rows carry no button id, so their position alone ties them to New, Edit, Delete and
  // Search. The Address Book replaces the default search command through the last parameter.
  return {{{newTip, IDM_EDIT_NEW, kKeepState},
           {editTip, IDM_EDIT_EDIT, kKeepState},
           {deleteTip, IDM_EDIT_DELETE, kKeepState},
           {searchTip, searchCommand, kOn}}};
}
// A section without records of its own on the bar: only New works.
constexpr ToolbarSet NewOnlySet(std::uint32_t newTip, std::int32_t newCommand) {
  // New keeps its state instead of being forced on. The disabled buttons get general tooltips, so
  // none still names the records of the section shown before.
  return {{{newTip, newCommand, kKeepState},
           {IDS_TIP_EDIT, kKeepCommand, kOff},
           {IDS_TIP_DELETE, kKeepCommand, kOff},
           {IDS_TIP_SEARCH, kKeepCommand, kOff}}};
}

struct SectionSet {
  int code;
  ToolbarSet set;
};
// Codes must stay unique, because the search stops at the first match and a later duplicate would
// never be reached.
constexpr SectionSet kSectionSets[] = {
    {kSectionCalendar, RecordSet(IDS_TIP_NEW_APPOINTMENT, IDS_TIP_EDIT_APPOINTMENT,
                                 IDS_TIP_DELETE_APPOINTMENT, IDS_TIP_SEARCH_APPOINTMENT)},
    {kSectionTodo,
     RecordSet(IDS_TIP_NEW_TODO, IDS_TIP_EDIT_TODO, IDS_TIP_DELETE_TODO, IDS_TIP_SEARCH_TODO)},
    {kSectionAnniversary, RecordSet(IDS_TIP_NEW_ANNIVERSARY, IDS_TIP_EDIT_ANNIVERSARY,
                                    IDS_TIP_DELETE_ANNIVERSARY, IDS_TIP_SEARCH_ANNIVERSARY)},
    {kSectionPlanner, RecordSet(IDS_TIP_NEW_PLANNER, IDS_TIP_EDIT_PLANNER, IDS_TIP_DELETE_PLANNER,
                                IDS_TIP_SEARCH_PLANNER)},
    {kSectionAddressBook,
     RecordSet(IDS_TIP_NEW_ADDRESS, IDS_TIP_EDIT_ADDRESS, IDS_TIP_DELETE_ADDRESS,
               IDS_TIP_SEARCH_ADDRESS, IDM_EDIT_ADDRESS_SEARCH)},
    {kSectionNotes,
     RecordSet(IDS_TIP_NEW_NOTE, IDS_TIP_EDIT_NOTE, IDS_TIP_DELETE_NOTE, IDS_TIP_SEARCH_NOTE)},
    {kSectionExpenses, RecordSet(IDS_TIP_NEW_EXPENSES, IDS_TIP_EDIT_EXPENSES,
                                 IDS_TIP_DELETE_EXPENSES, IDS_TIP_SEARCH_EXPENSES)},
    // The Links section's Edit is Edit Link and its Delete is Delete Link; its Search names no
    // record ("Search").
    {kSectionLinks,
     {{{IDS_TIP_NEW_LINK, IDM_EDIT_NEW_LINK, kKeepState},
       {IDS_TIP_EDIT, IDM_EDIT_LINK_ITEM, kOff},
       {IDS_TIP_DELETE_LINK, IDM_EDIT_DELETE_LINK, kOn},
       {IDS_TIP_SEARCH, IDM_EDIT_SEARCH_LINKS, kOn}}}},
    {kSectionReports, NewOnlySet(IDS_TIP_NEW_REPORT, IDM_EDIT_REPORT)},
    {kSectionHome, NewOnlySet(IDS_TIP_NEW_RECORD, IDM_KEY_NEW_APPOINTMENT)},
};
// Shares its command with the Home entry and differs from it only in the tooltip of New.
constexpr ToolbarSet kOtherSet = NewOnlySet(IDS_TIP_NEW_APPOINTMENT, IDM_KEY_NEW_APPOINTMENT);

}  // namespace

const ToolbarSet& GetToolbarSet(int sectionCode) {
  for (const SectionSet& entry : kSectionSets) {
    if (entry.code == sectionCode) return entry.set;
  }
  // An unknown code is not an error, and the static fallback keeps the returned reference valid.
  return kOtherSet;
}
