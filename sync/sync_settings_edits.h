// What the sync settings dialogs change: the range amounts typed into "Date Range", the
// inclusion marks of the preview (the stamps' Created byte, stored only when the dialog is left
// with Ok) and the summary line of a section's filter.
#pragma once

#include <string>

#include "store/engine/sync_stamp.h"
#include "sync/sync_filter_settings.h"

// "All" is no limit (-1); any other text its leading number, raised to 0 and cut to 365 (0 when
// it has none).
int ParseRangeAmount(const std::string& text);
// The combo text of a stored amount: "All" for -1, else the number.
std::string RangeAmountText(int amount);

// A record clicked in the preview: in or out, an archived one stays as it is.
void ToggleInclusion(SyncStamp* stamp);
// "Select All": in; an archived record is also unpaired, so that it goes to the handheld as new.
void IncludeRecord(SyncStamp* stamp);
// "Deselect All": out.
void ExcludeRecord(SyncStamp* stamp);

// The settings block (handheld section) and the selection kind of a section code (150, 151,
// 154, 130); -1 for another code.
int SettingsSectionOf(int sectionCode);
int SelectionKindOf(int sectionCode);

// The two lines of the filter summary of the section, as the settings dialog shows them.
std::string SyncFilterSummary(int sectionCode, const SyncFilterRecord& filter);
