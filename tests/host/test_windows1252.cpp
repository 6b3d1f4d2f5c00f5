/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, including bytes
 * the code page leaves unassigned and text it cannot hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/windows1252.h"

namespace {

TEST(Windows1252, EveryByteGoesToUtf8AndBackUnchanged) {
  std::string every;
  // Starts at 1, so the zero byte is not covered.
  for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
  EXPECT_EQ(host::windows1252FromUtf8(host::utf8FromWindows1252(every)), every);
}

TEST(Windows1252, CharactersAsTheCodePageHasThem) {
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"\xe9t\xe9", "\xc3\xa9t\xc3\xa9"},  // été
      {"\x80", "\xe2\x82\xac"},            // the euro sign
      {"\x9f", "\xc5\xb8"},                // Y with diaeresis
      {"\x81", "\xc2\x81"},                // unassigned: the control character of that number
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::utf8FromWindows1252(c.bytes), c.utf8) << c.bytes;
    EXPECT_EQ(host::windows1252FromUtf8(c.utf8), c.bytes) << c.utf8;
  }
}

TEST(Windows1252, TypedTextWithoutAByteInTheCodePageBecomesAQuestionMark) {
  EXPECT_EQ(host::windows1252FromUtf8("\xe2\x88\x9e and \xf0\x9f\x98\x80"), "? and ?");
  // A lone lead byte gives one mark, but the three bytes of an encoded surrogate, which is not
  // valid UTF-8, give one each.
  EXPECT_EQ(host::windows1252FromUtf8("broken \xc3 and \xed\xa0\x80"), "broken ? and ???");
}

}  // namespace
