// The line rule shared by the reader and the writer, and the text of a scene file.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "entry/temp_folder.h"
#include "scene/scene_source.h"

namespace {

// The lines of a text in memory, each numbered as the reader numbers it.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  SceneSource source(text);
  size_t start = 0;
  while (!source.atEnd()) {
    lines.emplace_back(source.readLine(start));
    EXPECT_EQ(source.lineAt(source.position() - 1), static_cast<int32_t>(lines.size()));
  }
  EXPECT_EQ(source.position(), text.size());
  return lines;
}

TEST(SceneTextLines, OneLineReadHoldsAtMost255Characters) {
  const std::string x255(255, 'x');
  const std::string y45(45, 'y');
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"LWSC\n1\n", {"LWSC\n", "1\n"}},
      {"a\n\nb", {"a\n", "\n", "b"}},
      {"a\r\nb\r\n", {"a\r\n", "b\r\n"}},
      {x255 + y45 + "\n", {x255, y45 + "\n"}},        // 300 characters: two lines
      {x255 + "\n", {x255, "\n"}},                    // the break is read on its own
      {std::string(254, 'x') + "\n", {std::string(254, 'x') + "\n"}},
      {x255 + x255 + x255, {x255, x255, x255}},
      {std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(linesOf(c.text), c.lines);
  }
}

// A scene file's text is its bytes, walked by the same line rule; on Windows a CR LF is read as
// an LF, as a text-mode read there would, and a lone CR stays.
TEST(SceneTextLines, AFileGivesTheLinesOfItsText) {
  TempFolder folder;
  const std::string z300(300, 'z');
  const std::string bytes = "LWSC\r\n1\r\n\r\nlone\rcr\n" + z300 + "\r\nend\r";
  folder.write("crlf.lws", bytes);
  folder.write("empty.lws", "");
#ifdef _WIN32
  const std::string text = "LWSC\n1\n\nlone\rcr\n" + z300 + "\nend\r";
#else
  const std::string& text = bytes;
#endif
  for (const std::string name : {"crlf.lws", "empty.lws"}) {
    SCOPED_TRACE(name);
    SceneFileText file;
    ASSERT_TRUE(file.open(folder.file(name).c_str()));
    SceneSource source(file.text());
    std::vector<std::string> lines;
    size_t start = 0;
    while (!source.atEnd()) {
      const std::string_view line = source.readLine(start);
      EXPECT_EQ(start + line.size(), source.position());
      lines.emplace_back(line);
    }
    EXPECT_EQ(lines, linesOf(name == "empty.lws" ? "" : text));
  }
  EXPECT_FALSE(SceneFileText().open(folder.file("missing.lws").c_str()));
}

// Line numbers asked in rising order, from the first character to past the end.
TEST(SceneTextLines, LineAtCountsByTheLineRule) {
  const std::string text = "a\n" + std::string(300, 'x') + "\n\nlast";
  SceneSource source(text);
  const std::pair<size_t, int32_t> cases[] = {
      {0, 1}, {1, 1}, {2, 2}, {256, 2}, {257, 3}, {302, 3}, {303, 4}, {304, 5}, {307, 5},
      {1000, 5}};
  for (const auto& [offset, line] : cases) EXPECT_EQ(source.lineAt(offset), line) << offset;
}

}  // namespace
