// Stands in for the WordPerfect automation server "WordPerfect.PerfectScript": one open document
// (FileOpen, FileSave, Close), the merge settings, and MergeRun, which fills the form's
// <<field>> marks from the readable data file of the merge formatter stand-in (standins/lettrix)
// and writes the letters to "WordPerfect letters N.txt" in the letters folder.
#include <windows.h>

#include "standins/word_common/automation_server.h"
#include "standins/word_common/letter_merge.h"

namespace standin {
namespace {

// "Fields (n): a; b", then per record "Record k", a line "  <name>: <value>" per field in the
// order of the names, and "End of record k".
bool ReadFormatterData(const std::string& text, MergeData* data) {
  // Only text ended by "\r\n" counts as a line, so an empty file yields none and is refused just
  // below.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (lines.empty() || lines[0].compare(0, 8, "Fields (") != 0) return false;
  std::size_t colon = lines[0].find("):");
  if (colon == std::string::npos) return false;
  // The added semicolon ends the last name like the others: "Fields (2): Title; Last_Name" leaves
  // " Title; Last_Name;", from which the loop cuts "Title" and "Last_Name".
  std::string names = lines[0].substr(colon + 2) + ";";
  for (std::size_t at = 0, semicolon; (semicolon = names.find(';', at)) != std::string::npos;
       at = semicolon + 1)
    data->names.push_back(names.substr(at + 1, semicolon - at - 1));  // after its blank
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Value lines begin with two blanks, so a value that itself starts with "Record " opens no new
    // record. Lines of neither kind, such as "End of record k", are passed over.
    if (line.compare(0, 7, "Record ") == 0) {
      data->records.emplace_back();
    } else if (line.compare(0, 2, "  ") == 0 && !data->records.empty()) {
      std::vector<std::string>& record = data->records.back();
      // The number of values read so far tells which name must come next. A line with another
      // name, or one more than there are names, refuses the whole file; a record with too few
      // values is accepted, and its remaining fields merge as empty.
      std::string prefix = record.size() < data->names.size()
                               ? "  " + data->names[record.size()] + ": "
                               : std::string();
      if (prefix.empty() || line.compare(0, prefix.size(), prefix) != 0) return false;
      record.push_back(line.substr(prefix.size()));
    }
  }
  return true;
}

// The application object. Its only state is the open document, which FileOpen sets, FileSave
// writes out and Close clears; MergeRun does not touch it.
class WordPerfect : public AutomationObject {
 public:
  WordPerfect();
  // Kept apart from the text because an empty file is an open document too.
  bool hasDocument = false;
  std::string document;
};

// The cast holds because kMembers, whose functions call this, is handed only to WordPerfect's
// constructor.
WordPerfect& App(AutomationObject& self) {
  return static_cast<WordPerfect&>(self);
}
// Accepts the call and changes nothing. The merge settings answered by it therefore have no effect
// on what MergeRun writes.
HRESULT Done(AutomationObject&, const std::vector<VARIANT>&, VARIANT*) {
  return S_OK;
}
// Reads the file only to learn whether it can be read; neither text nor path is remembered, and
// MergeRun takes its files from its own arguments.
HRESULT NeedFile(const VARIANT& path) {
  std::string text;
  return ReadText(TextOf(path), &text) ? S_OK : Failed("cannot read " + TextOf(path));
}

// AutomationObject keeps a reference to this table, not a copy, so it must outlive the objects
// made with it. The functions index args without a check of their own and rely on the kinds listed
// beside them: change both together.
const std::vector<Member> kMembers = {
    {L"AppMaximize", Access::kMethod, {}, Done},
    {L"ExitWordPerfect", Access::kMethod, {}, Done},
    {L"FileOpen",
     Access::kMethod,
     {kText},
     [](AutomationObject& self, const std::vector<VARIANT>& args, VARIANT*) {
       std::string text;
       // Read into a local first, so that a failed open leaves the previous document as it was.
       if (!ReadText(TextOf(args[0]), &text)) return Failed("cannot read " + TextOf(args[0]));
       App(self).document = text;
       App(self).hasDocument = true;
       return S_OK;
     }},
    {L"MergeDataFile",
     Access::kMethod,
     {kText},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT*) {
       return NeedFile(args[0]);
     }},
    {L"FileSave",
     Access::kMethod,
     {kText},
     [](AutomationObject& self, const std::vector<VARIANT>& args, VARIANT*) {
       if (!App(self).hasDocument) return Failed("no document is open");
       HANDLE file = CreateFileA(TextOf(args[0]).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
       if (file == INVALID_HANDLE_VALUE) return Failed("cannot write " + TextOf(args[0]));
       const std::string& text = App(self).document;
       DWORD written = 0;
       // A write that succeeds but stores fewer bytes counts as a failure as well.
       bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                 written == text.size();
       CloseHandle(file);
       return ok ? S_OK : Failed("cannot write " + TextOf(args[0]));
     }},
    {L"Close",
     Access::kMethod,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT*) {
       App(self).hasDocument = false;
       App(self).document.clear();
       return S_OK;
     }},
    {L"MergeFileAssociate",
     Access::kMethod,
     {kText, kText},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT*) {
       // The form is checked first; when it fails, its error is returned and the data file is not
       // tried.
       HRESULT form = NeedFile(args[0]);
       return FAILED(form) ? form : NeedFile(args[1]);
     }},
    {L"MergePageBreak", Access::kMethod, {kShort}, Done},
    {L"MergeRepeat", Access::kMethod, {kShort}, Done},
    {L"MergeBlankField", Access::kMethod, {kShort}, Done},
    {L"MergeCodesDisplayRun", Access::kMethod, {kShort}, Done},
    {L"MergeSelect", Access::kMethod, {kShort}, Done},
    // (form kind, form, data kind, data, output kind)
    {L"MergeRun",
     Access::kMethod,
     {kShort, kText, kShort, kText, kShort},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT*) {
       // The form is read afresh from its path, whatever FileOpen loaded. The three kShort
       // arguments are accepted but not used.
       std::string form, text;
       if (!ReadText(TextOf(args[1]), &form)) return Failed("cannot read " + TextOf(args[1]));
       if (!ReadText(TextOf(args[3]), &text)) return Failed("cannot read " + TextOf(args[3]));
       MergeData data;
       if (!ReadFormatterData(text, &data)) return Failed("not a data file: " + TextOf(args[3]));
       // Taken once for the run, so all its letters carry the same date and time.
       data.own = ClockFields();
       // The result is the path of the new file, not its text, so a merge of no records is not
       // mistaken for a failed write.
       std::string written = WriteLetters("WordPerfect letters", MergeLetters(form, data));
       if (written.empty()) return Failed("cannot write the letters");
       Log("  wrote " + std::to_string(data.records.size()) + " letters to " + written);
       return S_OK;
     }},
};

WordPerfect::WordPerfect() : AutomationObject("PerfectScript", kMembers) {}

// The new object starts with one reference, which passes to the caller.
AutomationObject* CreateApplication() {
  return new WordPerfect;
}

}  // namespace

// {43862EEE-13DD-4472-BE1D-11835097FD79}
const ServerInfo kServer = {
    L"WordPerfect.PerfectScript",
    L"Orvane stand-in for WordPerfect",
    {0x43862eee, 0x13dd, 0x4472, {0xbe, 0x1d, 0x11, 0x83, 0x50, 0x97, 0xfd, 0x79}},
    CreateApplication};

}  // namespace standin
