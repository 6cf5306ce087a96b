/*
 * Carries a line-based dialogue over one socket, first in clear and, after StartTls, through
 * Schannel. Incoming bytes gather in received_, pass to plain_ either as they are or through
 * Decrypt, and leave as lines through ReadLine. Outgoing text goes through Send, which wraps it in
 * TLS records once encrypted_ is set. Connect has to succeed before the other calls, and StartTls
 * runs either right after it or in the middle of the clear dialogue.
 */
#include "mail_connection.h"

#include <ws2tcpip.h>

#include <vector>

#include "server_certificate.h"

namespace {

// Applies to a single blocking send or receive, so a whole exchange may take longer than these
// thirty seconds.
constexpr DWORD kTimeoutMs = 30000;
// ISC_REQ_ALLOCATE_MEMORY makes Schannel allocate the outgoing tokens, which is why Handshake
// releases them with FreeContextBuffer.
constexpr DWORD kHandshakeFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT |
                                  ISC_REQ_CONFIDENTIALITY | ISC_REQ_EXTENDED_ERROR |
                                  ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM;

}  // namespace

// A failed Winsock start is only remembered here; Connect reports it.
MailConnection::MailConnection() {
  WSADATA data;
  winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

// Releases in reverse order of creation, Winsock last because closesocket still needs it. The
// flags keep handles that were never obtained from being released.
MailConnection::~MailConnection() {
  if (haveContext_) DeleteSecurityContext(&context_);
  if (haveCredentials_) FreeCredentialsHandle(&credentials_);
  if (socket_ != INVALID_SOCKET) closesocket(socket_);
  if (winsockStarted_) WSACleanup();
}

// Tries the host's IPv4 and IPv6 addresses in the order the resolver gives them and keeps the
// first socket that connects. Meant for one successful call per object: with socket_ already set,
// the loop tries nothing.
bool MailConnection::Connect(const std::string& host, int port, std::string* error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  if (!winsockStarted_ ||
      getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    *error = "Could not find the server " + host;
    return false;
  }
  for (addrinfo* a = found; a && socket_ == INVALID_SOCKET; a = a->ai_next) {
    SOCKET s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s == INVALID_SOCKET) continue;
    DWORD timeout = kTimeoutMs;
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    if (connect(s, a->ai_addr, static_cast<int>(a->ai_addrlen)) == 0)
      socket_ = s;
    else
      closesocket(s);
  }
  freeaddrinfo(found);
  if (socket_ == INVALID_SOCKET) *error = "Could not connect to " + host;
  return socket_ != INVALID_SOCKET;
}

