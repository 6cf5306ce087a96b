// What a database folder holds, told without the record positions and ids that a repair renews,
// for the program tests that compare a database before and after a run of the programs.
#pragma once

#include <string>
#include <vector>

// Its records as the dump writes them (their old keys left out), its links by the records at
// their ends, and its contact history's bytes.
struct StoreContents {
  std::vector<std::string> records;
  std::vector<std::string> links;
  std::string history;
};

// Dumps a copy of the folder's files (the folder itself is left as it is).
StoreContents ReadStoreContents(const std::string& folder);

// The lines of the first sorted list that the second one lacks.
std::vector<std::string> OnlyInFirst(const std::vector<std::string>& first,
                                     const std::vector<std::string>& second);

// The live expenses of "expenses.fl" without the id and position that a restore renews.
std::vector<std::string> ReadExpenses(const std::string& folder);
