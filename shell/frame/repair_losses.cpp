/*
 * Keeps a repair's losses as lines of text in the database folder and turns them back into a
 * RepairLosses. Most Note functions go through ReplaceLines, which drops the earlier lines with
 * the same key words, so a repeated step replaces its counts instead of doubling them. ParseLosses
 * reads both the notes and the summary, since KeepRepairSummary copies the text as it is. The
 * notes are cleared before a new dump, filled during the repair, copied at its end, and the
 * summary is then taken once.
 */
#include "shell/frame/repair_losses.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/file_io.h"
#include "store/engine/replace_file.h"

namespace {

// One line per note: a file name alone, or a key word and its values.
constexpr char kCorrected[] = "corrected";
constexpr char kBinEmptied[] = "bin";
constexpr char kLinks[] = "links";
constexpr char kDumpKind[] = "dump";
constexpr char kRebuildKind[] = "rebuild";
constexpr char kReason[] = "reason";
constexpr char kUncleanExit[] = "reason unclean-exit";
constexpr char kIndexLost[] = "index lost";
constexpr char kMended[] = "mended";

// A file that is missing, empty or not read in full gives an empty string, so callers treat all of
// these as no notes.
std::string ReadText(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareNone);
  if (file == kNoFile) return std::string();
  std::int32_t length = GetFileLength(file);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0 && ReadFileBytes(file, text.data(), length) != length) text.clear();
  CloseFile(file);
  return text;
}

std::string NotesPath(const std::string& folder) {
  return JoinPath(folder, kRepairLossesName);
}

void WriteText(const std::string& folder, const std::string& text) {
  ReplaceFileContents(NotesPath(folder), text.data(), static_cast<std::int32_t>(text.size()));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The space after the word is required, so a file called "binary.dat" is not taken for a "bin"
// line and a bare "links" counts as a file name.
bool StartsWithWord(const std::string& line, const char* word) {
  const std::size_t length = std::char_traits<char>::length(word);
  return line.compare(0, length, word) == 0 && line.size() > length && line[length] == ' ';
}

// The notes without the lines that begin with any of the words.
std::string WithoutLines(const std::string& text, std::initializer_list<const char*> words) {
  std::string kept;
  for (const std::string& line : Lines(text)) {
    bool drop = false;
    for (const char* word : words) drop = drop || StartsWithWord(line, word);
    if (!drop) kept += line + "\n";
  }
  return kept;
}

// A line of the notes; built by appending, as a concatenation draws a false bounds error from
// GCC 12 at -O2 against the precompiled header.
std::string LineOf(const char* text) {
  std::string line = text;
  line += '\n';
  return line;
}

// Lines with other key words survive in their order and the new ones go to the end. The file is
// written only when the text really changes.
void ReplaceLines(const std::string& folder, std::initializer_list<const char*> words,
                  const std::string& added) {
  std::string text = ReadText(NotesPath(folder));
  std::string kept = WithoutLines(text, words) + added;
  if (kept != text) WriteText(folder, kept);
}

// Writes one line for each letter found in either map, with 0 for the side that lacks it. For
// "dump", a first map of N = 2 and a second of C = 1 give "dump C 0 1" and "dump N 2 0".
std::string KindLines(const char* word, const KindCounts& first, const KindCounts& second) {
  KindCounts kinds = first;
  // emplace leaves a letter that is already there alone, so this only adds the letters that the
  // second map has and the first lacks.
  for (const auto& [kind, count] : second) kinds.emplace(kind, 0);
  std::string lines;
  for (const auto& [kind, count] : kinds) {
    auto other = second.find(kind);
    std::int32_t secondCount = other == second.end() ? 0 : other->second;
    auto own = first.find(kind);
    std::int32_t firstCount = own == first.end() ? 0 : own->second;
    lines += std::string(word) + " " + kind + " " + std::to_string(firstCount) + " " +
             std::to_string(secondCount) + "\n";
  }
  return lines;
}

// The first form that fits a line decides what it is. A line without a space that fits none is a
// file name; other unknown lines are passed over, so they do no harm to the rest.
RepairLosses ParseLosses(const std::string& text) {
  RepairLosses losses;
  for (const std::string& line : Lines(text)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == kBinEmptied && line == std::string(kBinEmptied) + " emptied") {
      losses.binEmptied = true;
    } else if (line == kUncleanExit) {
      losses.afterUncleanExit = true;
    } else if (line == kIndexLost) {
      losses.dayIndexLost = true;
    } else if (StartsWithWord(line, kMended)) {
      // The rest of the line is taken whole, not word by word, because a folder name may contain
      // spaces.
      losses.mendedFolders.push_back(line.substr(std::char_traits<char>::length(kMended) + 1));
    } else if (StartsWithWord(line, kCorrected)) {
      in >> losses.correctedAppointments;
    } else if (StartsWithWord(line, kLinks)) {
      in >> losses.linksLeftOut;
    } else if (StartsWithWord(line, kDumpKind) || StartsWithWord(line, kRebuildKind)) {
      char kind = 0;
      std::int32_t first = 0, second = 0;
      in >> kind >> first >> second;
      // The entry starts at zero, and losses from both kinds of line add up: "dump N 2 0" and
      // "rebuild N 40 1" together give kept 40, lost 3 and no broken chain.
      RecordKindLosses& counts = losses.kinds[kind];
      if (word == kDumpKind) {
        counts.lost += first;
        counts.brokenChains += second;
      } else {
        counts.kept += first;
        counts.lost += second;
      }
    } else if (line.find(' ') == std::string::npos &&
               std::find(losses.files.begin(), losses.files.end(), line) == losses.files.end()) {
      losses.files.push_back(line);
    }
  }
  return losses;
}

}  // namespace

