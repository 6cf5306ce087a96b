// Stands in for the local mail client's automation server (the application class that the
// connector library creates): its namespace, default folders, the folder chooser, item
// collections and contacts, appointments, tasks and notes, each answered by member name.
//
// The folders are readable files of the data folder (setting "Data folder", default
// "MailClient" beside the DLL; see automation_server.h): "contacts.txt", "calendar.txt",
// "tasks.txt" and "notes.txt" are the default folders 10, 9, 13 and 12; any other "NAME.txt"
// can be chosen in the folder chooser. A file holds "Name=" and "Type=" (the folder's default
// item type: 2 contacts, 1 appointments, 3 tasks, 5 notes), then one "[item]" line per item
// followed by its properties as "Property=value": dates "2003-04-16" or "2003-04-16 12:30",
// yes/no as "yes"/"no", "\n" in a text for a line break. "Class=DistList" makes an item that is
// not of the folder's kind; a value "!error TEXT" makes reading that property fail with TEXT.
//
// Switches, section [Switches] of "mailclient.ini" in the data folder:
//   Fail start=1         the application cannot be created
//   Fail quit=1          Quit fails
//   No default folder=N  GetDefaultFolder(N) finds nothing
//   No items=NAME        the folder NAME has no item collection
//   Pick folder=NAME     what the folder chooser returns (none when missing)
//   Grow=N               once an item was read, every read of Count answers N more than the
//                        one before
//   Fail count=1         reading Count fails
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standins/word_common/automation_server.h"

namespace standin {
namespace {

constexpr IID MailIid(unsigned long first) {
  return {first, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}
const IID kApplicationIid = MailIid(0x00063001);
const IID kNameSpaceIid = MailIid(0x00063002);
const IID kFolderIid = MailIid(0x00063006);
const IID kItemsIid = MailIid(0x00063041);

// The item interface of a folder's default item type.
IID ItemIidOf(int type) {
  switch (type) {
    case 2:
      return MailIid(0x00063021);
    case 1:
      return MailIid(0x00063033);
    case 3:
      return MailIid(0x00063035);
    case 5:
      return MailIid(0x00063025);
  }
  return IID_NULL;
}

std::string DataFile(const std::string& name) {
  return LettersFolder() + "\\" + name;
}
std::string Switch(const char* key) {
  char value[MAX_PATH] = {};
  GetPrivateProfileStringA("Switches", key, "", value, sizeof value,
                           DataFile("mailclient.ini").c_str());
  return value;
}
int SwitchNumber(const char* key) {
  return GetPrivateProfileIntA("Switches", key, 0, DataFile("mailclient.ini").c_str());
}

struct Item {
  std::map<std::string, std::string> properties;
  bool otherType = false;
};
struct FolderData {
  std::string file;
  std::string name;
  int type = 0;
  std::vector<Item> items;
};

// Reads "<file>.txt"; false when the file is not there.
bool LoadFolder(const std::string& file, FolderData* folder) {
  std::ifstream in(DataFile(file + ".txt"));
  if (!in) return false;
  folder->file = file;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line == "[item]") {
      folder->items.emplace_back();
      continue;
    }
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (folder->items.empty()) {
      if (key == "Name") folder->name = value;
      if (key == "Type") folder->type = std::atoi(value.c_str());
    } else if (key == "Class") {
      folder->items.back().otherType = value != "Item";
    } else {
      std::string text;
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
          text += "\r\n";
          ++i;
        } else {
          text += value[i];
        }
      }
      folder->items.back().properties[key] = text;
    }
  }
  return true;
}

std::wstring Wide(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, out.data(), length);
  out.resize(out.size() - 1);
  return out;
}

HRESULT ReturnText(const std::string& text, VARIANT* result) {
  result->vt = VT_BSTR;
  result->bstrVal = SysAllocString(Wide(text).c_str());
  return S_OK;
}
HRESULT ReturnLong(long value, VARIANT* result) {
  result->vt = VT_I4;
  result->lVal = value;
  return S_OK;
}

// "2003-04-16" or "2003-04-16 12:30" as a date value; 0 for an empty text.
bool ParseDate(const std::string& text, double* value) {
  *value = 0;
  if (text.empty()) return true;
  SYSTEMTIME time = {};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int fields = std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
  if (fields != 3 && fields != 5) return false;
  time.wYear = static_cast<WORD>(year);
  time.wMonth = static_cast<WORD>(month);
  time.wDay = static_cast<WORD>(day);
  time.wHour = static_cast<WORD>(hour);
  time.wMinute = static_cast<WORD>(minute);
  return SystemTimeToVariantTime(&time, value) != FALSE;
}

