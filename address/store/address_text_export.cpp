#include "address/store/address_text_export.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "address/address_base.h"
#include "address/index_order.h"
#include "address/store/address_walk.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"

int PrintModeFlag = 0;

namespace {

constexpr int kChosenLabelCount = 40;
constexpr char kSampleDatabase[] = "Example";
// How much of the export is gathered before it is written.
constexpr std::size_t kExportWriteSize = 64 * 1024;
// The contacts read at once by the export's walk.
constexpr int kRecordsPerRead = 256;

// The name of the picture's file without its folders.
std::string BareFileName(const std::string& path) {
  std::size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The picture's path when its file exists; in the sample database a missing file is looked for
// again by its bare name in the database folder. Empty when none is there.
std::string PicturePath(const AddressRecord& record) {
  std::string stored(FixedTextView(record.picture));
  if (stored.empty()) return stored;
  if (FileExists(stored) == 1) return stored;
  if (GetDatabaseName() == kSampleDatabase) {
    std::string local = MakeDatabasePath(BareFileName(stored));
    if (FileExists(local) == 1) return local;
  }
  return std::string();
}

bool NotesChosen(const ExchangeOptions& options) {
  for (const auto& name : options.names)
    if (FixedTextView(name) == kAddressNotesColumn) return true;
  return false;
}

// The contacts' notes by owner (AttachedNoteOwner), read in one pass, as the export writes them.
using NoteTexts = std::unordered_map<std::uint64_t, std::string>;

NoteTexts ReadContactNotes() {
  NoteTexts notes;
  ForEachAttachedNote(
      kSectionAddressBook, [&notes](const AttachedNoteRecord& note, std::string_view text) {
        std::string& kept = notes[AttachedNoteOwner(note.idLow, note.idHigh)] = std::string(text);
        ReplaceCarriageReturns(&kept);
      });
  return notes;
}

// The contact's note as the export writes it (empty without one), from the notes read before
// or, without them, from the store into *read.
std::string_view ExportedNote(const AddressRecord& record, const NoteTexts* notes,
                              std::string* read) {
  const auto low = static_cast<std::uint32_t>(record.stamp.recordIdLow);
  if (notes) {
    auto found = notes->find(AttachedNoteOwner(low, record.stamp.recordIdHigh));
    return found == notes->end() ? std::string_view() : std::string_view(found->second);
  }
  if (!GetAttachedNote(low, record.stamp.recordIdHigh, read)) return std::string_view();
  // The stored length counts the NUL; the note is written like any other field.
  read->resize(strnlen(read->c_str(), read->size()));
  ReplaceCarriageReturns(read);
  return *read;
}

bool WriteAll(FileHandle file, const std::string& text) {
  auto size = static_cast<std::int32_t>(text.size());
  return WriteFileBytes(file, text.data(), size) == size;
}

}  // namespace

std::string MapLegacyAddressLabel(const std::string& label) {
  static const std::map<std::string, std::string> kColumns = {
      {"(G) Title", "Title"},
      {"(G) Name", "Name"},
      {"(H) Street Address", "Home Street"},
      {"(H) City", "Home City"},
      {"(H) State/Province", "Home State"},
      {"(H) Country", "Home Country"},
      {"(H) Zip/Postal Code", "Home Zip/Postal"},
      {"(H) E-mail", "Home E-mail"},
      {"(H) Phone", "Home Phone"},
      {"(H) Fax", "Home Fax"},
      {"(H) Mobile", "Home Mobile"},
      {"(H) Web", "Home Web"},
      {"(W) Job Title", "Job Title"},
      {"(W) Company", "Company"},
      {"(W) Street Address", "Business Street"},
      {"(W) City", "Business City"},
      {"(W) State/Province", "Business State"},
      {"(W) Country", "Business Country"},
      {"(W) Zip/Postal Code", "Business Zip/Postal"},
      {"(W) E-mail", "Business E-mail"},
      {"(W) Phone", "Business Phone"},
      {"(W) Fax", "Business Fax"},
      {"(W) Mobile", "Business Mobile"},
      {"(W) Web", "Business Web"},
  };
  auto found = kColumns.find(label);
  return found == kColumns.end() ? label : found->second;
}

int IsChosenExportField(const ExchangeOptions& options, const std::string& name) {
  for (int i = 0; i < kChosenLabelCount; ++i)
    if (options.names[i][0] != '\0' &&
        std::strncmp(options.names[i], name.c_str(), kExchangeNameSize) == 0)
      return 1;
  return 0;
}

void BlankLineBreaks(std::string* text) {
  std::replace_if(
      text->begin(), text->end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

std::int32_t WriteAddressHeaderLine(const ExchangeOptions& options, const AddressGroup& group,
                                    std::string* line) {
  line->clear();
  int result = 1;
  if (PrintModeFlag == 1) {
    for (int i = 0; i < kExchangeNameCount && options.names[i][0] != '\0' && result == 1; ++i)
      result = AppendExportField(line, options, FixedTextView(options.names[i]));
  } else {
    int n = NamedSlotCount(group);
    for (int i = 0; i < n && result == 1; ++i)
      if (IsChosenExportField(options, SlotName(group, i)) == 1)
        result = AppendExportField(line, options, MapLegacyAddressLabel(SlotName(group, i)));
    if (result == 1 && NotesChosen(options))
      result = AppendExportField(line, options, kAddressNotesColumn);
  }
  if (result != 1 || EndExportLine(line) != 1) {
    line->clear();
    return -1;
  }
  return static_cast<std::int32_t>(line->size());
}

namespace {

// What every row of one export takes: the chosen slots, and the notes read before (none: each
// note is read when its row is made).
struct RowPlan {
  std::vector<int> slots;
  const NoteTexts* notes = nullptr;
};

RowPlan PlanRows(const ExchangeOptions& options, const AddressGroup& group) {
  RowPlan plan;
  int n = NamedSlotCount(group);
  for (int i = 0; i < n; ++i) {
    std::string name = PrintModeFlag == 1 ? LongSlotName(group, i) : SlotName(group, i);
    if (IsChosenExportField(options, name) == 1) plan.slots.push_back(i);
  }
  return plan;
}

std::int32_t FormatRow(std::string* line, const ExchangeOptions& options,
                       const AddressRecord& record, const RowPlan& plan) {
  std::string built;
  int result = 1;
  for (std::size_t i = 0; i < plan.slots.size() && result == 1; ++i) {
    std::string value = FieldOf(record, plan.slots[i]);
    if (PrintModeFlag == 1)
      BlankLineBreaks(&value);
    else
      ReplaceCarriageReturns(&value);
    result = AppendExportField(&built, options, value);
  }
  if (result == 1 && PrintModeFlag == 1) {
    result = AppendExportField(&built, options, PicturePath(record));
  } else if (result == 1 && NotesChosen(options)) {
    // Every row has as many fields as the header: a contact without a note gets an empty one.
    std::string read;
    result = AppendExportField(&built, options, ExportedNote(record, plan.notes, &read));
  }
  if (result != 1 || EndExportLine(&built) != 1) return -1;
  *line = std::move(built);
  return static_cast<std::int32_t>(line->size());
}

// The rows of every contact of the group in Name order: the order comes from the Name index
// alone, the records are read in file order in long runs and made into rows by format (false:
// no row), and emit takes the rows in Name order until it says stop. The rows end before a
// contact that cannot be read or made into a row.
template <typename Format, typename Emit>
void EmitGroupRowsByName(std::uint8_t filter, Format format, Emit emit) {
  AddressWalkScope walk;
  if (!walk.Choose(filter, kAddressNameIndex)) return;
  RecordTable& table = TheAddressBase().table;
  const std::vector<std::int32_t> order = RecordNumbersInIndexOrder(table);
  AddressRecord record;
  if (order.empty()) return;
  const std::int32_t last = *std::max_element(order.begin(), order.end());
  if (last < 1) return;
  std::vector<std::int32_t> rank(static_cast<std::size_t>(last) + 1, -1);
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] >= 1) rank[static_cast<std::size_t>(order[k])] = static_cast<std::int32_t>(k);
  enum : std::uint8_t { kStop, kRow, kOutside };
  std::vector<std::uint8_t> state(order.size(), kStop);
  std::vector<std::string> rows(order.size());
  std::vector<AddressRecord> run(kRecordsPerRead);
  for (std::int32_t first = 1; first <= last; first += kRecordsPerRead) {
    const int count = table.ReadRecordRun(first, kRecordsPerRead, run.data());
    for (int i = 0; i < kRecordsPerRead && first + i <= last; ++i) {
      const std::int32_t k = rank[static_cast<std::size_t>(first + i)];
      if (k < 0) continue;
      const AddressRecord* contact = &run[static_cast<std::size_t>(i)];
      if (i >= count) {
        if (table.ReadRecordAt(&record, first + i) != 0) continue;
        contact = &record;
      }
      if (filter != kAllAddressGroups && contact->group != filter) {
        state[static_cast<std::size_t>(k)] = kOutside;
        continue;
      }
      if (format(*contact, &rows[static_cast<std::size_t>(k)]))
        state[static_cast<std::size_t>(k)] = kRow;
    }
  }
  for (std::size_t k = 0; k < order.size() && state[k] != kStop; ++k)
    if (state[k] == kRow && !emit(rows[k])) return;
}

}  // namespace

std::int32_t FormatAddressRow(std::string* line, const ExchangeOptions& options,
                              const AddressRecord& record, const AddressGroup& group) {
  return FormatRow(line, options, record, PlanRows(options, group));
}

int WriteAddressPrintFile(const ExchangeOptions& options) {
  AddressGroup group;
  int filter = FindUsedAddressGroup(FixedTextView(options.group), &group);
  if (filter == 0) return 0;
  FileHandle file = CreateNewFile(options.file);
  if (file == kNoFile) return 0;
  std::string line;
  bool sound = true;
  if (options.headerFlag != 0)
    sound = WriteAddressHeaderLine(options, group, &line) > 0 && WriteAll(file, line);
  int count = 0;
  if (sound) {
    const bool withNotes = PrintModeFlag != 1 && NotesChosen(options);
    const NoteTexts notes = withNotes ? ReadContactNotes() : NoteTexts();
    // The lines go out in large writes; the count names the lines before a failed one.
    std::string pending;
    int pendingLines = 0;
    auto writePending = [&] {
      if (!WriteAll(file, pending)) return false;
      count += pendingLines;
      pending.clear();
      pendingLines = 0;
      return true;
    };
    RowPlan plan = PlanRows(options, group);
    plan.notes = withNotes ? &notes : nullptr;
    EmitGroupRowsByName(
        static_cast<std::uint8_t>(filter),
        [&](const AddressRecord& record, std::string* row) {
          return FormatRow(row, options, record, plan) >= 0;
        },
        [&](const std::string& row) {
          pending += row;
          ++pendingLines;
          return pending.size() < kExportWriteSize || writePending();
        });
    if (!pending.empty()) writePending();
  }
  CloseFile(file);
  return count;
}

int WriteSelectedAddressPrintFile(ExchangeOptions* options,
                                  const std::vector<PrintRecordEntry>& entries,
                                  const std::string& groupName,
                                  const PrintHeaderWriter& writeHeader, int* written) {
  struct PrintMode {
    PrintMode() { PrintModeFlag = 1; }
    ~PrintMode() { PrintModeFlag = 0; }
  } printMode;
  if (written) *written = 0;
  AddressGroup group;
  if (FindUsedAddressGroup(groupName, &group) == 0) return 0;
  FileHandle file = CreateNewFile(options->file);
  if (file == kNoFile) return 0;
  std::memset(options->names, 0, sizeof options->names);
  int n = NamedSlotCount(group);
  for (int i = 0; i < n; ++i) CopyFixedText(options->names[i], LongSlotName(group, i).c_str());
  CopyFixedText(options->names[n], kAddressPictureColumn);
  std::string line;
  if (writeHeader(file, *options) == 1 && WriteAddressHeaderLine(*options, group, &line) > 0 &&
      WriteAll(file, line)) {
    for (const PrintRecordEntry& entry : entries) {
      if (!entry.record) continue;
      if (FormatAddressRow(&line, *options, *entry.record, group) < 0 || !WriteAll(file, line))
        break;
      if (written) ++*written;
    }
  }
  CloseFile(file);
  return 0;
}
