// The handheld side of a Palm synchronisation, played for the tests: a small device whose
// records live in a folder, and the conduit's part of the protocol against a running Orvane95
// (started with "sync:<database>" when none runs). For each section it writes the start marker
// into the database folder, the device's records as "<name>.rec" and "sync_info.nfo" into the
// program folder, sends start, data ready and end to the frame, waits for "ok_sync.palm", takes
// the returned records (new ones get device ids, listed in "new_id.id") and ends with 0x10002.
//
// palm_conduit_simulator PROGRAM_FOLDER DATABASE DEVICE_FOLDER [options]
//   --sections 0,1      the sections to run, in order (default 0,1,2,3)
//   --fail-end          end every section with 2 (the handheld side failed)
//   --no-marker         leave the start marker out
//   --no-data-ready     send start and end only
//   --info-section N    write N into "sync_info.nfo" instead of the section
//   --device-name NAME  the device's name (default "PALM_Simulated")
// The device folder holds "<section>.dev" (its records), "next_id" and, after each section,
// lines in "received.txt" ("<section> <new|changed> <id> <text>") and "results.txt" ("<section>
// <step> <result>"). Exit code 0 when every step answered 0 and the data were returned.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "store/records/handheld_records.h"

namespace {

struct Options {
  std::string programFolder, database, deviceFolder;
  std::vector<int> sections{0, 1, 2, 3};
  bool failEnd = false, noMarker = false, noDataReady = false;
  int infoSection = -1;
  std::string deviceName = "PALM_Simulated";
};

const char* RecName(int section) {
  static const char* const names[] = {"address.rec", "date.rec", "memo.rec", "todo.rec"};
  return names[section];
}
int RecordSize(int section) {
  static const int sizes[] = {sizeof(PocketContactRecord), sizeof(PocketAppointmentRecord),
                              sizeof(PocketMemoRecord), sizeof(PocketTaskRecord)};
  return sizes[section];
}

std::string Join(const std::string& a, const std::string& b) {
  return a.empty() || a.back() == '\\' ? a + b : a + "\\" + b;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
bool WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
void AppendLine(const std::string& path, const std::string& line) {
  std::ofstream out(path, std::ios::app);
  out << line << "\n";
}

std::int32_t LocalSeconds(int year, int month, int day, int hour, int minute) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_isdst = -1;
  return static_cast<std::int32_t>(std::mktime(&when));
}

// The device's first records: a contact and an appointment of mid-April 2003.
void SeedDevice(const Options& options) {
  const std::string marker = Join(options.deviceFolder, "next_id");
  if (GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  PocketContactRecord contact{};
  contact.head.deviceId = 1001;
  std::snprintf(contact.names[0], kDeviceSlotSize, "Handheld");
  std::snprintf(contact.names[1], kDeviceSlotSize, "Harriet");
  std::snprintf(contact.names[3], kDeviceSlotSize, "Pocket Works");
  std::snprintf(contact.labelled[0].text, kDeviceSlotSize, "555-0100");
  std::snprintf(contact.address[1], kDeviceSlotSize, "Springfield");
  contact.addressKind = 1;
  WriteAll(Join(options.deviceFolder, "0.dev"),
           std::string(reinterpret_cast<const char*>(&contact), sizeof contact));
  PocketAppointmentRecord appointment{};
  appointment.head.deviceId = 1002;
  appointment.start = LocalSeconds(2003, 4, 16, 13, 25);
  appointment.end = LocalSeconds(2003, 4, 16, 14, 25);
  std::snprintf(appointment.text, kDeviceTextSize, "Dentist (from the handheld)");
  appointment.alarmLead = -1;
  WriteAll(Join(options.deviceFolder, "1.dev"),
           std::string(reinterpret_cast<const char*>(&appointment), sizeof appointment));
  WriteAll(marker, "2000");
}

std::string RecordText(int section, const char* record) {
  switch (section) {
    case 0: {
      const auto* contact = reinterpret_cast<const PocketContactRecord*>(record);
      return std::string(contact->names[1], strnlen(contact->names[1], kDeviceSlotSize - 1)) + " " +
             std::string(contact->names[0], strnlen(contact->names[0], kDeviceSlotSize - 1));
    }
    case 1: {
      const auto* appointment = reinterpret_cast<const PocketAppointmentRecord*>(record);
      return std::string(appointment->text, strnlen(appointment->text, kDeviceTextSize - 1));
    }
    case 2: {
      const auto* memo = reinterpret_cast<const PocketMemoRecord*>(record);
      std::string text(memo->text, strnlen(memo->text, kDeviceNoteSize - 1));
      return text.substr(0, text.find_first_of("\r\n"));
    }
    default: {
      const auto* task = reinterpret_cast<const PocketTaskRecord*>(record);
      return std::string(task->text, strnlen(task->text, kDeviceTextSize - 1));
    }
  }
}

HWND FindFrame() {
  return FindWindowA("_Orvane_FrameClass_", nullptr);
}

// The frame of a running Orvane95, or of one started for the database.
HWND FindOrStartFrame(const Options& options) {
  if (HWND frame = FindFrame()) return frame;
  std::string command =
      "\"" + Join(options.programFolder, "Orvane95.exe") + "\" sync:" + options.database;
  STARTUPINFOA start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      options.programFolder.c_str(), &start, &process))
    return nullptr;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int i = 0; i < 600; ++i) {
    HWND frame = FindFrame();
    if (frame && IsWindowVisible(frame)) return frame;
    Sleep(100);
  }
  return nullptr;
}

