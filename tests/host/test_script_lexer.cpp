/*
 * Checks how one script line is split into words, each with its text and whether it was quoted. A
 * line either gives words and an empty error, or an error and no words, and the two parameterised
 * suites take one side each.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "script/script_lexer.h"

namespace host {
namespace {

struct LexCase {
  const char* line;
  ScriptCommand words;
};

std::ostream& operator<<(std::ostream& out, const LexCase& c) {
  return out << '[' << c.line << ']';
}

class LexesLine : public testing::TestWithParam<LexCase> {};

TEST_P(LexesLine, IntoWordsWithQuotingKept) {
  const LexedLine lexed = lexScriptLine(GetParam().line);
  EXPECT_EQ(lexed.error, "");
  // A fatal check, because the loop below indexes both lists by the same count.
  ASSERT_EQ(lexed.words.size(), GetParam().words.size());
  for (std::size_t i = 0; i < lexed.words.size(); ++i) {
    EXPECT_EQ(lexed.words[i].text, GetParam().words[i].text) << "word " << i;
    EXPECT_EQ(lexed.words[i].quoted, GetParam().words[i].quoted) << "word " << i;
  }
}

// A # starts a comment only as the first thing on a line, so "press #3" keeps it as part of a
// word. Backslashes are escapes inside quotes alone: a\b.txt stays as it is, while a quoted
// "C:\\x\\" becomes C:\x\. An empty pair of quotes is still a word.
INSTANTIATE_TEST_SUITE_P(
    Script, LexesLine,
    testing::Values(
        LexCase{"", {}}, LexCase{"   \t ", {}}, LexCase{"# press #1", {}},
        LexCase{"  \t# indented comment", {}},
        LexCase{"press #3", {{"press", false}, {"#3", false}}},
        LexCase{"press \"#3\"", {{"press", false}, {"#3", true}}},
        LexCase{" \tset  \"Original Scene File\"\t\"a b.lws\" ",
                {{"set", false}, {"Original Scene File", true}, {"a b.lws", true}}},
        LexCase{R"(expect message "say \"hi\"" "C:\\x\\")",
                {{"expect", false}, {"message", false}, {"say \"hi\"", true}, {"C:\\x\\", true}}},
        LexCase{"set \"\" 0", {{"set", false}, {"", true}, {"0", false}}},
        LexCase{"key #", {{"key", false}, {"#", false}}},
        LexCase{"dump a\\b.txt", {{"dump", false}, {"a\\b.txt", false}}}));

class RejectsLine : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(RejectsLine, WithAnErrorAndNoWords) {
  const LexedLine lexed = lexScriptLine(GetParam().first);
  EXPECT_EQ(lexed.error, GetParam().second);
  EXPECT_TRUE(lexed.words.empty());
}

// In the second line the backslash takes the closing quote as text, so the string never ends; in
// the third the line stops right after a backslash.
INSTANTIATE_TEST_SUITE_P(
    Script, RejectsLine,
    testing::Values(std::pair{"press \"Open", "quoted string is not closed"},
                    std::pair{"press \"Open\\\"", "quoted string is not closed"},
                    std::pair{"press \"a\\", "quoted string is not closed"},
                    std::pair{R"(set "a\n" 1)", "unknown escape \\n in a quoted string"},
                    std::pair{"press \"a\"b", "a quoted string must be followed by a blank"},
                    std::pair{"press a\"b\"", "a quote inside a word"}));

}  // namespace
}  // namespace host
