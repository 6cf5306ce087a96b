// The mail kit "Re_mailp.dll" against the loopback SMTP sink: what arrives, when it signs in,
// and the servers it refuses (untrusted or misnamed certificate, no encryption offered).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/smtp_sink_client.h"
#include "testsupport/ui/window_driver.h"

namespace {

using SendFn = int(WINAPI*)(const char*, const char*, const char*, const char*, const char*,
                            const char*, const char*, HWND, int, int);
using SecuredFn = int(WINAPI*)(const char*, const char*, const char*);
using IsRasOpenFn = int(WINAPI*)();

// Each test gets its own folder with a copy of the kit, loaded afresh, and a status window. Use
// must run before Send, as it writes the port and security setting into that folder.
class MailKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenSmtpSink(&sink_)) << "the SMTP sink is not running (ctest starts it)";
    ASSERT_TRUE(TrustSinkCertificateAuthority(sink_));
    // The kit is loaded from a copy in the test's folder, the same folder that Use writes the
    // settings to, so the program folder stays untouched.
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Re_mailp.dll"),
                               folder_.File("Re_mailp.dll")));
    kit_ = LoadLibraryExA(folder_.File("Re_mailp.dll").c_str(), nullptr,
                          LOAD_WITH_ALTERED_SEARCH_PATH);
    ASSERT_NE(kit_, nullptr);
    send_ =
        reinterpret_cast<SendFn>(reinterpret_cast<void*>(GetProcAddress(kit_, "RESendMailPlus")));
    secured_ =
        reinterpret_cast<SecuredFn>(reinterpret_cast<void*>(GetProcAddress(kit_, "SecuredSMTP")));
    ASSERT_TRUE(send_ && secured_);
    // The window is created without WS_VISIBLE and so never shows; it exists to receive the kit's
    // status text, which Status reads back.
    status_ =
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 300, 20, nullptr, nullptr, nullptr, nullptr);
    // Recipients carry a tag of this test, so that other tests' messages to the sink are told
    // apart.
    tag_ = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
  }
  // Runs even when SetUp stopped at a failed assertion, hence the checks. Unloading here comes
  // before folder_ is destroyed, which matters because Windows does not let a loaded DLL's file be
  // deleted.
  void TearDown() override {
    if (status_) DestroyWindow(status_);
    if (kit_) FreeLibrary(kit_);
  }
  void Use(const char* kind, const char* security) {
    ASSERT_TRUE(WriteKitSettings(folder_.path(), sink_.ports[kind], security));
  }
  // Hands the credentials to the kit, which uses them for later sends. Passing empty strings to
  // secured_ switches sign-in off again.
  void SignIn(const std::string& password) {
    secured_("pop.meadow.example", sink_.user.c_str(), password.c_str());
  }
  // Returns the kit's result number, which matches SmtpResult: 0 sent, 1 bad arguments, 3 not
  // secure, 4 sign-in failed. In files each path is followed by "|". Encoding 0 sends attachments,
  // while 1 puts them uuencoded into the body.
  int Send(const std::string& recipient, const std::string& body, const std::string& files,
           int encoding = 0) {
    return send_("localhost", "mary@meadow.example", recipient.c_str(), "", "Spring catalogue",
                 body.c_str(), files.c_str(), status_, 0, encoding);
  }
  std::string Status() {
    char text[512] = {};
    GetWindowTextA(status_, text, sizeof text);
    return text;
  }
  std::string Recipient(const char* name) {
    return std::string(name) + "." + tag_ + "@example.test";
  }

  SmtpSink sink_;
  TestFolder folder_{"mail-kit"};
  HMODULE kit_ = nullptr;
  SendFn send_ = nullptr;
  SecuredFn secured_ = nullptr;
  HWND status_ = nullptr;
  std::string tag_;
};

