// The text of one mail message as it goes over SMTP: headers, a plain-text body and the
// attachments, either as MIME parts (base64) or uuencoded after the body. Portable.
#pragma once

#include <string>
#include <vector>

struct MailAttachment {
  std::string name;  // the file name the reader sees
  std::string content;
};

struct MailMessageParts {
  std::string sender;
  std::string recipient;
  std::string subject;
  std::string body;  // lines end in CR LF, LF or CR
  std::vector<MailAttachment> attachments;
  bool uuencode = false;  // attachments uuencoded after the body instead of MIME parts
  std::string date;       // the Date header's value
  std::string boundary;   // a text that no encoded part contains
};

// True when the text is one plain address that cannot change the SMTP dialogue or a header.
bool IsPlainMailAddress(const std::string& address);
// The message with CR LF line ends, dot-stuffed, without the closing "." line.
std::string BuildMailMessage(const MailMessageParts& parts);
// The Date header's value for a UTC time.
std::string FormatMailDate(int year, int month, int day, int dayOfWeek, int hour, int minute,
                           int second);
std::string EncodeBase64(const std::string& data);
