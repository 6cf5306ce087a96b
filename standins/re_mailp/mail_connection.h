// A connection to a mail server over Winsock that can be upgraded to TLS through the system's
// Schannel. The upgrade checks the server's certificate chain and name itself: the system's
// automatic check cannot be relied on.
#pragma once

#include <winsock2.h>
#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>

#include <string>

class MailConnection {
 public:
  MailConnection();
  ~MailConnection();
  MailConnection(const MailConnection&) = delete;
  MailConnection& operator=(const MailConnection&) = delete;

  bool Connect(const std::string& host, int port, std::string* error);
  // The TLS handshake; true only when the server's certificate is trusted and names the host.
  bool StartTls(const std::string& host, std::string* error);
  bool encrypted() const { return encrypted_; }
  bool Send(const std::string& text, std::string* error);
  // One line without its CR LF.
  bool ReadLine(std::string* line, std::string* error);

 private:
  bool ReceiveMore(std::string* error);
  bool Handshake(const std::string& host, std::string* error);
  bool Decrypt(std::string* error);
  bool SendRaw(const char* data, std::size_t size, std::string* error);

  bool winsockStarted_ = false;
  SOCKET socket_ = INVALID_SOCKET;
  CredHandle credentials_{};
  CtxtHandle context_{};
  bool haveCredentials_ = false;
  bool haveContext_ = false;
  bool encrypted_ = false;
  SecPkgContext_StreamSizes sizes_{};
  std::string received_;  // bytes from the socket not yet decrypted
  std::string plain_;     // bytes of the dialogue not yet read as lines
};
