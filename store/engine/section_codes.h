// The numbers that name the sections everywhere: menus, links, the recycle bin, the record
// clipboard, search and the stores.
#pragma once

constexpr int kSectionNone = 0;
constexpr int kSectionNotes = 130;
constexpr int kSectionLinkItem = 134;
constexpr int kSectionReports = 149;
constexpr int kSectionCalendar = 150;
constexpr int kSectionTodo = 151;
constexpr int kSectionAnniversary = 152;
constexpr int kSectionPlanner = 153;
constexpr int kSectionAddressBook = 154;
constexpr int kSectionLinks = 301;
constexpr int kSectionHome = 302;
constexpr int kSectionExpenses = 303;
constexpr int kSectionGlobe = 304;
// A contact-history record on the record clipboard.
constexpr int kSectionContactHistory = 7163;
