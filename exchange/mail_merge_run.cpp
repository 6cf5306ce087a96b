/*
 * Turns the wizard's settings into the data a merge works on. The records choice becomes a filter,
 * the filter loads a selection, and each loaded address gets marks that say whether it can receive
 * and whether it is wanted; toggling and counting then work on these marks alone. The field names
 * come from the address group that the same choice points to. At the end the selection, the
 * settings and the field names are copied into one shared run object, so the recipients have to be
 * loaded and marked before the run is built, and each build replaces the one before.
 */
#include "exchange/mail_merge_run.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "address/address_group_fields.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "links/linking_mode.h"
#include "platform/file_io.h"
#include "shell/common/text_utils.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"

namespace {

// Slots 0 to 23 hold the standard labels and slots from 24 on a group's own, so this constant and
// the next mark the same border and have to change together.
constexpr int kStandardLabelCount = 24;
constexpr int kFirstUserField = 24;
constexpr int kHomeEmailField = 7;
constexpr int kWorkEmailField = 19;
constexpr std::size_t kMergeFieldNameSize = 255;
constexpr char kEmptyName[] = "*Empty name*";
constexpr char kMergeDataFileName[] = "__tdatafile.tmp";

std::string SlotName(const AddressGroup& group, int slot) {
  return std::string(FixedTextView(group.slots[slot].name));
}

std::string Shown(const std::string& label) {
  char shown[kMergeFieldNameSize];
  ExpandTypeMarkerNoGeneral(label.c_str(), shown, sizeof shown);
  return shown;
}

bool FindGroup(const std::string& name, AddressGroup* group) {
  int index = FindAddressGroup(name.c_str());
  return index >= 0 && GetAddressGroup(index, group) == 1;
}

// The group of the current record: the one whose id + 1 is its group number.
std::string GroupNameOf(const AddressRecord& record) {
  AddressGroup group;
  for (int i = 0; i < kAddressGroupCount; ++i)
    if (GetAddressGroup(i, &group) == 1 && group.id >= 0 && group.id + 1 == record.group)
      return std::string(FixedTextView(group.name));
  // ListMergeFields takes the empty name as no named group and falls back to the first group's
  // fields.
  return "";
}

// Standard labels are expanded and joined into one word: "(H) City" becomes "Home City" and then
// "Home_City". A group's own labels, from slot 24 on, stay as stored and are only cut to 254
// bytes, which leaves room for the NUL in a 255-byte buffer.
std::string MergeFieldName(const std::string& label, int slot) {
  if (slot >= kFirstUserField) return label.substr(0, kMergeFieldNameSize - 1);
  std::string name = Shown(label);
  for (char& c : name)
    if (c == ' ' || c == '/' || c == '-') c = '_';
  return name;
}

bool ReadWhole(FileHandle file, std::string* text) {
  std::int32_t length = GetFileLength(file);
  if (length < 0) return false;
  std::int32_t wanted = std::min<std::int32_t>(length, kMergeMessageChars);
  std::string block(static_cast<std::size_t>(wanted), '\0');
  if (wanted > 0 && ReadFileBytes(file, block.data(), wanted) != wanted) return false;
  // The text ends at the first NUL, so a file padded with zero bytes gives only what stands before
  // them; an empty file gives an empty text and still succeeds.
  block.resize(strnlen(block.c_str(), block.size()));
  *text = block;
  return true;
}

}  // namespace

// ---- Lookup fields ----

std::vector<LookupField> ListLookupFields(bool selectedGroup, const std::string& groupName) {
  std::vector<LookupField> fields;
  AddressGroup group{};
  int most = kStandardLabelCount;
  if (selectedGroup) {
    if (!FindGroup(groupName, &group)) return fields;
    most = kGroupFieldCount;
  } else if (GetAddressGroup(0, &group) != 1) {
    return fields;
  }
  // The first empty name ends the list, so the labels have to fill the slots from the front; one
  // behind a gap would not be listed.
  for (int slot = 0; slot < most && group.slots[slot].name[0] != '\0'; ++slot) {
    std::string label = SlotName(group, slot);
    fields.push_back({Shown(label), label});
  }
  return fields;
}

