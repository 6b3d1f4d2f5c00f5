// One script command as its words: quoting is kept because `#3` names a control by number
// while `"#3"` is a label.
#pragma once

#include <string>
#include <vector>

namespace host {

struct ScriptWord {
  std::string text;  // without quotes, escapes resolved
  bool quoted = false;
};

using ScriptCommand = std::vector<ScriptWord>;

}  // namespace host
