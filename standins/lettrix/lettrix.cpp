// Stands in for the merge formatter library "Lettrix.dll": instead of the word processor's own
// data format it writes a readable text file, one block a record with each value under its
// field name:
//
//   Fields (3): Title; First_Name; Last_Name
//   Record 1
//     Title: Mr
//     First_Name: Tom
//     Last_Name: Kerr
//   End of record 1
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The state behind the opaque handle, kept from MRGInitDataFile to MRGCloseDataFile. A nextField
// of 0 means the current record has no heading yet; records counts the finished ones.
struct DataFile {
  std::FILE* file = nullptr;
  std::vector<std::string> names;
  std::size_t nextField = 0;
  int records = 0;
};

// Empty pieces are kept so that positions still match the values: "A;;C" gives three names, the
// middle one empty, and an empty text gives one empty name.
std::vector<std::string> SplitNames(const char* text) {
  std::vector<std::string> names;
  std::string name;
  for (const char* c = text; *c; ++c) {
    if (*c == ';') {
      names.push_back(name);
      name.clear();
    } else {
      name += *c;
    }
  }
  names.push_back(name);
  return names;
}

}  // namespace

extern "C" __declspec(dllexport) void* MRGInitDataFile(int, const char* path) {
  // Binary mode keeps each written "\r\n" as it is; text mode would turn it into "\r\r\n". An
  // existing file is overwritten.
  std::FILE* file = path ? std::fopen(path, "wb") : nullptr;
  if (!file) return nullptr;
  DataFile* data = new DataFile;
  data->file = file;
  return data;
}

extern "C" __declspec(dllexport) int MRGCreateFieldNames(void* handle, const char* names,
                                                         int count) {
  DataFile* data = static_cast<DataFile*>(handle);
  if (!data || !names) return 0;
  data->names = SplitNames(names);
  // The count is printed as the caller gave it; the labels come from the split text alone.
  std::fprintf(data->file, "Fields (%d):", count);
  for (std::size_t i = 0; i < data->names.size(); ++i)
    std::fprintf(data->file, "%s %s", i ? ";" : "", data->names[i].c_str());
  std::fprintf(data->file, "\r\n");
  return 1;
}

extern "C" __declspec(dllexport) int MRGAddField(void* handle, const char* value) {
  DataFile* data = static_cast<DataFile*>(handle);
  if (!data) return 0;
  if (data->nextField == 0) std::fprintf(data->file, "Record %d\r\n", data->records + 1);
  // Values match names by order of the calls. With three names, a fourth value has nextField 3 and
  // is labelled "Field 4".
  std::string name = data->nextField < data->names.size()
                         ? data->names[data->nextField]
                         : "Field " + std::to_string(data->nextField + 1);
  std::fprintf(data->file, "  %s: %s\r\n", name.c_str(), value ? value : "");
  ++data->nextField;
  return 1;
}

extern "C" __declspec(dllexport) int MRGEndRecord(void* handle) {
  DataFile* data = static_cast<DataFile*>(handle);
  if (!data) return 0;
  // A record without fields still gets its heading, so that each end line has a partner.
  if (data->nextField == 0) std::fprintf(data->file, "Record %d\r\n", data->records + 1);
  // The increment comes before printing: with records at 0, heading and end line both say 1.
  std::fprintf(data->file, "End of record %d\r\n", ++data->records);
  data->nextField = 0;
  return 1;
}

extern "C" __declspec(dllexport) int MRGAddMergeCode(void* handle, const char*) {
  // The merge code is ignored and nothing is written; only a null handle reports failure.
  return handle ? 1 : 0;
}

extern "C" __declspec(dllexport) int MRGCloseDataFile(void* handle) {
  DataFile* data = static_cast<DataFile*>(handle);
  if (!data) return 0;
  // Closing flushes the buffered text, so a late write error shows up here as 0. The handle is
  // gone either way and must not be used again.
  int closed = std::fclose(data->file) == 0;
  delete data;
  return closed;
}
