// The line rule shared by the reader and the writer, and loading a file into memory.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/temp_folder.h"
#include "scene/scene_text.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  LineCursor cursor(text);
  while (!cursor.atEnd()) {
    lines.emplace_back(cursor.nextLine());
    EXPECT_EQ(cursor.lineNumber(), static_cast<int32_t>(lines.size()));
  }
  EXPECT_EQ(cursor.offset(), text.size());
  EXPECT_EQ(cursor.nextLine(), "");  // nothing more, and no further line counted
  EXPECT_EQ(cursor.lineNumber(), static_cast<int32_t>(lines.size()));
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

TEST(SceneTextLines, OffsetIsWhereTheNextLineStarts) {
  LineCursor cursor("ab\ncd\n");
  EXPECT_EQ(cursor.offset(), 0u);
  cursor.nextLine();
  EXPECT_EQ(cursor.offset(), 3u);
  EXPECT_EQ(cursor.lineNumber(), 1);
}

TEST(SceneTextLines, LoadsTheWholeFile) {
  TempFolder folder;
  const std::string bytes = std::string("LWSC\r\n1\r\n\r\nlone\rcr\n") + std::string(70000, 'z');
  folder.write("crlf.lws", bytes);
  std::string text = "stale";
  ASSERT_TRUE(loadSceneText(folder.file("crlf.lws").c_str(), text));
#ifdef _WIN32
  // A text-mode read drops the CR of each CR LF; a lone CR stays.
  EXPECT_EQ(text, "LWSC\n1\n\nlone\rcr\n" + std::string(70000, 'z'));
#else
  EXPECT_EQ(text, bytes);
#endif
}

TEST(SceneTextLines, MissingOrEmptyFile) {
  TempFolder folder;
  std::string text = "stale";
  EXPECT_FALSE(loadSceneText(folder.file("missing.lws").c_str(), text));
  EXPECT_TRUE(text.empty());
  folder.write("empty.lws", "");
  text = "stale";
  EXPECT_TRUE(loadSceneText(folder.file("empty.lws").c_str(), text));
  EXPECT_TRUE(text.empty());
}

}  // namespace
