/*
 * Checks the quoting of transcript text and that a failed write is remembered.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "transcript/transcript.h"

namespace host {
namespace {

TEST(Transcript, QuotesOnlyQuotesAndBackslashes) {
  EXPECT_EQ(quoted(""), "\"\"");
  EXPECT_EQ(quoted("a \"b\" C:\\d\t"), "\"a \\\"b\\\" C:\\\\d\t\"");
}

#ifdef __linux__
// A full disk must not pass for a written transcript.
TEST(Transcript, AWriteThatFailsIsRemembered) {
  // The device opens but refuses data, and a buffered line may reach it only on closing, so the
  // flag is read after that.
  ASSERT_TRUE(openTranscript("/dev/full"));
  EXPECT_FALSE(transcriptFailed());
  writeTranscript("server \"X\" result 0");
  closeTranscript();
  EXPECT_TRUE(transcriptFailed());
  const std::string path = testing::TempDir() + "keyloom_transcript.txt";
  ASSERT_TRUE(openTranscript(path));
  writeTranscript("line");
  closeTranscript();
  // Opening a new transcript clears the earlier failure.
  EXPECT_FALSE(transcriptFailed());
  std::remove(path.c_str());
}
#endif

}  // namespace
}  // namespace host
