/*
 * Runs the SMTP steps in order over one MailConnection and turns the outcome into an SmtpResult.
 * DeliverMail owns the connection and a Dialogue over it, and Converse walks through connecting,
 * encryption, sign-in, envelope and message, returning at the first step that fails. Dialogue
 * keeps the last error text, so an error reported by the connection itself is copied in with Fail
 * before returning. DeliverMail then reads that text for the closing status line.
 */
#include "smtp_session.h"

#include <cstring>
#include <vector>

// Brings winsock2.h before windows.h.
#include "mail_connection.h"
#include "mail_message.h"

namespace {

struct Reply {
  int code = 0;
  std::vector<std::string> lines;  // the texts after the code
};

class Dialogue {
 public:
  explicit Dialogue(MailConnection* connection) : connection_(connection) {}

  // Collects a whole answer, which may span lines: "250-STARTTLS" has a hyphen after the code and
  // continues, "250 OK" ends it. The code kept is that of the last line. A line of just three
  // digits is accepted and adds an empty text.
  bool Read(Reply* reply) {
    reply->lines.clear();
    std::string line;
    do {
      if (!connection_->ReadLine(&line, &error_)) return false;
      if (line.size() < 3) {
        error_ = "The server's answer was not understood";
        return false;
      }
      // Text that is not a number gives 0, which matches none of the digits that callers expect,
      // so it ends as a refused command.
      reply->code = std::atoi(line.substr(0, 3).c_str());
      reply->lines.push_back(line.size() > 4 ? line.substr(4) : std::string());
    } while (line.size() > 3 && line[3] == '-');
    return true;
  }
  // Sends a command and reads the answer; true when its code starts with the given digit.
  bool Command(const std::string& command, char expected, Reply* reply) {
    if (!connection_->Send(command + "\r\n", &error_) || !Read(reply)) return false;
    // Integer division leaves the first digit: 354 / 100 is 3, which equals '3' - '0'.
    if (reply->code / 100 == expected - '0') return true;
    error_ = "The server answered " + std::to_string(reply->code) +
             (reply->lines.empty() ? "" : " " + reply->lines.front());
    return false;
  }
  // A command carrying a secret: the text is wiped once sent.
  bool SecretCommand(std::string secret, char expected, Reply* reply) {
    bool ok = Command(secret, expected, reply);
    SecureZeroMemory(secret.data(), secret.size());
    return ok;
  }
  const std::string& error() const { return error_; }
  void Fail(const std::string& text) { error_ = text; }

