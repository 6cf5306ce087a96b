/*
 * Writes an edit control's text unchanged to a file, then has the shell start the print verb on
 * that file.
 */
#include "sections/ui/print_text.h"

#include <shellapi.h>

#include <cstdio>
#include <vector>

int PrintTextThroughShell(HWND owner, HWND textBox, const char* path) {
  const int length = GetWindowTextLengthA(textBox);
  if (length <= 0) return 0;
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  const int got = GetWindowTextA(textBox, text.data(), length + 1);
  FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  const bool written = std::fwrite(text.data(), 1, static_cast<std::size_t>(got), file) ==
                       static_cast<std::size_t>(got);
  // fclose flushes buffered bytes, so a full disk may show only here; a partly written file is not
  // printed.
  if (std::fclose(file) != 0 || !written) return 0;
  const auto result =
      reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "print", path, nullptr, nullptr, SW_HIDE));
  return result > 32 ? 1 : 0;  // 32 and below are the shell's failures
}
