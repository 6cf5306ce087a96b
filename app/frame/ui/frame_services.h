// The frame's own services: the alarm timer, the big icon bar as the frame shows it and the row
// heights of the to-do and note result lists.
#pragma once

#include <windows.h>

// The alarm timer of the frame window: set (asking again while it cannot be set), and stopped
// with the alarms' check point written.
void StartAlarmTimer();
void StopAlarmTimer();
void SetAlarmTimer();

// The big icon bar (shell/common/ui/big_icon_bar.h) with what it asks of the frame.
void CreateBigIconBar(HWND frame);
void DrawBigIconBarFrame(HDC dc);

// Row heights of the to-do and note result lists (kept by their list models).
void SetTodoAndNoteRowHeights(int todoRow, int noteRow);
