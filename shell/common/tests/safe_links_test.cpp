// Only web addresses and plain e-mail addresses from contact fields reach the shell.
#include <gtest/gtest.h>

#include <string>

#include "shell/common/safe_links.h"

namespace {

TEST(SafeLinksTest, WebTextsBecomeHttpAddressesOrNothing) {
  struct Case {
    const char* text;
    const char* address;  // null: refused
  };
  const Case cases[] = {
      {"http://www.example.com/a?b=1&c=2#top", "http://www.example.com/a?b=1&c=2#top"},
      {"HTTPS://shop.example.org", "HTTPS://shop.example.org"},
      {"www.adams.example", "http://www.adams.example"},
      {"www.example.com:8080/x", "http://www.example.com:8080/x"},
      {"file:///c:/x.exe", nullptr},
      {"www.x.com\" y", nullptr},
      {"javascript:alert(1)", nullptr},
      {"http://", nullptr},
      {"http:///etc/passwd", nullptr},
      {"www.x.com\\..\\cmd.exe", nullptr},
      {"http://evil.example@other", nullptr},
      {"http://a.example/\r\nb", nullptr},
      {"c:\\windows\\notepad.exe", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    // The marker text shows that a refusal leaves the caller's string alone, so callers must go by
    // the returned value and not by an empty address.
    std::string address = "unchanged";
    const bool ok = MakeSafeWebAddress(c.text, &address);
    EXPECT_EQ(ok, c.address != nullptr) << c.text;
    EXPECT_EQ(address, c.address ? c.address : "unchanged") << c.text;
  }
}

TEST(SafeLinksTest, OnlyPlainMailAddressesAreSent) {
  EXPECT_TRUE(IsPlainMailAddress("ruth.adams@brightline.example"));
  EXPECT_TRUE(IsPlainMailAddress("o'brien+news@mail.example.ie"));
  // A '?' or '&' could add fields to a mail link, '%' could hide such a character, and a line
  // break could start another header. The rest lack a side, lack or repeat the '@', or contain a
  // space or quotes.
  for (const char* hostile : {"a@b.c?attach=x", "a@b.c&body=x", "a b@c.d", "a@b.c\r\nBcc: x",
                              "@b.c", "a@", "a@b@c", "plain", "\"a\"@b.c", "a%3f@b.c"}) {
    EXPECT_FALSE(IsPlainMailAddress(hostile)) << hostile;
  }
}

// The last extension decides, without regard to case and after trailing dots and spaces are
// dropped: "quote.exe.pdf" is a document, "evil.exe. . " is not. A name with no extension counts
// as runnable, and the dot in "folder.v2\tool" belongs to the folder.
TEST(SafeLinksTest, ProgramsScriptsAndShortcutsAreRunnableDocumentsAreNot) {
  for (const char* runnable : {"C:\\Tools\\setup.EXE", "c:\\x\\run.bat", "notes.txt.exe",
                               "d:\\a\\evil.exe. . ", "\\\\server\\share\\go.lnk", "script.VbS",
                               "page.hta", "c:\\folder.v2\\tool", "notepad", ""}) {
    EXPECT_TRUE(IsRunnableFileName(runnable)) << runnable;
  }
  for (const char* document :
       {"C:\\Letters\\offer.doc", "c:\\x\\photo.JPG", "quote.exe.pdf", "d:\\a.b\\notes.txt"}) {
    EXPECT_FALSE(IsRunnableFileName(document)) << document;
  }
}

}  // namespace
