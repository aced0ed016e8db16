#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/UrlOpener.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() { Debug::SetConsoleEnabled(false); }
  Debug::Capture log_;
};

TEST_F(ApplicationTest, TestsGetTheirOwnWritableFoldersOutsideTheHomeFolder) {
  const fs::path data = Application::PersistentDataPath();
  const fs::path cache = Application::TemporaryCachePath();
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::is_directory(cache));
  EXPECT_NE(data, cache);
  EXPECT_EQ(data.parent_path(), cache.parent_path());
  EXPECT_EQ((fs::status(data).permissions() & fs::perms::all), fs::perms::owner_all);
  if (const char* home = std::getenv("HOME")) {
    EXPECT_NE(data.string().rfind(home, 0), 0u);
  }
  EXPECT_EQ(Application::PersistentDataPath(), data.string());  // stable within a test
}

TEST_F(ApplicationTest, WritableFoldersFollowTheXdgVariablesWhenAbsolute) {
  const fs::path root = fs::path(Application::TemporaryCachePath()).parent_path() / "xdg";
  const std::string dataHome = (root / "share").string();
  const std::string cacheHome = (root / "cache").string();
  ScopedEnv data("XDG_DATA_HOME", dataHome.c_str());
  ScopedEnv cache("XDG_CACHE_HOME", cacheHome.c_str());
  Application::SetWritableRoot({});  // the real folders
  EXPECT_EQ(Application::PersistentDataPath(), dataHome + "/orlith");
  EXPECT_EQ(Application::TemporaryCachePath(), cacheHome + "/orlith");
  EXPECT_TRUE(fs::is_directory(dataHome + "/orlith"));
}

TEST_F(ApplicationTest, RelativeXdgVariablesAreIgnoredForTheHomeFolder) {
  const fs::path home = fs::path(Application::TemporaryCachePath()).parent_path() / "home";
  ScopedEnv homeVariable("HOME", home.c_str());
  ScopedEnv data("XDG_DATA_HOME", "relative/share");
  ScopedEnv cache("XDG_CACHE_HOME", nullptr);
  Application::SetWritableRoot({});
  EXPECT_EQ(Application::PersistentDataPath(), (home / ".local/share/orlith").string());
  EXPECT_EQ(Application::TemporaryCachePath(), (home / ".cache/orlith").string());
  EXPECT_EQ(Application::PersistentDataPath(), (home / ".local/share/orlith").string());
  // One line names the value passed over, however often the folder is asked for.
  EXPECT_EQ(log_.Count(LogType::Warning), 1u);
  EXPECT_TRUE(log_.Contains(LogType::Warning,
                            "XDG_DATA_HOME 'relative/share' is not an absolute path: it is "
                            "ignored and " + (home / ".local/share").string() + " used"));
}

TEST_F(ApplicationTest, AnExplicitRootHoldsDataAndCache) {
  const fs::path root = fs::path(Application::TemporaryCachePath()).parent_path() / "tool";
  Application::SetWritableRoot(root);
  EXPECT_EQ(Application::PersistentDataPath(), (root / "data").string());
  EXPECT_EQ(Application::TemporaryCachePath(), (root / "cache").string());
}

TEST_F(ApplicationTest, StreamingAssetsLiveInTheDataFolder) {
  EXPECT_EQ(fs::path(Application::DataPath()).filename(), "orlith_Data");
  Application::SetDataPath("/opt/orlith/data");
  EXPECT_EQ(Application::DataPath(), "/opt/orlith/data");
  EXPECT_EQ(Application::StreamingAssetsPath(), "/opt/orlith/data/StreamingAssets");
}

TEST_F(ApplicationTest, QuitIsARequestUntilThePlayerRunsTheQuitPath) {
  int quittingCalls = 0;
  Application::Quitting().Add([&] {
    EXPECT_TRUE(Application::IsQuitting());
    ++quittingCalls;
  });
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit(3);
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Application::ExitCode(), 3);
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_EQ(quittingCalls, 0);
  Application::NotifyQuitting();
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_EQ(quittingCalls, 1);
}

