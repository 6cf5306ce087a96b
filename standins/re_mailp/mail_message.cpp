/*
 * Builds the complete text of a mail from its parts, with BuildMailMessage as the centre. It folds
 * uuencoded attachments into the body or adds them as base64 parts, passes the body through
 * quoted-printable, and dot-stuffs the finished text last. The helpers keep no state and work on
 * bytes, which the headers declare as windows-1252. Sender, recipient, date and boundary go in
 * unchanged, so the caller must have checked them, the addresses with IsPlainMailAddress.
 */
#include "mail_message.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Splits a text into lines at CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& text) {
  // Starts with one line, so an empty text gives one empty line and a final line break gives an
  // empty last one.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Quoted-printable: lines of at most 76 characters, so any byte of the body arrives unchanged.
std::string EncodeQuotedPrintable(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  std::vector<std::string> lines = SplitLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      // A blank or tab at the end of a line is written in hex, because mail systems may strip
      // trailing white space.
      bool last = i + 1 == line.size();
      std::string piece;
      if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last)) {
        piece.assign(1, static_cast<char>(c));
      } else {
        // The byte 0xE9 becomes "=E9": its high half 14 picks 'E', its low half picks '9'.
        piece = {'=', kHex[c >> 4], kHex[c & 15]};
      }
      // Stops at 75 to leave room for the "=" of the soft break, which the reader removes again. A
      // three-character piece is never split.
      if (width + piece.size() > 75) {
        out += "=\r\n";
        width = 0;
      }
      out += piece;
      width += piece.size();
    }
    if (n + 1 < lines.size()) out += "\r\n";
  }
  return out;
}

// Control characters count as not plain too, so a tab also leads to encoded words.
bool IsAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > 126 || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

// A header value: line breaks become blanks, so no value can add a header; other texts than
// plain ASCII go as encoded words.
std::string HeaderValue(const std::string& text) {
  std::string flat;
  for (char c : text) flat += (c == '\r' || c == '\n') ? ' ' : c;
  if (IsAscii(flat)) return flat;
  std::string out;
  for (std::size_t i = 0; i < flat.size(); i += 45) {
    if (!out.empty()) out += "\r\n ";
    out += "=?windows-1252?B?" + EncodeBase64(flat.substr(i, 45)) + "?=";
  }
  return out;
}

// A file name safe inside a quoted header parameter.
std::string SafeFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    out += (u < 32 || u > 126 || c == '"' || c == '\\') ? '_' : c;
  }
  return out.empty() ? "attachment" : out;
}

// Ends each line with CR LF, the last one included; an empty text gives nothing. The width must be
// above 0 for the loop to advance.
std::string WrapLines(const std::string& text, std::size_t width) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += width) out += text.substr(i, width) + "\r\n";
  return out;
}

// Zero is written as a backquote instead of a blank, which could get lost at a line's end.
char UuDigit(unsigned value) {
  return value == 0 ? '`' : static_cast<char>(' ' + value);
}

// Each line starts with a digit for its byte count, 'M' for a full 45 (32 + 45 = 77). Missing
// bytes in the last group of three count as zero, and the count tells the reader to drop them.
std::string Uuencode(const MailAttachment& file) {
  std::string out = "begin 644 " + SafeFileName(file.name) + "\r\n";
  const std::string& data = file.content;
  for (std::size_t i = 0; i < data.size(); i += 45) {
    std::size_t length = std::min<std::size_t>(45, data.size() - i);
    out += UuDigit(static_cast<unsigned>(length));
    for (std::size_t j = 0; j < length; j += 3) {
      unsigned char b[3] = {};
      for (std::size_t k = 0; k < 3 && j + k < length; ++k)
        b[k] = static_cast<unsigned char>(data[i + j + k]);
      out += UuDigit(b[0] >> 2);
      out += UuDigit(((b[0] & 3) << 4) | (b[1] >> 4));
      out += UuDigit(((b[1] & 15) << 2) | (b[2] >> 6));
      out += UuDigit(b[2] & 63);
    }
    out += "\r\n";
  }
  return out + "`\r\nend\r\n";
}