enum class PropertyType { kText, kDate, kYesNo, kNumber };
PropertyType TypeOf(const std::string& name) {
  static const std::map<std::string, PropertyType> kTypes = {
      {"Birthday", PropertyType::kDate},      {"Anniversary", PropertyType::kDate},
      {"Start", PropertyType::kDate},         {"End", PropertyType::kDate},
      {"StartDate", PropertyType::kDate},     {"DueDate", PropertyType::kDate},
      {"DateCompleted", PropertyType::kDate}, {"LastModificationTime", PropertyType::kDate},
      {"AllDayEvent", PropertyType::kYesNo},  {"ReminderSet", PropertyType::kYesNo},
      {"Duration", PropertyType::kNumber},    {"ReminderMinutesBeforeStart", PropertyType::kNumber},
      {"Importance", PropertyType::kNumber},  {"PercentComplete", PropertyType::kNumber},
      {"Color", PropertyType::kNumber},
  };
  auto found = kTypes.find(name);
  return found == kTypes.end() ? PropertyType::kText : found->second;
}

const std::vector<Member> kNoMembers;

// An item: any property name is a property; what the file does not give reads as empty.
class ItemObject : public AutomationObject {
 public:
  ItemObject(Item item, int type)
      : AutomationObject("Item", kNoMembers), item_(std::move(item)), type_(type) {}

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT i = 0; i < count; ++i) {
      names_.push_back(Narrow(names[i]));
      ids[i] = static_cast<DISPID>(names_.size());
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*,
                                   VARIANT* result, EXCEPINFO* error, UINT*) override {
    if (id < 1 || static_cast<std::size_t>(id) > names_.size()) return DISP_E_MEMBERNOTFOUND;
    if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
    const std::string& name = names_[static_cast<std::size_t>(id - 1)];
    auto found = item_.properties.find(name);
    std::string value = found == item_.properties.end() ? "" : found->second;
    VariantInit(result);
    if (value.rfind("!error ", 0) == 0) {
      Log("get Item." + name + "  raised: " + value.substr(7));
      if (error) {
        *error = {};
        error->scode = E_FAIL;
        error->bstrDescription = SysAllocString(Wide(value.substr(7)).c_str());
      }
      return DISP_E_EXCEPTION;
    }
    switch (TypeOf(name)) {
      case PropertyType::kDate:
        result->vt = VT_DATE;
        return ParseDate(value, &result->date) ? S_OK : DISP_E_TYPEMISMATCH;
      case PropertyType::kYesNo:
        result->vt = VT_BOOL;
        result->boolVal = value == "yes" ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
      case PropertyType::kNumber:
        return ReturnLong(std::atol(value.c_str()), result);
      case PropertyType::kText:
        return ReturnText(value, result);
    }
    return S_OK;
  }

 protected:
  bool Implements(REFIID iid) const override { return !item_.otherType && iid == ItemIidOf(type_); }

 private:
  Item item_;
  int type_;
  std::vector<std::string> names_;
};

class ItemsObject : public AutomationObject {
 public:
  explicit ItemsObject(std::shared_ptr<FolderData> folder);
  std::shared_ptr<FolderData> folder;
  long lastCount = -1;
  bool itemRead = false;

 protected:
  bool Implements(REFIID iid) const override { return iid == kItemsIid; }
};
ItemsObject& AsItems(AutomationObject& self) {
  return static_cast<ItemsObject&>(self);
}
const std::vector<Member> kItemsMembers = {
    {L"Count",
     Access::kGet,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT* result) {
       if (SwitchNumber("Fail count")) return Raise("The folder's items cannot be counted.");
       ItemsObject& items = AsItems(self);
       long count = static_cast<long>(items.folder->items.size());
       if (int grow = SwitchNumber("Grow"); grow > 0 && items.itemRead)
         count = items.lastCount + grow;
       items.lastCount = count;
       return ReturnLong(count, result);
     }},
    {L"Item",
     Access::kMethod,
     {kLong},
     [](AutomationObject& self, const std::vector<VARIANT>& args, VARIANT* result) {
       ItemsObject& items = AsItems(self);
       items.itemRead = true;
       long index = args[0].lVal;
       const std::vector<Item>& all = items.folder->items;
       // Items past the file's exist only in a growing folder, which repeats its last one.
       long size = static_cast<long>(all.size());
       if (index < 1 || all.empty() || (index > size && SwitchNumber("Grow") == 0))
         return Raise("The item was not found.", DISP_E_BADINDEX);
       const Item& item =
           all[static_cast<std::size_t>(std::min<long>(index, static_cast<long>(all.size())) - 1)];
       if (!result) return S_OK;
       return ReturnObject(new ItemObject(item, items.folder->type), result);
     }},
};
ItemsObject::ItemsObject(std::shared_ptr<FolderData> held)
    : AutomationObject("Items", kItemsMembers), folder(std::move(held)) {}

