// The tests' side of the loopback SMTP sink (standins/re_mailp/tests/smtp_sink.py, started by ctest
// before the tests that need it): its ports, the one sign-in it accepts, the messages it took and
// what it saw, and the kit's settings file that points a copy of the kit at it.
#pragma once

#include <map>
#include <string>
#include <vector>

struct SmtpSink {
  std::string folder;
  std::string user;
  std::string password;
  std::map<std::string, int> ports;  // by kind: "starttls", "implicit", "untrusted", ...
};

// Reads the running sink's "sink.ini" (beside the test programs, in "smtp_sink").
bool OpenSmtpSink(SmtpSink* sink);
// Puts the sink's test CA into the current user's root store (kept: tests run side by side).
bool TrustSinkCertificateAuthority(const SmtpSink& sink);

struct SinkMessage {
  std::map<std::string, std::string> fields;  // kind, tls, auth, mail_from, rcpt_to, subject...
  std::vector<std::string> attachments;       // "name:hex"
};
// The messages whose envelope recipient contains the text, in the order received.
std::vector<SinkMessage> SinkMessagesTo(const SmtpSink& sink, const std::string& recipientPart);
// Everything the sink noted for one kind of server, one event a line.
std::string SinkEvents(const SmtpSink& sink, const char* kind);

// Writes "Re_mailp.ini" into the folder: the port and "STARTTLS" or "TLS".
bool WriteKitSettings(const std::string& folder, int port, const char* security);
std::string HexOf(const std::string& bytes);
