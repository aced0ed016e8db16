#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtomicWriteOptions;
using Engine::WriteFileAtomically;

class AtomicFileTest : public testing::Test {
 protected:
  AtomicFileTest() {
    std::string pattern = (fs::temp_directory_path() / "orlith-atomic-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  ~AtomicFileTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::uint32_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
  }
  // Only the target itself: no temporary is ever left beside it.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
};

TEST_F(AtomicFileTest, ModesAreExactWhenGivenAndFollowTheUmaskWhenNot) {
  const struct {
    const char* name;
    mode_t umask;
    AtomicWriteOptions options;
    std::uint32_t expected;
  } cases[] = {
      {"default under 022", 022, {}, 0644},
      {"default under 077", 077, {}, 0600},
      {"0600 under no umask", 0, {.mode = 0600}, 0600},
      {"0600 flushed", 022, {.mode = 0600, .flushToDisk = true}, 0600},
      // An explicit mode is the one asked for, not narrowed by the umask.
      {"0640 under 077", 077, {.mode = 0640}, 0640},
  };
  const std::vector<std::uint8_t> bytes{'k', 'e', 'y', 0, 0xFF};
  for (const auto& c : cases) {
    const std::string path = PathOf("file");
    // A target that was readable by everyone is replaced, mode included.
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0666);
    const mode_t before = ::umask(c.umask);
    const std::optional<std::string> error = WriteFileAtomically(path, bytes, c.options);
    ::umask(before);
    ASSERT_FALSE(error) << c.name << ": " << *error;
    EXPECT_EQ(Read(path), std::string("key\0\xFF", 5)) << c.name;
    EXPECT_EQ(ModeOf(path), c.expected) << c.name;
    EXPECT_EQ(Files(), std::vector<std::string>{"file"}) << c.name;
  }
}

TEST_F(AtomicFileTest, AFailedWriteNamesThePathAndLeavesNothingBehind) {
  for (const AtomicWriteOptions& options :
       {AtomicWriteOptions{}, AtomicWriteOptions{.mode = 0600, .flushToDisk = true}}) {
    const std::string missing = PathOf("absent/file");
    const std::optional<std::string> error =
        WriteFileAtomically(missing, std::vector<std::uint8_t>{1, 2, 3}, options);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(missing), std::string::npos) << *error;
    // Renaming over a folder fails after the temporary was written: it is removed again.
    fs::create_directory(PathOf("taken"));
    fs::create_directory(PathOf("taken/inside"));
    const std::optional<std::string> blocked =
        WriteFileAtomically(PathOf("taken"), std::vector<std::uint8_t>{1}, options);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
    fs::remove_all(PathOf("taken"));
  }
}

}  // namespace