std::string LookupFieldLabel(bool selectedGroup, const std::string& groupName,
                             const std::string& shown) {
  // When two labels have the same shown form, the one in the lower slot wins.
  for (const LookupField& field : ListLookupFields(selectedGroup, groupName))
    if (field.shown == shown) return field.label;
  return shown;
}

// ---- Recipients ----

RecipientFilter MakeRecipientFilter(const MailMergeSettings& settings,
                                    const AddressRecord* current) {
  RecipientFilter filter;
  switch (settings.recordsChoice) {
    case kMergeCreateLookup: {
      bool oneGroup = settings.lookupGroupChoice == kLookupSelectedGroup;
      if (oneGroup) {
        filter.groupFilter = 1;
        filter.groupName = std::string(FixedTextView(settings.lookupGroup));
      }
      // 0 stands for a plain text search, which becomes a contains match on the chosen field or on
      // any field. A test for empty or filled keeps its own mode in both branches below, but only
      // the first branch sets a field name.
      int byChoice = settings.lookupSearchChoice == kLookupEmptyField    ? kMatchFieldEmpty
                     : settings.lookupSearchChoice == kLookupFilledField ? kMatchFieldFilled
                                                                         : 0;
      if (settings.lookupFieldChoice == kLookupSelectedField) {
        filter.matchMode = byChoice ? byChoice : kMatchFieldContains;
        // The settings keep the shown name while the filter gets the stored label.
        // filter.groupName has to be set by now, since the label is looked up in that group.
        filter.fieldName = LookupFieldLabel(oneGroup, filter.groupName,
                                            std::string(FixedTextView(settings.lookupField)));
      } else {
        filter.matchMode = byChoice ? byChoice : kMatchAnyFieldContains;
      }
      break;
    }
    case kMergeCurrentRecord:
      if (current) {
        filter.idLow = current->stamp.recordIdLow;
        filter.idHigh = current->stamp.recordIdHigh;
      }
      break;
    case kMergeSelectedGroup:
      filter.groupFilter = 1;
      filter.groupName = std::string(FixedTextView(settings.recordsGroup));
      break;
    default:
      break;
  }
  return filter;
}

bool CanReceiveEmail(const char* field) {
  if (!IsEmailText(field)) return false;
  // One of these characters anywhere refuses the whole field: two addresses joined by a semicolon
  // fail, as does a name followed by an address in angle brackets.
  return std::strpbrk(field, "\r\n,;<>") == nullptr;
}

int RecipientEmailField(const MailMergeSettings& settings) {
  return settings.sendToAddress == kSendToHome ? kHomeEmailField : kWorkEmailField;
}

std::vector<std::string> LoadRecipients(SectionSelection* selection,
                                        const MailMergeSettings& settings,
                                        const AddressRecord* current) {
  RecipientFilter filter = MakeRecipientFilter(settings, current);
  std::string search(FixedTextView(settings.lookupSearch));
  selection->Load(kSelectAddresses, 0, filter.groupFilter, filter.matchMode, nullptr, nullptr,
                  filter.groupName.c_str(), filter.fieldName.c_str(), search.c_str(), filter.idLow,
                  filter.idHigh, 0, 0);
  bool email = settings.mergeKind == kMergeEmail;
  int mailField = RecipientEmailField(settings);
  std::vector<std::string> names;
  std::vector<AddressSelectionItem>& items = selection->Addresses();
  for (std::size_t i = 0; i < items.size(); ++i) {
    AddressRecord record{};
    bool read = selection->ReadAddress(static_cast<int>(i), &record, 0, nullptr) == 1;
    if (email) {
      std::string address(FixedTextView(record.fields[mailField]));
      std::uint8_t can = read && CanReceiveEmail(address.c_str()) ? 1 : 0;
      // For e-mail both marks are set anew, so the selection the items were loaded with is
      // dropped; for letters a readable item keeps its loaded mark.
      items[i].selected = items[i].available = can;
    } else {
      items[i].available = read ? 1 : 0;
      if (!read) items[i].selected = 0;
    }
    std::string name(FixedTextView(record.fields[1]));
    // Unreadable items get a line too, so that index i in the names is index i in the selection's
    // items.
    names.push_back(name.empty() ? kEmptyName : name);
  }
  return names;
}