TEST_F(MailKitTest, DeliversSubjectBodyAndAttachmentsSigningInOnlyOnceEncrypted) {
  // All 256 byte values, nulls and line breaks included, show that an attachment arrives byte for
  // byte.
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  ASSERT_TRUE(WriteWholeFile(folder_.File("price list.bin"), binary));
  ASSERT_TRUE(WriteWholeFile(folder_.File("notes.txt"), "Order by May.\r\n.\r\n"));
  const std::string files = folder_.File("price list.bin") + "|" + folder_.File("notes.txt") + "|";
  // Lines of a single dot or starting with one must arrive whole (dot-stuffing); a long line is
  // wrapped and joined again; a windows-1252 letter arrives as itself.
  const std::string longLine(300, 'x');
  const std::string body = "Dear Ann\r\n.\r\n..two dots\r\nCaf\xe9 " + longLine + "\r\nMary";

  Use("starttls", "STARTTLS");
  SignIn(sink_.password);
  ASSERT_EQ(Send(Recipient("ann"), body, files), 0) << Status();
  EXPECT_EQ(Status(), "Sent to " + Recipient("ann"));
  // Clears the credentials given above; the kit is still loaded and would otherwise sign in for
  // the second message too.
  secured_("", "", "");
  Use("implicit", "TLS");
  // The second message covers the other branch of each choice: TLS from the start, no sign-in, and
  // the file inside the body.
  ASSERT_EQ(Send(Recipient("bob"), "Dear Bob", folder_.File("notes.txt") + "|", 1), 0) << Status();

  std::vector<SinkMessage> ann = SinkMessagesTo(sink_, Recipient("ann"));
  ASSERT_EQ(ann.size(), 1u);
  std::map<std::string, std::string>& a = ann[0].fields;
  EXPECT_EQ(a["kind"], "starttls");
  EXPECT_EQ(a["tls"], "1");
  EXPECT_EQ(a["auth"], sink_.user);
  EXPECT_EQ(a["mail_from"], "mary@meadow.example");
  EXPECT_EQ(a["from"], "mary@meadow.example");
  EXPECT_EQ(a["to"], Recipient("ann"));
  EXPECT_EQ(a["subject"], "Spring catalogue");
  EXPECT_EQ(a["has_date"], "1");
  // The sink reports the body with LF line ends and in UTF-8, so the single byte E9 that was sent
  // is expected as C3 A9.
  EXPECT_EQ(a["body"], "Dear Ann\n.\n..two dots\nCaf\xc3\xa9 " + longLine + "\nMary");
  // HexOf makes the binary content comparable as text. The notes file holds a line with a single
  // dot, so dot-stuffing is tested inside an attachment as well.
  EXPECT_EQ(ann[0].attachments,
            (std::vector<std::string>{"price list.bin:" + HexOf(binary),
                                      "notes.txt:" + HexOf("Order by May.\r\n.\r\n")}));

  std::vector<SinkMessage> bob = SinkMessagesTo(sink_, Recipient("bob"));
  ASSERT_EQ(bob.size(), 1u);
  EXPECT_EQ(bob[0].fields["kind"], "implicit");
  EXPECT_EQ(bob[0].fields["tls"], "1");
  EXPECT_EQ(bob[0].fields["auth"], "") << "sign-in was switched off";
  // Only the start of the body is compared: the text, an empty line and the uuencode header with
  // the file's name.
  EXPECT_EQ(bob[0].fields["body"].rfind("Dear Bob\n\nbegin 644 notes.txt\n", 0), 0u)
      << bob[0].fields["body"];

  const std::string events = SinkEvents(sink_, "starttls");
  EXPECT_EQ(events.find("auth-before-tls"), std::string::npos);
  EXPECT_EQ(events.find("password-in-clear"), std::string::npos);
}

TEST_F(MailKitTest, AWrongPasswordSendsNothing) {
  Use("starttls", "STARTTLS");
  SignIn("not-the-password");
  EXPECT_EQ(Send(Recipient("carol"), "Dear Carol", ""), 4);
  EXPECT_EQ(Status().rfind("Not sent: ", 0), 0u) << Status();
  // The status line is shown to the user, so it must not repeat the password even when sign-in
  // fails.
  EXPECT_EQ(Status().find("not-the-password"), std::string::npos);
  EXPECT_TRUE(SinkMessagesTo(sink_, Recipient("carol")).empty());
}

// Each case ends with result 3 for a different reason, and the exact status text tells which check
// stopped it. Credentials are set every time, so a missing "auth" event means that the kit held
// them back.
TEST_F(MailKitTest, RefusesServersThatAreNotTrustedNamedOrEncryptedWithoutSendingThePassword) {
  struct Case {
    const char* kind;
    const char* status;
  } cases[] = {
      {"untrusted", "Not sent: The server's certificate is not trusted"},
      {"wrongname", "Not sent: The server's certificate is not for localhost"},
      {"plain", "Not sent: The server offers no encrypted connection: nothing was sent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Use(c.kind, "STARTTLS");
    SignIn(sink_.password);
    EXPECT_EQ(Send(Recipient(c.kind), "Dear Dan", ""), 3);
    EXPECT_EQ(Status(), c.status);
    EXPECT_TRUE(SinkMessagesTo(sink_, Recipient(c.kind)).empty());
    const std::string events = SinkEvents(sink_, c.kind);
    // Shows that the kit did reach the sink; without this the missing "auth" would also fit a
    // connection that never came about.
    EXPECT_NE(events.find("connect"), std::string::npos);
    EXPECT_EQ(events.find("auth"), std::string::npos) << events;
    EXPECT_EQ(events.find("password-in-clear"), std::string::npos) << events;
  }
}

// The first address smuggles in a second RCPT command through a line break, the second has a
// display name, the third has no at sign and the fourth is two addresses. Each must give 1, the
// result for bad arguments.
TEST_F(MailKitTest, AddressesThatCouldChangeTheDialogueAreRefusedBeforeConnecting) {
  Use("starttls", "STARTTLS");
  for (const std::string& recipient :
       {Recipient("eve") + "\r\nRCPT TO:<x@example.test>", "Eve <" + Recipient("eve") + ">",
        std::string("no-at-sign"), Recipient("eve") + "," + Recipient("fay")}) {
    SCOPED_TRACE(recipient);
    EXPECT_EQ(Send(recipient, "Dear Eve", ""), 1);
  }
  EXPECT_TRUE(SinkMessagesTo(sink_, tag_).empty());
  auto isRasOpen =
      reinterpret_cast<IsRasOpenFn>(reinterpret_cast<void*>(GetProcAddress(kit_, "IsRasOpen")));
  // NoRAS is checked only for being exported; it is not called.
  ASSERT_TRUE(isRasOpen && GetProcAddress(kit_, "NoRAS"));
  EXPECT_NE(isRasOpen(), 0) << "the loopback connection is up";
}

}  // namespace
