// Resource ids of the appointment dialog "Calendar" (3030), its alarm sub-dialog "Alarm" (3110)
// and the recurrence-change question (templates in item_dialogs.rc).
#pragma once

#define IDD_APPOINTMENT 3030
#define IDC_APPT_TEXT 100
#define IDC_APPT_DATE 102
#define IDC_APPT_START 103
#define IDC_APPT_END 104
#define IDC_APPT_CALL 200
#define IDC_APPT_RECURRING 201
#define IDC_APPT_ALARM 202
#define IDC_APPT_SUGGESTIONS 203
#define IDC_APPT_ALL_DAY 204
#define IDC_APPT_NOTES 400

#define IDD_APPOINTMENT_ALARM 3110
#define IDC_ALARM_SET 100
#define IDC_ALARM_TYPE 101
#define IDC_ALARM_LEAD 102
#define IDC_ALARM_PLAY 103
#define IDC_ALARM_SOUNDS 104

// The question which occurrences a change applies to: the dialog "DLG_RECURR_CHANGE".
#define IDC_CHANGE_THIS_ONE 100
#define IDC_CHANGE_ALL 101
#define IDC_CHANGE_FUTURE 102
#define IDC_CHANGE_PAST 103
#define IDS_HELP_CHANGE_RECURRING 7143  // "Change Recurring Appointment"

// Texts.
// Texts whose given numbers share a 16-id block with another script's (1175, 1176 with the
// expenses', 2132..2137 with the shell's): numbered in this script's own block.
#define IDS_SERIES_LINKS_GO 40705   // "All the links (if any) concerning this appointment ..."
#define IDS_SINGLE_LINKS_GO 40706   // "All the links concerning this appointment will be ..."
#define IDS_ALARM_TYPE_FIRST 40708  // "No sound", "Alarm1" .. "Alarm5": 40708..40713
#define IDS_DATE_RECURRING 40714    // "Recurring", on the date button of a series

// "Type of Alarm" (3082): the files of "Alarm1" .. "Alarm5".
#define IDD_ALARM_SOUNDS 3082
#define IDC_SOUND_FIELD_FIRST 100    // .. 104
#define IDC_SOUND_BROWSE_FIRST 1000  // "...", .. 1004

// "DLG_ALARMSHOW" ("Alarm!"): the due alarms; 4067 "Snooze Alarm".
#define IDC_ALARMS_LIST 100
#define IDC_ALARMS_DATE 101
#define IDC_ALARMS_TIME 102
#define IDC_ALARMS_TEXT 103
#define IDC_ALARMS_LEAD 104
#define IDC_ALARMS_RESCHEDULE 500
#define IDC_ALARMS_SNOOZE 501
#define IDD_SNOOZE_ALARM 4067
#define IDC_SNOOZE_CHOICES 100
#define IDS_ALARM_PASSED 40715  // "The time for the item has already passed."
