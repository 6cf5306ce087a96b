// Whether a help page matches the words of the help window's search. Page and query compare
// without case. A query in quotation marks is one phrase; otherwise any one of its words (split
// at blanks; empty words are skipped) will do. A text counts only as a whole word: standing
// between blanks, tags or punctuation in one of the eleven patterns of help_match.cpp.
#pragma once

#include <string>

bool PageTextMatches(const std::string& pageText, const std::string& query);
// Reads the page file whole; an empty or unreadable file matches nothing.
bool PageFileMatches(const std::string& path, const std::string& query);
// True when the lower-cased page holds the lower-cased (non-empty) word in one of the patterns.
bool ContainsWholeWord(const std::string& page, const std::string& word);
