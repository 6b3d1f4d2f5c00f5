// Splits one script line into its words.
#pragma once

#include <string>
#include <string_view>

#include "script/script_words.h"

namespace host {

struct LexedLine {
  ScriptCommand words;  // empty for a blank or comment line
  std::string error;    // what is wrong with the line's quoting; empty when it is sound
};

// Words are separated by blanks (spaces and tabs). A word that starts with `"` is a quoted
// string: it runs to the next unescaped `"`, knows the escapes \" and \\, and must be followed
// by a blank or the end of the line. A line whose first non-blank character is `#` is a comment.
LexedLine lexScriptLine(std::string_view line);

}  // namespace host
