/*
 * Keeps a text file with one note per line and turns it back into a RepairLosses. A line starting
 * with "corrected " carries a count; every other non-empty line is a file name. Nothing is held in
 * memory between calls: each one starts from the text on disk, and a change writes the whole text
 * back.
 */
#include "tools/maintenance/repair_losses.h"

#include <algorithm>
#include <cstdlib>

#include "platform/file_io.h"
#include "tools/maintenance/whole_file.h"

namespace {

constexpr char kCorrectedPrefix[] = "corrected ";

// A file that cannot be read gives the same empty text as one without notes.
std::string ReadText(const std::string& folder) {
  std::vector<char> bytes;
  if (ReadWholeFileBytes(JoinPath(folder, kRepairLossesName), &bytes) != 1) return std::string();
  return std::string(bytes.begin(), bytes.end());
}

void AppendLine(const std::string& folder, const std::string& line) {
  std::string text = ReadText(folder) + line + "\n";
  WriteNewFile(JoinPath(folder, kRepairLossesName), text.data(),
               static_cast<std::int32_t>(text.size()));
}

}  // namespace

// The list is read back first, so a name noted twice, in this run or an earlier one, keeps its
// single line.
void NoteLostFile(const std::string& folder, const std::string& name) {
  RepairLosses known = ReadRepairLosses(folder);
  if (std::find(known.files.begin(), known.files.end(), name) == known.files.end())
    AppendLine(folder, name);
}

void NoteCorrectedAppointments(const std::string& folder, int count) {
  // A rebuild started again after a crash counts the whole dump once more: its count replaces
  // the one noted before.
  std::string text = ReadText(folder), kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // The prefix counts 10 characters without its closing zero; a last line shorter than that
    // compares unequal and is kept.
    if (text.compare(start, sizeof kCorrectedPrefix - 1, kCorrectedPrefix) != 0)
      kept += text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  if (count > 0) kept += kCorrectedPrefix + std::to_string(count) + "\n";
  // With a count of 0 and no notes both texts are empty, so no file is created.
  if (kept != text)
    WriteNewFile(JoinPath(folder, kRepairLossesName), kept.data(),
                 static_cast<std::int32_t>(kept.size()));
}

void ForgetRepairLosses(const std::string& folder) {
  DeleteFileByName(JoinPath(folder, kRepairLossesName));
}

RepairLosses ReadRepairLosses(const std::string& folder) {
  RepairLosses losses;
  std::string text = ReadText(folder);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line.rfind(kCorrectedPrefix, 0) == 0) {
      // For "corrected 12" the number is read from the 11th character and adds 12.
      losses.correctedAppointments += std::atoi(line.c_str() + sizeof kCorrectedPrefix - 1);
    } else {
      losses.files.push_back(line);
    }
  }
  return losses;
}
