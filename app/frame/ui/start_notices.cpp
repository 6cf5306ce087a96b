/*
 * Turns what the last run left behind into messages at the start. Each Tell function asks a Take
 * function for its piece of news and shows a message box only when that returns true, so a start
 * with nothing to tell stays silent. The repair summary is the one long text: DescribeLosses
 * builds it line by line from the RepairLosses record. All wording comes from text resources,
 * filled in by Format.
 */
#include "app/frame/ui/start_notices.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/database/id_counter.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/database_paths.h"
#include "store/engine/import_run_mark.h"

namespace {

// The kinds of records in the order the sections are listed, with the name the user knows.
struct KindName {
  char letter;
  UINT name;
};
constexpr KindName kKindNames[] = {
    {'C', IDS_TITLE_CALENDAR},
    {'T', IDS_TITLE_TODO},
    {'P', IDS_TITLE_PLANNER},
    {'G', IDS_TITLE_ANNIVERSARY},
    {'N', IDS_TITLE_NOTES},
    {'A', IDS_REPAIR_KIND_CONTACTS},
    {'L', IDS_REPAIR_KIND_LINK_PROJECTS},
    {'D', IDS_REPAIR_KIND_ATTACHED_NOTES},
    {'E', IDS_REPAIR_KIND_LINK_ITEMS},
};

// Formats twice: the first call only measures, the second writes into a buffer of that length plus
// one for the terminator. A failed measurement leaves a one-byte buffer and so an empty text. The
// format is loaded at run time, so the compiler cannot check it: the values must match the
// resource's placeholders in order and type, hence the casts to long and the c_str() calls at the
// callers.
template <typename... Values>
std::string Format(UINT id, Values... values) {
  std::string format = LoadTextString(id);
  int needed = std::snprintf(nullptr, 0, format.c_str(), values...);
  std::vector<char> text(needed > 0 ? static_cast<std::size_t>(needed) + 1 : 1);
  std::snprintf(text.data(), text.size(), format.c_str(), values...);
  return text.data();
}

std::string DescribeLosses(const RepairLosses& losses) {
  std::string lines;
  // The line break goes before every line but the first, so the text neither starts nor ends with
  // one.
  auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
  for (const KindName& kind : kKindNames) {
    auto found = losses.kinds.find(kind.letter);
    if (found == losses.kinds.end()) continue;
    const RecordKindLosses& counts = found->second;
    // A kind that is listed with nothing kept, lost or broken gets no line.
    if (counts.kept == 0 && counts.lost == 0 && counts.brokenChains == 0) continue;
    // The number of broken chains is not shown; it only selects the other wording, which gets the
    // same name, kept and lost values.
    add(Format(counts.brokenChains > 0 ? IDS_REPAIR_KIND_LINE_MORE : IDS_REPAIR_KIND_LINE,
               LoadTextString(kind.name).c_str(), static_cast<long>(counts.kept),
               static_cast<long>(counts.lost)));
  }
  if (losses.dayIndexLost) add(LoadTextString(IDS_REPAIR_INDEX_LOST));
  if (!losses.mendedFolders.empty()) {
    std::string names;
    for (const std::string& name : losses.mendedFolders)
      names += (names.empty() ? "\"" : ", \"") + name + "\"";
    add(Format(IDS_REPAIR_FOLDERS_MENDED, static_cast<int>(losses.mendedFolders.size()),
               names.c_str()));
  }
  if (losses.linksLeftOut > 0)
    add(Format(IDS_REPAIR_LINKS_LEFT_OUT, static_cast<long>(losses.linksLeftOut)));
  if (losses.correctedAppointments > 0)
    add(Format(IDS_REPAIR_CORRECTED, losses.correctedAppointments));
  if (!losses.files.empty()) {
    std::string files;
    for (const std::string& name : losses.files) files += (files.empty() ? "" : ", ") + name;
    // Lost files and the emptied bin stand apart from the lines above, each after a blank line.
    lines += "\n\n" + Format(IDS_REPAIR_LOST_FILES, files.c_str());
  }
  if (losses.binEmptied) lines += "\n\n" + LoadTextString(IDS_REPAIR_BIN_EMPTIED);
  return Format(losses.afterUncleanExit ? IDS_REPAIR_SUMMARY : IDS_REPAIR_SUMMARY_OTHER,
                lines.c_str());
}

}  // namespace

void TellRepairSummary(HWND owner) {
  RepairLosses losses;
  if (TakeRepairSummary(GetDatabaseFolder(), &losses))
    ShowInfo(owner, DescribeLosses(losses).c_str());
}

void TellIdCounterRebuilt(HWND owner) {
  if (TakeIdCounterRebuilt())
    ShowInfo(owner, Format(IDS_ID_COUNTER_REBUILT, GetDataFilePaths().uniqueIds.c_str()).c_str());
}

void TellInterruptedImport(HWND owner) {
  std::string file;
  std::int32_t stored = 0;
  if (TakeImportRunMark(GetDatabaseFolder(), &file, &stored))
    ShowInfo(owner, Format(IDS_IMPORT_CUT_SHORT, file.c_str(), static_cast<long>(stored)).c_str());
}
