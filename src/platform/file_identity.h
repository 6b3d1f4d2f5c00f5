// Whether two paths name the same file on disk, whatever strings they use to name it.
#pragma once

// True when both paths name existing files and these are one and the same file: the same
// device and inode (on Windows the same volume serial number and file index). A relative and
// an absolute path, "./" forms, symbolic links and hard links to one file all compare equal.
bool sameExistingFile(const char* first, const char* second);
