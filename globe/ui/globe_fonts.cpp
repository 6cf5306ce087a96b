/*
 * Asks the shell on each call, so its font is used once made.
 */
#include "globe/ui/globe_fonts.h"

#include "shell/frame/ui/shell_state.h"

HFONT SmallDialogFont() {
  if (Shell().fonts.sans11) return Shell().fonts.sans11;
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}