// The kept counts and the unclean exit do not count as losses, so a repair that stored everything
// is still empty and leaves no summary.
bool RepairLosses::Empty() const {
  if (!files.empty() || correctedAppointments > 0 || binEmptied || linksLeftOut > 0 ||
      dayIndexLost || !mendedFolders.empty())
    return false;
  for (const auto& [kind, counts] : kinds)
    if (counts.lost > 0 || counts.brokenChains > 0) return false;
  return true;
}

void NoteLostFile(const std::string& folder, const std::string& name) {
  // The names are looked up in the parsed notes first, so a file that fails several times is noted
  // once. Unlike the other notes, this one is appended and replaces nothing.
  RepairLosses known = ReadRepairLosses(folder);
  if (std::find(known.files.begin(), known.files.end(), name) == known.files.end())
    WriteText(folder, ReadText(NotesPath(folder)) + name + "\n");
}

void NoteRepairAfterUncleanExit(const std::string& folder) {
  ReplaceLines(folder, {kReason}, LineOf(kUncleanExit));
}

void NoteDayIndexLost(const std::string& folder) {
  ReplaceLines(folder, {"index"}, LineOf(kIndexLost));
}

void NoteMendedNoteFolders(const std::string& folder, const std::vector<std::string>& names) {
  // An empty list still goes through ReplaceLines and so removes the folder names noted earlier.
  std::string added;
  for (const std::string& name : names) added += std::string(kMended) + " " + name + "\n";
  ReplaceLines(folder, {kMended}, added);
}

void NoteBinEmptied(const std::string& folder) {
  ReplaceLines(folder, {kBinEmptied}, std::string(kBinEmptied) + " emptied\n");
}

void NoteDumpLosses(const std::string& folder, const KindCounts& leftOut,
                    const KindCounts& brokenChains) {
  ReplaceLines(folder, {kDumpKind}, KindLines(kDumpKind, leftOut, brokenChains));
}

void NoteRebuildCounts(const std::string& folder, const KindCounts& kept,
                       const KindCounts& notStored, int correctedAppointments,
                       std::int32_t linksLeftOut) {
  std::string added = KindLines(kRebuildKind, kept, notStored);
  if (correctedAppointments > 0)
    added += std::string(kCorrected) + " " + std::to_string(correctedAppointments) + "\n";
  if (linksLeftOut > 0) added += std::string(kLinks) + " " + std::to_string(linksLeftOut) + "\n";
  // All three key words are dropped together, as a count that is now 0 writes no line and the old
  // figure would otherwise stay.
  ReplaceLines(folder, {kRebuildKind, kCorrected, kLinks}, added);
}

// Removes only the notes; a summary already left in the folder stays.
void ForgetRepairLosses(const std::string& folder) {
  DeleteFileByName(NotesPath(folder));
}

RepairLosses ReadRepairLosses(const std::string& folder) {
  return ParseLosses(ReadText(NotesPath(folder)));
}

int KeepRepairSummary(const std::string& folder) {
  const std::string summary = JoinPath(folder, kRepairSummaryName);
  std::string text = ReadText(NotesPath(folder));
  // The condition covers both tests: 1 when there is no old summary or it could be deleted, -1
  // when it is there and cannot be removed. Leaving it would report the losses of an earlier
  // repair.
  if (ParseLosses(text).Empty()) return !NameExists(summary) || DeleteFileByName(summary) ? 1 : -1;
  return ReplaceFileContents(summary, text.data(), static_cast<std::int32_t>(text.size())) ? 1 : -1;
}

bool TakeRepairSummary(const std::string& folder, RepairLosses* losses) {
  const std::string summary = JoinPath(folder, kRepairSummaryName);
  // Without a summary the caller's losses are left untouched; otherwise they are filled in even
  // when the answer is false.
  if (!NameExists(summary)) return false;
  *losses = ParseLosses(ReadText(summary));
  // Told once: a summary that cannot be removed is not told at every start.
  return DeleteFileByName(summary) && !losses->Empty();
}
