// The side bar's page codes that the section windows ask for (command 402 with the code): the
// sub-pages of the to-do and notes views (the other pages use their section's code).
#pragma once

constexpr int kPageTodoDate = 155;
constexpr int kPageTodoPriority = 7150;
constexpr int kPageTodoStatus = 7151;
constexpr int kPageTodoCategory = 7152;
constexpr int kPageTodoAll = 7153;
constexpr int kPageTodoCustom = 7165;
constexpr int kPageNotesMonth = 7157;
constexpr int kPageNotesColor = 7158;
constexpr int kNoPage = 0;
