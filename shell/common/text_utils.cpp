/*
 * Recognises, cuts out and rewrites short texts held in caller-owned buffers. The phone-label and
 * web tests search a lowered copy, so the input stays as it is. The extractors first narrow the
 * field with FieldView, which keeps their reads inside the width even without a terminator. Their
 * unbounded CopyResult relies on that too, while the marker functions share one table and write
 * through CopyCut, which does respect a buffer size.
 */
#include "shell/common/text_utils.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string Lowered(const char* text) {
  std::string lowered = text ? text : "";
  // tolower is defined for unsigned char values and EOF, so a negative char has to be converted
  // first.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* word) { return text.find(word) != std::string::npos; });
}

// The field as far as its terminator or its width.
std::string_view FieldView(const char* field, int width) {
  if (!field || width <= 0) return {};
  return std::string_view(field, strnlen(field, static_cast<std::size_t>(width)));
}

void CopyResult(std::string_view text, char* result) {
  std::memcpy(result, text.data(), text.size());
  result[text.size()] = '\0';
}

// Cuts to size - 1 characters to leave room for the terminator: "Home Phone" with size 5 gives
// "Home". With size 0 nothing is written, not even a terminator.
void CopyCut(std::string_view text, char* result, std::size_t size) {
  if (size == 0) return;
  std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(result, text.data(), n);
  result[n] = '\0';
}

struct MarkerForm {
  const char* marker;
  const char* word;
};
constexpr MarkerForm kMarkers[] = {{"(G)", "General"}, {"(H)", "Home"}, {"(W)", "Work"}};

int ExpandMarker(const char* label, char* result, std::size_t size, bool dropGeneral) {
  std::string_view text = label ? label : "";
  // Table order decides, not position in the label: "(W) (H) x" matches "(H)" first and gives
  // "Home x".
  for (const MarkerForm& form : kMarkers) {
    std::size_t at = text.find(form.marker);
    if (at == std::string_view::npos) continue;
    // Every marker in the table is three characters long; a marker of another length would need
    // this 3 changed.
    std::string_view rest = text.substr(at + 3);
    if (dropGeneral && form.marker[1] == 'G') {
      // Calling substr(1) on an empty view would throw, so a label ending in "(G)" gives an empty
      // result.
      CopyCut(rest.empty() ? rest : rest.substr(1), result, size);
    } else {
      CopyCut(std::string(form.word).append(rest), result, size);
    }
    return 1;
  }
  CopyCut(text, result, size);
  return 0;
}

}  // namespace

// The write position never passes the read position, which makes the in-place copy possible:
// "a\r\nb" becomes "ab" and returns 2.
int StripLineBreaks(char* text) {
  if (!text || !*text) return 0;
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (*in != '\r' && *in != '\n' && *in != '\t') *out++ = *in;
  *out = '\0';
  return static_cast<int>(out - text);
}

bool IsPhoneLabel(const char* label) {
  return ContainsAny(Lowered(label), {"phone", "teleph", "mobil", "cell"});
}

bool IsEmailText(const char* text) {
  return text && std::strchr(text, '@');
}

bool IsWebText(const char* text) {
  return ContainsAny(Lowered(text), {"http://", "https://", "www."});
}

int ExtractEmailAddress(const char* field, char* result, int width) {
  std::string_view text = FieldView(field, width);
  std::size_t at = text.find('@');
  if (at == std::string_view::npos) return 0;
  std::size_t blankBefore = text.rfind(' ', at);
  std::size_t start = blankBefore == std::string_view::npos ? 0 : blankBefore + 1;
  std::size_t end = std::min(text.find(' ', at), text.size());
  CopyResult(text.substr(start, end - start), result);
  return 1;
}

int ExtractWebAddress(const char* field, char* result, int width) {
  std::string_view text = FieldView(field, width);
  // A scheme wins over a "www." inside the same address; of two schemes the earlier one.
  std::size_t start = std::min(text.find("http://"), text.find("https://"));
  if (start == std::string_view::npos) start = text.find("www.");
  if (start == std::string_view::npos) return 0;
  std::size_t end = std::min(text.find(' ', start), text.size());
  CopyResult(text.substr(start, end - start), result);
  return end < static_cast<std::size_t>(width) ? 1 : 0;
}

int ExtractPhoneNumber(const char* field, char* result, int width) {
  std::string_view text = FieldView(field, width);
  // Digits count wherever they stand, so "555-12" passes with five; with fewer, result is left
  // untouched.
  auto digits =
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits < 5) return 0;
  CopyResult(text, result);
  return 1;
}

int ExpandTypeMarker(const char* label, char* result, std::size_t resultSize) {
  return ExpandMarker(label, result, resultSize, false);
}

int ExpandTypeMarkerNoGeneral(const char* label, char* result, std::size_t resultSize) {
  return ExpandMarker(label, result, resultSize, true);
}

int CompressTypeMarker(const char* label, char* result, std::size_t resultSize) {
  std::string_view text = label ? label : "";
  for (const MarkerForm& form : kMarkers) {
    // The search is case-sensitive and also matches inside a longer word.
    std::size_t at = text.find(form.word);
    if (at == std::string_view::npos) continue;
    std::string compressed = form.marker;
    compressed.append(text.substr(at + std::strlen(form.word)));
    CopyCut(compressed, result, resultSize);
    return 1;
  }
  CopyCut(text, result, resultSize);
  return 0;
}
