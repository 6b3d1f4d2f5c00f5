/*
 * Turns one script line into words in a single left-to-right pass, with an index that the
 * quoted-string reader shares and advances. The first fault stops the pass, and the result then
 * holds an error and no words. A blank or comment line leaves both empty, which is how a caller
 * tells the two cases apart.
 */
#include "script/script_lexer.h"

namespace host {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the quoted string that starts at line[pos] (the opening quote). On success `pos` is
// just past the closing quote.
bool readQuoted(std::string_view line, std::size_t& pos, std::string& text, std::string& error) {
  ++pos;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == '"') return true;
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash at the very end has nothing to escape, so the string counts as not closed.
    if (pos == line.size()) break;
    const char escaped = line[pos++];
    if (escaped != '"' && escaped != '\\') {
      error = std::string("unknown escape \\") + escaped + " in a quoted string";
      return false;
    }
    text += escaped;
  }
  error = "quoted string is not closed";
  return false;
}

}  // namespace

LexedLine lexScriptLine(std::string_view line) {
  LexedLine result;
  std::size_t pos = 0;
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  if (pos < line.size() && line[pos] == '#') return result;

  while (pos < line.size()) {
    if (isBlank(line[pos])) {
      ++pos;
      continue;
    }
    ScriptWord word;
    if (line[pos] == '"') {
      word.quoted = true;
      if (!readQuoted(line, pos, word.text, result.error)) break;
      // Without this, "a""b" would come out as two words with no blank between them.
      if (pos < line.size() && !isBlank(line[pos])) {
        result.error = "a quoted string must be followed by a blank";
        break;
      }
    } else {
      while (pos < line.size() && !isBlank(line[pos])) {
        if (line[pos] == '"') {
          result.error = "a quote inside a word";
          break;
        }
        word.text += line[pos++];
      }
      if (!result.error.empty()) break;
    }
    // An empty pair of quotes still gives a word, with empty text and `quoted` set.
    result.words.push_back(std::move(word));
  }
  if (!result.error.empty()) result.words.clear();
  return result;
}

}  // namespace host
