// Stands in for the MS Word automation server "Word.Application": the application's documents,
// a document's mail merge opened on a comma-separated data file (names on line 1, values in
// double quotes with an embedded quote doubled), and Execute, which writes the merged letters
// to "Word letters N.txt" in the letters folder (see automation_server.h).
#include <windows.h>

#include "standins/word_common/automation_server.h"
#include "standins/word_common/letter_merge.h"

namespace standin {
namespace {

// Splits comma-separated text into lines of values; quotes may hold commas and line breaks.
std::vector<std::vector<std::string>> ReadCommaSeparated(const std::string& text) {
  // Starts with one empty line so that lines.back() is valid from the first character on.
  std::vector<std::vector<std::string>> lines(1);
  std::string value;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      // A doubled quote inside a quoted value stands for one quote, so the second is skipped: "a
      // ""b""" gives a "b". A single quote ends the quoted part.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        value += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        value += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      lines.back().push_back(value);
      value.clear();
    } else if (c == '\n') {
      lines.back().push_back(value);
      value.clear();
      lines.emplace_back();
    } else if (c != '\r') {
      value += c;
    }
  }
  // Adds the last value when the text does not end with a line break. After a closing line break
  // the last line is empty and is removed instead, so "A,B\n1,2\n" gives two lines and an empty
  // text gives none.
  if (!value.empty() || !lines.back().empty()) lines.back().push_back(value);
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

class Document : public AutomationObject {
 public:
  explicit Document(std::string text);
  std::string text;
};

// Holds a counted reference to its document, taken in the constructor and given back in the
// destructor, so the document outlives the merge even if the client lets go of it first.
class MailMerge : public AutomationObject {
 public:
  explicit MailMerge(Document* document);
  ~MailMerge() override { document->Release(); }
  Document* document;
  std::string dataSource;
};

// The cast is unchecked. It holds because kMailMergeMembers is passed only to MailMerge objects.
MailMerge& AsMerge(AutomationObject& self) {
  return static_cast<MailMerge&>(self);
}

// A member's position in such a table plus one is its dispatch id, so OpenDataSource is 1 and
// Execute is 2. Arguments are checked against the listed kinds before the function runs, which is
// why args[0] can be used without a test.
const std::vector<Member> kMailMergeMembers = {
    {L"OpenDataSource",
     Access::kMethod,
     {kText},
     [](AutomationObject& self, const std::vector<VARIANT>& args, VARIANT*) {
       // The file is read here only to report an unreadable one at once. Just the path is kept,
       // and Execute reads the file again, so changes made in between are merged.
       std::string path = TextOf(args[0]), text;
       if (!ReadText(path, &text)) return Failed("cannot read " + path);
       AsMerge(self).dataSource = path;
       return S_OK;
     }},
    {L"Execute",
     Access::kMethod,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT*) {
       MailMerge& merge = AsMerge(self);
       std::string text;
       if (merge.dataSource.empty()) return Failed("no data source is open");
       if (!ReadText(merge.dataSource, &text)) return Failed("cannot read " + merge.dataSource);
       std::vector<std::vector<std::string>> lines = ReadCommaSeparated(text);
       if (lines.empty()) return Failed("the data source has no field names");
       MergeData data{lines[0], {lines.begin() + 1, lines.end()}, ClockFields()};
       std::string written = WriteLetters("Word letters", MergeLetters(merge.document->text, data));
       if (written.empty()) return Failed("cannot write the letters");
       Log("  wrote " + std::to_string(data.records.size()) + " letters to " + written);
       return S_OK;
     }},
};
MailMerge::MailMerge(Document* document)
    : AutomationObject("MailMerge", kMailMergeMembers), document(document) {
  document->AddRef();
}

const std::vector<Member> kDocumentMembers = {
    {L"MailMerge",
     Access::kGet,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT* result) {
       // Every read of the property makes a new MailMerge with no data source. A client must
       // therefore call OpenDataSource and Execute on the same object.
       return ReturnObject(new MailMerge(static_cast<Document*>(&self)), result);
     }},
};
// In the initializer, text inside the parentheses is the parameter and the one before them is the
// field.
Document::Document(std::string text)
    : AutomationObject("Document", kDocumentMembers), text(std::move(text)) {}

// "Add" makes a document from a template, or an empty one; "Open" opens an existing one.
HRESULT NewDocument(const VARIANT& templatePath, VARIANT* result) {
  // Stays empty when no template path is given, which makes an empty document. A path that cannot
  // be read is an error rather than an empty document.
  std::string text;
  if (templatePath.vt == VT_BSTR && !ReadText(TextOf(templatePath), &text))
    return Failed("cannot read " + TextOf(templatePath));
  // Without a place for the result nobody could hold or release the document, so none is created.
  return result ? ReturnObject(new Document(text), result) : S_OK;
}
// Add accepts a left-out template while Open insists on a path. The last two arguments must be
// passed as missing in both; the flag in second place is checked for its type and then ignored.
const std::vector<Member> kDocumentsMembers = {
    {L"Add",
     Access::kMethod,
     {kText | kMissing, kBool, kMissing, kMissing},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT* result) {
       return NewDocument(args[0], result);
     }},
    {L"Open",
     Access::kMethod,
     {kText, kBool, kMissing, kMissing},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT* result) {
       return NewDocument(args[0], result);
     }},
};

const std::vector<Member> kApplicationMembers = {
    {L"Documents",
     Access::kGet,
     {},
     [](AutomationObject&, const std::vector<VARIANT>&, VARIANT* result) {
       return ReturnObject(new AutomationObject("Documents", kDocumentsMembers), result);
     }},
    {L"Visible",
     Access::kPut,
     {kBool},
     [](AutomationObject&, const std::vector<VARIANT>&, VARIANT*) { return S_OK; }},
};

AutomationObject* CreateApplication() {
  return new AutomationObject("Application", kApplicationMembers);
}

}  // namespace

// {0FF455EC-6D45-472C-95A5-082865E2EF70}
const ServerInfo kServer = {
    L"Word.Application",
    L"Orvane stand-in for MS Word",
    {0x0ff455ec, 0x6d45, 0x472c, {0x95, 0xa5, 0x08, 0x28, 0x65, 0xe2, 0xef, 0x70}},
    CreateApplication};

}  // namespace standin
