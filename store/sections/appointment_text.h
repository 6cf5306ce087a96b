// Small text helpers of the calendar's searches and listings.
#pragma once

#include <string>
#include <string_view>

// A copy with the ASCII letters lower-cased (the searches compare without case).
std::string LowerCased(std::string_view text);
// True when text contains the search text, compared without case; an empty search matches.
bool ContainsIgnoringCase(std::string_view text, std::string_view search);
// Replaces every CR, LF and TAB by a blank, in place.
void BlankLineBreaksAndTabs(std::string* text);
