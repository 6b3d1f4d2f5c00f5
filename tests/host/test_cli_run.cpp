/*
 * Checks the status runHost returns for command lines it must refuse. Each case starts from
 * options naming an existing script, changes them to introduce one problem, and compares the
 * returned status with the expected one: 64 for wrong options and unusable files, 4 for a missing
 * module. The script file lives until runHost has returned, and its destructor then clears up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "cli/host_run.h"

namespace host {
namespace {

// The test's own name as a file name: the cases run in parallel, each in its own process, and
// must not remove each other's files.
std::string fileNameOfThisTest() {
  // A parameterised test's name carries its index, as in "WithTheStatusForWhatIsWrong/4"; the
  // slash would name a directory, so it becomes an underscore.
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

// A script file that exists for the length of one test.
class ScriptFile {
 public:
  ScriptFile() : path_(testing::TempDir() + "keyloom_cli_run_" + fileNameOfThisTest() + ".ks") {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fputs("ok\n", file);
    std::fclose(file);
  }
  ~ScriptFile() {
    std::remove(path_.c_str());
    // Just the missing-module case names this file; elsewhere the removal fails and its result is
    // ignored.
    std::remove((path_ + ".transcript").c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct EarlyExit {
  const char* what;
  // Runs after scriptPath is set, so a case can clear it, replace it or leave it.
  void (*adjust)(HostOptions&, const std::string& scriptPath);
  int status;
};

// Lets GoogleTest print a failing case by its text instead of its bytes.
std::ostream& operator<<(std::ostream& out, const EarlyExit& c) { return out << c.what; }

class HostRunStopsEarly : public testing::TestWithParam<EarlyExit> {};

TEST_P(HostRunStopsEarly, WithTheStatusForWhatIsWrong) {
  ScriptFile script;
  HostOptions options;
  options.scriptPath = script.path();
  GetParam().adjust(options, script.path());
  EXPECT_EQ(runHost(options, nullptr), GetParam().status) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, HostRunStopsEarly,
    testing::Values(EarlyExit{"no script: the windowed front end",
                              [](HostOptions& o, const std::string&) { o.scriptPath.reset(); }, 64},
                    EarlyExit{"--gui",
                              [](HostOptions& o, const std::string&) {
                                o.scriptPath.reset();
                                o.gui = true;
                              },
                              64},
                    EarlyExit{"--gui with --script",
                              [](HostOptions& o, const std::string&) { o.gui = true; }, 64},
                    EarlyExit{"a script that cannot be read",
                              [](HostOptions& o, const std::string& path) {
                                o.scriptPath = path + ".missing";
                              },
                              64},
                    EarlyExit{"a transcript that cannot be written",
                              [](HostOptions& o, const std::string& path) {
                                // The directories in this path do not exist, so the file cannot be
                                // created.
                                o.transcriptPath = path + ".d/none/t.txt";
                              },
                              64},
                    EarlyExit{"a module that is not there",
                              [](HostOptions& o, const std::string& path) {
                                o.pluginPath = path + ".p";
                                // A writable path, so that the missing module is the one thing
                                // wrong.
                                o.transcriptPath = path + ".transcript";
                              },
                              4}));

}  // namespace
}  // namespace host
