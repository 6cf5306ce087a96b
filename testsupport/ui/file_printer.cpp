/*
 * Sets up a printer under Wine whose port is a host file, so that a test can print and then look
 * at the output. UseFilePrinter removes an earlier printer of the same name, installs the driver,
 * adds the printer and makes it the default; the driver must come before the printer, which refers
 * to it by name. UnixPathOf turns a Windows path into the kind of path that the port takes.
 */
#include "testsupport/ui/file_printer.h"

#include <windows.h>
#include <winspool.h>

#include <cstring>

namespace {

constexpr const char* kDriverName = "Orvane PostScript";

// The generic PostScript description that Wine's spooler carries as a resource.
bool InstallDriver() {
  char folder[MAX_PATH] = "";
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                  sizeof folder, &needed))
    return false;
  std::string ppd = std::string(folder) + "\\orvane.ppd";
  // Mapped as data only: the resource is needed, not the code. The bytes belong to the mapping, so
  // they are written out before FreeLibrary.
  HMODULE spooler = LoadLibraryExA("winspool.drv", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC resource = spooler ? FindResourceA(spooler, MAKEINTRESOURCEA(1), "PPDFILE") : nullptr;
  if (!resource) return false;
  DWORD size = SizeofResource(spooler, resource);
  const void* data = LockResource(LoadResource(spooler, resource));
  HANDLE file = CreateFileA(ppd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  bool saved = file != INVALID_HANDLE_VALUE && WriteFile(file, data, size, &written, nullptr) &&
               written == size;
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  FreeLibrary(spooler);
  if (!saved) return false;
  DRIVER_INFO_3A driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>(kDriverName);
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = ppd.data();
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  // A driver left by an earlier call counts as success, so the function can run repeatedly in one
  // prefix.
  return AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&driver)) != FALSE ||
         GetLastError() == ERROR_PRINTER_DRIVER_ALREADY_INSTALLED;
}

}  // namespace

bool UseFilePrinter(const std::string& unixPath) {
  HANDLE printer = nullptr;
  // An existing printer would make AddPrinterA fail and would still print to its old port, so it
  // is deleted first.
  if (OpenPrinterA(const_cast<char*>(kFilePrinterName), &printer, nullptr)) {
    DeletePrinter(printer);
    ClosePrinter(printer);
  }
  if (!InstallDriver()) return false;
  PRINTER_INFO_2A info = {};
  info.pPrinterName = const_cast<char*>(kFilePrinterName);
  info.pPortName = const_cast<char*>(unixPath.c_str());
  info.pDriverName = const_cast<char*>(kDriverName);
  info.pPrintProcessor = const_cast<char*>("winprint");
  info.pDatatype = const_cast<char*>("RAW");
  info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  printer = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  if (!printer) return false;
  ClosePrinter(printer);
  return SetDefaultPrinterA(kFilePrinterName) != FALSE;
}

std::string UnixPathOf(const std::string& windowsPath) {
  using ToUnix = char* (*)(const wchar_t*);
  // Wine's kernel32 exports this function and Windows' own does not; there the result is an empty
  // string.
  FARPROC found = GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name");
  ToUnix toUnix = nullptr;
  static_assert(sizeof toUnix == sizeof found);
  // Copies the pointer's bytes instead of casting between unrelated function types; the assertion
  // above makes sure that the sizes match.
  std::memcpy(&toUnix, &found, sizeof toUnix);
  if (!toUnix) return {};
  // Widens char by char without a code page, which suits ASCII paths.
  std::wstring wide(windowsPath.begin(), windowsPath.end());
  char* unix = toUnix(wide.c_str());
  if (!unix) return {};
  std::string path = unix;
  // Wine allocates the result on the process heap and leaves it to the caller to free, hence the
  // copy into path first.
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}
