#include "links/record_clipboard.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "links/record_kind.h"

namespace {

struct ClipboardSlot {
  const RecordKind* kind = nullptr;  // null: empty
  std::vector<char> fixed;
  std::vector<char> text;  // zero-filled, at least kClipboardTextSize bytes
  int textLength = 0;      // as the copying section passed it
  std::vector<char> note;  // empty: no attached note
};

ClipboardSlot g_slot;

bool SlotTextEmpty() {
  return g_slot.text.empty() || g_slot.text[0] == '\0';
}

void SetSlotText(const std::string& text) {
  g_slot.text.assign(std::max<std::size_t>(kClipboardTextSize, text.size() + 1), '\0');
  std::memcpy(g_slot.text.data(), text.data(), text.size());
}

}  // namespace

bool ClipboardRecordDate(KindDate* date) {
  return g_slot.kind && g_slot.kind->date && g_slot.kind->date(g_slot.fixed.data(), date);
}

bool ClipboardRecordRange(KindRange* range) {
  if (g_slot.kind && g_slot.kind->range) {
    g_slot.kind->range(g_slot.fixed.data(), range);
    return true;
  }
  KindDate date;
  if (!ClipboardRecordDate(&date)) return false;
  *range = {date, date, 0};
  return true;
}

bool ClipboardRecordStartTime(int* hour, int* minute, int* flag) {
  if (!g_slot.kind || !g_slot.kind->startTime) return false;
  g_slot.kind->startTime(g_slot.fixed.data(), hour, minute, flag);
  return true;
}

const char* ClipboardTextForPaste(bool lineBreaks) {
  if (SlotTextEmpty() && g_slot.kind && g_slot.kind->ownText) {
    SetSlotText(g_slot.kind->ownText(g_slot.fixed.data(), lineBreaks));
  }
  return g_slot.text.data();
}

std::string FormatClipboardText(int section, const void* fixed, const char* text, int textLength,
                                const char* note) {
  std::string form;
  if (const RecordKind* kind = FindClipboardKind(section)) form = kind->textForm(fixed);
  if (textLength != 0 && text) form += text;
  if (note) form += std::string(" ") + note;
  return form;
}

int StoreClipboardSlot(int section, const void* fixed, int fixedSize, const char* text,
                       int textLength, const char* note, int noteLength) {
  EmptyClipboardSlot();
  const RecordKind* kind = FindClipboardKind(section);
  if (!kind || fixedSize <= 0 || !fixed) return 0;
  g_slot.fixed.assign(std::max<std::size_t>(kind->fixedSize, fixedSize), '\0');
  std::memcpy(g_slot.fixed.data(), fixed, fixedSize);
  // A text longer than the buffer gets a buffer of its own length rather than being cut.
  const std::size_t length = text ? std::max(textLength, 1) : 1;
  g_slot.text.assign(std::max<std::size_t>(kClipboardTextSize, length + 1), '\0');
  if (text) std::memcpy(g_slot.text.data(), text, std::min(length, std::strlen(text) + 1));
  g_slot.textLength = textLength;
  if (note && noteLength > 0) {
    g_slot.note.assign(std::max<std::size_t>(kClipboardTextSize, noteLength + 1), '\0');
    std::memcpy(g_slot.note.data(), note, std::min<std::size_t>(noteLength, std::strlen(note)));
  }
  g_slot.kind = kind;
  return 1;
}

void EmptyClipboardSlot() {
  g_slot = ClipboardSlot{};
}

bool CanPasteInto(int section) {
  if (!g_slot.kind) return false;
  const RecordKind* kind = FindClipboardKind(section);
  return !kind || kind->paste || g_slot.kind == kind;
}

int PasteClipboardAs(int target, void* out) {
  const RecordKind* kind = FindClipboardKind(target);
  if (!g_slot.kind || !kind) return 0;
  if (g_slot.kind == kind) {
    std::memcpy(out, g_slot.fixed.data(), kind->fixedSize);
    return 1;
  }
  if (!kind->paste) return 0;
  kind->paste(out);
  return 1;
}

const char* GetClipboardItemText(int* length) {
  if (!g_slot.kind) return nullptr;
  *length = static_cast<int>(std::strlen(g_slot.text.data())) + 1;
  return g_slot.text.data();
}

const char* GetClipboardAttachedNote() {
  return g_slot.kind && !g_slot.note.empty() ? g_slot.note.data() : nullptr;
}
