/*
 * Turns the bytes of a print-data file into sorted records or a contact table, then keeps count of
 * which of them have been placed on pages. Read loads the bytes, ReadBytes clears what the last
 * read left, ReadHeader and ReadBody parse, and SortRecords orders the result before any index is
 * handed out. Placement counts are built lazily: accessors call AttachRecords when attached_
 * differs from the record count, after which records report their own changes to tally_. Contacts
 * have no lasting record objects, so contactFlags_ holds their placed state and ContactView fills
 * one of a few reusable views on demand.
 */
#include "report/shell/data_file.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <new>

#include "platform/file_io.h"
#include "report/shell/body_reader.h"

int DataKindOfName(const std::string& name) {
  // The order of the names must follow DataKind, as the kind is the position plus one: "Calendar"
  // at 0 gives 1, the address book at 4 gives 5.
  static const char* const kNames[] = {"Calendar", "ToDo", "Anniversary", "Planner",
                                       kAddressBookName};
  for (int i = 0; i < 5; ++i)
    if (name == kNames[i]) return i + 1;
  return 0;
}

namespace {

// Only a regular file of bounded size: a device or pipe name could block or never end.
bool LoadFile(const std::string& path, std::string* bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) return false;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  bool ok = length >= 0 && static_cast<std::size_t>(length) <= kMaxDataFileBytes;
  if (ok) {
    bytes->resize(static_cast<std::size_t>(length));
    std::size_t done = 0;
    // One call may bring fewer bytes than asked for, so reading goes on from done. Zero counts as
    // failure too, or a file that shrank after its length was taken would loop forever.
    while (ok && done < bytes->size()) {
      std::int32_t got =
          ReadFileBytes(file, &(*bytes)[done], static_cast<std::int32_t>(bytes->size() - done));
      if (got <= 0)
        ok = false;
      else
        done += static_cast<std::size_t>(got);
    }
  }
  CloseFile(file);
  return ok;
}

constexpr std::size_t kNoView = ~std::size_t{0};

}  // namespace

CDataFile::CDataFile() {
  // The member starts as zeros, which would say that every slot holds contact 0 while its view is
  // still null.
  viewIndex_.fill(kNoView);
  placements_.SetFlagSetter([this](std::size_t index, bool placed) { SetPlacedAt(index, placed); });
}

int CDataFile::Read(const std::string& path) {
  std::string bytes;
  if (!LoadFile(path, &bytes)) {
    Reason = "Unable to open file";
    return kDataFileRejected;
  }
  return ReadBytes(bytes.data(), bytes.size());
}

int CDataFile::ReadBytes(const char* bytes, std::size_t size) {
  Records.clear();
  ForgetContacts();
  Reason.clear();
  Cut = DataCut::kNone;
  PrintScanner in(bytes, size);
  int result = kDataFileRejected;
  try {
    result = ReadHeader(in);
  } catch (const std::bad_alloc&) {
    result = kDataFileRejected;
  } catch (const UnsupportedTemplate&) {
    result = kDataFileRejected;
  }
  // An empty body leaves Records empty and Reason blank, but the header values stay for the caller
  // to use.
  if (result == kDataFileEmptyBody) return kDataFileEmptyBody;
  if (result != 0) {
    Records.clear();
    ForgetContacts();
    Reason = "Unable to parse data file";
    return kDataFileRejected;
  }
  // Reached with a good header when the name has no reader or when the first record did not read
  // whole; Cut tells the two apart.
  if (RecordCount() == 0) {
    Reason = "No record";
    return kDataFileRejected;
  }
  SortRecords();
  return kDataFileRead;
}

int CDataFile::ReadHeader(PrintScanner& in) {
  if (!in.Scan(" Ver %d", &Version, 1)) return 1;
  if (!in.Scan(" Name") || !in.Quoted(kDataNameMax, &Name)) return 1;
  if (!in.Scan(" Mlen %d", &Mlen, 1)) return 1;
  // A small or negative Mlen is raised, so limit in ReadBody cannot wrap: 500 becomes 2000 and
  // texts are cut at 1999 bytes.
  Mlen = std::clamp(Mlen, kMinValueLength, kMaxValueLength);
  if (Version == 1) {
    if (!in.Scan(" Template") || !in.Quoted(kDataNameMax, &TemplateName)) return 1;
  } else if (Version == 3) {
    Template.Bind(&in);
    int result = Template.Read();
    Template.Bind(nullptr);
    if (result != 0) return 1;
  } else {
    return 1;
  }
  return ReadBody(in);
}

