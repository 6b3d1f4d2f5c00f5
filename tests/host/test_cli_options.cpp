/*
 * Checks how command-line arguments become host options or a one-line error, and how refusal texts
 * become entries of a fault plan. parseCommandLine returns options and error together, and an
 * empty error means success. The tests cover defaults, both ways to give a value, repeated options
 * and a table of wrong input with its exact messages; the last two go to addFault directly and to
 * the usage text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/command_line.h"
#include "faults/fault_plan.h"

namespace host {
namespace {

TEST(CommandLine, DefaultsWhenNothingIsGiven) {
  const ParsedCommandLine parsed = parseCommandLine({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.pluginPath, "");
  EXPECT_EQ(parsed.options.serverName, "");
  // The script path is optional and not merely empty, so a run without --script can be told from
  // one that names a path.
  EXPECT_FALSE(parsed.options.scriptPath.has_value());
  EXPECT_FALSE(parsed.options.gui);
  EXPECT_EQ(parsed.options.transcriptPath, "");
  EXPECT_EQ(parsed.options.interfaceVersion, 1);
}

TEST(CommandLine, TakesEveryOptionInBothForms) {
  // A value follows as the next argument or behind an equals sign, and both forms are mixed here.
  // Repeated --omit and --refuse options add up in the order given, and --help does not end the
  // parsing, as --version after it is still taken.
  const ParsedCommandLine parsed = parseCommandLine(
      {"--plugin", "mods/k.p", "--server=<Keyloom>", "--script", "-", "--transcript", "t.txt",
       "--omit", "Info Messages", "--omit=EnvelopeHandler", "--interface-version=+2", "--refuse",
       "panel:Shift Keys", "--refuse=motion:3", "--refuse", "copy:2", "--gui", "--help",
       "--version"});
  ASSERT_EQ(parsed.error, "");
  const HostOptions& options = parsed.options;
  EXPECT_EQ(options.pluginPath, "mods/k.p");
  EXPECT_EQ(options.serverName, "<Keyloom>");
  // A lone dash is fine as an option's value, though as an argument of its own it is an error.
  EXPECT_EQ(options.scriptPath, "-");
  EXPECT_EQ(options.transcriptPath, "t.txt");
  EXPECT_EQ(options.omittedGlobals, (std::vector<std::string>{"Info Messages", "EnvelopeHandler"}));
  // Given as "+2": one leading plus sign is accepted.
  EXPECT_EQ(options.interfaceVersion, 2);
  EXPECT_EQ(options.refusals, (std::vector<std::string>{"panel:Shift Keys", "motion:3", "copy:2"}));
  EXPECT_TRUE(options.gui);
  EXPECT_TRUE(options.help);
  EXPECT_TRUE(options.version);
}

TEST(CommandLine, TheSceneToOpenIsAnArgumentOrTheValueOfOpen) {
  EXPECT_FALSE(parseCommandLine({}).options.openPath.has_value());
  EXPECT_EQ(parseCommandLine({"scenes/a b.lws"}).options.openPath, "scenes/a b.lws");
  EXPECT_EQ(parseCommandLine({"--script", "s.ks", "--open", "a.lws"}).options.openPath, "a.lws");
  // Behind the equals sign a value may begin with a dash without being taken for an option.
  EXPECT_EQ(parseCommandLine({"--open=-a.lws"}).options.openPath, "-a.lws");
}

// A single-valued option keeps its last value, unlike --omit and --refuse, which collect, and
// unlike the scene file, where a second one is an error.
TEST(CommandLine, ALaterValueReplacesAnEarlierOne) {
  const ParsedCommandLine parsed = parseCommandLine({"--plugin", "a.p", "--plugin", "b.p"});
  EXPECT_EQ(parsed.options.pluginPath, "b.p");
}

// Each parameter pairs the arguments with the complete message, so changing the wording of an
// error means changing its row here.
class UsageError : public testing::TestWithParam<std::pair<std::vector<std::string>, const char*>> {
};

TEST_P(UsageError, IsReportedAsOneLine) {
  EXPECT_EQ(parseCommandLine(GetParam().first).error, GetParam().second);
}

// A scene given bare and one given by --open count together, so each mix of two is refused. A flag
// takes no value, which makes "--help=yes" an unknown option. The interface version must be a
// whole 32-bit number: 2147483648 is one above the largest, "1x" has a tail and "+-3" a second
// sign. Counted refusals start at 1, so "copy:0" is turned down.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, UsageError,
    testing::Values(
        std::pair{std::vector<std::string>{"--frobnicate"},
                  "unknown option \"--frobnicate\" (see --help)"},
        std::pair{std::vector<std::string>{"-s", "x"}, "unknown option \"-s\" (see --help)"},
        std::pair{std::vector<std::string>{"-"}, "unexpected argument \"-\" (see --help)"},
        std::pair{std::vector<std::string>{"a.lws", "b.lws"},
                  "a second scene file \"b.lws\": one scene opens at a time (see --help)"},
        std::pair{std::vector<std::string>{"--open", "a.lws", "b.lws"},
                  "a second scene file \"b.lws\": one scene opens at a time (see --help)"},
        std::pair{std::vector<std::string>{"a.lws", "--open=b.lws"},
                  "a second scene file \"b.lws\": one scene opens at a time (see --help)"},
        std::pair{std::vector<std::string>{"--open"}, "--open needs a value (see --help)"},
        std::pair{std::vector<std::string>{"--script"}, "--script needs a value (see --help)"},
        std::pair{std::vector<std::string>{"--help=yes"},
                  "unknown option \"--help=yes\" (see --help)"},
        std::pair{std::vector<std::string>{"--interface-version", "1x"},
                  "--interface-version needs a 32-bit integer, not \"1x\""},
        std::pair{std::vector<std::string>{"--interface-version", "2147483648"},
                  "--interface-version needs a 32-bit integer, not \"2147483648\""},
        std::pair{std::vector<std::string>{"--interface-version", "+-3"},
                  "--interface-version needs a 32-bit integer, not \"+-3\""},
        std::pair{std::vector<std::string>{"--interface-version="},
                  "--interface-version needs a 32-bit integer, not \"\""},
        std::pair{std::vector<std::string>{"--refuse", "window:Main"},
                  "--refuse takes panel:TITLE, control:LABEL, motion:N, copy:N or load:PATH, not "
                  "\"window:Main\""},
        std::pair{std::vector<std::string>{"--refuse=copy:0"},
                  "--refuse takes panel:TITLE, control:LABEL, motion:N, copy:N or load:PATH, not "
                  "\"copy:0\""},
        std::pair{std::vector<std::string>{"--refuse", "copy:2x"},
                  "--refuse takes panel:TITLE, control:LABEL, motion:N, copy:N or load:PATH, not "
                  "\"copy:2x\""},
        std::pair{std::vector<std::string>{"--refuse", "copy"},
                  "--refuse takes panel:TITLE, control:LABEL, motion:N, copy:N or load:PATH, not "
                  "\"copy\""}));

// The counted forms become the calls they name, from 1; other numbers are not forms at all.
TEST(FaultPlan, CountedRefusalsNameTheirCalls) {
  FaultPlan plan;
  // Calls add up in a set, so 3 followed by 1 gives {1, 3}, whatever the order; motions are
  // counted in a set of their own.
  EXPECT_TRUE(addFault(plan, "copy:3"));
  EXPECT_TRUE(addFault(plan, "copy:1"));
  EXPECT_TRUE(addFault(plan, "motion:3"));
  EXPECT_EQ(plan.copyCalls, (std::set<long long>{1, 3}));
  EXPECT_EQ(plan.motionCalls, (std::set<long long>{3}));
  // Digits alone may follow the colon: a sign, a space or nothing at all is refused, even the plus
  // that --interface-version takes. The last number has 20 digits, more than a long long can hold.
  for (const char* wrong :
       {"copy:-1", "copy:+2", "copy: 2", "copy:", "copy:99999999999999999999"}) {
    EXPECT_FALSE(addFault(plan, wrong)) << wrong;
  }
  // The refused texts must leave the plan as it was, without a half-read number added.
  EXPECT_EQ(plan.copyCalls, (std::set<long long>{1, 3}));
}

// Each form the fault plan takes has its line in the usage.
TEST(CommandLine, TheUsageExplainsEveryRefusal) {
  const std::string usage = usageText();
  for (const char* form : {"panel:TITLE ", "control:LABEL ", "motion:N ", "copy:N ", "load:* "}) {
    // The search includes the line break, the exact indent and a space behind the form, so each
    // form must begin its own line in the usage; changing that layout means changing this string.
    EXPECT_NE(usage.find("\n                           " + std::string(form)), std::string::npos)
        << form;
  }
}

}  // namespace
}  // namespace host
