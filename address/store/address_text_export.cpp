#include "address/store/address_text_export.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "address/address_base.h"
#include "address/store/address_walk.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"

int PrintModeFlag = 0;

namespace {

constexpr int kChosenLabelCount = 40;
constexpr char kSampleDatabase[] = "Example";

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

bool WriteAll(FileHandle file, const std::string& text) {
  auto size = static_cast<std::int32_t>(text.size());
  return WriteFileBytes(file, text.data(), size) == size;
}

// The walk of the export: every contact of the group in Name order, until visit says stop.
template <typename Visit>
void WalkGroupByName(std::uint8_t filter, Visit visit) {
  AddressWalkScope walk;
  if (!walk.Choose(filter, kAddressNameIndex)) return;
  AddressRecord record;
  for (int found = FirstInGroup(&record); found == 1 && visit(record);
       found = NextInGroup(&record)) {
  }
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

std::int32_t FormatAddressRow(std::string* line, const ExchangeOptions& options,
                              const AddressRecord& record, const AddressGroup& group) {
  std::string built;
  int n = NamedSlotCount(group);
  int result = 1;
  for (int i = 0; i < n && result == 1; ++i) {
    std::string name = PrintModeFlag == 1 ? LongSlotName(group, i) : SlotName(group, i);
    if (IsChosenExportField(options, name) != 1) continue;
    std::string value = FieldOf(record, i);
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
    std::string note;
    if (GetAttachedNote(static_cast<std::uint32_t>(record.stamp.recordIdLow),
                        record.stamp.recordIdHigh, &note)) {
      // The stored length counts the NUL; the note is written like any other field.
      note.resize(strnlen(note.c_str(), note.size()));
      ReplaceCarriageReturns(&note);
    } else {
      note.clear();
    }
    result = AppendExportField(&built, options, note);
  }
  if (result != 1 || EndExportLine(&built) != 1) return -1;
  *line = std::move(built);
  return static_cast<std::int32_t>(line->size());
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
  if (sound)
    WalkGroupByName(static_cast<std::uint8_t>(filter), [&](const AddressRecord& record) {
      if (FormatAddressRow(&line, options, record, group) < 0 || !WriteAll(file, line))
        return false;
      ++count;
      return true;
    });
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
