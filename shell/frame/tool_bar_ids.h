// Resource numbers of the tool bar's icons, shared by tool_bar.rc and the C++.
#pragma once

// The tool bar's button icons and the greyed looks of Edit, Delete and Search.
#define IDI_TOOL_NEW 8000
#define IDI_TOOL_EDIT 8001
#define IDI_TOOL_DELETE 8002
#define IDI_TOOL_SEARCH 8003
#define IDI_TOOL_LINK 8004
#define IDI_TOOL_PUBLISH 8005
#define IDI_TOOL_PRINT 8006
#define IDI_TOOL_HELP 8007
#define IDI_TOOL_EDIT_DISABLED 8009
#define IDI_TOOL_DELETE_DISABLED 8010
#define IDI_TOOL_SEARCH_DISABLED 8011
