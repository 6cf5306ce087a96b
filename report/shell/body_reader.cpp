#include "report/shell/body_reader.h"

#include <algorithm>

#include "report/shell/print_scanner.h"

bool BodyReader::Scanned(std::string* value) {
  std::size_t end = body_.find('\0', pos_);
  if (end == std::string::npos) return false;
  value->assign(body_, pos_, std::min(end - pos_, limit_));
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
  return text.empty() || ScanLeadingInt(text.data(), text.size(), value, nullptr);
}

bool BodyReader::Text(std::string* value) {
  value->clear();
  if (AtEnd()) return false;
  const char first = body_[pos_];
  if (first == '\0') {
    ++pos_;
    return true;
  }
  if (first == '\r' && pos_ + 1 < body_.size() && body_[pos_ + 1] == '\n') {
    pos_ += 2;
    return true;
  }
  if (first == '\r' || first == '\n') return false;
  std::size_t end = pos_;
  while (end < body_.size() && body_[end] != '\0' && body_[end] != '\r' && body_[end] != '\n')
    ++end;
  value->assign(body_, pos_, std::min(end - pos_, limit_));
  // On to the terminator, over any lone line break: a text keeps its first line only. The end
  // of the body ends the last value.
  pos_ = end;
  while (pos_ < body_.size()) {
    if (body_[pos_] == '\0') {
      ++pos_;
      break;
    }
    if (body_[pos_] == '\r' && pos_ + 1 < body_.size() && body_[pos_ + 1] == '\n') {
      pos_ += 2;
      break;
    }
    ++pos_;
  }
  return true;
}

bool BodyReader::ReadRecord(int kind, CDataCalendarTpl* record) {
  record->SetKind(kind);
  switch (kind) {
    case kKindCalendar:
      if (!Date(&record->Start) || !Time(&record->Start)) return false;
      record->End.Assign(record->Start);
      return Time(&record->End) && Integer(&record->AlarmInfo) && Integer(&record->AlarmLead) &&
             Integer(&record->AllDay) && Text(&record->Text);
    case kKindToDo: {
      if (!Date(&record->Start) || !Date(&record->End)) return false;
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
      return Text(&record->Text);
    }
    case kKindAnniversary:
      return Date(&record->Start) && Integer(&record->Icon) && Text(&record->Text);
    case kKindPlanner: {
      if (!Date(&record->Start) || !Date(&record->End)) return false;
      std::string colours;
      if (!Scanned(&colours)) return false;
      if (!colours.empty()) {
        int bar = 0, progress = 0;
        std::size_t used = 0, usedSecond = 0;
        if (!ScanLeadingInt(colours.data(), colours.size(), &bar, &used) ||
            used >= colours.size() || colours[used] != '/' ||
            !ScanLeadingInt(colours.data() + used + 1, colours.size() - used - 1, &progress,
                            &usedSecond))
          return false;
        record->BarColor = static_cast<ColorRef>(bar);
        record->ProgressColor = static_cast<ColorRef>(progress);
      }
      if (!Integer(&record->Percent) || !Integer(&record->Row)) return false;
      record->Row = std::clamp(record->Row - 1, 0, 2);
      return Text(&record->Text);
    }
    case kKindAddressBook:
      // A record of no value would consume no byte and repeat for ever.
      if (fields_ <= 0) return false;
      record->Values.assign(static_cast<std::size_t>(fields_), std::string());
      for (std::string& value : record->Values)
        if (!Text(&value)) return false;
      return true;
    default:
      return false;
  }
}
