/*
 * Checks how the worker's settings come together: defaults first, then the JSON file, then
 * environment variables over both, with the host's name as worker id when none is given. Text that
 * cannot be used leaves the value from the step before. The tests that load settings share the
 * process environment and the streaming folder, which the fixture resets. The WorkerConfigValues
 * tests fill in a config by hand and check what is worked out from it: frame count, catalog URL
 * and the list of problems.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/PrintableText.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "Tarv.AvatarWorker/WorkerEnvironment.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

namespace fs = std::filesystem;

// Every override variable cleared before and after, the file under a scratch folder.
class WorkerConfigTest : public ::testing::Test {
 protected:
  WorkerConfigTest() {
    // Comes first, so that variables set in the shell that runs the tests cannot change a result.
    ClearEnvironment();
    folder_ = fs::path(Engine::Application::TemporaryCachePath()) / "streaming";
    fs::create_directories(folder_);
    Engine::Application::SetStreamingAssetsPath(folder_);
  }
  ~WorkerConfigTest() override { ClearEnvironment(); }

  // Goes by the list in WorkerEnvironment::All: a new variable missing from it would leak from one
  // test into the next. The copy into a string supplies the terminating NUL that unsetenv needs
  // and a string_view does not promise.
  static void ClearEnvironment() {
    for (std::string_view name : WorkerEnvironment::All) unsetenv(std::string(name).c_str());
  }
  static void Set(std::string_view name, const std::string& value) {
    // The 1 lets a new value replace the old one, on which the tests that set one variable in a
    // loop depend.
    setenv(std::string(name).c_str(), value.c_str(), 1);
  }
  void WriteFile(const std::string& text) {
    // Truncates, so each case of a table starts from its own text, and writes the bytes as given,
    // which the byte order mark case needs.
    std::ofstream out(WorkerConfig::FilePath(), std::ios::binary | std::ios::trunc);
    out << text;
  }

  Orlith::Testing::TestWorld world_;
  fs::path folder_;
};

TEST_F(WorkerConfigTest, NoFileAndNoVariablesGiveEveryDefaultWithTheHostAsWorker) {
  const WorkerConfig config = WorkerConfig::Load();
  const WorkerConfig defaults;
  EXPECT_EQ(config.ServiceLabel, defaults.ServiceLabel);
  EXPECT_EQ(config.ApiBaseUrl, defaults.ApiBaseUrl);
  EXPECT_EQ(config.CacheMegabytes, 3072);
  EXPECT_FLOAT_EQ(config.PollIntervalSeconds, 5.0f);
  EXPECT_FLOAT_EQ(config.RequestTimeoutSeconds, 30.0f);
  EXPECT_EQ(config.CaptureSize, 1024);
  EXPECT_EQ(config.OutputSize, 768);
  EXPECT_FALSE(config.UseFrameTool);
  EXPECT_EQ(config.FramesPerSecond, 24);
  EXPECT_EQ(config.EncoderQuality, 82);
  EXPECT_EQ(config.EncoderPath, std::optional<std::string>("img2webp"));
  EXPECT_FALSE(config.ApiToken.has_value());
  EXPECT_EQ(config.WorkerId, HostNameForWorkerId());
  // The worker's name must not carry a domain, so no dot may be left in it.
  EXPECT_EQ(HostNameForWorkerId().find('.'), std::string::npos);
  EXPECT_FLOAT_EQ(config.OrthographicSize(), 5.12f);
  // At 24 frames per second, 72 frames are 3 seconds.
  EXPECT_EQ(config.MaxFrames(), 72);
  // A missing file is a normal way to run, so it gives a warning with the path and not an error.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, WorkerConfig::FilePath()));
}

TEST_F(WorkerConfigTest, FileContentsTable) {
  struct Case {
    const char* name;
    std::string text;
    bool defaults;  // the whole file ignored
    bool errorLogged;
  };
  // There are three outcomes: the key is taken; an empty, blank or null file gives the defaults
  // without an error; a broken one gives the defaults and an error. One value of the wrong type is
  // enough to drop the whole file.
  const Case cases[] = {
      {"one key", R"({"OutputSize": 512})", false, false},
      {"with BOM", "\xEF\xBB\xBF{\"OutputSize\": 512}", false, false},
      {"unknown key ignored", R"({"OutputSize": 512, "Nope": [1, 2]})", false, false},
      {"empty", "", true, false},
      {"white space", "  \n ", true, false},
      {"null literal", "null", true, false},
      {"malformed", R"({"OutputSize": 512,)", true, true},
      {"wrong type", R"({"OutputSize": "512"})", true, true},
      {"not an object", R"([1, 2])", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    WriteFile(c.text);
    const WorkerConfig config = WorkerConfig::Load();
    EXPECT_EQ(config.OutputSize, c.defaults ? 768 : 512);
    // No case sets this key, so it shows that a file with one key leaves the other settings at
    // their defaults.
    EXPECT_EQ(config.CaptureSize, 1024);
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error) > 0, c.errorLogged);
    if (c.errorLogged) {
      // The error has to name the file, so that whoever runs the worker can find it.
      EXPECT_TRUE(world_.Logged(Engine::LogType::Error, WorkerConfig::FilePath()));
    }
  }
}

TEST_F(WorkerConfigTest, NullTextIsNoneAndFileTokenAndWorkerIdAreNeverUsed) {
  // A null clears a text that has a default, which is not the same as leaving the key out. The
  // other two keys are real settings by name, but their values must not come from a file.
  WriteFile(R"({"ServiceLabel": null, "ApiToken": "from-file", "WorkerId": "file-worker"})");
  const WorkerConfig config = WorkerConfig::Load();
  EXPECT_FALSE(config.ServiceLabel.has_value());
  EXPECT_FALSE(config.ApiToken.has_value());
  EXPECT_EQ(config.WorkerId, HostNameForWorkerId());

  // ReadFile itself already drops the token, so code that calls it without Load does not get one
  // either.
  EXPECT_FALSE(WorkerConfig::ReadFile(WorkerConfig::FilePath())->ApiToken.has_value());
}

TEST_F(WorkerConfigTest, PollIntervalOverrides) {
  struct Case {
    const char* text;
    float expected;  // 7 = the file's value kept
  };
  // Several of these are numbers to strtof, such as "nan", "inf" and "0x10", so a plain call to it
  // would not do. The decimal sign is a point whatever the locale, "1e40" is beyond a float's
  // range, and a negative interval is refused.
  const Case cases[] = {
      {" 2.5 ", 2.5f}, {"2,5", 7.0f}, {"1e1", 10.0f},  {"+3", 3.0f},   {".5", 0.5f},
      {"   ", 7.0f},   {"nan", 7.0f}, {"inf", 7.0f},   {"1e40", 7.0f}, {"-1", 7.0f},
      {"0x10", 7.0f},  {"1e", 7.0f},  {"1 000", 7.0f},
  };
  // 7 differs from the default of 5, so a refused override shows that the file's value was kept
  // and not reset.
  WriteFile(R"({"PollIntervalSeconds": 7})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Load reads the environment anew on each call, so no other reset is needed between cases.
    Set(WorkerEnvironment::PollInterval, c.text);
    EXPECT_FLOAT_EQ(WorkerConfig::Load().PollIntervalSeconds, c.expected);
  }
}

TEST_F(WorkerConfigTest, CacheOverrides) {
  struct Case {
    const char* text;
    std::int32_t expected;  // 100 = the file's value kept
  };
  // Whole decimal numbers in the 32-bit range: one above the largest is refused, not wrapped or
  // clamped, and forms such as "4096.0" and "1e3" are refused even though their value is whole.
  // Unlike the poll interval, a negative number is taken. The smallest value is written as a
  // subtraction because 2147483648 does not fit an int before the minus is applied.
  const Case cases[] = {
      {"4096", 4096},
      {" 4096 ", 4096},
      {"4096.0", 100},
      {"-5", -5},
      {"2147483647", 2147483647},
      {"2147483648", 100},
      {"-2147483648", -2147483647 - 1},
      {"1e3", 100},
      {"", 100},
      {"+", 100},
  };
  // 100 is not the default of 3072, so the refused cases show which of the two was kept.
  WriteFile(R"({"CacheMegabytes": 100})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Set(WorkerEnvironment::CacheMegabytes, c.text);
    EXPECT_EQ(WorkerConfig::Load().CacheMegabytes, c.expected);
  }
}

TEST_F(WorkerConfigTest, TextOverridesTrimAndBlankWorkerIdFallsBackToTheHost) {
  Set(WorkerEnvironment::ApiUrl, "  http://jobs.example  ");
  // The slash at the end stays: overrides are trimmed of white space only, and slashes are dealt
  // with when the catalog URL is built.
  Set(WorkerEnvironment::ContentUrl, "http://cdn.example/");
  Set(WorkerEnvironment::EncoderPath, "   ");  // blank: unchanged
  Set(WorkerEnvironment::FrameToolPath, "/opt/up");
  // Blank again, but the worker id has no earlier value to keep, so the host's name steps in.
  Set(WorkerEnvironment::WorkerId, " \t ");
  Set(WorkerEnvironment::Token, "  secret-token  ");
  const WorkerConfig config = WorkerConfig::Load();
  EXPECT_EQ(config.ApiBaseUrl, std::optional<std::string>("http://jobs.example"));
  EXPECT_EQ(config.ContentBaseUrl, std::optional<std::string>("http://cdn.example/"));
  EXPECT_EQ(config.EncoderPath, std::optional<std::string>("img2webp"));
  EXPECT_EQ(config.FrameToolPath, std::optional<std::string>("/opt/up"));
  EXPECT_EQ(config.WorkerId, HostNameForWorkerId());
  EXPECT_EQ(config.ApiToken, std::optional<std::string>("secret-token"));

  // With some text left after trimming, the variable wins over the host's name.
  Set(WorkerEnvironment::WorkerId, " render-7 ");
  EXPECT_EQ(WorkerConfig::Load().WorkerId, std::optional<std::string>("render-7"));
}

TEST_F(WorkerConfigTest, ToJsonWritesEveryMemberInOrderButNeverTheToken) {
  // A real token is set first; without one, the checks for its absence would pass whatever ToJson
  // wrote.
  Set(WorkerEnvironment::Token, "secret-token");
  const WorkerConfig config = WorkerConfig::Load();
  const std::string json = config.ToJson();
  EXPECT_EQ(json.find("secret-token"), std::string::npos);
  // The key is still written, with null for its value, so the output shows every setting without
  // giving the secret away.
  EXPECT_NE(json.find("\"ApiToken\": null"), std::string::npos);
  EXPECT_NE(json.find('\n'), std::string::npos);  // indented
  EXPECT_LT(json.find("ServiceLabel"), json.find("ApiBaseUrl"));
  EXPECT_LT(json.find("EncoderPath"), json.find("WorkerId"));
  // What ToJson writes reads back as the same settings.
  WriteFile(json);
  WorkerConfig back = *WorkerConfig::ReadFile(WorkerConfig::FilePath());
  // ReadFile takes neither the worker id nor the token from a file, so both are copied over before
  // the two configs are compared as a whole.
  back.WorkerId = config.WorkerId;
  back.ApiToken = config.ApiToken;
  EXPECT_EQ(back, config);
}

TEST(WorkerConfigValues, CatalogUrlIgnoresTrailingSlashes) {
  WorkerConfig config;
  config.ContentPath = "avatars";
  // However many slashes end the base, the URL gets exactly one. The version goes in twice, as a
  // folder and in the file's name.
  for (const char* base : {"http://cdn", "http://cdn/", "http://cdn//", "http://cdn///"}) {
    config.ContentBaseUrl = base;
    EXPECT_EQ(config.BuildCatalogUrl("v2"), "http://cdn/avatars/v2/catalog_v2.json") << base;
  }
}

TEST(WorkerConfigValues, MaxFramesRoundsHalfToEvenAndIsAtLeastOne) {
  struct Case {
    std::int32_t fps;
    float seconds;
    std::int32_t frames;
  };
  // A frame rate of 0 or below counts as 1, so -5 over 2 s gives 2. Of the halves, 2.5 goes to 2
  // and 3.5 to 4. A product that rounds to zero, such as 10 * 0.01 = 0.1, is lifted to one frame.
  const Case cases[] = {{24, 3.0f, 72}, {0, 3.0f, 3},  {-5, 2.0f, 2}, {1, 2.5f, 2},
                        {1, 3.5f, 4},   {24, 0.0f, 1}, {10, 0.01f, 1}};
  for (const Case& c : cases) {
    WorkerConfig config;
    config.FramesPerSecond = c.fps;
    config.DurationSeconds = c.seconds;
    EXPECT_EQ(config.MaxFrames(), c.frames) << c.fps << " fps, " << c.seconds << " s";
  }
}

TEST(WorkerConfigValues, SettingsThatWouldFailEveryJobAreNamed) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*change)(WorkerConfig&);
    // Every fragment listed must be in the message, so that it tells which setting to change and
    // what its value is.
    std::vector<const char*> named;  // empty: accepted
  };
  // Limits come in pairs, with the last value that passes and the first that does not. NaN has a
  // case of its own because NaN <= 0 is false, so a check written that way round would accept it.
  const Case cases[] = {
      {"defaults", [](WorkerConfig&) {}, {}},
      {"equal sizes", [](WorkerConfig& c) { c.OutputSize = c.CaptureSize; }, {}},
      {"output above capture",
       [](WorkerConfig& c) { c.OutputSize = 2048; },
       {"OutputSize 2048 is above CaptureSize 1024"}},
      {"capture 0", [](WorkerConfig& c) { c.CaptureSize = 0; }, {"CaptureSize 0"}},
      {"output 0", [](WorkerConfig& c) { c.OutputSize = 0; }, {"OutputSize 0"}},
      {"pixels per unit 0", [](WorkerConfig& c) { c.PixelsPerUnit = 0; }, {"PixelsPerUnit"}},
      {"pixels per unit negative",
       [](WorkerConfig& c) { c.PixelsPerUnit = -1; },
       {"PixelsPerUnit"}},
      {"pixels per unit nan",
       [](WorkerConfig& c) { c.PixelsPerUnit = std::nanf(""); },
       {"PixelsPerUnit"}},
      {"poll negative",
       [](WorkerConfig& c) { c.PollIntervalSeconds = -1; },
       {"PollIntervalSeconds"}},
      {"timeout 0",
       [](WorkerConfig& c) { c.RequestTimeoutSeconds = 0; },
       {"RequestTimeoutSeconds"}},
      // The frame codec decodes squares up to 4096 pixels a side.
      {"capture 4096", [](WorkerConfig& c) { c.CaptureSize = 4096; }, {}},
      {"capture 4097", [](WorkerConfig& c) { c.CaptureSize = 4097; }, {"CaptureSize 4097", "4096"}},
      {"capture 8192", [](WorkerConfig& c) { c.CaptureSize = 8192; }, {"CaptureSize 8192"}},
      {"capture 16384", [](WorkerConfig& c) { c.CaptureSize = 16384; }, {"CaptureSize 16384"}},
      // The frame tool's images come back twice as large and are decoded too.
      {"capture 2048 with the frame tool",
       [](WorkerConfig& c) {
         // Doubled, 2048 is 4096, which is just what the codec still decodes.
         c.CaptureSize = 2048;
         c.UseFrameTool = true;
       },
       {}},
      {"capture 2049 with the frame tool",
       [](WorkerConfig& c) {
         // Doubled, 2049 is 4098. The capture alone would pass, so the message has to name the
         // frame tool setting as well.
         c.CaptureSize = 2049;
         c.UseFrameTool = true;
       },
       {"CaptureSize 2049", "UseFrameTool"}},
      // The frame cap.
      {"frame rate 10^9",
       [](WorkerConfig& c) {
         // The product is 10^9 frames against a cap of 10000, and the message must give both
         // factors and the cap. The space after "DurationSeconds 1" in the expected text makes
         // sure that the value ends there.
         c.FramesPerSecond = 1000000000;
         c.DurationSeconds = 1;
       },
       {"FramesPerSecond 1000000000", "DurationSeconds 1 ", "10000"}},
      {"duration 10^9",
       [](WorkerConfig& c) { c.DurationSeconds = 1e9f; },
       {"FramesPerSecond 24", "DurationSeconds 1e+09"}},
      {"duration infinite",
       [](WorkerConfig& c) { c.DurationSeconds = std::numeric_limits<float>::infinity(); },
       {"DurationSeconds"}},
      {"the most frames",
       [](WorkerConfig& c) {
         // 100 * 100 = 10000 frames, exactly the cap, is still accepted.
         c.FramesPerSecond = 100;
         c.DurationSeconds = 100;
       },
       {}},
      {"one frame above the most",
       [](WorkerConfig& c) {
         c.FramesPerSecond = 1;
         c.DurationSeconds = 10001;
       },
       {"10001 frames"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkerConfig config;
    // Each case starts from fresh defaults, which have no problems, so what is reported comes from
    // its own change.
    c.change(config);
    const auto problems = config.SettingProblems();
    if (c.named.empty()) {
      // The message is built only when the check fails, which is when problems holds a value, so
      // reading it here is valid.
      EXPECT_FALSE(problems.has_value()) << *problems;
    } else {
      // ASSERT, because the loop below reads through the optional.
      ASSERT_TRUE(problems.has_value());
      for (const char* named : c.named)
        EXPECT_NE(problems->find(named), std::string::npos) << named << " in " << *problems;
    }
  }
}

TEST(WorkerConfigValues, CatalogUrlRefusesAVersionThatIsNotOnePathSegment) {
  WorkerConfig config;
  config.ContentBaseUrl = "http://cdn";
  config.ContentPath = "avatars";
  // Dots are fine inside a version, even two in a row at either end; it is a segment made of
  // nothing but one or two dots that a URL resolves as a path step.
  for (const char* plain : {"v1", "v2.1", "2026-01_rc", "..v", "v..", "v.1"})
    EXPECT_EQ(config.BuildCatalogUrl(plain),
              std::string("http://cdn/avatars/") + plain + "/catalog_" + plain + ".json");
  // Each of these would lead the URL elsewhere or cut it short: separators of either kind, the
  // marks for query and fragment, a percent escape that may be decoded to dots, and control
  // characters. The length of 4 keeps the NUL and the x after it in the string.
  const std::string refused[] = {
      "../../../../etc",       "v1/../v2", "v1?x=1#", "v1#", "v%2e%2e", "v1\\..", ".", "..",
      std::string("v1\0x", 4), "v1\n",     "v\x7f",   "\t"};
  for (const std::string& version : refused) {
    // Some of the versions hold control characters, so the trace shows them in printable form.
    SCOPED_TRACE(PrintableText(version));
    // The same rule is reached in two ways: VersionProblem describes what is wrong, and
    // BuildCatalogUrl throws, so that no URL is made from such a version.
    EXPECT_TRUE(WorkerConfig::VersionProblem(version).has_value());
    EXPECT_THROW(config.BuildCatalogUrl(version), Engine::ArgumentError);
  }
  // A quoted control character is shown, not written raw.
  const auto problem = WorkerConfig::VersionProblem(std::string("a\0b", 3));
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("a\\x00b"), std::string::npos) << *problem;
  EXPECT_EQ(problem->find('\0'), std::string::npos);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
