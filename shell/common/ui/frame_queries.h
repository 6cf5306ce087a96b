// What the shell's controls ask of the frame, which lies above them: the frame installs the
// answers when it starts. Until then there is no active section and no mail-merge session.
#pragma once

using FrameQuery = int (*)();

// The section code of the active section window, 0 for none.
void SetActiveSectionQuery(FrameQuery query);
int QueryActiveSection();
// Non-zero while the mail merge holds a Simple MAPI session open.
void SetMapiSessionQuery(FrameQuery query);
int QueryMapiSessionOpen();
