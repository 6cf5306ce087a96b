// What the text import tells the user: the count with every line it passed over, the question
// when the file's lines disagree about their field count, what the column map still needs, and
// a file it cannot read.
#pragma once

#include <windows.h>

#include <string>

#include "exchange/text_import.h"
#include "store/records/exchange_options.h"

// "%d records imported." and, each on a paragraph of its own, the lines not imported and why.
std::string ImportResultText(int count, const ImportSummary& summary);
// The result under "Confirm", with the warning icon when lines were passed over.
void ShowImportResult(HWND owner, const std::string& text, bool linesLost);
// True when the import may go on with the options' separator: the file's first lines agree on
// their field count, or the user, told where they differ, chose to go on. separatorName names
// the separator as the page shows it.
bool ConfirmFieldCounts(HWND owner, const ExchangeOptions& options,
                        const std::string& separatorName);
// What the column map must still hold before the import can finish ("" once it holds it).
std::string MapNeedsText(const ExchangeOptions& options, bool ready);
// A file error of the wizards, under "Error" with the warning icon.
void ShowFileError(HWND owner, const std::string& text);