int CDataFile::ReadBody(PrintScanner& in) {
  if (!in.Scan(" NPage %d", &NPage, 1) || !in.Scan(" NFld %d", &NFld, 1)) return 1;
  // Checked before the casts below, where a negative count would turn into a huge size.
  if (NPage < 0 || NFld < 0 || NPage > kMaxDataCount || NFld > kMaxDataCount) return 1;
  TimeInterval = -1;
  // The address book's header has no TimeInterval. This test ignores case while DataKindOfName
  // does not, so "address book" skips the number here and then ends with no record.
  if (strcasecmp(Name.c_str(), kAddressBookName) != 0 &&
      !in.Scan(" TimeInterval %d", &TimeInterval, 1))
    return 1;
  const std::size_t entries = static_cast<std::size_t>(NPage) + static_cast<std::size_t>(NFld);
  const std::size_t limit = static_cast<std::size_t>(Mlen) - 1;
  Names.assign(entries, std::string());
  CaptionValues.assign(entries, std::string());
  for (int i = 0; i < NPage; ++i)
    if (!in.Quoted(limit, &Names[i]) || !in.Quoted(limit, &CaptionValues[i])) return 1;
  char byte = 0;
  if (!in.Byte(&byte) || !in.Byte(&byte)) return 1;
  // A name ends at a NUL or at CR LF; a CR without its LF rejects the file. Bytes beyond limit are
  // still consumed, so the next name starts at the right place.
  for (int i = 0; i < NFld; ++i) {
    std::string& name = Names[static_cast<std::size_t>(NPage + i)];
    for (;;) {
      if (!in.Byte(&byte)) return 1;
      if (byte == '\0') break;
      if (byte == '\r') {
        if (!in.Byte(&byte) || byte != '\n') return 1;
        break;
      }
      if (name.size() < limit) name.push_back(byte);
    }
  }
  if (in.AtEnd()) return kDataFileEmptyBody;
  const int kind = DataKindOfName(Name);
  if (kind == 0) return 0;  // no reader for that name: no record
  const std::string_view body(in.Data() + in.Position(), in.Size() - in.Position());
  BodyReader reader(body, limit, NFld);
  if (kind == kKindAddressBook) {
    // The values take no more room than the body: the table is filled without a copy.
    contacts_.Reserve(body.size());
    while (!reader.AtEnd()) {
      RecordRead read = reader.ReadContact(&contacts_);
      if (read != RecordRead::kWhole) {
        Cut = read == RecordRead::kEndedInside ? DataCut::kEndedInsideRecord
                                               : DataCut::kRecordUnreadable;
        break;
      }
    }
    contacts_.Finish();
    contactFlags_.assign(contacts_.Count(), false);
    return 0;
  }
  while (!reader.AtEnd()) {
    auto record = std::make_unique<CDataCalendarTpl>();
    RecordRead read = reader.ReadRecord(kind, record.get());
    if (read != RecordRead::kWhole) {
      // The records before it are whole: they are kept, and the file says where it stopped.
      Cut = read == RecordRead::kEndedInside ? DataCut::kEndedInsideRecord
                                             : DataCut::kRecordUnreadable;
      break;
    }
    Records.push_back(std::move(record));
  }
  return 0;
}

void CDataFile::SortRecords() {
  if (Name == kAddressBookName) return;
  std::sort(Records.begin(), Records.end(),
            [](const std::unique_ptr<CDataCalendarTpl>& a,
               const std::unique_ptr<CDataCalendarTpl>& b) { return a->IsEarlier(*b); });
}

const char* CDataFile::GetFieldName(int index) const {
  if (index < 0) return nullptr;
  // Fields follow the captions in Names: with NPage 2, field 0 is entry 2.
  std::size_t entry = static_cast<std::size_t>(NPage) + static_cast<std::size_t>(index);
  return entry < Names.size() ? Names[entry].c_str() : nullptr;
}

void CDataFile::ResetPlaced() {
  // The log holds every record placed since the records were attached, so only those are
  // unplaced; records placed before that are found by looking at all.
  if (attached_ == RecordCount() && tally_.placed == static_cast<int>(placements_.Mark())) {
    placements_.MoveTo(0);
    return;
  }
  // The resets below must not reach the log; AttachRecords then rebuilds the tally and sets the
  // log again.
  tally_.log = nullptr;
  for (auto& record : Records) record->ResetPlaced();
  contactFlags_.assign(contacts_.Count(), false);
  for (std::size_t slot = 0; slot < kContactViews; ++slot)
    if (views_[slot]) views_[slot]->Placed = false;
  AttachRecords();
  placements_.Rewind();
}

PlacementLog& CDataFile::Placements() const {
  if (attached_ != RecordCount()) AttachRecords();
  return placements_;
}

