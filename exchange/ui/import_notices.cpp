/*
 * Builds and shows the messages of the text import from string-table texts used as printf formats.
 * Before the import, ConfirmFieldCounts compares the file's first lines and lets the user decide,
 * and MapNeedsText names the targets the map still lacks. Afterwards ImportResultText turns the
 * count and summary into paragraphs, which ShowImportResult displays. Nothing is kept between
 * calls.
 */
#include "exchange/ui/import_notices.h"

#include <cstdio>
#include <vector>

#include "exchange/column_map.h"
#include "exchange/import_reader.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/reports_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/section_codes.h"

namespace {

// The lines checked against the first one before the import.
constexpr int kLinesChecked = 50;

// A string-table text formatted with up to three numbers (a text uses the first ones).
std::string Format(int id, int a, int b = 0, int c = 0) {
  std::string format = LoadTextString(id);
  // Three ints need at most 11 characters each, 33 in all, so the 64 spare bytes hold them and the
  // NUL.
  std::vector<char> out(format.size() + 64);
  std::snprintf(out.data(), out.size(), format.c_str(), a, b, c);
  return out.data();
}

}  // namespace

std::string ImportResultText(int count, const ImportSummary& summary) {
  std::string text = Format(count == 1 ? IDS_RECORD_IMPORTED : IDS_RECORDS_IMPORTED, count);
  if (summary.longerLines == 1)
    text += "\r\n\r\n" + Format(IDS_IMPORT_LONGER_LINE, summary.firstLongerLine);
  else if (summary.longerLines > 1)
    text +=
        "\r\n\r\n" + Format(IDS_IMPORT_LONGER_LINES, summary.longerLines, summary.firstLongerLine);
  if (summary.stop == 0) return text;
  // A read failure is tested first; only for other stops does cutAtEnd choose between a cut file
  // and an overlong record.
  int why = summary.stop == kImportCannotRead ? IDS_IMPORT_READ_FAILED
            : summary.cutAtEnd                ? IDS_IMPORT_FILE_CUT
                                              : IDS_IMPORT_RECORD_TOO_LONG;
  text += "\r\n\r\n" + Format(why, summary.stopLine) + " ";
  text += summary.lastLine > summary.stopLine
              ? Format(IDS_IMPORT_LINES_LOST, summary.stopLine, summary.lastLine)
              : Format(IDS_IMPORT_LINE_LOST, summary.stopLine);
  return text;
}

bool ConfirmFieldCounts(HWND owner, const ExchangeOptions& options,
                        const std::string& separatorName) {
  FieldCountMismatch found;
  // Without a mismatch the import goes on and no question appears.
  if (!FindFieldCountMismatch(options, kLinesChecked, &found)) return true;
  std::string format = LoadTextString(IDS_IMPORT_FIELD_COUNTS);
  std::vector<char> text(format.size() + separatorName.size() + 64);
  std::snprintf(text.data(), text.size(), format.c_str(), found.firstLineFields, found.line,
                found.fields, separatorName.c_str());
  return AskYesNo(owner, text.data()) == 1;
}

std::string MapNeedsText(const ExchangeOptions& options, bool ready) {
  if (ready) return {};
  if (options.section == kSectionAddressBook) return LoadTextString(IDS_IMPORT_MAP_NEEDS_ANY);
  std::vector<std::string> targets = ImportTargetsOf(options);
  // Relies on the required targets coming first in the section's list: two for calendar and notes,
  // otherwise one.
  std::size_t required =
      options.section == kSectionCalendar || options.section == kSectionNotes ? 2 : 1;
  std::string names;
  // Joins the names in quotes, giving "A" or "A" and "B"; the last quote is added below.
  for (std::size_t i = 0; i < required && i < targets.size(); ++i)
    names += (i > 0 ? "\" and \"" : "\"") + targets[i];
  if (!names.empty()) names += "\"";
  std::string format = LoadTextString(IDS_IMPORT_MAP_NEEDS);
  std::vector<char> out(format.size() + names.size() + 1);
  std::snprintf(out.data(), out.size(), format.c_str(), names.c_str());
  return out.data();
}

void ShowFileError(HWND owner, const std::string& text) {
  MessageBoxA(owner, text.c_str(), LoadTextString(IDS_REPORT_ERROR_CAPTION).c_str(),
              MB_OK | MB_ICONWARNING);
}

void ShowImportResult(HWND owner, const std::string& text, bool linesLost) {
  MessageBoxA(owner, text.c_str(), LoadTextString(IDS_CONFIRM).c_str(),
              MB_OK | (linesLost ? MB_ICONWARNING : MB_ICONINFORMATION));
}