TEST_F(ApplicationTest, LowMemoryWarningsReachTheirHandlers) {
  int calls = 0;
  const auto token = Application::LowMemory().Add([&] { ++calls; });
  Application::NotifyLowMemory();
  Application::NotifyLowMemory();
  Application::LowMemory().Remove(token);
  Application::NotifyLowMemory();
  EXPECT_EQ(calls, 2);
}

TEST_F(ApplicationTest, RunStateStartsFocusedAndUnpacedAndIsSetByThePlayer) {
  EXPECT_TRUE(Application::IsFocused());
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Application::RunInBackground());
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  EXPECT_TRUE(Application::IsPlaying());
  Application::SetFocused(false);
  Application::SetPaused(true);
  Application::SetTargetFrameRate(30);
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(ApplicationTest, OpenUrlGoesToTheInstalledOpenerAndNeverToABrowserInTests) {
  Application::OpenURL("https://example.org/help?topic=a b");
  const auto defaultOpener =
      std::dynamic_pointer_cast<RecordingUrlOpener>(Application::GetUrlOpener());
  ASSERT_NE(defaultOpener, nullptr);
  EXPECT_EQ(defaultOpener->Opened(),
            std::vector<std::string>{"https://example.org/help?topic=a b"});

  auto recorder = std::make_shared<RecordingUrlOpener>();
  Application::SetUrlOpener(recorder);
  Application::OpenURL("");
  EXPECT_TRUE(recorder->Opened().empty());
  EXPECT_TRUE(log_.Contains(LogType::Error, "OpenURL: the address is empty"));
  EXPECT_THROW(Application::SetUrlOpener(nullptr), ArgumentNullError);
}

TEST_F(ApplicationTest, TheDesktopOpenerRefusesAddressesThatReadAsOptions) {
  XdgUrlOpener opener;
  opener.Open("--help");
  EXPECT_TRUE(log_.Contains(LogType::Error, "refused an address that starts with '-'"));
}

TEST_F(ApplicationTest, PlatformIsALinuxPlayerUnlessATestSaysOtherwise) {
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(static_cast<int>(Application::Platform()), 13);
  EXPECT_FALSE(Application::IsMobilePlatform());
  EXPECT_EQ(RuntimePlatformName(Application::Platform()), "LinuxPlayer");
  Application::SetPlatformForTesting(RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(Application::IsMobilePlatform());
  Application::SetPlatformForTesting(RuntimePlatform::Android);
  EXPECT_TRUE(Application::IsMobilePlatform());
  Application::SetPlatformForTesting(RuntimePlatform::WindowsEditor);
  EXPECT_FALSE(Application::IsMobilePlatform());
}

TEST_F(ApplicationTest, LanguageComesFromTheLocale) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", SystemLanguage::German},
      {"en_US", SystemLanguage::English},
      {"pt-BR", SystemLanguage::Portuguese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"nb_NO", SystemLanguage::Norwegian},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"JA_jp", SystemLanguage::Japanese},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.expected) << c.locale;
  }
  {
    ScopedEnv all("LC_ALL", "fr_FR.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::French);
  }
  {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "it_IT.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Italian);
  }
  Application::SetSystemLanguageForTesting(SystemLanguage::Korean);
  EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Korean);
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST_F(ApplicationTest, IdentityTexts) {
  EXPECT_EQ(Application::ProductName(), "Orlith");
  EXPECT_FALSE(Application::CompanyName().empty());
  EXPECT_FALSE(Application::Version().empty());
  Application::SetVersion("2.3.4");
  EXPECT_EQ(Application::Version(), "2.3.4");
  const std::string guid = Application::BuildGuid();
  EXPECT_EQ(guid.size(), 32u);
  EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Application::BuildGuid(), guid);
}

}  // namespace
}  // namespace Engine
