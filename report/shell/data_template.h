// The card templates that version-3 print data carries between its value length and its
// caption count. The reader checks their syntax and keeps nothing of them: a file whose list
// does not parse is not loaded.
#pragma once

#include <stdexcept>
#include <string>

#include "report/shell/print_scanner.h"

// Raised for the template types that are known but not read (1 and 3).
struct UnsupportedTemplate : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One font description as a field line gives it, in its stored order.
struct TemplateFont {
  int height = 0, width = 0, escapement = 0, orientation = 0, weight = 0;
  unsigned char italic = 0, underline = 0, strikeOut = 0, charSet = 0, outPrecision = 0,
                clipPrecision = 0, quality = 0, pitchAndFamily = 0;
  std::string faceName;
};

constexpr std::size_t kTemplateTextMax = 1999;
constexpr std::size_t kTemplateFaceMax = 31;

class CTemplate {
 public:
  void Bind(PrintScanner* in) { in_ = in; }
  // 0 when the whole list was read (the scanner then stands after it); 1 on a syntax failure.
  // Raises UnsupportedTemplate for types 1 and 3.
  int Read();
  int ReadCardTemplate();
  // False at the first value that does not convert.
  bool ReadFieldLine(std::string* name, std::string* caption, int* captionWidth, int* captionHeight,
                     int* valueWidth, int* valueHeight, TemplateFont* font);

 private:
  PrintScanner* in_ = nullptr;
};