// SMTP ends a message at a line with a single dot, so a dot at the start of a line is doubled and
// the server takes one off again.
std::string DotStuffed(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && c == '.') out += '.';
    out += c;
    lineStart = c == '\n';
  }
  return out;
}

}  // namespace

// Turns three bytes into four digits and fills up a short last group with "=": the single byte "M"
// (0x4D) gives 19 and 16, so "TQ==".
std::string EncodeBase64(const std::string& data) {
  std::string out;
  for (std::size_t i = 0; i < data.size(); i += 3) {
    unsigned value = static_cast<unsigned char>(data[i]) << 16;
    if (i + 1 < data.size()) value |= static_cast<unsigned char>(data[i + 1]) << 8;
    if (i + 2 < data.size()) value |= static_cast<unsigned char>(data[i + 2]);
    out += kBase64Digits[(value >> 18) & 63];
    out += kBase64Digits[(value >> 12) & 63];
    out += i + 1 < data.size() ? kBase64Digits[(value >> 6) & 63] : '=';
    out += i + 2 < data.size() ? kBase64Digits[value & 63] : '=';
  }
  return out;
}

// Needs text on both sides of the first "@". Blanks, control characters and line breaks fail the
// range check, so the address stays within one header or command.
bool IsPlainMailAddress(const std::string& address) {
  std::size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 == address.size() || address.size() > 254)
    return false;
  for (char c : address) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127 || c == '<' || c == '>' || c == ',' || c == ';' || c == '"')
      return false;
  }
  return true;
}

std::string FormatMailDate(int year, int month, int day, int dayOfWeek, int hour, int minute,
                           int second) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // The index (month + 11) % 12 maps January, 1, to 0 and December, 12, to 11.
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %d %s %04d %02d:%02d:%02d +0000", kDays[dayOfWeek % 7], day,
                kMonths[(month + 11) % 12], year, hour, minute, second);
  return text;
}

std::string BuildMailMessage(const MailMessageParts& parts) {
  // Uuencoded files join the body before it is encoded, so an "=" among their digits goes out as
  // "=3D" and is restored with the rest of the text.
  std::string body = parts.body;
  if (parts.uuencode)
    for (const MailAttachment& file : parts.attachments) body += "\r\n\r\n" + Uuencode(file);
  const bool mime = !parts.uuencode && !parts.attachments.empty();
  std::string text = "From: " + parts.sender + "\r\nTo: " + parts.recipient +
                     "\r\nSubject: " + HeaderValue(parts.subject) + "\r\nDate: " + parts.date +
                     "\r\nMIME-Version: 1.0\r\n";
  const std::string plainHeaders =
      "Content-Type: text/plain; charset=windows-1252\r\n"
      "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
  if (!mime) {
    text += plainHeaders + EncodeQuotedPrintable(body) + "\r\n";
  } else {
    // A boundary containing "=_" cannot occur in the encoded parts: quoted-printable follows "="
    // only with hex digits or a line break, and base64 has no underscore.
    const std::string dashes = "--" + parts.boundary;
    text += "Content-Type: multipart/mixed; boundary=\"" + parts.boundary + "\"\r\n\r\n";
    text += "This is a message in MIME format.\r\n";
    text += dashes + "\r\n" + plainHeaders + EncodeQuotedPrintable(body) + "\r\n";
    for (const MailAttachment& file : parts.attachments) {
      const std::string name = SafeFileName(file.name);
      text += dashes + "\r\nContent-Type: application/octet-stream; name=\"" + name +
              "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; "
              "filename=\"" +
              name + "\"\r\n\r\n" + WrapLines(EncodeBase64(file.content), 76);
    }
    text += dashes + "--\r\n";
  }
  // Both branches end in CR LF, so the closing dot line can follow directly. Stuffing comes last
  // to cover every line, as quoted-printable leaves dots unchanged.
  return DotStuffed(text);
}
