/*
 * Carries out one run of the host, from checked options to exit status. runHost first secures its
 * input, a script's text or the windowed front end, then opens the transcript, applies the
 * omissions and refusals, and loads the module. Only then does it call the server's entry
 * function, and afterwards it takes things down in a set order, with the transcript closed last. A
 * failure on the way is reported on standard error and ends the run early.
 */
#include "cli/host_run.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "cli/executable_path.h"
#include "cli/scene_opening.h"
#include "faults/fault_plan.h"
#include "globals/global_lookup.h"
#include "loader/module_loader.h"
#include "scene/scene_items.h"
#include "script/script_runner.h"
#include "transcript/transcript.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace host {
namespace {

std::optional<std::string> readAll(std::FILE* file) {
  std::string text;
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  // fread gives 0 both at the end of the file and on an error; only ferror tells them apart, so
  // that a script read halfway is not run as if it were whole.
  if (std::ferror(file)) return std::nullopt;
  return text;
}

std::optional<std::string> readScript(const std::string& path) {
  if (path == "-") {
#ifdef _WIN32
    // Text mode would turn CR LF into LF and end the input at a Ctrl-Z; binary mode gives the same
    // bytes as the "rb" used for files below.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    return readAll(stdin);
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::optional<std::string> text = readAll(file);
  std::fclose(file);
  return text;
}

// The exit status for a server result: the result itself for the three that servers give,
// 1 (the run did not take place) for anything else.
int exitStatusFor(std::int32_t result) { return result >= 0 && result <= 2 ? result : 1; }

}  // namespace

void reportHostFailure(const std::string& what) {
  std::fprintf(stderr, "keyloom-host: %s\n", what.c_str());
  std::fflush(stderr);
}

// Without a script the windowed front end is used whether or not --gui was given; the flag matters
// here only for the conflict with --script. An empty startWindows means that there is no front end
// to start.
int runHost(const HostOptions& options, const char* argv0, const WindowStarter& startWindows) {
  if (options.gui && options.scriptPath) {
    reportHostFailure("--gui and --script cannot be used together");
    return exit_status::kUsage;
  }
  std::optional<std::string> script;
  std::unique_ptr<PanelDriver> windows;
  if (options.scriptPath) {
    script = readScript(*options.scriptPath);
    if (!script) {
      reportHostFailure("cannot read script " + quoted(*options.scriptPath));
      return exit_status::kUsage;
    }
  } else if (!startWindows) {
    reportHostFailure("the windowed front end is not built yet; run headless with --script FILE");
    return exit_status::kUsage;
  } else {
    std::string error;
    windows = startWindows(error);
    if (!windows) {
      reportHostFailure(error);
      return exit_status::kUsage;
    }
  }
#ifdef _WIN32
  // The transcript's lines end in LF on every platform, standard output included.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (!openTranscript(options.transcriptPath)) {
    reportHostFailure("cannot write transcript " + quoted(options.transcriptPath));
    return exit_status::kUsage;
  }
  for (const std::string& name : options.omittedGlobals) omitGlobal(name);
  // The result can be ignored for options from parseCommandLine, which has already tried each text
  // with addFault.
  for (const std::string& refusal : options.refusals) addFault(faultPlan(), refusal);

  const std::string pluginPath =
      options.pluginPath.empty() ? defaultModulePath(argv0) : options.pluginPath;
  std::string error;
  std::unique_ptr<LoadedModule> module = LoadedModule::load(pluginPath, error);
  // Whichever of the two steps fails, server is null, so the one check below covers both.
  const ServerRecord* server =
      module ? module->findGenericServer(options.serverName, error) : nullptr;
  if (server == nullptr) {
    reportHostFailure(error);
    module.reset();
    closeTranscript();
    return exit_status::kModuleUnusable;
  }

  // Started only once a server is found, so the early return above has no script to stop.
  if (script) startScript(*script, true);
  std::optional<SceneOpening> opening;
  if (options.openPath) opening.emplace(*options.openPath);
  const std::int32_t result =
      server->entry(options.interfaceVersion, &lookUpGlobal, layoutFunctionTable(), nullptr);
  // The server record was found through the module, so its name is written before the module is
  // released below.
  writeTranscript("server " + quoted(server->serverName) + " result " + std::to_string(result));
  opening.reset();
  bool failed = false;
  if (script) {
    reportCommandsLeft();
    failed = scriptFailed();
    stopScript();
  }
  windows.reset();
  module.reset();
  closeTranscript();
  // Asked after closing, since buffered output may fail only when it is flushed.
  if (transcriptFailed()) {
    // The run's record is lost: that must not pass for a successful run.
    reportHostFailure("cannot write transcript " + (options.transcriptPath.empty()
                                                        ? std::string("to standard output")
                                                        : quoted(options.transcriptPath)));
    return exit_status::kUsage;
  }
  // A failed script outranks the server's result: a server that returned 0 still ends with
  // kScriptFailed.
  return failed ? exit_status::kScriptFailed : exitStatusFor(result);
}

}  // namespace host
