#include "sync/sync_session.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "links/recycle_bin.h"
#include "platform/file_io.h"
#include "store/engine/store_changes.h"
#include "sync/change_list.h"
#include "sync/device_file_check.h"
#include "sync/device_info.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/new_id_recovery.h"
#include "sync/record_conversion.h"
#include "sync/sync_markers.h"
#include "sync/sync_merge.h"
#include "sync/sync_message_ids.h"

namespace {

const SyncSessionHooks& Hooks() {
  return InstalledHooks<SyncSessionHooks>();
}

struct Run {
  std::unique_ptr<HandheldRecordSet> device;
  std::unique_ptr<HandheldRecordSet> desktop;
  SyncInfoRecord info{};
  // Desktop entries paired from the new ids an earlier run left.
  std::vector<int> recovered;
};
Run& State() {
  static Run run;
  return run;
}

// The lines of a step gather here and reach the console together: the console cannot paint
// before the step ends, and each append makes it lay out its text again (some tens of
// milliseconds under load, twenty lines a section). They go out before anything the user sees
// during the step (a message, a question, the conflict dialog) and when the step ends.
std::string& PendingLog() {
  static std::string pending;
  return pending;
}
void FlushLog() {
  std::string& pending = PendingLog();
  if (!pending.empty() && Hooks().appendLog) Hooks().appendLog(pending);
  pending.clear();
}
struct FlushLogAtEnd {
  ~FlushLogAtEnd() { FlushLog(); }
};
constexpr std::size_t kLogBatch = 1000;  // the console takes at most 1023 characters at once
void Log(const char* text) {
  if (PendingLog().size() + std::strlen(text) > kLogBatch) FlushLog();
  PendingLog() += text;
}
void Call(void (*hook)()) {
  if (hook) hook();
}

// The string-table text, formatted with the values.
template <typename... Values>
std::string Text(int id, Values... values) {
  std::string format = Hooks().loadText ? Hooks().loadText(id) : "#" + std::to_string(id);
  if constexpr (sizeof...(values) == 0) {
    return format;
  } else {
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), values...);
    return text;
  }
}

// A console line of the string table.
void LogLine(int id) {
  Log((Text(id) + "\r\n").c_str());
}

// The console's heading of a section; 0 for none.
int SectionTitle(int section) {
  switch (section) {
    case kHandheldAddressBook:
      return IDS_SYNC_CONSOLE_ADDRESS;
    case kHandheldCalendar:
      return IDS_SYNC_CONSOLE_CALENDAR;
    case kHandheldNotes:
      return IDS_SYNC_CONSOLE_NOTES;
    case kHandheldTodo:
      return IDS_SYNC_CONSOLE_TODO;
    default:
      return 0;
  }
}

// The section as the texts name it.
std::string SectionPart(int section) {
  switch (section) {
    case kHandheldAddressBook:
      return Text(IDS_SYNC_PART_ADDRESS);
    case kHandheldCalendar:
      return Text(IDS_SYNC_PART_CALENDAR);
    case kHandheldNotes:
      return Text(IDS_SYNC_PART_NOTES);
    default:
      return Text(IDS_SYNC_PART_TODO);
  }
}

// The console line and the message of a section that stops before any change.
void TellSectionStopped(const std::string& message) {
  Log((message + "\r\n").c_str());
  FlushLog();
  if (Hooks().showInfo) Hooks().showInfo(message.c_str());
}

// What the handheld side said of a section it could not read (the end step's high word).
void TellHandheldFailure(int reason, int kind, int section) {
  int id = 0;
  switch (reason) {
    case kSyncEndDatabaseMissing:
      id = IDS_SYNC_DATABASE_MISSING;
      break;
    case kSyncEndDatabaseDamaged:
      id = IDS_SYNC_DATABASE_DAMAGED;
      break;
    case kSyncEndDatabaseUnreadable:
      id = IDS_SYNC_DATABASE_UNREADABLE;
      break;
    default:
      return;
  }
  const std::string database = HandheldDatabaseName(kind, section);
  if (database.empty()) return;
  TellSectionStopped(Text(id, SectionPart(section).c_str(), database.c_str()));
}

