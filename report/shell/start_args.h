// The report program's command line and the print-data files it names. The main program passes
// the short paths of files it made in the temporary folder, separated by blanks and unquoted.
#pragma once

#include <string>
#include <vector>

// The tokens of the argument text: a token runs to the next blank (a tab belongs to it) or the
// end; runs of blanks between tokens and at the end add no token, a blank at the start gives an
// empty token; a token beginning with "~" is left out. No quoting.
std::vector<std::string> SplitReportArguments(const std::string& text);

// Whether start-up may delete a print-data file it read: only a file the main program made,
// whose name begins with "prw" (any case) and which lies directly in the temporary folder. Both
// paths are given in their long form; the comparison ignores case and the kind of slash, and a
// trailing slash of the folder.
bool IsOwnPrintDataFile(const std::string& longPath, const std::string& longTempFolder);
