/*
 * Turns a secret into one line of text and back: ProtectBytes seals it, and the sealed bytes are
 * written as hex digits behind a marker. UnprotectUserSecret has LooksProtected check that form
 * first, so the decoding loop meets whole pairs of valid digits.
 */
#include "platform/user_secret.h"

#include "platform/hex_digit.h"

namespace {

constexpr char kMarker[] = "protected:";
constexpr std::size_t kMarkerLength = sizeof kMarker - 1;

}  // namespace

bool LooksProtected(const std::string& text) {
  // Text shorter than the marker already fails here, so the subtraction below cannot wrap around.
  if (text.compare(0, kMarkerLength, kMarker) != 0) return false;
  std::size_t digits = text.size() - kMarkerLength;
  if (digits == 0 || digits % 2 != 0) return false;
  for (std::size_t i = kMarkerLength; i < text.size(); ++i)
    if (HexDigitValue(text[i]) < 0) return false;
  return true;
}

bool ProtectUserSecret(const std::string& secret, std::string* text) {
  std::string sealed;
  if (!ProtectBytes(secret, &sealed)) return false;
  static const char kDigits[] = "0123456789ABCDEF";
  std::string result = kMarker;
  for (unsigned char byte : sealed) {
    // The high half goes first: byte 0xA7 becomes "A7". An unsigned byte keeps both indexes within
    // 0 to 15.
    result += kDigits[byte >> 4];
    result += kDigits[byte & 15];
  }
  *text = result;
  return true;
}

bool UnprotectUserSecret(const std::string& text, std::string* secret) {
  if (!LooksProtected(text)) return false;
  std::string sealed;
  for (std::size_t i = kMarkerLength; i + 1 < text.size(); i += 2)
    sealed += static_cast<char>(HexDigitValue(text[i]) * 16 + HexDigitValue(text[i + 1]));
  return UnprotectBytes(sealed, secret);
}
