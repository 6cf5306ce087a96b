// One SMTP dialogue that hands one message to a server: EHLO, the TLS upgrade (STARTTLS or TLS
// from the start), sign-in only once encrypted, the envelope, the message and QUIT.
#pragma once

#include <functional>
#include <string>

#include "kit_settings.h"

struct SmtpSignIn {
  std::string user;
  std::string password;
};

enum SmtpResult : int {
  kSmtpSent = 0,
  kSmtpBadArguments = 1,
  kSmtpNoConnection = 2,
  kSmtpNotSecure = 3,  // no TLS offered, or the certificate refused
  kSmtpSignInFailed = 4,
  kSmtpRefused = 5,  // the server refused the envelope or the message
};

struct SmtpDelivery {
  std::string server;
  std::string sender;
  std::string recipient;
  std::string message;       // dot-stuffed, CR LF line ends
  const SmtpSignIn* signIn;  // null: no sign-in
  std::function<void(const std::string&)> status;
};

SmtpResult DeliverMail(const KitSettings& settings, const SmtpDelivery& delivery);
