// The numbers that name the sections everywhere: menus, links, the recycle bin, the record
// clipboard, search and the stores. Macros for the resource scripts (the View menu's commands
// are these codes), typed constants for the C++.
#pragma once

#define SECTION_NONE 0
#define SECTION_NOTES 130
#define SECTION_LINK_ITEM 134
#define SECTION_REPORTS 149
#define SECTION_CALENDAR 150
#define SECTION_TODO 151
#define SECTION_ANNIVERSARY 152
#define SECTION_PLANNER 153
#define SECTION_ADDRESS_BOOK 154
#define SECTION_LINKS 301
#define SECTION_HOME 302
#define SECTION_EXPENSES 303
#define SECTION_GLOBE 304
// A contact-history record on the record clipboard.
#define SECTION_CONTACT_HISTORY 7163

#ifndef RC_INVOKED
constexpr int kSectionNone = SECTION_NONE;
constexpr int kSectionNotes = SECTION_NOTES;
constexpr int kSectionLinkItem = SECTION_LINK_ITEM;
constexpr int kSectionReports = SECTION_REPORTS;
constexpr int kSectionCalendar = SECTION_CALENDAR;
constexpr int kSectionTodo = SECTION_TODO;
constexpr int kSectionAnniversary = SECTION_ANNIVERSARY;
constexpr int kSectionPlanner = SECTION_PLANNER;
constexpr int kSectionAddressBook = SECTION_ADDRESS_BOOK;
constexpr int kSectionLinks = SECTION_LINKS;
constexpr int kSectionHome = SECTION_HOME;
constexpr int kSectionExpenses = SECTION_EXPENSES;
constexpr int kSectionGlobe = SECTION_GLOBE;
constexpr int kSectionContactHistory = SECTION_CONTACT_HISTORY;
#endif