// send may take only part of the data, so the pointer and the remaining size move on until nothing
// is left.
bool MailConnection::SendRaw(const char* data, std::size_t size, std::string* error) {
  while (size > 0) {
    int sent = send(socket_, data, static_cast<int>(size), 0);
    if (sent <= 0) {
      *error = "The connection to the server was lost";
      return false;
    }
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

// Appends instead of replacing, because received_ may hold the start of a TLS record that needs
// the rest.
bool MailConnection::ReceiveMore(std::string* error) {
  char buffer[16384];
  int got = recv(socket_, buffer, sizeof buffer, 0);
  if (got <= 0) {
    *error = got == 0 ? "The server closed the connection" : "The server did not answer";
    return false;
  }
  received_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// encrypted_ is set last, so Send and ReadLine switch to TLS only after the handshake and the
// certificate check. After a false return it is still unset and the caller must give the
// connection up, since Send would go out in clear.
bool MailConnection::StartTls(const std::string& host, std::string* error) {
  SCHANNEL_CRED settings{};
  settings.dwVersion = SCHANNEL_CRED_VERSION;
  settings.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT;
  // The certificate is checked by CheckServerCertificate, after the handshake.
  settings.dwFlags = SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS;
  TimeStamp expiry;
  if (AcquireCredentialsHandleA(nullptr, const_cast<char*>(UNISP_NAME_A), SECPKG_CRED_OUTBOUND,
                                nullptr, &settings, nullptr, nullptr, &credentials_,
                                &expiry) != SEC_E_OK) {
    *error = "The system's TLS could not be used";
    return false;
  }
  haveCredentials_ = true;
  // Bytes that arrived in clear before the handshake must not be read later as answers from the
  // encrypted dialogue.
  received_.clear();
  plain_.clear();
  if (!Handshake(host, error)) return false;
  // These sizes exist only once the handshake is complete; Send lays out its records by them.
  if (QueryContextAttributesA(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_) != SEC_E_OK) {
    *error = "The system's TLS could not be used";
    return false;
  }
  if (!CheckServerCertificate(&context_, host, error)) return false;
  encrypted_ = true;
  // Whatever came with the end of the handshake is already part of the encrypted dialogue.
  return true;
}

// Trades tokens with the server until Schannel reports success. The first call has no input and
// creates context_; later ones pass it back with the server's bytes.
bool MailConnection::Handshake(const std::string& host, std::string* error) {
  std::string target = host;
  bool first = true;
  for (;;) {
    // Schannel uses the second, empty buffer to report how many input bytes it did not consume.
    SecBuffer inBuffers[2] = {
        {static_cast<unsigned long>(received_.size()), SECBUFFER_TOKEN, received_.data()},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc in{SECBUFFER_VERSION, 2, inBuffers};
    SecBuffer outBuffer{0, SECBUFFER_TOKEN, nullptr};
    SecBufferDesc out{SECBUFFER_VERSION, 1, &outBuffer};
    unsigned long attributes = 0;
    TimeStamp expiry;
    SECURITY_STATUS status = InitializeSecurityContextA(
        &credentials_, first ? nullptr : &context_, target.data(), kHandshakeFlags, 0, 0,
        first ? nullptr : &in, 0, first ? &context_ : nullptr, &out, &attributes, &expiry);
    if (first && (status == SEC_E_OK || status == SEC_I_CONTINUE_NEEDED)) haveContext_ = true;
    first = false;
    // The token is still partial: received_ stays as it is, grows by the next read and is offered
    // again from its start.
    if (status == SEC_E_INCOMPLETE_MESSAGE) {
      if (!ReceiveMore(error)) return false;
      continue;
    }
    // Sent before the status is examined, so that an alert produced by a failed handshake still
    // reaches the server.
    if (outBuffer.cbBuffer > 0 && outBuffer.pvBuffer) {
      bool sent = SendRaw(static_cast<const char*>(outBuffer.pvBuffer), outBuffer.cbBuffer, error);
      FreeContextBuffer(outBuffer.pvBuffer);
      if (!sent) return false;
    }
    // Unused bytes are at the end of the input: with 1500 received and 200 left over, the text
    // from offset 1300 is kept for the next round or for Decrypt.
    if (inBuffers[1].BufferType == SECBUFFER_EXTRA && inBuffers[1].cbBuffer > 0)
      received_ = received_.substr(received_.size() - inBuffers[1].cbBuffer);
    else if (status != SEC_E_INCOMPLETE_MESSAGE)
      received_.clear();
    if (status == SEC_E_OK) return true;
    if (status != SEC_I_CONTINUE_NEEDED) {
      *error = "The secure connection to the server failed";
      return false;
    }
    if (received_.empty() && !ReceiveMore(error)) return false;
  }
}

// Decrypts one record at a time in place, inside received_, and returns once plain_ has grown by
// at least one byte.
bool MailConnection::Decrypt(std::string* error) {
  for (;;) {
    if (received_.empty() && !ReceiveMore(error)) return false;
    SecBuffer buffers[4] = {
        {static_cast<unsigned long>(received_.size()), SECBUFFER_DATA, received_.data()},
        {0, SECBUFFER_EMPTY, nullptr},
        {0, SECBUFFER_EMPTY, nullptr},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc message{SECBUFFER_VERSION, 4, buffers};
    SECURITY_STATUS status = DecryptMessage(&context_, &message, 0, nullptr);
    if (status == SEC_E_INCOMPLETE_MESSAGE) {
      if (!ReceiveMore(error)) return false;
      continue;
    }
    if (status != SEC_E_OK) {
      *error = status == SEC_I_CONTEXT_EXPIRED ? "The server closed the connection"
                                               : "The secure connection to the server failed";
      return false;
    }
    // The buffers point into received_, so the leftover bytes are copied out before received_ is
    // overwritten.
    std::string extra;
    std::size_t before = plain_.size();
    for (const SecBuffer& b : buffers) {
      if (b.BufferType == SECBUFFER_DATA)
        plain_.append(static_cast<const char*>(b.pvBuffer), b.cbBuffer);
      else if (b.BufferType == SECBUFFER_EXTRA)
        extra.assign(static_cast<const char*>(b.pvBuffer), b.cbBuffer);
    }
    received_ = extra;
    // A record may carry no text; the loop then goes on to the next one.
    if (plain_.size() > before) return true;
  }
}

// Splits the text into records of at most cbMaximumMessage bytes: with a maximum of 16384, a text
// of 20000 goes as 16384 and 3616. An empty text sends nothing.
bool MailConnection::Send(const std::string& text, std::string* error) {
  if (!encrypted_) return SendRaw(text.data(), text.size(), error);
  std::vector<char> record(sizes_.cbHeader + sizes_.cbMaximumMessage + sizes_.cbTrailer);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = std::min<std::size_t>(sizes_.cbMaximumMessage, text.size() - at);
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(at),
              text.begin() + static_cast<std::ptrdiff_t>(at + length),
              record.begin() + sizes_.cbHeader);
    // Header, data and trailer lie back to back, so one SendRaw can send the record.
    // EncryptMessage works in place, hence the copy of the text.
    SecBuffer buffers[4] = {
        {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
        {static_cast<unsigned long>(length), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
        {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + length},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc message{SECBUFFER_VERSION, 4, buffers};
    if (EncryptMessage(&context_, 0, &message, 0) != SEC_E_OK) {
      *error = "The secure connection to the server failed";
      return false;
    }
    // EncryptMessage updates the buffer sizes, and the trailer can end up shorter than cbTrailer,
    // so the real sizes are added up.
    if (!SendRaw(record.data(), buffers[0].cbBuffer + buffers[1].cbBuffer + buffers[2].cbBuffer,
                 error))
      return false;
    at += length;
  }
  SecureZeroMemory(record.data(), record.size());
  return true;
}

// Reads on until plain_ holds a CR LF. Anything after it stays for the next call: from "220
// a\r\n250 b" the line is "220 a", seven characters are erased and "250 b" remains.
bool MailConnection::ReadLine(std::string* line, std::string* error) {
  std::size_t end;
  while ((end = plain_.find("\r\n")) == std::string::npos) {
    // Bounds the memory a server can use up by never ending its line.
    if (plain_.size() > 65536) {
      *error = "The server's answer is too long";
      return false;
    }
    if (encrypted_) {
      if (!Decrypt(error)) return false;
    } else {
      if (!ReceiveMore(error)) return false;
      plain_ += received_;
      received_.clear();
    }
  }
  line->assign(plain_, 0, end);
  plain_.erase(0, end + 2);
  return true;
}
