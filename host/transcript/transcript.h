// The transcript: one event a line, in order, to the file named on the command line or to
// standard output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Sends every later line to `path` ("" = standard output). Returns false if it cannot be opened.
bool openTranscript(const std::string& path);
void writeTranscript(std::string_view line);
// While `lines` is set, lines go there instead (in-process tests); null ends the capture.
void captureTranscript(std::vector<std::string>* lines);
void closeTranscript();
// A line could not be written, or the file not closed, since the last openTranscript.
bool transcriptFailed();

// A string as scripts and the transcript quote it: in double quotes, with \" and \\ escaped.
std::string quoted(std::string_view text);

}  // namespace host
