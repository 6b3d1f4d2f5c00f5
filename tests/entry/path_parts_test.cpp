/*
 * Runs splitPath and joinPath over Windows and POSIX paths. The first test splits each path into
 * drive, directory and name and joins the parts again, so the two functions must undo each other
 * on every row. The second covers directories that may lack a closing separator.
 */
#include "platform/path_parts.h"

#include <gtest/gtest.h>

namespace {

struct SplitRow {
  PathStyle style;
  const char* path;
  const char* drive;
  const char* directory;
  const char* name;
};

TEST(PathParts, SplitsBothStyles) {
  // A POSIX path has no drive and its backslash is an ordinary character, so C:/odd\name gives the
  // directory C:/ and the name odd\name.
  const SplitRow rows[] = {
      {PathStyle::Windows, "C:\\Program Files\\Host\\host.exe", "C:", "\\Program Files\\Host\\",
       "host.exe"},
      {PathStyle::Windows, "z:/work/bin/host.exe", "z:", "/work/bin/", "host.exe"},
      {PathStyle::Windows, "C:\\a/b\\host.exe", "C:", "\\a/b\\", "host.exe"},
      {PathStyle::Windows, "C:host.exe", "C:", "", "host.exe"},
      {PathStyle::Windows, "\\\\server\\share\\host.exe", "", "\\\\server\\share\\", "host.exe"},
      {PathStyle::Windows, "host.exe", "", "", "host.exe"},
      {PathStyle::Windows, "C:\\dir\\", "C:", "\\dir\\", ""},
      {PathStyle::Windows, "", "", "", ""},
      {PathStyle::Posix, "/usr/lib/keyloom/host", "", "/usr/lib/keyloom/", "host"},
      {PathStyle::Posix, "C:/odd\\name", "", "C:/", "odd\\name"},
      {PathStyle::Posix, "host", "", "", "host"},
  };
  for (const SplitRow& row : rows) {
    SCOPED_TRACE(row.path);
    const PathParts parts = splitPath(row.path, row.style);
    EXPECT_EQ(parts.drive, row.drive);
    EXPECT_EQ(parts.directory, row.directory);
    EXPECT_EQ(parts.name, row.name);
    // Joining the parts again gives the path back.
    EXPECT_EQ(joinPath(parts.drive, parts.directory, parts.name, row.style), row.path);
  }
}

TEST(PathParts, JoiningPutsASeparatorAfterADirectoryWithoutOne) {
  EXPECT_EQ(joinPath("C:", "\\cfg", "plugdir.ref", PathStyle::Windows), "C:\\cfg\\plugdir.ref");
  // A closing slash already counts as a separator in Windows style, so no backslash follows it.
  EXPECT_EQ(joinPath("C:", "\\cfg/", "plugdir.ref", PathStyle::Windows), "C:\\cfg/plugdir.ref");
  EXPECT_EQ(joinPath("", "cfg", "plugdir.ref", PathStyle::Posix), "cfg/plugdir.ref");
  // An empty directory gets no separator: C:\plugdir.ref would name the drive's root, not its
  // current folder.
  EXPECT_EQ(joinPath("C:", "", "plugdir.ref", PathStyle::Windows), "C:plugdir.ref");
}

}  // namespace