RecipientCounts CountRecipients(const std::vector<AddressSelectionItem>& items) {
  RecipientCounts counts;
  counts.total = static_cast<int>(items.size());
  for (const AddressSelectionItem& item : items) {
    // Unavailable is tested first, so such an item is not counted as deselected too, and both
    // counts can be taken from the total without overlap.
    if (item.available == 0)
      ++counts.unavailable;
    else if (item.selected == 0)
      ++counts.deselected;
    if (item.selected) ++counts.selected;
  }
  return counts;
}

std::string RecipientCountsLine(const RecipientCounts& counts, bool email) {
  char line[128];
  // With 10 in total, 2 deselected and 3 unavailable this gives 5. For letters the unavailable
  // ones are taken off as well, though the line does not show them.
  int sending = counts.total - counts.deselected - counts.unavailable;
  if (email)
    std::snprintf(line, sizeof line, " %d for sending, %d deselected, %d unavailable e-mail",
                  sending, counts.deselected, counts.unavailable);
  else
    std::snprintf(line, sizeof line, " %d for sending, %d deselected", sending, counts.deselected);
  return line;
}

void ToggleRecipient(AddressSelectionItem* item) {
  if (item->selected)
    item->selected = 0;
  else if (item->available)
    item->selected = 1;
}

void SelectAllRecipients(std::vector<AddressSelectionItem>* items) {
  for (AddressSelectionItem& item : *items) item.selected = item.available ? 1 : 0;
}

void DeselectAllRecipients(std::vector<AddressSelectionItem>* items) {
  for (AddressSelectionItem& item : *items) item.selected = 0;
}

// ---- Merge fields ----

const char kMergeFieldSeparator[] =
    "..................................................................";
static_assert(sizeof kMergeFieldSeparator == 67);

std::vector<std::string> BuildMergeFieldNames(const char* groupName, bool separators) {
  std::vector<std::string> names = {"Title", "First_Name", "Last_Name"};
  AddressGroup group{};
  int last = 0;
  if (groupName) {
    // A name that finds no group leaves last at 0, so the list then has no group fields at all,
    // not those of the first group.
    if (FindGroup(groupName, &group)) last = kGroupFieldCount;
  } else if (GetAddressGroup(0, &group) == 1) {
    last = kFirstUserField;
  }
  for (int slot = kFirstGroupField; slot < last && group.slots[slot].name[0] != '\0'; ++slot)
    names.push_back(MergeFieldName(SlotName(group, slot), slot));
  if (separators) names.push_back(kMergeFieldSeparator);
  for (const char* name :
       {"MY_First_Name", "MY_Last_Name", "MY_Company", "MY_Email", "MY_Phone", "MY_Address"})
    names.push_back(name);
  if (separators) {
    names.push_back(kMergeFieldSeparator);
    names.push_back("DATE");
    names.push_back("TIME");
  }
  return names;
}

std::vector<std::string> ListMergeFields(const MailMergeSettings& settings,
                                         const AddressRecord* current, bool separators) {
  std::string group;
  bool named = false;
  switch (settings.recordsChoice) {
    case kMergeCreateLookup:
      named = settings.lookupGroupChoice == kLookupSelectedGroup;
      group = std::string(FixedTextView(settings.lookupGroup));
      break;
    case kMergeCurrentRecord:
      if (current) group = GroupNameOf(*current);
      named = !group.empty();
      break;
    case kMergeSelectedGroup:
      named = true;
      group = std::string(FixedTextView(settings.recordsGroup));
      break;
    default:
      break;
  }
  return BuildMergeFieldNames(named ? group.c_str() : nullptr, separators);
}

// ---- Templates ----

std::string GetTemplateFolder() {
  std::string folder = MakeProgramPath("Template");
  CreateFolder(folder);
  return folder;
}

std::string GetMergeDataFilePath() {
  return JoinPath(GetTemplateFolder(), kMergeDataFileName);
}

