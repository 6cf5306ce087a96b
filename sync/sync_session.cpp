#include "sync/sync_session.h"

#include <memory>

#include "platform/file_io.h"
#include "sync/change_list.h"
#include "sync/device_info.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "sync/sync_markers.h"
#include "sync/sync_merge.h"

namespace {

SyncSessionHooks& Hooks() {
  static SyncSessionHooks hooks;
  return hooks;
}

struct Run {
  std::unique_ptr<HandheldRecordSet> device;
  std::unique_ptr<HandheldRecordSet> desktop;
  SyncInfoRecord info{};
};
Run& State() {
  static Run run;
  return run;
}

void Log(const char* text) {
  if (Hooks().appendLog) Hooks().appendLog(text);
}
void Call(void (*hook)()) {
  if (hook) hook();
}

const char* SectionTitle(int section) {
  switch (section) {
    case kHandheldAddressBook:
      return "[ Address Book ]\r\n";
    case kHandheldCalendar:
      return "[ Calendar ]\r\n";
    case kHandheldNotes:
      return "[ Notes ]\r\n";
    case kHandheldTodo:
      return "[ ToDo ]\r\n";
    default:
      return nullptr;
  }
}

void RefreshAfterFailure() {
  Call(Hooks().restoreAddressSelection);
  Call(Hooks().refreshTodo);
  Call(Hooks().reloadNotes);
  Call(Hooks().refreshHome);
  Call(Hooks().refreshCalendar);
}

void DropSets() {
  State().device.reset();
  State().desktop.reset();
}

}  // namespace

void SetSyncSessionHooks(const SyncSessionHooks& hooks) {
  Hooks() = hooks;
}

bool SyncRunInProgress() {
  return State().device && State().desktop;
}

int CurrentSyncKind() {
  return State().device ? State().device->Kind() : 0;
}

void CleanSyncFiles(int success, int /*kind*/, int section) {
  DeleteFileByName(SyncInfoPath());
  DeleteFileByName(NewIdPath());
  for (HandheldFile file : {HandheldFile::kHeader, HandheldFile::kRecords, HandheldFile::kExchange,
                            HandheldFile::kReturn}) {
    std::string path = HandheldFilePath(file, section);
    if (!path.empty()) DeleteFileByName(path);
  }
  if (success == 1) RemoveDeletedIdLog(HandheldSectionCode(section));
  RemoveSyncStartMarker();
  if (Hooks().enableConsoleOk) Hooks().enableConsoleOk(1);
}

int SynchronizeSection(int kind, int section) {
  Run& run = State();
  const int recordSize = DeviceRecordSize(section);
  if (recordSize == 0) return -1;
  Log("Analyzing PDA mirror file...\r\n");
  if (run.info.useMirror != 0 && !AnalyzeMirrorFile(kind, section)) return -1;

  Log("Reading PDA data...\r\n");
  run.device = std::make_unique<HandheldRecordSet>(kind, section, recordSize, run.info);
  if (run.device->Load() != 0) {
    run.device.reset();
    return -1;
  }
  Log("Retrieving data from DESKTOP database...\r\n");
  Log("Converting DESKTOP data to PDA data...\r\n");
  if (ConvertDesktopToDevice(kind, section) == 0) {
    run.device.reset();
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  Log("Reading converted DESKTOP data...\r\n");
  run.desktop = std::make_unique<HandheldRecordSet>(kDesktopSet, section,
                                                    ExchangeRecordSize(section), run.info);
  run.desktop->SetPeerKind(kind);
  if (run.desktop->Load() != 0) {
    run.desktop.reset();
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  Log("Filtering DESKTOP data...\r\n");
  run.desktop->ApplyFilter();
  Log("Synchronizing DESKTOP and PDA data...\r\n");
  bool ok = MergeSyncRecords(run.device.get(), run.desktop.get()) == 0;
  if (ok && kind == kDevicePocketPc && !HandheldFilePath(HandheldFile::kReturn, section).empty())
    ok = run.device->WriteReturnFile() == 0;
  ok = ok && run.device->Rewrite() == 0 && WriteSyncReadyMarker() == 1;
  if (!ok) {
    DropSets();
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  Log("Returning data to PDA device...\r\n");
  return 0;
}

int FinishSyncSection(int success, int messageKind, int messageSection) {
  Run& run = State();
  if (!run.device) {
    Log("Synchronization failed !\r\n");
    CleanSyncFiles(0, messageKind, messageSection);
    return -1;
  }
  const int kind = run.device->Kind();
  const int section = run.device->Section();
  if (!run.desktop) {
    CleanSyncFiles(0, kind, section);
    return -1;
  }
  if (success == 1) {
    Log("Retrieving new PDA IDs...\r\n");
    Log("Updating DESKTOP data...\r\n");
    UpdateDesktopFromSync(run.device.get(), run.desktop.get());
    Log("Creating PDA mirror file...\r\n");
    run.device->LoadNewIds();
    WriteMirrorFile(run.info.useMirror, kind, section, run.device->NewIds());
  }
  Log("Refreshing DESKTOP sections...\r\n");
  switch (section) {
    case kHandheldAddressBook:
      Call(Hooks().restoreAddressSelection);
      break;
    case kHandheldTodo:
      Call(Hooks().refreshTodo);
      break;
    case kHandheldNotes:
      Call(Hooks().reloadNotes);
      break;
    case kHandheldCalendar:
      Call(Hooks().refreshCalendar);
      break;
    default:
      break;
  }
  Call(Hooks().refreshHome);
  DropSets();
  Log("Cleaning temporary files...\r\n");
  CleanSyncFiles(success == 1 ? 1 : 0, kind, section);
  Log(success == 1 ? "End of synchronization.\r\n" : "Synchronization failed !\r\n");
  Log("\r\n");
  return 1;
}

std::intptr_t HandleSyncMessage(std::uintptr_t wParam, std::intptr_t lParam) {
  const int kind = static_cast<int>(wParam & 0xFFFF);
  const int section = static_cast<int>((wParam >> 16) & 0xFFFF);
  const int step = static_cast<int>(lParam & 0xFFFF);
  if (step == kSyncStepStart) {
    Call(Hooks().closeProcessDialogs);
    if (Hooks().openConsole) Hooks().openConsole(kind);
    if (const char* title = SectionTitle(section)) Log(title);
    Log("Start of synchronization.\r\n");
    Log("Retrieving data from PDA devices...\r\n");
    return 0;
  }
  if (step == kSyncStepDataReady) {
    SyncInfoRecord& info = State().info;
    if (ReadSyncInfo(&info) != 0 || info.section != section) {
      if (Hooks().showInfo) Hooks().showInfo("Could not read SyncInfo file.");
      // The files of the section the message names: another section's stay.
      CleanSyncFiles(0, kind, section);
      return -1;
    }
    CheckDeviceInfo(kind, section, info.deviceName);
    if (section == kHandheldAddressBook) Call(Hooks().saveAddressSelection);
    if (SynchronizeSection(kind, section) == 0) return 0;
    Log("Synchronization failed !\r\n");
    RefreshAfterFailure();
    return -1;
  }
  // An end whose finish failed is no success to the handheld side.
  return FinishSyncSection(static_cast<int>((lParam >> 16) & 0xFFFF), kind, section) == 1 ? 0 : -1;
}
