/*
 * Reaches the sink through files in one folder. OpenSmtpSink works out that folder and fills the
 * SmtpSink that the other sink functions take, so it has to come first. Messages are read back
 * from one text file each, parsed into fields and attachments and put in order by number, while
 * events are returned as raw text. Nothing is kept between calls, so each one sees what the folder
 * holds at that moment.
 */
#include "testsupport/ui/smtp_sink_client.h"

#include <windows.h>
// After windows.h:
#include <wincrypt.h>

#include <algorithm>
#include <cstdio>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"

namespace {

// Undoes backslash escapes: a backslash before n gives a line feed, and before another character
// gives that character, so a doubled backslash becomes one. A backslash at the very end is kept.
std::string Unescape(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      ++i;
      out += value[i] == 'n' ? '\n' : value[i];
    } else {
      out += value[i];
    }
  }
  return out;
}

// Splits each line at its first equals sign, so a value may hold more of them. A line without one
// is skipped, and a repeated key replaces the earlier value, except for attachments, which are
// collected in file order.
SinkMessage ReadMessage(const std::string& path) {
  SinkMessage message;
  const std::string text = ReadWholeFile(path);
  std::size_t start = 0, end;
  while ((end = text.find('\n', start)) != std::string::npos) {
    std::string line = text.substr(start, end - start);
    start = end + 1;
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Unescaping comes after the split into lines; otherwise a line feed inside a value would end
    // its line early.
    std::string key = line.substr(0, equals), value = Unescape(line.substr(equals + 1));
    if (key == "attachment")
      message.attachments.push_back(value);
    else
      message.fields[key] = value;
  }
  return message;
}

}  // namespace

bool OpenSmtpSink(SmtpSink* sink) {
  sink->folder = JoinPath(GetProgramFolder(), "smtp_sink");
  const std::string info = JoinPath(sink->folder, "sink.ini");
  if (!FileExists(info)) return false;
  char text[256] = {};
  GetPrivateProfileStringA("sink", "user", "", text, sizeof text, info.c_str());
  sink->user = text;
  GetPrivateProfileStringA("sink", "password", "", text, sizeof text, info.c_str());
  sink->password = text;
  for (const char* kind : {"starttls", "implicit", "untrusted", "wrongname", "plain"})
    sink->ports[kind] = static_cast<int>(GetPrivateProfileIntA("ports", kind, 0, info.c_str()));
  // A port missing from the file reads as 0. Only the user and the starttls port are required
  // here.
  return !sink->user.empty() && sink->ports["starttls"] > 0;
}

bool TrustSinkCertificateAuthority(const SmtpSink& sink) {
  const std::string pem = ReadWholeFile(JoinPath(sink.folder, "trusted_ca.pem"));
  // The first call has no buffer and only asks for the decoded size; the second fills a buffer of
  // that size.
  DWORD size = 0;
  if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr,
                            nullptr))
    return false;
  std::vector<BYTE> der(size);
  if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr,
                            nullptr))
    return false;
  HCERTSTORE root =
      CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "Root");
  if (!root) return false;
  // A certificate already in the store counts as success, so a repeated call also returns true.
  BOOL added = CertAddEncodedCertificateToStore(root, X509_ASN_ENCODING, der.data(), size,
                                                CERT_STORE_ADD_USE_EXISTING, nullptr);
  CertCloseStore(root, 0);
  return added != FALSE;
}

std::vector<SinkMessage> SinkMessagesTo(const SmtpSink& sink, const std::string& recipientPart) {
  std::vector<std::string> names;
  ListFolderFiles(sink.folder, &names);
  std::vector<std::pair<int, SinkMessage>> found;
  for (const std::string& name : names) {
    int number = 0;
    char tail[8] = {};
    // Takes "msg-12.txt" as number 12. Reading up to four characters of the extension, not three,
    // keeps one that merely begins with txt from matching.
    if (std::sscanf(name.c_str(), "msg-%d.%4s", &number, tail) != 2 || std::string(tail) != "txt")
      continue;
    SinkMessage message = ReadMessage(JoinPath(sink.folder, name));
    if (message.fields["rcpt_to"].find(recipientPart) != std::string::npos)
      found.emplace_back(number, message);
  }
  // Sorted by the number, since by name "msg-10.txt" would come before "msg-9.txt".
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SinkMessage> messages;
  for (auto& entry : found) messages.push_back(entry.second);
  return messages;
}

std::string SinkEvents(const SmtpSink& sink, const char* kind) {
  return ReadWholeFile(JoinPath(sink.folder, std::string("events-") + kind + ".txt"));
}

bool WriteKitSettings(const std::string& folder, int port, const char* security) {
  return WriteWholeFile(JoinPath(folder, "Re_mailp.ini"), "[SMTP]\r\nPort=" + std::to_string(port) +
                                                              "\r\nSecurity=" + security + "\r\n");
}

std::string HexOf(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  // Taken as unsigned so that the shift gives an index from 0 to 15: byte 0xE9 gives "e9".
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}
