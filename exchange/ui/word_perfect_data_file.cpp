// The WordPerfect data file, written by the merge formatter library from the merge data file.
#include <new>
#include <string>

#include "exchange/merge_formatter.h"
#include "exchange/ui/letters_ids.h"
#include "exchange/ui/word_processor_letters.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"

namespace {

constexpr char kFormatterLibrary[] = "Lettrix.dll";

using InitDataFileProc = void* (*)(int, const char*);
using CreateFieldNamesProc = int (*)(void*, const char*, int);
using AddFieldProc = int (*)(void*, const char*);
using HandleProc = int (*)(void*);

// Null when the library has no entry of that name; Bind checks the required ones. Nothing verifies
// the signature, so Proc must match the library's own.
template <typename Proc>
Proc Entry(HMODULE library, const char* name) {
  return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The library's entries; "MRGAddMergeCode" is looked up too but not needed.
struct FormatterLibrary {
  // Starts as null so that the destructor has nothing to free when loading failed.
  HMODULE module = nullptr;
  InitDataFileProc initDataFile = nullptr;
  CreateFieldNamesProc createFieldNames = nullptr;
  AddFieldProc addField = nullptr;
  HandleProc endRecord = nullptr;
  HandleProc closeDataFile = nullptr;
  HandleProc addMergeCode = nullptr;

  // Only the program folder's copy: a library of that name elsewhere on the search path
  // never runs in its place.
  bool Bind() {
    // With a full path this flag makes Windows look for the library's own dependencies in its
    // folder first, instead of in the folder of the running program.
    module = LoadLibraryExA(MakeProgramPath(kFormatterLibrary).c_str(), nullptr,
                            LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) return false;
    initDataFile = Entry<InitDataFileProc>(module, "MRGInitDataFile");
    createFieldNames = Entry<CreateFieldNamesProc>(module, "MRGCreateFieldNames");
    addField = Entry<AddFieldProc>(module, "MRGAddField");
    endRecord = Entry<HandleProc>(module, "MRGEndRecord");
    closeDataFile = Entry<HandleProc>(module, "MRGCloseDataFile");
    addMergeCode = Entry<HandleProc>(module, "MRGAddMergeCode");
    return initDataFile && createFieldNames && addField && endRecord && closeDataFile;
  }
  ~FormatterLibrary() {
    // After this the entry pointers are dead, so any data file has to be closed before the object
    // goes out of scope.
    if (module) FreeLibrary(module);
  }
};

// Passes each merge event on to the library for one open data file. It owns neither the library
// nor the handle; both must outlive it, and the caller closes the handle.
class LibrarySink : public MergeFormatterSink {
 public:
  LibrarySink(const FormatterLibrary& library, void* handle) : library_(library), handle_(handle) {}
  void CreateFieldNames(const std::string& names, int count) override {
    library_.createFieldNames(handle_, names.c_str(), count);
  }
  void AddField(const std::string& value) override { library_.addField(handle_, value.c_str()); }
  void EndRecord() override { library_.endRecord(handle_); }

 private:
  const FormatterLibrary& library_;
  void* handle_;
};

// The whole file as text; false when it cannot be opened or read.
bool ReadDataText(const std::string& path, std::string* text) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  bool read = length >= 0;
  if (read) {
    text->resize(static_cast<std::size_t>(length));
    // An empty file counts as read, giving empty text. A short read counts as failure, so a
    // partial text is never merged.
    read = length == 0 || ReadFileBytes(file, &(*text)[0], length) == length;
  }
  CloseFile(file);
  return read;
}

}  // namespace

// Returns 1 when the file was written and 0 after telling the user what failed. The source is read
// completely before the target is opened, so a missing formatter or an unreadable source never
// touches the target.
int MakeWordPerfectDataFile(HWND owner, const char* dataFile, const char* folder,
                            const char* wpDataFile) {
  FormatterLibrary library;
  if (!library.Bind()) {
    ShowLetterMessage(owner, IDS_LT_NO_FORMATTER, IDS_LT_TITLE_ERROR);
    return 0;
  }
  std::string text;
  bool read = false;
  // The text is sized to the whole file, so a very large one can run out of memory; that gets its
  // own message.
  try {
    read = ReadDataText(dataFile, &text);
  } catch (const std::bad_alloc&) {
    ShowLetterMessage(owner, IDS_LT_MEMORY, IDS_LT_TITLE_ERROR);
    return 0;
  }
  if (!read) {
    ShowLetterMessage(owner, IDS_LT_CANNOT_OPEN, IDS_LT_TITLE_ERROR, dataFile);
    return 0;
  }
  std::string target = JoinPath(folder, wpDataFile);
  void* handle = library.initDataFile(1, target.c_str());
  if (!handle) {
    ShowLetterMessage(owner, IDS_LT_CANNOT_OPEN, IDS_LT_TITLE_ERROR, target.c_str());
    return 0;
  }
  LibrarySink sink(library, handle);
  FeedMergeDataText(text, sink);
  // Must come after the last record and before the return, when the destructor of library unloads
  // the code behind the handle.
  library.closeDataFile(handle);
  return 1;
}
