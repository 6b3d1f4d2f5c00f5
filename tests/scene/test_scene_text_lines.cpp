// The line rule shared by the reader and the writer, and the text of a scene file.
#include <algorithm>
#include <random>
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

TEST(SceneTextLines, OneLineReadHoldsAtMost255CharactersAndEndsAtAnyLineBreak) {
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
      // A CR that no LF follows ends a line; the CR of a CR LF does not.
      {"a\rb\r\rc", {"a\r", "b\r", "\r", "c"}},
      {"a\r\r\nb\n\rc\r", {"a\r", "\r\n", "b\n", "\r", "c\r"}},
      {std::string(254, 'x') + "\r\n", {std::string(254, 'x') + "\r", "\n"}},
      {std::string(254, 'x') + "\rb", {std::string(254, 'x') + "\r", "b"}},
      {x255 + "\r" + y45, {x255, "\r", y45}},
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

// Texts of every line length around the sizes that the quick walks look at the text in (runs
// of 64 characters) and that one line read takes (255): short key lines, lines just under,
// at and over 255 characters, long lines without a break, blank lines, and lines that begin
// with or hold the first characters of the item start words; each line ended by one of
// `lineBreaks`.
std::string linesOfEveryLength(std::mt19937& random, size_t size,
                               const std::vector<std::string>& lineBreaks) {
  const std::string fill = "0123456789 .-";
  std::string text;
  while (text.size() < size) {
    const unsigned shape = random() % 10;
    size_t length = random() % 100;
    if (shape == 0) length = random() % 900;
    if (shape == 1) length = 250 + random() % 10;
    if (shape == 2) length = 0;
    std::string line;
    for (size_t i = 0; i < length; ++i) line += fill[random() % fill.size()];
    if (shape == 3 && !line.empty()) line[random() % line.size()] = "LA"[random() % 2];
    if (shape == 4) line = std::string(1, "LA"[random() % 2]) + line;
    text += line;
    if (random() % 20 != 0) {
      text += lineBreaks.size() == 1 ? lineBreaks[0] : lineBreaks[random() % lineBreaks.size()];
    }
  }
  return text;
}

// Where each line begins, one line read after the other.
std::vector<size_t> lineStartsOf(const std::string& text) {
  std::vector<size_t> starts;
  SceneSource source(text);
  size_t start = 0;
  while (!source.atEnd()) {
    source.readLine(start);
    starts.push_back(start);
  }
  return starts;
}

// The quick walks over runs of lines land where line reads one by one would, with the same
// counts: line numbers of rising offsets, skips of any number of lines, and passes over lines
// that begin with neither of two characters; with line feeds, CR LF, and mixed line breaks.
TEST(SceneTextLines, QuickWalksAgreeWithLineReads) {
  std::mt19937 random(1222);
  const std::vector<std::string> lineBreakSets[] = {{"\n"}, {"\r\n"}, {"\n", "\r", "\r\n"}};
  for (int round = 0; round < 300; ++round) {
    const std::vector<std::string>& lineBreaks = lineBreakSets[round % 3];
    const std::string text = linesOfEveryLength(random, random() % 6000, lineBreaks);
    if (text.empty()) continue;
    SCOPED_TRACE(round);
    const std::vector<size_t> starts = lineStartsOf(text);
    SceneSource numbered(text);
    for (size_t offset = random() % 50; offset < text.size() + 10; offset += random() % 700) {
      const auto expected = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin();
      ASSERT_EQ(numbered.lineAt(offset), static_cast<int32_t>(expected)) << offset;
    }
    for (size_t line = 0; line < starts.size(); line += 1 + random() % 5) {
      const int64_t count = random() % 2 ? random() % 8 : random() % 200;
      SceneSource skipping(text);
      skipping.skipLines(static_cast<int64_t>(line));
      ASSERT_EQ(skipping.position(), starts[line]);
      const int64_t left = static_cast<int64_t>(starts.size() - line);
      ASSERT_EQ(skipping.skipLines(count), std::min(count, left)) << line;
      ASSERT_EQ(skipping.position(), count < left ? starts[line + count] : text.size()) << line;

      SceneSource passing(text);
      passing.skipLines(static_cast<int64_t>(line));
      passing.skipLinesNotStartingWith('L', 'A');
      const auto landed = std::find(starts.begin(), starts.end(), passing.position());
      ASSERT_TRUE(landed != starts.end() || passing.position() == text.size()) << line;
      for (auto passed = starts.begin() + static_cast<ptrdiff_t>(line); passed < landed; ++passed) {
        ASSERT_NE(text[*passed], 'L') << *passed;
        ASSERT_NE(text[*passed], 'A') << *passed;
      }
    }
  }
}

}  // namespace