LRESULT Send(HWND frame, UINT message, int kind, int section, LPARAM step) {
  DWORD_PTR result = static_cast<DWORD_PTR>(-1);
  const WPARAM target = static_cast<WPARAM>(section) << 16 | static_cast<WPARAM>(kind);
  // A conflict dialog may wait for the user: a long wait, never for ever.
  if (!SendMessageTimeoutA(frame, message, target, step, SMTO_NORMAL, 300000, &result)) return -2;
  return static_cast<LRESULT>(static_cast<std::intptr_t>(result));
}

bool WaitForFile(const std::string& path, DWORD timeoutMs) {
  for (DWORD waited = 0; waited <= timeoutMs; waited += 50) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(50);
  }
  return false;
}

// Takes the records the desktop returned: new ones get ids (listed in "new_id.id").
void TakeReturnedRecords(const Options& options, int section) {
  const int size = RecordSize(section);
  std::string bytes = ReadAll(Join(options.programFolder, RecName(section)));
  const std::string nextPath = Join(options.deviceFolder, "next_id");
  int nextId = std::atoi(ReadAll(nextPath).c_str());
  std::string kept, newIds;
  const std::string received = Join(options.deviceFolder, "received.txt");
  for (std::size_t at = 0; at + static_cast<std::size_t>(size) <= bytes.size(); at += size) {
    char* record = bytes.data() + at;
    auto* head = reinterpret_cast<DeviceRecordHead*>(record);
    if (head->attributes & (kAttrDeleted | kAttrArchived)) continue;
    const bool isNew = head->deviceId == 0;
    const bool changed = (head->attributes & kAttrChanged) != 0;
    if (isNew) {
      head->deviceId = ++nextId;
      NewIdEntry entry{static_cast<std::uint32_t>(head->deviceId),
                       static_cast<std::uint32_t>(head->desktopKeyLow), head->desktopKeyHigh};
      newIds.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    }
    if (isNew || changed)
      AppendLine(received, std::to_string(section) + (isNew ? " new " : " changed ") +
                               std::to_string(head->deviceId) + " " + RecordText(section, record));
    head->attributes = 0;
    kept.append(record, static_cast<std::size_t>(size));
  }
  WriteAll(Join(options.deviceFolder, std::to_string(section) + ".dev"), kept);
  WriteAll(nextPath, std::to_string(nextId));
  WriteAll(Join(options.programFolder, "new_id.id"), newIds);
}

bool RunSection(const Options& options, UINT message, int section) {
  const std::string results = Join(options.deviceFolder, "results.txt");
  auto note = [&](const char* step, LRESULT result) {
    AppendLine(results, std::to_string(section) + " " + step + " " + std::to_string(result));
  };
  const std::string databaseFolder = Join(options.programFolder, options.database);
  if (!options.noMarker) WriteAll(Join(databaseFolder, "start_sync.palm"), "1");
  DeleteFileA(Join(options.programFolder, "ok_sync.palm").c_str());
  WriteAll(Join(options.programFolder, RecName(section)),
           ReadAll(Join(options.deviceFolder, std::to_string(section) + ".dev")));
  SyncInfoRecord info{};
  info.section = options.infoSection >= 0 ? options.infoSection : section;
  info.useMirror = 1;
  std::snprintf(info.deviceName, sizeof info.deviceName, "%s", options.deviceName.c_str());
  WriteAll(Join(options.programFolder, "sync_info.nfo"),
           std::string(reinterpret_cast<const char*>(&info), sizeof info));

  HWND frame = FindOrStartFrame(options);
  if (!frame) {
    note("frame", -1);
    return false;
  }
  LRESULT started = Send(frame, message, kDevicePalm, section, 3);
  note("start", started);
  bool ok = started == 0;
  if (ok && !options.noDataReady) {
    LRESULT ready = Send(frame, message, kDevicePalm, section, 1);
    note("data", ready);
    ok = ready == 0 && WaitForFile(Join(options.programFolder, "ok_sync.palm"), 10000);
    if (ok) TakeReturnedRecords(options, section);
  }
  const LPARAM end = ok && !options.failEnd ? 0x10002 : 2;
  LRESULT ended = Send(frame, message, kDevicePalm, section, end);
  note("end", ended);
  return ok && ended == 0 && !options.noDataReady && !options.failEnd;
}

bool ParseOptions(int argc, char** argv, Options* options) {
  if (argc < 4) return false;
  options->programFolder = argv[1];
  options->database = argv[2];
  options->deviceFolder = argv[3];
  for (int i = 4; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--fail-end")
      options->failEnd = true;
    else if (arg == "--no-marker")
      options->noMarker = true;
    else if (arg == "--no-data-ready")
      options->noDataReady = true;
    else if (arg == "--info-section" && i + 1 < argc)
      options->infoSection = std::atoi(argv[++i]);
    else if (arg == "--device-name" && i + 1 < argc)
      options->deviceName = argv[++i];
    else if (arg == "--sections" && i + 1 < argc) {
      options->sections.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');)
        options->sections.push_back(std::atoi(item.c_str()) & 3);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr, "usage: palm_conduit_simulator PROGRAM DATABASE DEVICE [options]\n");
    return 3;
  }
  CreateDirectoryA(options.deviceFolder.c_str(), nullptr);
  SeedDevice(options);
  const UINT message = RegisterWindowMessageA("_Orvane_FrameClass_");
  bool all = true;
  for (int section : options.sections) all = RunSection(options, message, section) && all;
  return all ? 0 : 1;
}
