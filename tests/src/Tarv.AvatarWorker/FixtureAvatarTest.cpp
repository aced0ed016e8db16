// The worker's real stages over the avatar catalogues the build serves (content/avatar, v1
// and v2) and the built-in avatar template: each version dressed, posed and captured over
// its loop with true alpha; part keys checked under their family's address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/AvatarPoseRenderer.h"
#include "Tarv.AvatarWorker/ContentCatalogSwitcher.h"
#include "Tarv.AvatarWorker/FrameCodec.h"
#include "Tarv.AvatarWorker/JobStages.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentSource.h"
#include "engine/content/InvalidKeyError.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/world/TestWorld.h"

#ifndef ORLITH_AVATAR_CONTENT_DIR
#error "ORLITH_AVATAR_CONTENT_DIR must name the served avatar catalogues"
#endif
#ifndef ORLITH_PLAYER_DATA_DIR
#error "ORLITH_PLAYER_DATA_DIR must name the program's built-in files"
#endif

namespace Tarv::AvatarWorker {
namespace {

// 128 pixels over 10.24 world units, as the default 1024 at 100 pixels per unit.
constexpr std::int32_t kSize = 128;
constexpr float kPixelsPerUnit = 12.5f;

AvatarAppearance FullAppearance() {
  AvatarAppearance appearance;
  appearance.PartKeyA = "robe";
  appearance.PartKeyB = "cape";
  appearance.PartKeyC = "staff";
  appearance.PartKeyD = "torso";
  appearance.BodyColour = "ffcc99";
  return appearance;
}

class FixtureAvatarTest : public testing::Test {
 protected:
  FixtureAvatarTest() {
    http_.ServeStatic("/", ORLITH_AVATAR_CONTENT_DIR);
    Engine::Resources::SetRoot(std::filesystem::path(ORLITH_PLAYER_DATA_DIR) / "Resources");
    Engine::Addressables::SetContentSource(
        std::make_shared<Engine::HttpContentSource>(http_.BaseUrl()));
    config_.ContentBaseUrl = http_.BaseUrl();
    config_.CaptureSize = kSize;
    config_.PixelsPerUnit = kPixelsPerUnit;
    config_.FramesPerSecond = 24;
    config_.DurationSeconds = 3;
    auto camera = world_.CreateWith<Engine::Camera>("Capture Camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto parent = world_.CreateObject("Avatar Parent");
    auto avatarTemplate = Engine::Resources::Load<Engine::GameObject>("Avatar/Template");
    EXPECT_TRUE(avatarTemplate) << "the built-in template is missing under "
                                << Engine::Resources::Root();
    if (!avatarTemplate) return;
    renderer_ = std::make_unique<AvatarPoseRenderer>(
        camera, avatarTemplate, parent->GetTransform(),
        AvatarPoseRendererOptions{kSize, kPixelsPerUnit, config_.FramesPerSecond,
                                  config_.DurationSeconds});
    catalog_ = std::make_unique<CatalogSwitcher>(config_);
    stages_ = MakeEngineJobStages(config_, renderer_.get(), catalog_.get(), nullptr);
  }

  // Runs the task to its end over real loopback I/O; rethrows its error.
  template <class T>
  T Finish(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 60.0));
    return task.Result();
  }
  void Finish(Engine::Task<void> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 60.0));
    task.Result();
  }

  CapturedFrames Render(const std::string& version, AvatarAppearance appearance) {
    Finish(stages_->EnsureCatalogAsync(version));
    return Finish(stages_->RenderAsync(appearance, {}, {}));
  }

  // The captured pixel at a world position (rows bottom-up, the capture centred on 0, 0).
  static Engine::Color32 At(FrameCodec& codec, const std::vector<std::uint8_t>& png, float x,
                            float y) {
    std::span<const Engine::Color32> pixels = codec.Decode(png);
    const int px = static_cast<int>(kSize / 2 + x * kPixelsPerUnit);
    const int py = static_cast<int>(kSize / 2 + y * kPixelsPerUnit);
    return pixels[static_cast<std::size_t>(py * kSize + px)];
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  WorkerConfig config_;
  std::unique_ptr<AvatarPoseRenderer> renderer_;
  std::unique_ptr<CatalogSwitcher> catalog_;
  std::shared_ptr<JobStages> stages_;
};

TEST_F(FixtureAvatarTest, EachVersionCapturesItsLoopWithTrueAlpha) {
  ASSERT_TRUE(stages_);
  struct Case {
    const char* version;
    std::int32_t frames;  // the loops' common multiple at 24 fps, capped at 72
    bool robeRed;         // v1's robe is blue, v2's red
  };
  // v1: 1.0 s and 0.5 s -> 24 frames; v2: 1.0 s and 1.25 s -> 120, capped at 72. Each
  // switch must dress the avatar from the new version's assets, not from those the asset
  // cache kept of the last avatar (v2 would then loop in v1's 24 frames), and back again.
  const Case cases[] = {{"v1", 24, false}, {"v2", 72, true}, {"v1", 24, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CapturedFrames frames = Render(c.version, FullAppearance());
    ASSERT_EQ(frames.Frames().size(), static_cast<std::size_t>(c.frames));
    EXPECT_EQ(frames.FrameSize(), kSize);
    EXPECT_EQ(frames.FrameRate(), 24);
    FrameCodec codec;
    const auto& first = frames.Frames().front();
    // Outside the avatar nothing is drawn: fully transparent.
    EXPECT_EQ(At(codec, first, -4.5f, 4.5f).a, 0);
    // The cape alone (beside the body, away from the staff) is drawn at 0.6 opacity.
    const Engine::Color32 cape = At(codec, first, -2.0f, 0.0f);
    EXPECT_GT(cape.a, 120);
    EXPECT_LT(cape.a, 190);
    EXPECT_GT(cape.g, cape.r);
    // The robe over the body: opaque, in its version's colour.
    const Engine::Color32 robe = At(codec, first, 0.0f, 0.0f);
    EXPECT_EQ(robe.a, 255);
    EXPECT_EQ(robe.r > robe.b, c.robeRed) << int(robe.r) << " " << int(robe.b);
    // The animators move the parts: the middle of the loop differs from its start.
    EXPECT_NE(frames.Frames()[frames.Frames().size() / 2], first);
  }
}

TEST_F(FixtureAvatarTest, PartKeysAreCheckedUnderTheirFamilysAddress) {
  ASSERT_TRUE(stages_);
  Finish(stages_->EnsureCatalogAsync("v1"));
  struct Case {
    const char* name;
    AvatarAppearance appearance;
    bool known;
  };
  AvatarAppearance unknown = FullAppearance();
  unknown.PartKeyB = "no-such-cape";
  AvatarAppearance wrongFamily = FullAppearance();
  wrongFamily.PartKeyA = "cape";  // a two-sided part's key given as the base visual's
  AvatarAppearance blanks;
  blanks.PartKeyA = "robe";
  blanks.PartKeyB = " ";
  blanks.PartKeyC = "";
  const Case cases[] = {{"every family known", FullAppearance(), true},
                        {"blank keys are not looked up", blanks, true},
                        {"unknown key", unknown, false},
                        {"key of another family", wrongFamily, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.known) {
      EXPECT_NO_THROW(Finish(RequireKnownPartKeysAsync(c.appearance)));
    } else {
      EXPECT_THROW(Finish(RequireKnownPartKeysAsync(c.appearance)), Engine::InvalidKeyError);
    }
  }
}

}  // namespace
}  // namespace Tarv::AvatarWorker
