/*
 * Exercises the helpers that clean, recognise and cut up the text of contact fields. The
 * extractors and the marker converters share one signature each, so their cases sit in tables of
 * function pointers. Each case checks two things, the returned answer and the text left in the
 * caller's buffer, because a converter also fills the buffer when it answers 0. Further cases use
 * fields without a terminator and buffers that are too small.
 */
#include "shell/common/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(TextUtils, StripLineBreaks) {
  // The helper edits its argument in place, so it needs an array and not a literal. It drops tabs
  // as well as line breaks and returns the new length.
  char text[] = "a\tb\r\n";
  EXPECT_EQ(StripLineBreaks(text), 2);
  EXPECT_STREQ(text, "ab");
  char empty[] = "";
  EXPECT_EQ(StripLineBreaks(empty), 0);
  char only[] = "\r\n";
  EXPECT_EQ(StripLineBreaks(only), 0);
  EXPECT_STREQ(only, "");
}

TEST(TextUtils, RecognisesPhoneLabelsMailAndWeb) {
  EXPECT_TRUE(IsPhoneLabel("(H) Mobile"));
  EXPECT_TRUE(IsPhoneLabel("Cellular"));
  EXPECT_TRUE(IsPhoneLabel("(W) Telephone"));
  EXPECT_FALSE(IsPhoneLabel("(H) Fax"));
  EXPECT_TRUE(IsEmailText("x@y"));
  EXPECT_FALSE(IsEmailText("no address"));
  EXPECT_TRUE(IsWebText("see WWW.EXAMPLE.ORG"));
  EXPECT_TRUE(IsWebText("http://a"));
  EXPECT_TRUE(IsWebText("HTTPS://a"));
  EXPECT_FALSE(IsWebText("ftp://a"));
}

// The callers pass fields 80 wide and a zero-filled result.
struct Extracted {
  int answer;
  std::string result;
};
Extracted RunExtractor(int (*extract)(const char*, char*, int), const std::string& text,
                       int width = 80) {
  char field[81] = {};
  // At most 80 bytes are copied into 81 zeroed ones, so a terminator is left even for text that
  // fills the field.
  std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), 80));
  char result[81] = {};
  int answer = extract(field, result, width);
  return {answer, result};
}

TEST(TextUtils, ExtractsAddressesAndNumbers) {
  struct Case {
    int (*extract)(const char*, char*, int);
    std::string field;
    int answer;
    std::string result;
  };
  const Case cases[] = {
      {ExtractEmailAddress, "mail ann@example.org today", 1, "ann@example.org"},
      {ExtractEmailAddress, "ann@example.org", 1, "ann@example.org"},
      {ExtractEmailAddress, "no address here", 0, ""},
      {ExtractWebAddress, "site www.example.org", 1, "www.example.org"},
      {ExtractWebAddress, "site http://a.org/x more", 1, "http://a.org/x"},
      {ExtractWebAddress, "https://www.a.org/x", 1, "https://www.a.org/x"},
      {ExtractWebAddress, "see www.b.org or https://a.org", 1, "https://a.org"},
      {ExtractWebAddress, "site WWW.EXAMPLE.ORG", 0, ""},
      {ExtractPhoneNumber, "(01) 23", 0, ""},
      {ExtractPhoneNumber, "(01) 234", 1, "(01) 234"},
  };
  for (const Case& c : cases) {
    Extracted got = RunExtractor(c.extract, c.field);
    EXPECT_EQ(got.answer, c.answer) << c.field;
    EXPECT_EQ(got.result, c.result) << c.field;
  }
  EXPECT_TRUE(IsWebText("site WWW.EXAMPLE.ORG"));
}

TEST(TextUtils, ExtractorsStayInsideAFullWidthField) {
  // A field that fills its width has no terminator inside it.
  std::string full(80, 'x');
  full.replace(0, 4, "www.");
  char field[90];
  // The bytes after the width are 'y', not zero, so an extractor that read past 80 would produce a
  // longer result and fail the length checks.
  std::memset(field, 'y', sizeof field);
  std::memcpy(field, full.data(), 80);
  char result[81] = {};
  // The answer is 0 here although the result holds all 80 characters, so 0 does not mean an empty
  // result.
  EXPECT_EQ(ExtractWebAddress(field, result, 80), 0) << "the address runs to the width";
  EXPECT_EQ(std::strlen(result), 80u);
  field[40] = '@';
  EXPECT_EQ(ExtractEmailAddress(field, result, 80), 1);
  EXPECT_EQ(std::strlen(result), 80u);
}

TEST(TextUtils, TypeMarkers) {
  struct Case {
    int (*convert)(const char*, char*, std::size_t);
    const char* label;
    int answer;
    const char* result;
  };
  // Text before a marker is dropped with it, as in "x (W) Company". Without a marker the label is
  // copied unchanged and the answer is 0. The NoGeneral variant removes "(G)" without putting a
  // word in its place, yet still answers 1.
  const Case cases[] = {
      {ExpandTypeMarker, "(H) Phone", 1, "Home Phone"},
      {ExpandTypeMarker, "(G) Title", 1, "General Title"},
      {ExpandTypeMarker, "x (W) Company", 1, "Work Company"},
      {ExpandTypeMarker, "Phone", 0, "Phone"},
      {ExpandTypeMarkerNoGeneral, "(G) Title", 1, "Title"},
      {ExpandTypeMarkerNoGeneral, "(W) Fax", 1, "Work Fax"},
      {CompressTypeMarker, "Work E-mail", 1, "(W) E-mail"},
      {CompressTypeMarker, "Home Phone", 1, "(H) Phone"},
      {CompressTypeMarker, "Fax", 0, "Fax"},
  };
  for (const Case& c : cases) {
    char result[64] = {};
    EXPECT_EQ(c.convert(c.label, result, sizeof result), c.answer) << c.label;
    EXPECT_STREQ(result, c.result) << c.label;
  }
  // Five characters and the terminator fit, so the cut falls right after the blank of "Home ".
  char small[6];
  ExpandTypeMarker("(H) Phone", small, sizeof small);
  EXPECT_STREQ(small, "Home ") << "cut to the buffer";
}

}  // namespace
