// The protected per-user store: values survive a restart, never reach the disk as plain
// text, and a store that does not open under this user's key (tampered, cut short, copied
// from another user, its key gone) reads as empty with one warning and is replaced by the
// next save.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/ProtectedPrefs.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTokenKey = "session.token";
constexpr std::string_view kToken = "tok-3f9a1c";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class ProtectedPrefsTest : public ::testing::Test {
 protected:
  // A store holding the token and a second value, saved and forgotten in memory.
  void SaveTwoValues() {
    ProtectedPrefs::SetString(kTokenKey, kToken);
    ProtectedPrefs::SetString("remembered.name", "Ada");
    ProtectedPrefs::Save();
    ProtectedPrefs::Reload();
  }
  std::size_t Warnings() const { return world_.LogCount(LogType::Warning); }

  Orlith::Testing::TestWorld world_;
};

TEST_F(ProtectedPrefsTest, ValuesSurviveARestartAndNeverReachTheDiskAsPlainText) {
  EXPECT_FALSE(ProtectedPrefs::HasKey(kTokenKey));
  EXPECT_EQ(ProtectedPrefs::GetString(kTokenKey, "none"), "none");
  SaveTwoValues();

  EXPECT_TRUE(ProtectedPrefs::HasKey(kTokenKey));
  EXPECT_EQ(ProtectedPrefs::GetString(kTokenKey), kToken);
  EXPECT_EQ(ProtectedPrefs::GetString("remembered.name"), "Ada");

  const std::string file = ReadAll(ProtectedPrefs::FilePath());
  ASSERT_FALSE(file.empty());
  for (std::string_view plain : {kToken, kTokenKey, std::string_view("Ada")}) {
    EXPECT_EQ(file.find(plain), std::string::npos) << plain;
  }
  // The key and the sealed values are readable by this user only.
  struct stat info {};
  ASSERT_EQ(::stat(ProtectedPrefs::KeyFilePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  ASSERT_EQ(::stat(ProtectedPrefs::FilePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Each save seals anew: the same values give other bytes.
  ProtectedPrefs::SetString(kTokenKey, "other");
  ProtectedPrefs::SetString(kTokenKey, kToken);
  ProtectedPrefs::Save();
  EXPECT_NE(ReadAll(ProtectedPrefs::FilePath()), file);
  EXPECT_EQ(Warnings(), 0u);
}

TEST_F(ProtectedPrefsTest, DeletesAndUnsavedChangesFollowTheRestartRules) {
  SaveTwoValues();
  ProtectedPrefs::DeleteKey(kTokenKey);
  ProtectedPrefs::SetString("unsaved", "x");
  EXPECT_FALSE(ProtectedPrefs::HasKey(kTokenKey));
  ProtectedPrefs::Reload();  // nothing saved: both changes are gone
  EXPECT_EQ(ProtectedPrefs::GetString(kTokenKey), kToken);
  EXPECT_FALSE(ProtectedPrefs::HasKey("unsaved"));

  ProtectedPrefs::DeleteKey(kTokenKey);
  ProtectedPrefs::Save();
  ProtectedPrefs::Reload();
  EXPECT_FALSE(ProtectedPrefs::HasKey(kTokenKey));
  EXPECT_EQ(ProtectedPrefs::GetString("remembered.name"), "Ada");
}

TEST_F(ProtectedPrefsTest, NothingIsWrittenUntilAValueIsSet) {
  ProtectedPrefs::Save();
  EXPECT_FALSE(fs::exists(ProtectedPrefs::FilePath()));
  EXPECT_FALSE(fs::exists(ProtectedPrefs::KeyFilePath()));
}

struct DamageCase {
  const char* name;
  std::function<void()> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class ProtectedPrefsDamageTest : public ProtectedPrefsTest,
                                 public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ProtectedPrefsDamageTest, AStoreThatDoesNotOpenReadsEmptyWithOneWarning) {
  SaveTwoValues();
  GetParam().damage();
  world_.ClearLog();

  EXPECT_FALSE(ProtectedPrefs::HasKey(kTokenKey));
  EXPECT_EQ(ProtectedPrefs::GetString(kTokenKey, "none"), "none");
  EXPECT_FALSE(ProtectedPrefs::HasKey("remembered.name"));
  EXPECT_EQ(Warnings(), 1u);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "reads as empty"));

  // The next save replaces it with a store that opens.
  ProtectedPrefs::SetString(kTokenKey, "fresh");
  ProtectedPrefs::Save();
  ProtectedPrefs::Reload();
  EXPECT_EQ(ProtectedPrefs::GetString(kTokenKey), "fresh");
  EXPECT_EQ(Warnings(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ProtectedPrefsDamageTest,
    ::testing::Values(
        DamageCase{"OneSealedByteFlipped",
                   [] {
                     std::string file = ReadAll(ProtectedPrefs::FilePath());
                     file[file.size() - 20] = static_cast<char>(file[file.size() - 20] ^ 0x01);
                     WriteAll(ProtectedPrefs::FilePath(), file);
                   }},
        DamageCase{"TagFlipped",
                   [] {
                     std::string file = ReadAll(ProtectedPrefs::FilePath());
                     file.back() = static_cast<char>(file.back() ^ 0x80);
                     WriteAll(ProtectedPrefs::FilePath(), file);
                   }},
        DamageCase{"CutShort",
                   [] {
                     std::string file = ReadAll(ProtectedPrefs::FilePath());
                     WriteAll(ProtectedPrefs::FilePath(), file.substr(0, 24));
                   }},
        // Another user's store is sealed under that user's key: copying the file in
        // brings no key with it.
        DamageCase{"CopiedFromAnotherUser",
                   [] {
                     WriteAll(ProtectedPrefs::KeyFilePath(), std::string(32, '\x5a'));
                     ::chmod(ProtectedPrefs::KeyFilePath().c_str(), 0600);
                   }},
        DamageCase{"KeyFileGone", [] { fs::remove(ProtectedPrefs::KeyFilePath()); }},
        DamageCase{"KeyFileCutShort",
                   [] { WriteAll(ProtectedPrefs::KeyFilePath(), std::string(16, '\x01')); }},
        DamageCase{"PlainTextInstead",
                   [] { WriteAll(ProtectedPrefs::FilePath(), "session.token=tok-3f9a1c\n"); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
