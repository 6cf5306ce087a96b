/*
 * Walks the template list of the print data and lets each value go out of scope once it has
 * converted. Read takes the count and the type numbers, ReadCardTemplate a template's field count
 * and name, and ReadFieldLine one field with its sizes and font. A failure at any depth ends the
 * whole walk at once, with the scanner left where it stopped. Bind has to come first.
 */
#include "report/shell/data_template.h"

int CTemplate::Read() {
  // Only this test covers an unbound scanner; the two methods below use in_ directly.
  if (!in_) return 1;
  int templates = 0;
  if (!in_->Scan(" NTemplate %d", &templates, 1) || templates < 0) return 1;
  for (int t = 0; t < templates; ++t) {
    int type = 0;
    if (!in_->Scan(" Type %d", &type, 1)) return 1;
    if (type == 1) throw UnsupportedTemplate("Unsupported template (1)");
    if (type == 3) throw UnsupportedTemplate("Unsupported template (3)");
    // The order matters: ReadCardTemplate runs only once the type is known to be 2.
    if (type != 2 || ReadCardTemplate() != 0) return 1;
  }
  return 0;
}

int CTemplate::ReadCardTemplate() {
  int fields = 0;
  std::string name;
  if (!in_->Scan(" NFld %d", &fields, 1) || fields < 0) return 1;
  if (!in_->Scan(" Name") || !in_->Quoted(kTemplateTextMax, &name)) return 1;
  for (int f = 0; f < fields; ++f) {
    std::string fieldName, caption;
    int sizes[4];
    TemplateFont font;
    if (!ReadFieldLine(&fieldName, &caption, &sizes[0], &sizes[1], &sizes[2], &sizes[3], &font))
      return 1;
  }
  return 0;
}

bool CTemplate::ReadFieldLine(std::string* name, std::string* caption, int* captionWidth,
                              int* captionHeight, int* valueWidth, int* valueHeight,
                              TemplateFont* font) {
  if (!in_->Quoted(kTemplateTextMax, name) || !in_->Quoted(kTemplateTextMax, caption)) return false;
  int sizes[4];
  if (!in_->Scan(" %d %d %d %d ", sizes, 4)) return false;
  *captionWidth = sizes[0], *captionHeight = sizes[1], *valueWidth = sizes[2],
  *valueHeight = sizes[3];
  int values[13];
  for (int& value : values)
    if (!in_->Scan(" %d", &value, 1)) return false;
  font->height = values[0], font->width = values[1], font->escapement = values[2];
  font->orientation = values[3], font->weight = values[4];
  unsigned char* bytes[] = {&font->italic,  &font->underline,     &font->strikeOut,
                            &font->charSet, &font->outPrecision,  &font->clipPrecision,
                            &font->quality, &font->pitchAndFamily};
  // Values 5 to 12 fill the byte fields with their low 8 bits, so -1 is kept as 255.
  for (int i = 0; i < 8; ++i) *bytes[i] = static_cast<unsigned char>(values[5 + i] & 0xff);
  return in_->Quoted(kTemplateFaceMax, &font->faceName);
}
