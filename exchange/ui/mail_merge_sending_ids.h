// Ids of the mail merge sending window (shared by mail_merge_sending.rc and the C++).
#pragma once

#define IDD_MM_SENDING 4042
#define IDC_MM_SEND_STOP 2
#define IDC_MM_SEND_OK 1
#define IDC_MM_SEND_PROGRESS 100
#define IDC_MM_SEND_LOG 101
#define IDC_MM_SEND_STATUS 103
#define IDC_MM_SEND_PAUSE 104
#define IDC_MM_SEND_COUNTS 200
#define IDT_MM_SEND 100
