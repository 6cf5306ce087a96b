// What the links, the record clipboard and the recycle bin ask of the windows: the messages of
// a refused link, and the frame's installation of the views' entry points into their hooks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "links/bin_delete.h"
#include "links/item_text_format.h"

// Tells the user why StoreLinkPair refused a link (nothing for 1).
void ShowLinkStoreResult(int result);

// A section's delete into the bin as one piece of work (DeleteIntoBin, with remove as the
// window's own removal). When the bin cannot take the copy the user is told (over owner) and
// the item goes without it, with its links when linked. 1 when the item was removed.
int DeleteIntoBinOrWithout(HWND owner, const BinDeleteItem& item, bool linked,
                           const std::function<int()>& remove);
// The record clipboard: a section's record (bytes) with its text, without an attached note.
void CopyRecordToClipboard(int code, const void* record, int size, const char* text);
// The same with the text's length (its NUL counted) and an optional note; the item form adds
// the attached note of an appointment, to-do item or contact. 1 when the slot was filled.
int CopyRecordToClipboard(int section, const void* fixed, int fixedSize, const char* text,
                          int textLength, const char* note, int noteLength);
int CopyItemToClipboard(int section, const void* fixed, int fixedSize, const char* text,
                        int textLength);
// The text of the record on the record clipboard (empty when it holds none).
std::string GetClipboardItemText();
// The views' answers to the links (LinkViewHooks, BinRestoreHooks): an item's link mark changed,
// a record came back from the bin; and the record clipboard's and the labels' texts in the
// user's regional forms (ItemTextFormatHooks). The program installs them.
void TellLinkCountChanged(int section, const void* record);
void TellRestored(int section, std::int32_t id, std::int32_t position, int day, int month,
                  int year);
ItemTextFormatHooks RegionalItemTextFormat();
// Draws the link mark at (x, y) when the link field is not -1.
void DrawLinkIcon(HDC dc, int x, int y, std::int32_t linkField);
