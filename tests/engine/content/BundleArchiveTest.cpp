#include <gtest/gtest.h>

#include "engine/content/BundleArchive.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::BundleArchive;
using Engine::BundleFile;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(BundleArchiveTest, WrittenFilesReadBackByNameInOrder) {
  const auto archive =
      BundleArchive::Write({{"a.txt", Bytes("alpha")}, {"dir/b.json", Bytes("{}")}, {"empty", {}}});
  BundleArchive read = BundleArchive::Read(archive);
  EXPECT_EQ(read.Names(), (std::vector<std::string>{"a.txt", "dir/b.json", "empty"}));
  auto a = read.Get("a.txt");
  EXPECT_EQ(std::string(a.begin(), a.end()), "alpha");
  EXPECT_TRUE(read.Get("empty").empty());
  EXPECT_THROW(read.Get("missing"), Engine::KeyNotFoundError);
  EXPECT_THROW(BundleArchive::Write({{"x", {}}, {"x", {}}}), Engine::ArgumentError);
}

// Each case damages a valid archive of two files the way a hostile or broken file would.
TEST(BundleArchiveTest, MalformedArchivesAreRefusedWithoutReadingPastTheEnd) {
  const auto good = BundleArchive::Write({{"one", Bytes("1111")}, {"two", Bytes("22")}});
  auto with = [&](std::size_t at, std::vector<std::uint8_t> patch) {
    auto bytes = good;
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"wrong magic", with(0, {'Z', 'I', 'P', '1'})},
      {"count beyond what the bytes hold", with(4, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"name length past the end", with(8, {0xFF, 0xFF})},
      {"offset outside", with(8 + 2 + 3, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})},
      {"size outside", with(8 + 2 + 3 + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"second name equal to the first", with(8 + 2 + 3 + 16 + 2, {'o', 'n', 'e'})},
      {"cut inside the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
      {"cut inside the data", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(BundleArchive::Read(c.bytes, "test"), Engine::FormatError) << c.what;
  }
}

}  // namespace
