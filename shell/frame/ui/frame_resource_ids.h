// Numbers of the frame's dialogs, controls and icons (orvane95.rc, frame_dialogs.rci). Macros,
// so that the resource scripts and the C++ share one definition.
#pragma once

#define IDI_ORVANE 5000  // the application icon

// The notice shown while the sample database is open.
#define IDD_SAMPLE_NOTICE 3070
#define IDC_SAMPLE_PICTURE 500
#define IDC_SAMPLE_TEXT 100
