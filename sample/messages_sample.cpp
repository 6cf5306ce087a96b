/*
 * Fills the open database's message box from a section. Each line has its fields, sending time,
 * state and text length checked, is then delivered as a new message, and is kept at once if its
 * state is "saved". The start-up flag is settled only after the last line, so a line that fails
 * returns before that step.
 */
#include "sample/messages_sample.h"

#include <cstdio>

#include "shell/frame/user_messages.h"
#include "store/engine/user_settings_file.h"

bool AddMessagesSample(const SampleSection& section, std::string* error) {
  UserMessageBox box(GetUserSettingsFile());
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 4) return fail("a message needs from | sent | state | text");
    int year, month, day, hour, minute;
    char tail;
    if (std::sscanf(line.fields[1].c_str(), "%d-%d-%d %d:%d%c", &year, &month, &day, &hour, &minute,
                    &tail) != 5)
      return fail("not a time of sending (YYYY-MM-DD HH:MM)");
    bool kept = line.fields[2] == "saved";
    if (!kept && line.fields[2] != "new") return fail("the state is \"saved\" or \"new\"");
    if (line.fields[3].size() > kMessageTextSize) return fail("the text is too long");
    UserMessage message{FormatMessageDate(day, month, year, hour, minute), line.fields[0],
                        line.fields[3]};
    int number = 0;
    // Delivery supplies the number by which Keep finds the message, so keeping can only follow it.
    if (DeliverMessage(box, message, &number) != DeliveryResult::kDelivered)
      return fail("the message cannot be delivered");
    if (kept && !box.Keep(number)) return fail("the message cannot be kept");
  }
  // Only waiting messages announce themselves at start-up.
  if (!box.AnyNew()) box.WriteFlag(kMailNothingNew);
  return true;
}