void CDataFile::AttachRecords() const {
  tally_ = {};
  tally_.log = &placements_;
  voids_ = 0;
  if (contacts_.Count() > 0) {
    tally_.flags = &contactFlags_;
    for (std::size_t i = 0; i < contactFlags_.size(); ++i)
      if (contactFlags_[i]) ++tally_.placed;
  }
  for (std::size_t i = 0; i < Records.size(); ++i) {
    Records[i]->AttachTally(&tally_, i);
    if (Records[i]->IsPlaced()) ++tally_.placed;
    if (Records[i]->IsVoid()) ++voids_;
  }
  attached_ = RecordCount();
}

void CDataFile::SetPlacedAt(std::size_t index, bool placed) {
  if (attached_ != RecordCount()) AttachRecords();
  if (index >= RecordCount()) return;
  if (contacts_.Count() == 0) {
    if (placed)
      Records[index]->SetPlaced();
    else
      Records[index]->ResetPlaced();
    return;
  }
  // A flag already as wanted must not move the count, or UnplacedCount would drift.
  if (contactFlags_[index] == placed) return;
  contactFlags_[index] = placed;
  tally_.placed += placed ? 1 : -1;
  if (!placed && index < tally_.firstUnplaced) tally_.firstUnplaced = index;
  for (std::size_t slot = 0; slot < kContactViews; ++slot)
    if (viewIndex_[slot] == index) views_[slot]->Placed = placed;
}

CDataCalendarTpl* CDataFile::ContactView(std::size_t index) const {
  if (attached_ != RecordCount()) AttachRecords();
  for (std::size_t slot = 0; slot < kContactViews; ++slot) {
    if (viewIndex_[slot] == index) return views_[slot].get();
  }
  // Slots are reused in turn: with eight, the ninth different contact takes the slot of the first,
  // and the pointer handed out for that one now shows the new contact.
  const std::size_t slot = nextView_;
  nextView_ = (nextView_ + 1) % kContactViews;
  if (!views_[slot]) views_[slot] = std::make_unique<CDataCalendarTpl>();
  CDataCalendarTpl& view = *views_[slot];
  view.SetKind(kKindAddressBook);
  view.SetValueBlock(contacts_.Values(index), NFld);
  // Written directly: a reused view is still attached under its former index, and SetPlaced would
  // change the count for that contact.
  view.Placed = contactFlags_[index];
  view.AttachTally(&tally_, index);
  viewIndex_[slot] = index;
  return &view;
}

void CDataFile::ForgetContacts() {
  contacts_.Clear();
  std::vector<bool>().swap(contactFlags_);
  viewIndex_.fill(kNoView);
  // Zero makes the next accessor attach anew, even if the new read brings as many records as the
  // last.
  attached_ = 0;
  survey_.size = kNotSurveyed;
}

const CDataFile::RecordSurvey& CDataFile::Survey() const {
  // The cache is keyed by count alone, so a reorder that keeps the count must go through
  // RecordsReordered.
  if (survey_.size == Records.size()) return survey_;
  survey_.size = Records.size();
  survey_.inStartOrder = true;
  survey_.undated.clear();
  for (std::size_t i = 0; i < Records.size(); ++i) {
    if (!Records[i]->Start.HasValidDate()) survey_.undated.push_back(i);
    if (i > 0 && Records[i]->IsEarlier(*Records[i - 1])) survey_.inStartOrder = false;
  }
  return survey_;
}

int CDataFile::UnplacedCount() const {
  if (attached_ != RecordCount()) AttachRecords();
  return GetRecordCount() - tally_.placed;
}

std::size_t CDataFile::FirstUnplacedIndex() const {
  if (attached_ != RecordCount()) AttachRecords();
  // The cursor only moves forward here; unplacing an earlier record pulls it back. With records 0
  // to 2 placed it rests at 3, and unplacing 1 sets it to 1. When none is left it equals
  // RecordCount().
  while (tally_.firstUnplaced < RecordCount() && IsPlacedAt(tally_.firstUnplaced))
    ++tally_.firstUnplaced;
  return tally_.firstUnplaced;
}

int CDataFile::VoidCount() const {
  if (attached_ != RecordCount()) AttachRecords();
  return voids_;
}

CDataCalendarTpl* CDataFile::FirstUnplaced() const {
  std::size_t first = FirstUnplacedIndex();
  return first < RecordCount() ? GetRecord(static_cast<int>(first)) : nullptr;
}

CDataCalendarTpl* CDataFile::GetRecord(int index) const {
  if (index < 0 || index >= GetRecordCount()) return nullptr;
  if (contacts_.Count() > 0) return ContactView(static_cast<std::size_t>(index));
  return Records[static_cast<std::size_t>(index)].get();
}
