// Measures the start of the report program on a year's calendar: the time from process start
// until its frame shows the first page (the frame is shown once the first report is rendered
// and painted), over several runs, with the median. Each run gets its own copy of the print
// data in the temporary folder, which the program reads and deletes.
//   report_start_probe PROGRAM RUNS
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "testsupport/ui/start_probe.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
// A fine poll: the time until the frame is what is measured.
constexpr DWORD kPollMs = 2;

// Calendar print data of 2003: three appointments and an all-day event every day.
std::string YearOfCalendar() {
  std::string data =
      "Ver 1\r\nName \"Calendar\"\r\nMlen 2000\r\nTemplate \"tpl.izv\"\r\nNPage\t2\r\nNFld\t7\r\n"
      "TimeInterval 4\r\n\"Naslov1\" \"Calendar\"\r\n\"Naslov2\" \"1/1/2003 to 12/31/2003\"\r\n";
  data += std::string(
      "Date\0Start Time\0End Time\0Alarm Info\0Alarm Lead-time\0All day event\0"
      "Description\r\n",
      89);
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const char* times[][2] = {{"09:00am", "10:00am"}, {"12:30pm", "01:15pm"}, {"04:00pm", "05:30pm"}};
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= days[month - 1]; ++day) {
      std::string date = std::to_string(month) + "/" + std::to_string(day) + "/2003";
      for (int i = 0; i < 3; ++i) {
        data += date + '\0' + times[i][0] + '\0' + times[i][1] + '\0' + "0" + '\0' + "15" + '\0' +
                '\0' + "Meeting " + std::to_string(i + 1) + "\r\n";
      }
      data += date + '\0' + "00:00am" + '\0' + "00:00am" + '\0' + '\0' + '\0' + "1" + '\0' +
              "All day" + "\r\n";
    }
  }
  return data;
}

std::string WritePrintData(const std::string& data) {
  char folder[MAX_PATH] = {}, path[MAX_PATH] = {}, shortPath[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  GetTempFileNameA(folder, "prw", 0, path);
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
  CloseHandle(file);
  GetShortPathNameA(path, shortPath, sizeof shortPath);
  return shortPath;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: report_start_probe PROGRAM RUNS\n");
    return 2;
  }
  std::string program = argv[1];
  int runs = std::max(std::atoi(argv[2]), 1);
  std::string data = YearOfCalendar();
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const std::string printData = WritePrintData(data);
    PROCESS_INFORMATION process;
    const Stopwatch clock;
    if (!StartProbedProgram(program, printData, "", &process)) {
      std::fprintf(stderr, "cannot start %s\n", program.c_str());
      return 1;
    }
    const HWND frame =
        WaitForShownWindow(process.dwProcessId, "FolimoFrameClass", kTimeoutMs, kPollMs);
    const double seconds = clock.Milliseconds() / 1000.0;
    if (!frame) {
      std::fprintf(stderr, "run %d: no window within %lu ms\n", run + 1, kTimeoutMs);
      EndProbedProgram(&process, nullptr, kTimeoutMs);
      return 1;
    }
    times.push_back(seconds);
    std::printf("run %d: first page after %.3f s\n", run + 1, seconds);
    EndProbedProgram(&process, frame, kTimeoutMs);
  }
  double median = Median(times);
  std::printf("median of %d runs: %.3f s (%s 1 s)\n", runs, median,
              median < 1 ? "under" : "NOT under");
  return 0;
}