void FixWordTemplatePath(MailMergeSettings* settings) {
  std::string path(FixedTextView(settings->wordTemplate));
  bool word = settings->textProcessor == kProcessorWord;
  auto endsWith = [&](const char* extension) {
    std::size_t n = std::strlen(extension);
    return path.size() >= n && path.compare(path.size() - n, n, extension) == 0;
  };
  // Only the other processor's own extension is refused: with Word chosen "a.frm" gives way to the
  // default, while "a.doc" stays.
  if (path.empty() || (word && endsWith(".frm")) || (!word && endsWith(".dot")))
    path = JoinPath(GetTemplateFolder(), word ? "Default.dot" : "Default.frm");
  CopyFixedText(settings->wordTemplate, path.c_str());
}

const char* DefaultEmailLetter() {
  // The names between the double angle brackets are spelled as BuildMergeFieldNames lists them; a
  // name changed there has to be changed here.
  return "Dear <<First_Name>> <<Last_Name>>\r\n"
         "\r\n"
         "Welcome to <<MY_Company>>! We are delighted that you have chosen us, and we look "
         "forward to working with you.\r\n"
         "\r\n"
         "As a new customer you can reach us whenever you need us: a call or a short e-mail is "
         "all it takes, and the person who answers will know your account.\r\n"
         "\r\n"
         "In the coming weeks we will send you a short note about the services that come with "
         "your account, so that you can make the most of them from the first day.\r\n"
         "\r\n"
         "If anything is not as you expected, please tell us. We would rather hear it early "
         "and put it right.\r\n"
         "\r\n"
         "All the best,\r\n"
         "<<MY_First_Name>> <<MY_Last_Name>>";
}

bool ReadEmailTemplateFile(const std::string& path, std::string* text) {
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return false;
  bool read = ReadWhole(file, text);
  CloseFile(file);
  return read;
}

bool WriteEmailTemplateFile(const std::string& path, const std::string& text) {
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return false;
  std::size_t n = std::min(text.size(), kMergeMessageChars);
  bool written = WriteFileBytes(file, text.data(), static_cast<std::int32_t>(n)) ==
                 static_cast<std::int32_t>(n);
  CloseFile(file);
  return written;
}

bool LoadEmailTemplate(MailMergeSettings* settings, std::string* text) {
  std::string path(FixedTextView(settings->emailTemplate));
  if (!path.empty() && ReadEmailTemplateFile(path, text)) return true;
  path = JoinPath(GetTemplateFolder(), "Default.txt");
  // The setting takes the default path before the file is known to be readable, so it names
  // "Default.txt" even when the function returns false.
  CopyFixedText(settings->emailTemplate, path.c_str());
  // Written only when the name does not exist, so a default letter that the user has edited is
  // kept; the text is then read from the file in both cases.
  if (!NameExists(path) && !WriteEmailTemplateFile(path, DefaultEmailLetter())) return false;
  return ReadEmailTemplateFile(path, text);
}

bool CanMakeMergeDataFile() {
  std::string path = GetMergeDataFilePath();
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return false;
  CloseFile(file);
  return DeleteFileByName(path);
}

// ---- The run ----

MailMergeRun& TheMailMergeRun() {
  // Made on first use and kept until the program ends, so a reference to it stays valid while
  // BuildMailMergeRun replaces what it holds.
  static MailMergeRun run;
  return run;
}

void BuildMailMergeRun(SectionSelection& selection, const MailMergeSettings& settings,
                       const AddressRecord* current) {
  MailMergeRun& run = TheMailMergeRun();
  run = MailMergeRun{};
  const std::vector<AddressSelectionItem>& items = selection.Addresses();
  run.recipients.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    MailMergeRecipient recipient{items[i], AddressRecord{}};
    // The item stays in the run even when its record cannot be read, so positions match the
    // selection's; only its mark is cleared.
    if (selection.ReadAddress(static_cast<int>(i), &recipient.record, 0, nullptr) != 1)
      recipient.item.selected = 0;
    run.recipients.push_back(recipient);
  }
  run.settings = settings;
  run.fieldNames = ListMergeFields(settings, current, true);
  // With the first group's fields the list has at most 35 names: 3 fixed ones, 22 group fields, 2
  // separators, 6 sender names, DATE and TIME. A list of more than 51 loses its end, TIME and DATE
  // first.
  if (run.fieldNames.size() > static_cast<std::size_t>(kMostMergeFields))
    run.fieldNames.resize(kMostMergeFields);
}