// Stops the section when the handheld's file cannot be trusted: the console and a message say
// why. True when the file is sound.
bool DeviceFileIsSound(int kind, int section) {
  DeviceFileCheck check = CheckDeviceRecordFile(section);
  std::string reason;
  switch (check.problem) {
    case DeviceFileProblem::kNone:
      return true;
    case DeviceFileProblem::kUnreadable:
      reason = Text(IDS_SYNC_REASON_UNREADABLE);
      break;
    case DeviceFileProblem::kPartial:
      reason = Text(IDS_SYNC_REASON_PARTIAL);
      break;
    case DeviceFileProblem::kBadRecord:
      reason = Text(IDS_SYNC_REASON_BAD_RECORD, check.record);
      break;
    case DeviceFileProblem::kTooMany:
      reason = Text(IDS_SYNC_REASON_TOO_MANY, kRecordSetCapacity - 1);
      break;
  }
  TellSectionStopped(Text(IDS_SYNC_DEVICE_DAMAGED, SectionPart(section).c_str(),
                          HandheldDatabaseName(kind, section).c_str(), reason.c_str()));
  return false;
}

// The desktop's side of the run's deletes: every one goes into the recycle bin, which grows
// past its limit for them rather than drop any record; the console says where they went.
void UpdateDesktopKeepingDeletes(HandheldRecordSet* device, HandheldRecordSet* desktop) {
  const int before = GetBinItemCount();
  {
    RecycleBinGrowth growth;
    UpdateDesktopFromSync(device, desktop);
  }
  const int now = GetBinItemCount();
  if (now <= before) return;
  if (now > GetBinCapacity())
    Log(Text(IDS_SYNC_BIN_GREW_LINE, now - before, now, GetBinCapacity()).c_str());
  else
    Log(Text(IDS_SYNC_BIN_LINE, now - before, now).c_str());
}

// A handheld that no longer holds most of the records paired with it was reset or lost its
// data far more likely than its user deleted them: the user is asked before the run deletes
// them here, and by default they stay and go to the handheld again.
constexpr int kFewRecords = 5;
void AskAboutRecordsGoneFromDevice(HandheldRecordSet* desktop) {
  const int paired = MirrorRecordCount();
  const int gone = static_cast<int>(IdsGoneFromDevice().size());
  if (gone == 0 || (gone < paired && (paired <= kFewRecords || gone * 2 <= paired))) return;
  const std::string question = Text(IDS_SYNC_MASS_DELETE, gone, paired);
  FlushLog();
  if (Hooks().askDeleteGone && Hooks().askDeleteGone(question)) {
    Log(Text(IDS_SYNC_DELETED_LINE, gone).c_str());
    return;
  }
  UnpairDesktopRecords(desktop, IdsGoneFromDevice());
  ForgetIdsGoneFromDevice();
  Log(Text(IDS_SYNC_KEPT_LINE, gone).c_str());
}

void DropSets() {
  State().device.reset();
  State().desktop.reset();
  State().recovered.clear();
}

}  // namespace

void ForgetSyncRunForTests() {
  DropSets();
  ClearChanges();
}

bool SyncRunInProgress() {
  return State().device && State().desktop;
}

int CurrentSyncKind() {
  return State().device ? State().device->Kind() : 0;
}

void CleanSyncFiles(int success, int /*kind*/, int section) {
  DeleteFileByName(SyncInfoPath());
  // Ids the handheld gave that no end step stored are kept for the next run.
  if (success == 1)
    DeleteFileByName(NewIdPath());
  else
    KeepLeftoverNewIds();
  for (HandheldFile file : {HandheldFile::kHeader, HandheldFile::kRecords, HandheldFile::kExchange,
                            HandheldFile::kReturn}) {
    std::string path = HandheldFilePath(file, section);
    if (!path.empty()) DeleteFileByName(path);
  }
  DeleteFileByName(SyncReadyMarkerPath());
  if (success == 1) RemoveDeletedIdLog(HandheldSectionCode(section));
  RemoveSyncStartMarker();
  if (Hooks().enableConsoleOk) Hooks().enableConsoleOk(1);
}

