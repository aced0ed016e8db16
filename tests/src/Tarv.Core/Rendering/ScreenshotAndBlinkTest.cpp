// The screenshot components (a camera's target as an RGB PNG ten seconds after start, the
// errors that write nothing, a path that cannot be written), the canvas fitter's match and the
// particle blinker's spells.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Tarv.Core/Rendering/CanvasAspectFitter.h"
#include "Tarv.Core/Rendering/KitTexts.h"
#include "Tarv.Core/Rendering/ScreenshotCapture.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

namespace fs = std::filesystem;
using Engine::Ref;

// Reads the file as raw bytes; binary mode keeps line-end translation from altering the PNG. A
// file that cannot be opened gives an empty vector and no error, so callers have to check the size
// before indexing.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a camera that renders into a 64 x 36 target, a screenshot component bound to it
// and a data folder of its own, so that anything found in the folder was written by that test.
class ScreenshotTest : public ::testing::Test {
 protected:
  // The members are already initialised when this body runs, so the camera, target and component
  // exist. The data path is set before any frame is stepped, and so before the component can
  // write.
  ScreenshotTest() {
    fs::create_directories(folder_);
    Engine::Application::SetDataPath(folder_);
    camera_->GetTransform()->SetPosition(Engine::Vector3(0, 0, -10));
    // The camera is handed a Ref; the shared pointer in target_ is what the fixture keeps the
    // texture by.
    camera_->SetTargetTexture(Ref<Engine::RenderTexture>(target_.get()));
    shot_->camera = camera_;
  }
  ~ScreenshotTest() override {
    Engine::Application::SetDataPath({});
    // The overload with an error code does not throw. An exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path File() const { return folder_ / std::string(KitTexts::kCameraScreenshotFile); }

  // Declared before camera_ and shot_, whose initialisers use it: members are built in declaration
  // order and destroyed in reverse, so the world also outlasts them.
  Orlith::Testing::TestWorld world_;
  // The process id keeps test programs that run at the same time out of each other's folder.
  fs::path folder_ = fs::temp_directory_path() / ("orlith-shot-" + std::to_string(::getpid()));
  std::shared_ptr<Engine::RenderTexture> target_ = Engine::RenderTexture::Create(64, 36, 0);
  Ref<Engine::Camera> camera_ = world_.CreateWith<Engine::Camera>("Camera");
  Ref<CameraTargetScreenshot> shot_ = world_.CreateWith<CameraTargetScreenshot>("Shot");
};

TEST_F(ScreenshotTest, TheTargetIsWrittenAsAnRgbPngTenSecondsAfterStart) {
  // Ten seconds at 60 frames a second end at frame 600. Looking after 590 and after 610 frames
  // leaves ten frames of slack on either side for rounding in the summed frame times.
  world_.StepFrames(590);
  EXPECT_FALSE(fs::exists(File()));
  world_.StepFrames(20);
  ASSERT_TRUE(fs::exists(File()));
  const std::vector<std::uint8_t> png = ReadAll(File());
  EXPECT_EQ(Engine::ImageConversion::ProbeSize(png), Engine::Vector2Int(64, 36));
  // Guards the index below, as the assertion stops the test if the file is shorter.
  ASSERT_GT(png.size(), 25u);
  // A PNG's colour type is byte 25: the signature takes 8 bytes, the chunk's length and type 8,
  // the two sides 8 and the bit depth 1. Type 2 has no alpha channel.
  EXPECT_EQ(png[25], 2) << "colour type: RGB without alpha";
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ScreenshotTest, MissingInputsAndAnUnwritablePathLogAnErrorAndWriteNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no camera", [&] { shot_->camera = nullptr; }},
      {"a camera without a target", [&] { camera_->SetTargetTexture(nullptr); }},
      {"a target that is not created", [&] { target_->Release(); }},
      {"a data folder that does not exist",
       [&] { Engine::Application::SetDataPath(folder_ / "gone"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    // Cleared after the arrangement, so that the one error counted below comes from Capture.
    world_.ClearLog();
    // Called directly, so no case has to wait out the ten seconds.
    shot_->Capture();
    EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 1u);
    EXPECT_TRUE(fs::is_empty(folder_)) << "nothing written, no partial file";
  }
}

TEST(CanvasAspectFitterTest, WiderScreensMatchHeightNarrowerOnesWidth) {
  Orlith::Testing::TestWorld world;
  Ref<Engine::CanvasScaler> scaler = world.CreateWith<Engine::CanvasScaler>("Canvas");
  Ref<CanvasAspectFitter> fitter = scaler->GetGameObject()->AddComponent<CanvasAspectFitter>();
  struct Case {
    int width, height;
    float match;
  };
  // The ratios are about 2.37, 1.33 and 1.78. A 16:9 screen gets 1 like the wider one, so it
  // belongs to the side that matches height.
  for (const Case& c : {Case{2560, 1080, 1.0f}, Case{1024, 768, 0.0f}, Case{1920, 1080, 1.0f}}) {
    Engine::Screen::SetResolution(c.width, c.height, false);
    fitter->Fit();
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    EXPECT_EQ(scaler->UiScaleMode(), Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  }
  // The resolution is static state and outlives this test's world, so it is left at one fixed
  // size.
  Engine::Screen::SetResolution(800, 450, false);
}

TEST(ParticleBlinkerTest, SpellTimesAndTheForcedMinute) {
  // The times are random, so many draws are checked against the range and none against an exact
  // value.
  for (int k = 0; k < 200; ++k) {
    const float on = ParticleBlinker::RandomOnTime();
    const float off = ParticleBlinker::RandomOffTime();
    EXPECT_GE(on, 2.4f - 1e-5f);
    EXPECT_LE(on, 5.0f + 1e-5f);
    EXPECT_GE(off, 20.0f);
    EXPECT_LE(off, 100.0f);
  }
  EXPECT_TRUE(ParticleBlinker::IsForcedMinute(0));
  EXPECT_TRUE(ParticleBlinker::IsForcedMinute(50));
  EXPECT_FALSE(ParticleBlinker::IsForcedMinute(9));

  Orlith::Testing::TestWorld world;
  // The clock source below captures this variable by reference, so assigning a new time moves the
  // clock for the blinker. Stepping frames does not move it.
  Engine::DateTime now(2026, 12, 27, 12, 9, 50, Engine::DateTimeKind::Local);
  Engine::Clock::SetSource([&now] { return now.ToUniversalTime(); });
  Ref<ParticleBlinker> blinker = world.CreateWith<ParticleBlinker>("Sparks");
  // Minute 9 is not forced, so this is an ordinary first spell of at most 5 seconds.
  world.Step();
  EXPECT_TRUE(blinker->Playing());
  EXPECT_LE(blinker->Timer(), 5.0f);
  // 360 frames are 6 seconds at 60 a second: longer than the longest spell and far shorter than
  // the shortest pause, so the blinker must be off.
  world.StepFrames(360);
  EXPECT_FALSE(blinker->Playing());  // its spell is over: a pause of 20 s or more
  // At a tenth minute it is forced on for the whole minute with ten seconds to run.
  now = Engine::DateTime(2026, 12, 27, 12, 10, 0, Engine::DateTimeKind::Local);
  world.StepFrames(600);
  EXPECT_TRUE(blinker->Playing());
  // Ten seconds of frames have passed and the timer still shows 10, so it is set anew in each
  // frame of the forced minute rather than counting down.
  EXPECT_FLOAT_EQ(blinker->Timer(), 10.0f);
  now = Engine::DateTime(2026, 12, 27, 12, 11, 0, Engine::DateTimeKind::Local);
  // 610 frames are a little over the ten seconds left on the timer. The pause that follows starts
  // at 20 seconds or more and has lost only a fraction of a second, hence the bound of 19.
  world.StepFrames(610);
  EXPECT_FALSE(blinker->Playing());
  EXPECT_GE(blinker->Timer(), 19.0f);
}

}  // namespace
}  // namespace Tarv::Core
