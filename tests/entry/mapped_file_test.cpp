// A file's bytes held whole for reading: mapped, or read where it cannot be mapped.
#include <string>

#include <gtest/gtest.h>

#include "entry/temp_folder.h"
#include "platform/mapped_file.h"

namespace {

TEST(MappedFile, HoldsEveryByteOfTheFile) {
  TempFolder folder;
  std::string large(3 << 20, '\0');
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + i / 4096);
  const std::string cases[] = {"", "LWSC\r\n1\r\n", std::string("a\0b\x1a\n", 5), large};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    folder.write("file", bytes);
    MappedFile file;
    ASSERT_TRUE(file.open(folder.file("file").c_str()));
    EXPECT_TRUE(file.bytes() == bytes);
  }
}

TEST(MappedFile, OpenedAgainHoldsTheNewFile) {
  TempFolder folder;
  folder.write("first", "one");
  folder.write("second", "two, longer");
  MappedFile file;
  ASSERT_TRUE(file.open(folder.file("first").c_str()));
  ASSERT_TRUE(file.open(folder.file("second").c_str()));
  EXPECT_EQ(file.bytes(), "two, longer");
  EXPECT_FALSE(file.open(folder.file("missing").c_str()));
  EXPECT_TRUE(file.bytes().empty());
}

TEST(MappedFile, RefusesWhatIsNoReadableFile) {
  TempFolder folder;
  MappedFile file;
  EXPECT_FALSE(file.open(folder.file("missing").c_str()));
  EXPECT_FALSE(file.open(folder.prefix().c_str()));  // a folder
}

#ifdef __linux__
// Such files tell a size of 0 and still hold text: they are read instead of mapped.
TEST(MappedFile, ReadsAFileThatTellsNoSize) {
  MappedFile file;
  ASSERT_TRUE(file.open("/proc/self/status"));
  EXPECT_TRUE(file.bytes().starts_with("Name:"));
}
#endif

}  // namespace
