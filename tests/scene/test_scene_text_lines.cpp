// The line rule shared by the reader and the writer, and a file read a piece at a time.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/temp_folder.h"
#include "scene/scene_source.h"

namespace {

// The lines of a text in memory, each numbered as the reader numbers it.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  SceneSource source(text, true);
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

// The reader takes a file a piece at a time; whatever the pieces, its lines are those of the
// whole text. On Windows a CR LF is read as an LF, also where a piece ends between the two.
TEST(SceneTextLines, AFileReadInPiecesGivesTheLinesOfItsText) {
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
    for (size_t pieceSize : {size_t{1}, size_t{2}, size_t{3}, size_t{1} << 20}) {
      SCOPED_TRACE(name + " in pieces of " + std::to_string(pieceSize));
      std::FILE* file = std::fopen(folder.file(name).c_str(), "rb");
      ASSERT_NE(file, nullptr);
      std::vector<std::string> lines;
      {
        SceneSource source(file, pieceSize, false);
        size_t start = 0;
        while (!source.atEnd()) {
          const std::string_view line = source.readLine(start);
          EXPECT_EQ(start + line.size(), source.position());
          lines.emplace_back(line);
        }
        EXPECT_FALSE(source.failed());
      }
      std::fclose(file);
      EXPECT_EQ(lines, linesOf(name == "empty.lws" ? "" : text));
    }
  }
}

}  // namespace
