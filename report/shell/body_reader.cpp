/*
 * Decodes the zero-terminated values of a body into calendar records and contacts, with pos_ as
 * the cursor that successive reads share. Scanned takes the short values, which may hold no line
 * break, and Text the free ones, the last of which may also end in CR LF. Both set ended_ when the
 * body runs out inside a value. ReadRecord and ReadContact clear that flag first and use it
 * afterwards to tell a body that stops too early from one that is malformed.
 */
#include "report/shell/body_reader.h"

#include <algorithm>

#include "report/shell/print_scanner.h"

bool BodyReader::Scanned(std::string* value) {
  std::size_t end = body_.find('\0', pos_);
  if (end == std::string_view::npos) {
    ended_ = true;
    return false;
  }
  std::string_view text = body_.substr(pos_, end - pos_);
  // The zero found may belong to a later line; a line break before it shows that this value has no
  // terminator of its own. The cursor stays put and ended_ stays false, so the record counts as
  // broken.
  if (text.find_first_of("\r\n") != std::string_view::npos) return false;
  // limit_ cuts what is stored, not what is consumed: the cursor still passes the whole value.
  value->assign(text.substr(0, std::min(text.size(), limit_)));
  pos_ = end + 1;
  return true;
}

bool BodyReader::Date(CDateTime* value) {
  std::string text;
  return Scanned(&text) && value->ParseDate(text.c_str()) == 0;
}

bool BodyReader::Time(CDateTime* value) {
  std::string text;
  return Scanned(&text) && value->ParseTime(text.c_str()) == 0;
}

bool BodyReader::Integer(int* value) {
  std::string text;
  if (!Scanned(&text)) return false;
  // An empty value succeeds and leaves the number as it was, so the record's earlier setting
  // stands.
  return text.empty() || ScanLeadingInt(text.data(), text.size(), value, nullptr);
}

bool BodyReader::Text(std::string* value, bool last) {
  value->clear();
  if (AtEnd()) {
    ended_ = true;
    return false;
  }
  const char first = body_[pos_];
  if (first == '\0') {
    ++pos_;
    return true;
  }
  // A line end in place of a value is an empty last value. Before the last one it means too few
  // values, and the read fails with the cursor already on the next line.
  if (first == '\r' && pos_ + 1 < body_.size() && body_[pos_ + 1] == '\n') {
    pos_ += 2;
    return last;
  }
  // A CR as the very last byte may be half of a CR LF, so it counts as a body that ended, not as a
  // broken one.
  if (first == '\r' && pos_ + 1 == body_.size()) {
    ended_ = true;
    return false;
  }
  if (first == '\r' || first == '\n') return false;
  std::size_t end = pos_;
  while (end < body_.size() && body_[end] != '\0' && body_[end] != '\r' && body_[end] != '\n')
    ++end;
  value->assign(body_.substr(pos_, std::min(end - pos_, limit_)));
  // On to the terminator, over any lone line break: a text keeps its first line only.
  pos_ = end;
  // For example "ab", a lone LF, "cd" and a zero store "ab" and leave the cursor after the zero.
  while (pos_ < body_.size()) {
    if (body_[pos_] == '\0') {
      ++pos_;
      return true;
    }
    if (body_[pos_] == '\r' && pos_ + 1 < body_.size() && body_[pos_ + 1] == '\n') {
      pos_ += 2;
      return last;
    }
    ++pos_;
  }
  // The body ends before the value's terminator: its text may be cut.
  ended_ = true;
  return false;
}

RecordRead BodyReader::ReadRecord(int kind, CDataCalendarTpl* record) {
  ended_ = false;
  if (Read(kind, record)) return RecordRead::kWhole;
  return ended_ ? RecordRead::kEndedInside : RecordRead::kBroken;
}

RecordRead BodyReader::ReadContact(ContactTable* table) {
  ended_ = false;
  // A contact of no value would consume no byte and repeat for ever.
  if (fields_ <= 0) return RecordRead::kBroken;
  table->StartContact();
  for (int i = 0; i < fields_; ++i) {
    if (!Text(&value_, i + 1 == fields_)) {
      // Takes back the contact begun above, so the table keeps no half-filled one.
      table->DropLastContact();
      return ended_ ? RecordRead::kEndedInside : RecordRead::kBroken;
    }
    table->AddValue(value_);
  }
  return RecordRead::kWhole;
}

// Values are read in a fixed order per kind, stopping at the first that fails; the record then
// keeps what was already stored.
bool BodyReader::Read(int kind, CDataCalendarTpl* record) {
  record->SetKind(kind);
  switch (kind) {
    case kKindCalendar:
      if (!Date(&record->Start) || !Time(&record->Start)) return false;
      // The body gives an end time but no end date, so the end takes over the start's date first.
      record->End.Assign(record->Start);
      return Time(&record->End) && Integer(&record->AlarmInfo) && Integer(&record->AlarmLead) &&
             Integer(&record->AllDay) && Text(&record->Text, true);
    case kKindToDo: {
      if (!Date(&record->Start) || !Date(&record->End)) return false;
      // Stands when the completion value is empty: the item then completes on its end date.
      record->Completion.Assign(record->End);
      std::string completion, priority;
      if (!Scanned(&completion)) return false;
      if (!completion.empty() && record->Completion.ParseDate(completion.c_str()) != 0)
        return false;
      if (!Scanned(&priority)) return false;
      if (priority == "Finished") {
        record->Priority = kFinishedPriority;
      } else if (!priority.empty() &&
                 !ScanLeadingInt(priority.data(), priority.size(), &record->Priority, nullptr)) {
        return false;
      }
      return Text(&record->Text, true);
    }
    case kKindAnniversary:
      return Date(&record->Start) && Integer(&record->Icon) && Text(&record->Text, true);
    case kKindPlanner: {
      if (!Date(&record->Start) || !Date(&record->End)) return false;
      std::string colours;
      if (!Scanned(&colours)) return false;
      if (!colours.empty()) {
        int bar = 0, progress = 0;
        std::size_t used = 0, usedSecond = 0;
        // For "255/65280" the first scan uses 3 characters, index 3 must be the slash, and the
        // second scan starts at index 4. Neither colour is stored unless both parse.
        if (!ScanLeadingInt(colours.data(), colours.size(), &bar, &used) ||
            used >= colours.size() || colours[used] != '/' ||
            !ScanLeadingInt(colours.data() + used + 1, colours.size() - used - 1, &progress,
                            &usedSecond))
          return false;
        record->BarColor = static_cast<ColorRef>(bar);
        record->ProgressColor = static_cast<ColorRef>(progress);
      }
      if (!Integer(&record->Percent) || !Integer(&record->Row)) return false;
      // Rows count from 1 in the body and from 0 in the record: 1 becomes 0, 3 becomes 2, and 0 or
      // 9 are held to 0 and 2.
      record->Row = std::clamp(record->Row - 1, 0, 2);
      return Text(&record->Text, true);
    }
    default:
      return false;
  }
}
