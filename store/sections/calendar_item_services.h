// What the calendar's series, holiday, alarm and synchronisation operations need besides the
// chains: the fixed part of a stored appointment read and rewritten in place at its record
// position, removal by unique id, and the link and attached-note bookkeeping of the record
// links and attached-note stores, reached through hooks (unset hooks do nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/hook_table.h"
#include "store/engine/chain_store.h"
#include "store/sections/appointment_record.h"

// Reads the fixed part of the appointment whose chain record lies at the position; 1, or -1
// when no sound record is there.
int ReadAppointmentAt(std::int32_t position, AppointmentRecord* record);
// Its whole stored text as stored (with its NUL); false when it cannot be read.
bool ReadAppointmentTextAt(std::int32_t position, std::vector<char>* text);
// Rewrites the fixed part in place; 1, or -1 (the old bytes are put back on a failed write).
int WriteAppointmentAt(std::int32_t position, const AppointmentRecord& record);

// Removes the appointment with the record's unique id from the day's calendar chain, writing
// the day entry through when the head changes; 1, or -1 when the day does not hold it. The
// id is not released.
int RemoveAppointmentById(int dayIndex, const AppointmentRecord& record);

// The attached notes of appointments (the links go through item_link_hooks.h).
struct CalendarNoteHooks {
  // Deletes the attached note of (section, 64-bit id).
  std::function<void(int section, std::int32_t idLow, std::int32_t idHigh)> deleteNote;
  // Adds, replaces or (text null or empty) deletes the attached note.
  std::function<void(int section, std::int32_t idLow, std::int32_t idHigh, const char* text)>
      setNoteText;
};

void RemoveAppointmentLinks(const AppointmentRecord& record, std::int32_t position);
void MoveAppointmentLinks(std::int32_t uniqueId, std::int32_t newPosition);
void DeleteAppointmentNote(const SyncStamp& stamp);
void SetAppointmentNoteText(const SyncStamp& stamp, const char* text);