 private:
  MailConnection* connection_;
  std::string error_;
};

// The EHLO keywords, upper case: "STARTTLS", "AUTH PLAIN LOGIN", ...
std::vector<std::string> Keywords(const Reply& reply) {
  std::vector<std::string> words;
  // Starts at 1 because the first line of an EHLO answer is the server's greeting, not a keyword.
  for (std::size_t i = 1; i < reply.lines.size(); ++i) {
    std::string word = reply.lines[i];
    for (char& c : word) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    words.push_back(word);
  }
  return words;
}

// Matches the keyword alone or followed by a space and parameters. Comparing one character more
// than the keyword keeps "STARTTLSX" from passing as "STARTTLS".
bool Offers(const std::vector<std::string>& keywords, const char* keyword) {
  for (const std::string& k : keywords)
    if (k == keyword || k.compare(0, std::strlen(keyword) + 1, std::string(keyword) + " ") == 0)
      return true;
  return false;
}

// Blanks are put round both the line and the mechanism so that only whole words match: "AUTH PLAIN
// LOGIN" offers LOGIN, while "AUTH XLOGIN" does not.
bool OffersSignIn(const std::vector<std::string>& keywords, const char* mechanism) {
  for (const std::string& k : keywords)
    if (k.compare(0, 5, "AUTH ") == 0 &&
        (" " + k + " ").find(std::string(" ") + mechanism + " ") != std::string::npos)
      return true;
  return false;
}

// Characters other than letters, digits, hyphens and dots are dropped, so the computer name cannot
// break the EHLO line. If nothing is left, or the name cannot be read, "localhost" is used.
std::string HelloName() {
  char name[256] = {};
  DWORD size = sizeof name;
  std::string clean;
  if (GetComputerNameExA(ComputerNameDnsHostname, name, &size))
    for (const char* c = name; *c; ++c)
      if (isalnum(static_cast<unsigned char>(*c)) || *c == '-' || *c == '.') clean += *c;
  return clean.empty() ? "localhost" : clean;
}

SmtpResult SignIn(Dialogue& dialogue, const std::vector<std::string>& keywords,
                  const SmtpSignIn& signIn) {
  Reply reply;
  if (OffersSignIn(keywords, "PLAIN")) {
    // PLAIN takes one token: an empty authorization identity, the user and the password, separated
    // by null characters. They are pushed one by one because a null inside a C string literal
    // would end the text.
    std::string token;
    token.push_back('\0');
    token += signIn.user;
    token.push_back('\0');
    token += signIn.password;
    std::string command = "AUTH PLAIN " + EncodeBase64(token);
    SecureZeroMemory(token.data(), token.size());
    return dialogue.SecretCommand(command, '2', &reply) ? kSmtpSent : kSmtpSignInFailed;
  }
  if (OffersSignIn(keywords, "LOGIN")) {
    // LOGIN asks in turn: the server answers 3xx to the command and to the user name, and 2xx once
    // the password is accepted.
    if (!dialogue.Command("AUTH LOGIN", '3', &reply) ||
        !dialogue.Command(EncodeBase64(signIn.user), '3', &reply) ||
        !dialogue.SecretCommand(EncodeBase64(signIn.password), '2', &reply))
      return kSmtpSignInFailed;
    return kSmtpSent;
  }
  dialogue.Fail("The server offers no sign-in this kit knows (PLAIN or LOGIN)");
  return kSmtpSignInFailed;
}

SmtpResult Converse(MailConnection& connection, Dialogue& dialogue, const KitSettings& settings,
                    const SmtpDelivery& delivery) {
  auto status = [&](const std::string& text) {
    if (delivery.status) delivery.status(text);
  };
  status("Connecting to " + delivery.server);
  std::string error;
  if (!connection.Connect(delivery.server, settings.port, &error)) {
    dialogue.Fail(error);
    return kSmtpNoConnection;
  }
  // With TLS from the start the handshake must come before the greeting is read, since the server
  // sends nothing in clear. With any other setting the connection starts in clear and must be
  // upgraded below.
  if (settings.security == KitSecurity::kImplicitTls) {
    status("Securing the connection");
    if (!connection.StartTls(delivery.server, &error)) {
      dialogue.Fail(error);
      return kSmtpNotSecure;
    }
  }
  Reply reply;
  if (!dialogue.Read(&reply)) return kSmtpNoConnection;
  if (reply.code != 220) {
    dialogue.Fail("The server is not ready");
    return kSmtpRefused;
  }
  const std::string hello = "EHLO " + HelloName();
  if (!dialogue.Command(hello, '2', &reply)) return kSmtpRefused;
  if (!connection.encrypted()) {
    if (!Offers(Keywords(reply), "STARTTLS")) {
      dialogue.Fail("The server offers no encrypted connection: nothing was sent");
      return kSmtpNotSecure;
    }
    if (!dialogue.Command("STARTTLS", '2', &reply)) return kSmtpNotSecure;
    status("Securing the connection");
    if (!connection.StartTls(delivery.server, &error)) {
      dialogue.Fail(error);
      return kSmtpNotSecure;
    }
    // What was offered before the upgrade no longer counts, so EHLO is repeated. This refills the
    // reply, and the sign-in keywords below come from the encrypted answer.
    if (!dialogue.Command(hello, '2', &reply)) return kSmtpRefused;
  }
  if (delivery.signIn) {
    // Only reached encrypted: every path above ends unless the connection is.
    if (!connection.encrypted()) return kSmtpNotSecure;
    status("Signing in as " + delivery.signIn->user);
    SmtpResult signedIn = SignIn(dialogue, Keywords(reply), *delivery.signIn);
    if (signedIn != kSmtpSent) return signedIn;
  }
  status("Sending to " + delivery.recipient);
  // The chain stops at the first refusal, so no later command is sent. The message must already
  // end with a line break: the added "." and the CR LF from Command then form the closing line
  // that ends DATA.
  if (!dialogue.Command("MAIL FROM:<" + delivery.sender + ">", '2', &reply) ||
      !dialogue.Command("RCPT TO:<" + delivery.recipient + ">", '2', &reply) ||
      !dialogue.Command("DATA", '3', &reply) ||
      !dialogue.Command(delivery.message + ".", '2', &reply))
    return kSmtpRefused;
  dialogue.Command("QUIT", '2', &reply);  // the message is taken whatever QUIT answers
  return kSmtpSent;
}

}  // namespace

SmtpResult DeliverMail(const KitSettings& settings, const SmtpDelivery& delivery) {
  MailConnection connection;
  Dialogue dialogue(&connection);
  SmtpResult result = Converse(connection, dialogue, settings, delivery);
  if (delivery.status)
    delivery.status(result == kSmtpSent ? "Sent to " + delivery.recipient
                                        : "Not sent: " + dialogue.error());
  return result;
}
