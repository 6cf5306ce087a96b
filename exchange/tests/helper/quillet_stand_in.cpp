// Stands in for the connector library "Quillet.dll" in tests: hands out the items listed in
// "quillet_items.txt" beside it, one a line as "kind|text" (1 contacts, 2 calendar, 3 tasks,
// 4 notes; the text becomes the subject or the note's body, a contact's "first last|company";
// the dates are 16 April 2003), for the kind that SetItemType chose. SetItemType answers 0 when the
// file lists no item of that kind.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "store/records/mail_records.h"

namespace {

std::vector<std::string> g_items;
std::size_t g_next = 0;

std::string ItemsFile() {
  char path[MAX_PATH] = {};
  HMODULE self = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&ItemsFile), &self);
  GetModuleFileNameA(self, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1) + "quillet_items.txt";
}

int g_kind = 0;

}  // namespace

extern "C" __declspec(dllexport) int SetItemType(int kind) {
  g_kind = kind;
  g_items.clear();
  g_next = 0;
  std::ifstream in(ItemsFile());
  for (std::string line; std::getline(in, line);)
    if (line.size() > 2 && line[0] - '0' == kind && line[1] == '|')
      g_items.push_back(line.substr(2));
  return g_items.empty() ? 0 : 1;
}

extern "C" __declspec(dllexport) int GetItem(void* buffer) {
  if (g_next >= g_items.size()) return 0;
  const std::string& text = g_items[g_next++];
  if (g_kind == 4) {
    MailNoteRecord note{};
    note.colour = 3;
    note.year = 2003, note.month = 4, note.day = 16;
    std::snprintf(note.body, sizeof note.body, "%s", text.c_str());
    std::memcpy(buffer, &note, sizeof note);
  } else if (g_kind == 3) {
    MailTaskRecord task{};
    std::snprintf(task.subject, sizeof task.subject, "%s", text.c_str());
    task.startYear = task.dueYear = 2003;
    task.startMonth = task.dueMonth = 4;
    task.startDay = task.dueDay = 16;
    task.priority = 2;
    std::memcpy(buffer, &task, sizeof task);
  } else if (g_kind == 1) {
    MailContactRecord contact{};
    std::string name = text.substr(0, text.find('|'));
    std::size_t blank = name.find(' ');
    std::snprintf(contact.slots[kMailContactFirstName], kMailContactSlotSize, "%s",
                  name.substr(0, blank).c_str());
    if (blank != std::string::npos)
      std::snprintf(contact.slots[kMailContactLastName], kMailContactSlotSize, "%s",
                    name.substr(blank + 1).c_str());
    if (text.find('|') != std::string::npos)
      std::snprintf(contact.slots[kMailContactCompany], kMailContactSlotSize, "%s",
                    text.substr(text.find('|') + 1).c_str());
    std::memcpy(buffer, &contact, sizeof contact);
  } else if (g_kind == 2) {
    MailAppointmentRecord item{};
    std::snprintf(item.subject, sizeof item.subject, "%s", text.c_str());
    item.year = 2003, item.month = 4, item.day = 16;
    item.startHour = 10, item.startFlag = 1, item.endHour = 11, item.endFlag = 1;
    std::memcpy(buffer, &item, sizeof item);
  }
  return 1;
}
