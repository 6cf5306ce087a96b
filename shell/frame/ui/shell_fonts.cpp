/*
 * Creates the shared fonts and hand cursor in Shell().fonts and later deletes the fonts;
 * Shell().instance must be set before CreateShellFonts loads the cursor.
 */
#include "shell/frame/ui/shell_fonts.h"

#include <windows.h>

#include "shell/frame/ui/shell_state.h"

namespace {

HFONT MakeFont(const char* face, int height, int weight) {
  // A negative height sets the character height without internal leading, so -11 is not the full
  // line height.
  return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_STRING_PRECIS,
                     CLIP_STROKE_PRECIS, DRAFT_QUALITY, 0, face);
}

}  // namespace

void CreateShellFonts() {
  ShellFonts& fonts = Shell().fonts;
  fonts.handCursor = LoadCursorA(Shell().instance, "CUR_HANDLE");
  fonts.sans11 = MakeFont("MS Sans Serif", -11, FW_NORMAL);
  fonts.sans11Bold = MakeFont("MS Sans Serif", -11, FW_BOLD);
  fonts.sans13 = MakeFont("MS Sans Serif", -13, FW_NORMAL);
  fonts.sans13Bold = MakeFont("MS Sans Serif", -13, FW_BOLD);
  fonts.sans14 = MakeFont("MS Sans Serif", -14, FW_NORMAL);
  fonts.sans14Bold = MakeFont("MS Sans Serif", -14, FW_BOLD);
  fonts.small9 = MakeFont("Small Fonts", -9, FW_NORMAL);
  fonts.small9Bold = MakeFont("Small Fonts", -9, FW_BOLD);
  fonts.caption = MakeFont("Arial", -21, FW_BOLD);
}

void DeleteShellFonts() {
  ShellFonts& fonts = Shell().fonts;
  // The hand cursor is left out because LoadCursor returns a shared cursor, which is not
  // destroyed.
  for (HFONT font : {fonts.sans11, fonts.sans11Bold, fonts.sans13, fonts.sans13Bold, fonts.sans14,
                     fonts.sans14Bold, fonts.small9, fonts.small9Bold, fonts.caption}) {
    if (font) DeleteObject(font);
  }
  // With the handles zeroed, a second call deletes nothing.
  fonts = {};
}
