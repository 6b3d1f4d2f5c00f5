// A file's bytes held whole for reading: mapped, or read where it cannot be mapped.
#include <fstream>
#include <string>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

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
  EXPECT_FALSE(file.lackedMemory());
  EXPECT_FALSE(file.open(folder.prefix().c_str()));  // a folder
  EXPECT_FALSE(file.lackedMemory());
}

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
// A device that never ends is read until the buffer can grow no more, under a limit of the
// address space: the failure is told as one of memory, not of the file. (The address
// sanitizer reserves more address space than any such limit allows.)
TEST(MappedFile, ATextThatDoesNotFitInMemoryIsToldApart) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  ASSERT_GT(pages, 0);
  rlimit small = old;
  small.rlim_cur = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
  if (old.rlim_cur != RLIM_INFINITY && old.rlim_cur < small.rlim_cur) {
    small.rlim_cur = old.rlim_cur;
  }
  ASSERT_EQ(setrlimit(RLIMIT_AS, &small), 0);
  MappedFile file;
  const bool opened = file.open("/dev/zero");
  setrlimit(RLIMIT_AS, &old);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(file.lackedMemory());
  EXPECT_TRUE(file.bytes().empty());
  // The next open starts afresh.
  EXPECT_FALSE(file.open("/no such folder/file"));
  EXPECT_FALSE(file.lackedMemory());
}
#endif

#ifdef __linux__
// Such files tell a size of 0 and still hold text: they are read instead of mapped.
TEST(MappedFile, ReadsAFileThatTellsNoSize) {
  MappedFile file;
  ASSERT_TRUE(file.open("/proc/self/status"));
  EXPECT_TRUE(file.bytes().starts_with("Name:"));
}
#endif

}  // namespace
