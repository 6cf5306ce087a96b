// A note of the notes section.
#include <algorithm>
#include <vector>

#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/item_label.h"
#include "links/item_link_field.h"
#include "links/link_map_text.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_global.h"
#include "store/sections/note_record.h"

namespace {
namespace note_kind {

const NoteRecord& Of(const void* fixed) {
  return *static_cast<const NoteRecord*>(fixed);
}

bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.day, r.month, r.year};
  return true;
}

std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FixedText(r.title, sizeof r.title) + "\r\n";
}

// "Untitled", on the record's date or today; a contact's text keeps its lines.
void Paste(void* out) {
  auto* note = static_cast<NoteRecord*>(out);
  *note = NoteRecord{};
  CopyFixedText(note->title, "Untitled");
  KindDate date = TodayDate();
  ClipboardRecordDate(&date);
  note->day = date.day;
  note->month = date.month;
  note->year = date.year;
  ClipboardTextForPaste(true);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  NoteRecord r{};
  BinRecordTexts texts;
  if (ParseBinNote(record, &r, &texts) != 1) return false;
  *first = FixedText(r.title, sizeof r.title);
  *second = BinListText(texts.text);
  return true;
}

std::string LinkLabel(std::int32_t position) {
  NoteRecord note{};
  if (!ReadItemFixedPart(position, &note)) return {};
  std::string text = ItemLabelText(position, sizeof note);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return FixedText(note.title, sizeof note.title) + "\n" + text;
}

MapBoxText MapBox(std::int32_t position) {
  NoteRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  return {FixedText(r.title, sizeof r.title), ItemLabelText(position, sizeof r)};
}

std::vector<std::string> MapSearchTexts(std::int32_t position) {
  NoteRecord note{};
  if (!ReadItemFixedPart(position, &note)) return {};
  return {FixedText(note.title, sizeof note.title), ItemStoredText(position, sizeof note)};
}

// The id its links name it by.
std::int32_t LinkedId(const NoteRecord& r) {
  return r.id;
}

// The note with the name of its folder, which must be in use.
bool BinForm(std::int32_t position, std::string* out) {
  NoteRecord note{};
  std::string text;
  if (!ReadBinItem(position, &note, sizeof note, &text)) return false;
  NoteFolder folder{};
  if (LoadNoteFolders() != 1 || GetNoteFolder(note.folder, &folder) != 1 || folder.used != 1)
    return false;
  std::string name(FixedTextView(folder.name, sizeof folder.name));
  return WriteBinNote(note, name, text, out);
}

int RestoreFromBin(std::string_view record) {
  NoteRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinNote(record, &parsed, &texts) != 1) return -1;
  int folder = FindNoteFolder(texts.name.c_str());
  if (folder < 0) return kBinFolderMissing;
  parsed.linkField = -1;
  InitSyncStamp(&parsed.stamp);
  std::string text(texts.text);
  if (TheNoteStore().InsertNote(&parsed, text.c_str(), StoredTextLength(text), folder, true) != 1) {
    return -1;
  }
  TellBinRestored(kSectionNotes, parsed.id, parsed.day, parsed.month, parsed.year,
                  parsed.recordPosition);
  return 1;
}

}  // namespace note_kind
}  // namespace

const RecordKind kNoteKind = {
    .section = kSectionNotes,
    .fixedSize = sizeof(NoteRecord),
    .date = note_kind::Date,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = note_kind::TextForm,
    .ownText = nullptr,
    .paste = note_kind::Paste,
    .binEntry = note_kind::BinEntry,
    .binRecord = note_kind::BinForm,
    .restoreFromBin = note_kind::RestoreFromBin,
    .smallPicture = "SMALL_2.BMP",
    .searchHitKey = SearchHitKeyForm::kPositionColumn,
    .linkLabel = note_kind::LinkLabel,
    .mapBox = note_kind::MapBox,
    .mapSearchTexts = note_kind::MapSearchTexts,
    .readLinkField = ReadItemLinkField<NoteRecord, note_kind::LinkedId>,
    .writeLinkField = WriteItemLinkField<NoteRecord, note_kind::LinkedId, kSectionNotes>,
};
