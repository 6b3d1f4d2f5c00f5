/*
 * Turns the host program's argument list into a HostOptions, or into one message saying why it
 * can't be used, and holds the help text. parseCommandLine walks the arguments once from left to
 * right, splits each option into name and value, and hands the value to storeValue, which checks
 * it and puts it in its field. Errors travel as strings, an empty one meaning success, and the
 * first that is not empty ends the walk.
 */
#include "cli/command_line.h"

#include <charconv>
#include <string_view>

#include "faults/fault_plan.h"

namespace host {
namespace {

// The whole text has to be one decimal number in the 32-bit range: "+5" gives 5, while "12x",
// "+-5", "2147483648" and an empty text give nullopt.
std::optional<std::int32_t> parseInt32(std::string_view text) {
  // from_chars takes no plus sign; a second sign after it stays an error.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Without the test of stop, "12x" would pass as 12, since from_chars is content with a leading
  // number.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A name added here needs a branch in storeValue too, which otherwise drops the value and still
// reports success.
constexpr std::string_view kValueOptions[] = {
    "--plugin", "--server",  "--script", "--transcript", "--omit", "--interface-version",
    "--refuse", "--open"};

bool takesValue(std::string_view name) {
  for (const std::string_view option : kValueOptions) {
    if (option == name) return true;
  }
  return false;
}

// One run opens one scene: a second, by --open or as an argument, is a usage error.
std::string storeOpenPath(HostOptions& options, const std::string& path) {
  if (options.openPath) {
    return "a second scene file \"" + path + "\": one scene opens at a time (see --help)";
  }
  options.openPath = path;
  return "";
}

// Stores the value of the option `name` (one of kValueOptions), or says what is wrong with it.
std::string storeValue(HostOptions& options, std::string_view name, const std::string& value) {
  if (name == "--open") return storeOpenPath(options, value);
  if (name == "--plugin") {
    options.pluginPath = value;
  } else if (name == "--server") {
    options.serverName = value;
  } else if (name == "--script") {
    options.scriptPath = value;
  } else if (name == "--transcript") {
    options.transcriptPath = value;
  } else if (name == "--omit") {
    // Repeats of this option and of --refuse add up, whereas a repeated --plugin, --server,
    // --script, --transcript or --interface-version replaces the earlier value.
    options.omittedGlobals.push_back(value);
  } else if (name == "--interface-version") {
    const std::optional<std::int32_t> version = parseInt32(value);
    if (!version) return "--interface-version needs a 32-bit integer, not \"" + value + "\"";
    options.interfaceVersion = *version;
  } else if (name == "--refuse") {
    // This plan is scratch, used just to test the value's form; what is kept is the text itself.
    FaultPlan check;
    if (!addFault(check, value)) {
      return "--refuse takes panel:TITLE, control:LABEL, motion:N, copy:N or load:PATH, not \"" +
             value + "\"";
    }
    options.refusals.push_back(value);
  }
  return "";
}

}  // namespace

// On an error the options stored before it stay in the result, so error has to be looked at first.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  HostOptions& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The flags match as whole words, so "--help=1" ends up as an unknown option. The walk goes on
    // after one, and a later bad argument still gives an error.
    if (argument == "--help") {
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    if (argument == "--gui") {
      options.gui = true;
      continue;
    }
    if (!argument.starts_with("-")) {
      parsed.error = storeOpenPath(options, argument);
      if (!parsed.error.empty()) return parsed;
      continue;
    }
    // The first equals sign splits the argument: "--open=a=b.lws" gives the name "--open" and the
    // value "a=b.lws". With no equals sign, substr takes the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (!argument.starts_with("--") || !takesValue(name)) {
      parsed.error = argument != "-" ? "unknown option \"" + argument + "\" (see --help)"
                                     : "unexpected argument \"" + argument + "\" (see --help)";
      return parsed;
    }
    std::string value;
    if (equals != std::string::npos) {
      // "--script=" gives an empty value here and leaves the next argument alone.
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, which lets "--script -" work but also
      // makes "--gui" the path in "--script --gui".
      value = arguments[++i];
    } else {
      parsed.error = name + " needs a value (see --help)";
      return parsed;
    }
    parsed.error = storeValue(options, name, value);
    if (!parsed.error.empty()) return parsed;
  }
  return parsed;
}

// KEYLOOM_INSTALLED_MODULE has to be a string literal, because it is joined to the literals around
// it.
std::string usageText() {
  return "usage: keyloom-host [OPTIONS] [FILE.lws]\n"
         "  FILE.lws, --open FILE  open that scene: its path is entered into the first\n"
         "                         \"Original Scene File\" field and the panel closed with OK\n"
         "  --plugin FILE          module to load; default: keyloom.p beside keyloom-host\n"
#ifdef KEYLOOM_INSTALLED_MODULE
         "                         or else " KEYLOOM_INSTALLED_MODULE " from its folder\n"
#endif
         "  --server NAME          LayoutGeneric server to run; default: the module's first\n"
         "  --script FILE          headless: every panel is driven by the commands in FILE\n"
         "                         (\"-\": standard input)\n"
         "  --gui                  windowed front end (the default without --script)\n"
         "  --transcript FILE      where the transcript goes (default: standard output)\n"
         "  --omit NAME            the global NAME is not offered (repeatable)\n"
         "  --interface-version N  version passed to the entry function (default 1)\n"
         "  --refuse WHAT          fault injection, repeatable:\n"
         "                           panel:TITLE    createPanel gives null for panels with "
         "that title\n"
         "                           control:LABEL  addControl gives null for controls with "
         "that label\n"
         "                           motion:N       the N-th call of newMotion (counted from 1) "
         "gives null\n"
         "                           copy:N         the N-th call of copyMotion (counted from 1) "
         "fails,\n"
         "                                          returns 1 and changes nothing\n"
         "                           load:*         every loadScene fails; load:PATH only that "
         "path\n"
         "  --help, --version\n"
         "exit status: the server's result (0, 1 or 2); 3 a script command failed or the\n"
         "script ended inside a panel; 4 the module cannot be loaded or has no such server;\n"
         "64 a usage error\n";
}

}  // namespace host
