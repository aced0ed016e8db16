/*
 * Checks that preferences come back exactly after a restart, that a save replaces the file whole
 * or not at all, and that a bad file or folder ends in a log entry. PlayerPrefs is static: setters
 * change values in memory, Save writes them out, and Reload drops the memory and reads the file
 * again. Crashes are played by a save hook that throws or exits at a chosen step of Save. The hook
 * stays set until it is replaced, so a test that throws from it puts nullptr back before it saves
 * or restarts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PlayerPrefs.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Each test runs in the fresh temporary persistent-data folder of the static reset.
class PlayerPrefsTest : public testing::Test {
 protected:
  // Several tests provoke errors on purpose; with the console off these stay out of the test
  // output, while log_ still receives them.
  PlayerPrefsTest() { Debug::SetConsoleEnabled(false); }

  // Binary mode returns the bytes as they lie on disk, so a comparison with expected text is
  // exact. A missing file gives an empty string.
  static std::string FileText() {
    std::ifstream in(PlayerPrefs::FilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Old content is dropped, and the stream closes at the end of the function, so the text is on
  // disk before a following Restart reads it.
  static void WriteFile(const std::string& text) {
    std::ofstream out(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  // What the next run of the program would read.
  static void Restart() { PlayerPrefs::Reload(); }
  // Counts what lies directly in the folder, which makes a temporary file left by a broken save
  // visible as a second entry.
  static std::size_t FilesInFolder() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(PlayerPrefs::FilePath().parent_path()))
      ++count;
    return count;
  }

  Debug::Capture log_;
};

// A type of its own lets EXPECT_THROW tell the staged crash from a real error. It must pass out of
// Save, whereas a save that fails in the ordinary way is logged there and does not throw.
struct SimulatedCrash : std::runtime_error {
  SimulatedCrash() : std::runtime_error("simulated crash") {}
};

TEST_F(PlayerPrefsTest, LivesInThePersistentDataFolderOfTheTest) {
  EXPECT_EQ(PlayerPrefs::FilePath(), fs::path(Application::PersistentDataPath()) / "prefs");
  const char* home = std::getenv("HOME");
  if (home != nullptr) {
    // rfind with position 0 can match only at the start, so this asks whether the path begins with
    // the home folder. The check is skipped when HOME is not set.
    EXPECT_NE(PlayerPrefs::FilePath().string().rfind(home, 0), 0u)
        << "must not touch the home folder";
  }
}

TEST_F(PlayerPrefsTest, EveryKindOfValueSurvivesARestartExactly) {
  struct FloatCase {
    const char* key;
    float value;
  };
  // Values that a decimal text easily spoils: 0.1 has no exact binary form, the smallest denormal
  // may round to zero, and negative zero may lose its sign.
  const FloatCase floats[] = {{"tenth", 0.1f},
                              {"tiny", std::numeric_limits<float>::denorm_min()},
                              {"huge", std::numeric_limits<float>::max()},
                              {"negative zero", -0.0f},
                              {"infinity", -std::numeric_limits<float>::infinity()}};
  for (const auto& f : floats) PlayerPrefs::SetFloat(f.key, f.value);
  // NaN stays out of the table because it is checked for being NaN, not for its exact bits.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetInt("min", std::numeric_limits<std::int32_t>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<std::int32_t>::max());
  // Spaces, line breaks and percent signs have a meaning in the file format and must be escaped.
  // The key below contains a literal %20, which must not come back as a space.
  const std::string awkward = "two words\nsecond line\t100% \"quoted\" \xE6\x97\xA5\xE6\x9C\xAC";
  PlayerPrefs::SetString("awkward key = %20 \n", awkward);
  PlayerPrefs::SetString("", "empty key");
  PlayerPrefs::SetString("empty value", "");
  PlayerPrefs::Save();
  Restart();

  for (const auto& f : floats) {
    const float read = PlayerPrefs::GetFloat(f.key, 123.0f);
    // The bytes are compared because -0.0f == 0.0f is true and would hide a lost sign. A key that
    // went missing would read as 123.
    EXPECT_EQ(std::memcmp(&read, &f.value, sizeof(float)), 0) << f.key << ": " << read;
  }
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(PlayerPrefs::GetString("awkward key = %20 \n"), awkward);
  EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty value"));
  // The default differs from the stored value, so an empty string that was saved cannot be
  // confused with an absent key.
  EXPECT_EQ(PlayerPrefs::GetString("empty value", "default"), "");
  EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
  PlayerPrefs::SetInt("volume", 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("volume", "none"), "none");
  // Setting another kind replaces the entry: the 7 is gone, and GetInt now falls back to its
  // default of -1.
  PlayerPrefs::SetString("volume", "loud");
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("volume"), "loud");
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 42), 42);
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedLikeAnyChange) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("b");
  PlayerPrefs::DeleteKey("never there");
  PlayerPrefs::Save();
  Restart();
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  // Like DeleteKey, this changes memory; the Save after it is what empties the file.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, ChangesWithoutASaveAreLostAtARestart) {
  PlayerPrefs::SetInt("saved", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("saved", 2);
  PlayerPrefs::SetInt("unsaved", 3);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, TheFileIsTheDocumentedTextFormatReadableOnlyByItsOwner) {
  PlayerPrefs::SetString("name", "Ann Lee");
  PlayerPrefs::SetInt("running", 1);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::Save();
  // After the header comes one line per value with its kind, key and escaped text. The last line
  // holds the number of values, here 3, by which a reader can notice a file that was cut short.
  EXPECT_EQ(FileText(),
            "orlith-prefs 1\n"
            "string name Ann%20Lee\n"
            "int running 1\n"
            "float volume 0.75\n"
            "end 3\n");
  struct stat info {};
  ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &info), 0);
  // The mask removes the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PlayerPrefsTest, ACrashBeforeTheRenameKeepsThePreviousSaveWhole) {
  PlayerPrefs::SetInt("running", 1);
  PlayerPrefs::SetInt("seconds", 10);
  PlayerPrefs::Save();
  const std::string firstSave = FileText();

  PlayerPrefs::SetInt("seconds", 20);
  PlayerPrefs::SetString("scene", "Battle");
  // At this step the new values are in the temporary file, but the file under the real name is
  // still the old one.
  PlayerPrefs::SetSaveHookForTesting([](PlayerPrefs::SaveStep step) {
    if (step == PlayerPrefs::SaveStep::TempFileWritten) throw SimulatedCrash();
  });
  EXPECT_THROW(PlayerPrefs::Save(), SimulatedCrash);
  // Without this the normal save further down would throw as well.
  PlayerPrefs::SetSaveHookForTesting(nullptr);

  EXPECT_EQ(FileText(), firstSave);
  EXPECT_EQ(FilesInFolder(), 2u);  // the abandoned temporary file, as a crash would leave it
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("seconds"), 10);
  EXPECT_EQ(PlayerPrefs::GetInt("running"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("scene"));

  // The next run saves normally over it.
  PlayerPrefs::SetInt("seconds", 30);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("seconds"), 30);
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

// A disk that takes no save (full, read-only; here a folder in the file's place, so the
// rename fails): every save fails, the last good file stays, and the log says so once until
// a save works.
TEST_F(PlayerPrefsTest, FailingSavesAreLoggedOnceAndTheSameValueIsNoChange) {
  PlayerPrefs::SetInt("seconds", 10);
  PlayerPrefs::SetString("scene", "Home");
  PlayerPrefs::Save();
  const fs::path file = PlayerPrefs::FilePath();
  const fs::path away = file.string() + ".away";
  // The good file is moved aside instead of deleted, so that it can return to its place later and
  // show that the failed saves left it alone.
  fs::rename(file, away);
  fs::create_directories(file / "blocker");

  // Setting what is already there is no change, so nothing is saved or logged.
  PlayerPrefs::SetString("scene", "Home");
  PlayerPrefs::Save();
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
  // Every round changes the value, so every Save has something to write: eleven failed attempts,
  // 11 to 21, and one log entry.
  for (int second = 11; second <= 21; ++second) {
    PlayerPrefs::SetInt("seconds", second);
    PlayerPrefs::Save();
  }
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
  EXPECT_TRUE(log_.Contains(LogType::Error, "PlayerPrefs: save failed: "));

  fs::remove_all(file);
  fs::rename(away, file);
  // Failed saves do not roll back memory, which holds the last value set until the restart reads
  // the file.
  EXPECT_EQ(PlayerPrefs::GetInt("seconds"), 21);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("seconds"), 10);  // the earlier file, whole
  PlayerPrefs::SetInt("seconds", 22);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("seconds"), 22);
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
}

TEST_F(PlayerPrefsTest, ACrashAfterTheRenameKeepsTheNewSave) {
  PlayerPrefs::SetInt("seconds", 10);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("seconds", 20);
  // This step comes after the new file has taken its place, so a crash here loses nothing and
  // leaves no temporary file behind.
  PlayerPrefs::SetSaveHookForTesting([](PlayerPrefs::SaveStep step) {
    if (step == PlayerPrefs::SaveStep::Renamed) throw SimulatedCrash();
  });
  EXPECT_THROW(PlayerPrefs::Save(), SimulatedCrash);
  PlayerPrefs::SetSaveHookForTesting(nullptr);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("seconds"), 20);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(PlayerPrefsTest, AProcessKilledMidSaveLeavesTheLastCompleteFile) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child must share this test's folder
  PlayerPrefs::SetInt("running", 1);
  PlayerPrefs::Save();
  // The statement runs in a forked child. Its SetInt and its hook change only the child's memory,
  // so the parent has no hook to reset, and Restart shows it the file that the child left.
  EXPECT_EXIT(
      {
        PlayerPrefs::SetInt("running", 0);
        PlayerPrefs::SetSaveHookForTesting([](PlayerPrefs::SaveStep step) {
          // _exit skips destructors and stream flushing, much as a kill would. Code 9 proves that
          // the hook was reached; 0 would mean that the save ran to its end.
          if (step == PlayerPrefs::SaveStep::TempFileWritten) ::_exit(9);
        });
        PlayerPrefs::Save();
        ::_exit(0);
      },
      testing::ExitedWithCode(9), "");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("running"), 1);
}

TEST_F(PlayerPrefsTest, ACorruptFileIsLoggedAndReadAsEmpty) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Many rows start with a good "int a 1", so finding no "a" shows that nothing is kept from a
  // damaged file, not even the lines before the damage. 4294967296 is 2^32, beyond 32 bits. The
  // last row gives its length of 4 because the text starts with a zero byte and would otherwise be
  // empty.
  const Case cases[] = {
      {"empty file", ""},
      {"cut short before the end line", "orlith-prefs 1\nint a 1\nint b 2\n"},
      {"cut mid-line", "orlith-prefs 1\nint a 1\nint b"},
      {"wrong header", "prefs 2\nint a 1\nend 1\n"},
      {"count disagrees", "orlith-prefs 1\nint a 1\nend 2\n"},
      {"integer out of range", "orlith-prefs 1\nint a 4294967296\nend 1\n"},
      {"float that is not one", "orlith-prefs 1\nfloat a 1.5x\nend 1\n"},
      {"raw space in a value", "orlith-prefs 1\nstring a two words\nend 1\n"},
      {"bad escape", "orlith-prefs 1\nstring a %G0\nend 1\n"},
      {"unknown kind", "orlith-prefs 1\nbool a 1\nend 1\n"},
      {"duplicate key", "orlith-prefs 1\nint a 1\nint a 2\nend 2\n"},
      {"text after the end", "orlith-prefs 1\nend 0\nint a 1\n"},
      {"binary junk", std::string("\x00\xff\x13\n", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row must log exactly one error, so the count starts again from zero.
    log_.Clear();
    WriteFile(c.text);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    ASSERT_EQ(log_.Count(LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains(LogType::Error, "corrupt"));
    EXPECT_TRUE(log_.Contains(LogType::Error, PlayerPrefs::FilePath().string()));
  }
  // A save afterwards writes a good file again.
  PlayerPrefs::SetInt("a", 5);
  PlayerPrefs::Save();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}

TEST_F(PlayerPrefsTest, ASaveThatCannotWriteIsLoggedAndKeepsTheValuesInMemory) {
  // A plain file where the data folder should be: nothing can be created under it.
  const fs::path root = fs::path(Application::TemporaryCachePath()).parent_path() / "blocked";
  fs::create_directories(root);
  // The temporary stream closes at the end of this statement, so the file is in place before the
  // root is switched.
  std::ofstream(root / "data") << "not a folder";
  Application::SetWritableRoot(root);
  log_.Clear();

  PlayerPrefs::SetInt("kept", 4);
  // The failure goes to the log and not to the caller, and the value stays readable in memory.
  EXPECT_NO_THROW(PlayerPrefs::Save());
  EXPECT_TRUE(log_.Contains(LogType::Error, "PlayerPrefs: save failed"));
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 4);
}

}  // namespace
}  // namespace Engine