int SynchronizeSection(int kind, int section) {
  FlushLogAtEnd flush;
  Run& run = State();
  const int recordSize = DeviceRecordSize(section);
  if (recordSize == 0) return -1;
  if (!DeviceFileIsSound(kind, section)) {
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  LogLine(IDS_SYNC_LOG_ANALYZE_MIRROR);
  if (run.info.useMirror != 0 && !AnalyzeMirrorFile(kind, section)) return -1;

  LogLine(IDS_SYNC_LOG_READ_DEVICE);
  run.device = std::make_unique<HandheldRecordSet>(kind, section, recordSize, run.info);
  if (run.device->Load() != 0) {
    run.device.reset();
    return -1;
  }
  LogLine(IDS_SYNC_LOG_READ_DESKTOP);
  LogLine(IDS_SYNC_LOG_CONVERT_DESKTOP);
  if (ConvertDesktopToDevice(kind, section) == 0) {
    run.device.reset();
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  LogLine(IDS_SYNC_LOG_READ_CONVERTED);
  run.desktop = std::make_unique<HandheldRecordSet>(kDesktopSet, section,
                                                    ExchangeRecordSize(section), run.info);
  run.desktop->SetPeerKind(kind);
  if (run.desktop->Load() != 0) {
    run.desktop.reset();
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  LogLine(IDS_SYNC_LOG_FILTER);
  run.desktop->ApplyFilter();
  if (run.info.useMirror != 0) {
    run.recovered = PairPendingNewIds(run.desktop.get());
    AskAboutRecordsGoneFromDevice(run.desktop.get());
  }
  LogLine(IDS_SYNC_LOG_MERGE);
  FlushLog();  // the merge may ask about a record changed on both sides
  bool ok = MergeSyncRecords(run.device.get(), run.desktop.get()) == 0;
  StorePendingPairings(run.desktop.get(), run.recovered);
  if (ok && kind == kDevicePocketPc && !HandheldFilePath(HandheldFile::kReturn, section).empty())
    ok = run.device->WriteReturnFile() == 0;
  ok = ok && run.device->Rewrite() == 0 && WriteSyncReadyMarker() == 1;
  if (!ok) {
    DropSets();
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  LogLine(IDS_SYNC_LOG_RETURN);
  return 0;
}

int FinishSyncSection(int success, int messageKind, int messageSection) {
  FlushLogAtEnd flush;
  Run& run = State();
  if (!run.device) {
    TellHandheldFailure(success, messageKind, messageSection);
    LogLine(IDS_SYNC_LOG_FAILED);
    CleanSyncFiles(0, messageKind, messageSection);
    return -1;
  }
  const int kind = run.device->Kind();
  const int section = run.device->Section();
  TellHandheldFailure(success, kind, section);
  if (!run.desktop) {
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  if (success == 1) {
    LogLine(IDS_SYNC_LOG_NEW_IDS);
    LogLine(IDS_SYNC_LOG_UPDATE_DESKTOP);
    UpdateDesktopKeepingDeletes(run.device.get(), run.desktop.get());
    DropPendingNewIds(run.desktop.get(), run.recovered);
    LogLine(IDS_SYNC_LOG_MIRROR);
    run.device->LoadNewIds();
    if (run.info.useMirror == 0 || !run.device->NewIds().empty() || !MirrorStillHolds(*run.device))
      WriteMirrorFile(run.info.useMirror, kind, section, run.device->NewIds());
  }
  LogLine(IDS_SYNC_LOG_REFRESH);
  DropSets();
  LogLine(IDS_SYNC_LOG_CLEAN);
  CleanSyncFiles(success == 1 ? 1 : 0, kind, section);
  LogLine(success == 1 ? IDS_SYNC_LOG_END : IDS_SYNC_LOG_FAILED);
  Log("\r\n");
  return 1;
}

std::intptr_t HandleSyncMessage(std::uintptr_t wParam, std::intptr_t lParam) {
  FlushLogAtEnd flush;
  const int kind = static_cast<int>(wParam & 0xFFFF);
  const int section = static_cast<int>((wParam >> 16) & 0xFFFF);
  const int step = static_cast<int>(lParam & 0xFFFF);
  if (step == kSyncStepStart) {
    Call(Hooks().closeProcessDialogs);
    if (Hooks().openConsole) Hooks().openConsole(kind);
    if (const int title = SectionTitle(section)) LogLine(title);
    LogLine(IDS_SYNC_LOG_START);
    LogLine(IDS_SYNC_LOG_READ_DEVICES);
    return 0;
  }
  StoreChangeBatch batch;  // the open views redraw once, after the step
  if (step == kSyncStepDataReady) {
    // What a run killed before its end left first, before this run's files replace it.
    KeepLeftoverNewIds();
    SyncInfoRecord& info = State().info;
    if (ReadSyncInfo(&info) != 0 || info.section != section) {
      FlushLog();
      if (Hooks().showInfo) Hooks().showInfo(Text(IDS_SYNC_NO_SYNC_INFO).c_str());
      // The files of the section the message names: another section's stay.
      CleanSyncFiles(0, kind, section);
      return -1;
    }
    CheckDeviceInfo(kind, section, info.deviceName);
    if (SynchronizeSection(kind, section) == 0) return 0;
    LogLine(IDS_SYNC_LOG_FAILED);
    return -1;
  }
  // The end step answers 0 whatever it found: the console tells how the run ended.
  FinishSyncSection(static_cast<int>((lParam >> 16) & 0xFFFF), kind, section);
  return 0;
}
