// Resource ids of the attached-note editor (template in attached_note_dialog.rc).
#pragma once

// "Notes", the editor of an item's attached note.
#define IDD_ATTACHED_NOTE 4040
#define IDC_ATTACHED_NOTE_TEXT 100
