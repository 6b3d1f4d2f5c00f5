// An in-process script run for the host's own tests: the given text drives every panel that
// opens while the session lives, and the transcript lines are kept instead of written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

class ScriptSession {
 public:
  explicit ScriptSession(std::string_view scriptText);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  const std::vector<std::string>& transcript() const { return lines_; }
  bool failed() const;  // a command failed or the script ended inside a panel

 private:
  std::vector<std::string> lines_;
};

}  // namespace host
