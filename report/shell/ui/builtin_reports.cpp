// The built-in report definitions, parsed straight from the resource bytes.
#include "report/shell/ui/builtin_reports.h"

#include <string>

namespace {

constexpr char kDefinitionType[] = "TP";

}  // namespace

int LoadReportResource(CDocS& doc, HMODULE module, const char* name, HWND owner) {
  HRSRC resource = FindResourceA(module, name, kDefinitionType);
  if (resource == nullptr) return 1;  // "Unable to find resource"
  DWORD size = SizeofResource(module, resource);
  if (size == 0) return 1;  // "Size==0"
  HGLOBAL loaded = LoadResource(module, resource);
  if (loaded == nullptr) return 1;  // "Unable to load resource"
  const char* bytes = static_cast<const char*>(LockResource(loaded));
  if (bytes == nullptr) return 1;  // "Unable to lock resource"

  DefinitionStream in(bytes, size);
  std::string error;
  if (doc.ParseReportList(in, &error) != 0) {
    if (!error.empty()) MessageBoxA(owner, error.c_str(), nullptr, MB_OK);
    return 1;
  }
  return 0;
}

void LoadBuiltinReports(CDocS& doc, HMODULE module, HWND owner) {
  for (const char* name : kBuiltinReportNames) LoadReportResource(doc, module, name, owner);
  doc.BuildListEntries();
}