class FolderObject : public AutomationObject {
 public:
  explicit FolderObject(std::shared_ptr<FolderData> folder);
  std::shared_ptr<FolderData> folder;

 protected:
  bool Implements(REFIID iid) const override { return iid == kFolderIid; }
};
FolderObject& AsFolder(AutomationObject& self) {
  return static_cast<FolderObject&>(self);
}
const std::vector<Member> kFolderMembers = {
    {L"Items",
     Access::kGet,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT* result) {
       FolderObject& folder = AsFolder(self);
       if (Switch("No items") == folder.folder->file) return S_OK;  // empty: no collection
       return ReturnObject(new ItemsObject(folder.folder), result);
     }},
    {L"Name",
     Access::kGet,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT* result) {
       return ReturnText(AsFolder(self).folder->name, result);
     }},
    {L"DefaultItemType",
     Access::kGet,
     {},
     [](AutomationObject& self, const std::vector<VARIANT>&, VARIANT* result) {
       return ReturnLong(AsFolder(self).folder->type, result);
     }},
};
FolderObject::FolderObject(std::shared_ptr<FolderData> held)
    : AutomationObject("Folder", kFolderMembers), folder(std::move(held)) {}

HRESULT ReturnFolder(const std::string& file, VARIANT* result) {
  auto folder = std::make_shared<FolderData>();
  if (file.empty() || !LoadFolder(file, folder.get())) return S_OK;  // empty: no folder
  return ReturnObject(new FolderObject(folder), result);
}

class NameSpaceObject : public AutomationObject {
 public:
  NameSpaceObject();

 protected:
  bool Implements(REFIID iid) const override { return iid == kNameSpaceIid; }
};
const std::vector<Member> kNameSpaceMembers = {
    {L"GetDefaultFolder",
     Access::kMethod,
     {kLong},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT* result) {
       long number = args[0].lVal;
       if (number == SwitchNumber("No default folder") || !result) return S_OK;
       static const std::map<long, std::string> kDefaults = {
           {10, "contacts"}, {9, "calendar"}, {13, "tasks"}, {12, "notes"}};
       auto found = kDefaults.find(number);
       return ReturnFolder(found == kDefaults.end() ? "" : found->second, result);
     }},
    {L"PickFolder",
     Access::kMethod,
     {},
     [](AutomationObject&, const std::vector<VARIANT>&, VARIANT* result) {
       return result ? ReturnFolder(Switch("Pick folder"), result) : S_OK;
     }},
};
NameSpaceObject::NameSpaceObject() : AutomationObject("NameSpace", kNameSpaceMembers) {}

class ApplicationObject : public AutomationObject {
 public:
  ApplicationObject();

 protected:
  bool Implements(REFIID iid) const override { return iid == kApplicationIid; }
};
const std::vector<Member> kApplicationMembers = {
    {L"GetNamespace",
     Access::kMethod,
     {kText},
     [](AutomationObject&, const std::vector<VARIANT>& args, VARIANT* result) {
       if (TextOf(args[0]) != "MAPI") return Raise("Only the MAPI namespace is there.");
       return result ? ReturnObject(new NameSpaceObject, result) : S_OK;
     }},
    {L"Quit",
     Access::kMethod,
     {},
     [](AutomationObject&, const std::vector<VARIANT>&, VARIANT*) {
       if (SwitchNumber("Fail quit")) return Raise("The mail client could not be closed.");
       return S_OK;
     }},
};
ApplicationObject::ApplicationObject() : AutomationObject("Application", kApplicationMembers) {}

AutomationObject* CreateApplication() {
  return SwitchNumber("Fail start") ? nullptr : new ApplicationObject;
}

}  // namespace

const ServerInfo kServer = {
    L"Orvane.MailClientStandIn",
    L"Orvane mail client stand-in",
    {0x0006F03A, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}},
    &CreateApplication,
    "Data folder",
    "MailClient"};

}  // namespace standin
