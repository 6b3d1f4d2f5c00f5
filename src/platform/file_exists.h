// Whether a path names an existing file (a directory does not count).
#pragma once

bool fileExists(const char* path);
