// The capture camera and the pose renderer over avatars built in code: a template with a
// character appearance, a half-transparent sprite, animators of chosen loop lengths and a
// particle system.
#include <gtest/gtest.h>

#include "Tarv.AvatarWorker/AvatarPoseRenderer.h"
#include "Tarv.AvatarWorker/CaptureCamera.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.AvatarWorker/PixelTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;

// 32 pixels at 100 per unit show 0.32 units, so the view reaches 0.16 units from its centre to
// each side.
constexpr std::int32_t kSize = 32;
constexpr float kPixelsPerUnit = 100.0f;

// Fixture with a world, a camera and avatars built in code. It replaces the loaders in the shared
// AppearanceContent with ones that finish at once and load nothing, so dressing an avatar needs no
// real content and the tests can check which ids were asked for. The destructor puts the defaults
// back.
class AvatarCaptureTest : public testing::Test {
 protected:
  AvatarCaptureTest() {
    // The 4 x 4 texture needs 16 texels. They are white so that the renderer's colour alone
    // decides the colour in the capture.
    white_->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    white_->Apply();
    camera_ = world_.CreateWith<Engine::Camera>("Capture Camera");
    camera_->GetTransform()->SetPosition({0, 0, -10});
    // The template stays far off to the side (as a prefab would be out of the scene); the
    // parent brings each instance back in front of the camera.
    parent_ = world_.CreateObject("Avatars");
    // A template at x = 1000 that keeps its local position under this parent ends up at 1000 -
    // 1000 = 0, the camera's own x.
    parent_->GetTransform()->SetPosition({-1000, 0, 0});
    // This is a reference to the shared content, so the assignments below change it for all code
    // that reads it.
    auto& content = DataGame::AppearanceContent::Current();
    // Makes a loader that notes its kind and id, with "-" for a missing id, and completes at once
    // with an empty object. The order of loads_ is thus the order in which the parts were asked
    // for.
    const auto load = [this](const char* what) {
      return [this, what](DataGame::AppearanceContent::Id id) {
        loads_.push_back(std::string(what) + "=" + id.value_or("-"));
        return Engine::FromResult(ObjectRef());
      };
    };
    content.Prepare = [](std::vector<std::string>, std::string) {
      return Engine::FromResult(true);
    };
    content.LoadBodyPart = load("body");
    content.LoadBaseVisual = load("visual");
    content.LoadTwoSidedPart = load("twoSided");
    content.LoadPosedPart = load("posed");
    // Joined parts are not noted, so a request for one would not show up in loads_.
    content.LoadJoined = [](DataGame::AppearanceContent::Id, DataGame::AppearanceContent::Id) {
      return Engine::FromResult(ObjectRef());
    };
  }
  // The installed loaders hold this fixture's pointer and write to loads_, so they must be gone
  // before the fixture is.
  ~AvatarCaptureTest() override {
    DataGame::AppearanceContent::Current() = DataGame::AppearanceContent::Defaults();
  }

  // A 16 x 16 pixel square (at 100 pixels per unit) of colour in the capture's top-left quarter.
  ObjectRef MakeTemplate(Color colour, bool withAppearance = true) {
    ObjectRef avatar = world_.CreateObject("Avatar Template");
    avatar->GetTransform()->SetPosition({1000, 0, 0});
    // Without the appearance component there is nothing to dress, which the test of refused input
    // relies on.
    if (withAppearance) {
      ObjectRef figure = Child(avatar, "Figure");
      Ref<DataGame::CharacterAppearance> appearance =
          figure->AddComponent<DataGame::CharacterAppearance>();
      ObjectRef bodyRoot = Child(figure, "Body Root");
      appearance->SetBodySockets(
          bodyRoot, Child(bodyRoot, std::string(DataGame::DataGameTexts::kBodyVariantAChild)),
          Child(bodyRoot, std::string(DataGame::DataGameTexts::kBodyVariantBChild)));
    }
    ObjectRef body = Child(avatar, "Body");
    Ref<Engine::SpriteRenderer> renderer = body->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Ref<Engine::Sprite>(sprite_.get()));
    renderer->SetColor(colour);
    // The square is 0.16 units wide, so with its centre at (-0.08, 0.08) it spans x from -0.16 to
    // 0 and y from 0 to 0.16. That is columns 0 to 15 and the upper 16 rows.
    body->GetTransform()->SetLocalPosition({-0.08f, 0.08f, 0});
    // The particle system is in each template and must not lengthen the capture: an avatar without
    // animators still gives one frame.
    Child(avatar, "Sparks")->AddComponent<Engine::ParticleSystem>();
    return avatar;
  }

  // An animator whose one state lasts `seconds`.
  void AddLoop(const ObjectRef& avatar, float seconds, bool enabled = true) {
    auto clip = Engine::AnimationClip::Create("Loop " + std::to_string(seconds));
    clip->SetLength(seconds);
    auto controller = Engine::AnimatorController::Create();
    controller->AddState("Loop", clip);
    // The animator gets a Ref made from a raw pointer, so the fixture holds shared pointers to the
    // clip and its controller after this function returns.
    clips_.push_back(clip);
    controllers_.push_back(controller);
    Ref<Engine::Animator> animator = Child(avatar, "Animated")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Ref<Engine::RuntimeAnimatorController>(controller.get()));
    animator->SetEnabled(enabled);
  }

  ObjectRef Child(const ObjectRef& parent, const std::string& name) {
    ObjectRef child = world_.CreateObject(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // The defaults allow 24 * 3 = 72 frames, the cap that the tests below count on.
  AvatarPoseRendererOptions Options(std::int32_t fps = 24, float seconds = 3.0f) const {
    AvatarPoseRendererOptions options;
    options.CaptureSize = kSize;
    options.PixelsPerUnit = kPixelsPerUnit;
    options.FramesPerSecond = fps;
    options.DurationSeconds = seconds;
    return options;
  }

  template <class T>
  void RunToEnd(const Engine::Task<T>& task) {
    // A failed assertion leaves this helper but not the calling test, so callers go on to check
    // the task themselves.
    ASSERT_TRUE(world_.RunUntil([&] { return task.IsCompleted(); }, 120.0));
  }

  // Sets the variant and no part keys. The variant "B" is what the dressed instance is later
  // checked for.
  static AvatarAppearance Look() {
    AvatarAppearance look;
    look.BodyVariant = "B";
    return look;
  }

  // The world is declared first, so it exists before the objects made in it, and it is destroyed
  // after the textures, clips and controllers below.
  Orlith::Testing::TestWorld world_;
  Ref<Engine::Camera> camera_;
  ObjectRef parent_;
  // Must stay above sprite_, whose initialiser uses this texture.
  std::shared_ptr<Engine::Texture2D> white_ = Engine::Texture2D::Create(4, 4, "white");
  // 4 texels at 25 per unit: 0.16 units, 16 capture pixels.
  std::shared_ptr<Engine::Sprite> sprite_ =
      Engine::Sprite::Create(white_, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 25.0f);
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
  std::vector<std::shared_ptr<Engine::AnimatorController>> controllers_;
  std::vector<std::string> loads_;
};

// ---- Capture camera ----

TEST_F(AvatarCaptureTest, TheCameraIsSetUpForOffScreenCapturesOfOnePixelPerUnitStep) {
  CaptureCamera capture(camera_, 1024, 100.0f);
  // The orthographic size is half the height in units: 1024 / 100 / 2 = 5.12.
  EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 5.12f);
  EXPECT_FALSE(camera_->Enabled());
  EXPECT_EQ(camera_->ClearFlags(), Engine::CameraClearFlags::SolidColor);
  ASSERT_TRUE(camera_->TargetTexture());
  EXPECT_EQ(camera_->TargetTexture()->Name(), CaptureCamera::kTargetName);
  EXPECT_EQ(camera_->TargetTexture()->Width(), 1024);
  // After Dispose the camera has no target texture any more, and a further capture is refused
  // instead of drawing elsewhere.
  capture.Dispose();
  EXPECT_FALSE(camera_->TargetTexture());
  EXPECT_THROW(capture.CaptureFramePng(), Engine::InvalidOperationError);
  EXPECT_THROW(CaptureCamera(Ref<Engine::Camera>(), 1024, 100.0f), Engine::ArgumentNullError);
  EXPECT_THROW(CaptureCamera(camera_, 0, 100.0f), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(CaptureCamera(camera_, 64, 0.0f), Engine::ArgumentOutOfRangeError);
}

TEST_F(AvatarCaptureTest, AFrameHasTrueAlphaAndIsUpright) {
  ObjectRef avatar = MakeTemplate(Color(1, 0, 0, 0.5f));
  avatar->GetTransform()->SetPosition({0, 0, 0});  // in front of the camera itself
  CaptureCamera capture(camera_, kSize, kPixelsPerUnit);
  const Engine::DecodedImage image = Engine::ImageConversion::Decode(capture.CaptureFramePng());
  ASSERT_EQ(image.width, kSize);
  // Rows bottom-up: the square is in the upper left, rows 16..31, columns 0..15.
  const Color32 inside = image.pixels[24 * kSize + 8];
  EXPECT_NEAR(inside.a, 128, 1);
  EXPECT_GE(inside.r, 253);
  EXPECT_EQ(inside.g, 0);
  EXPECT_EQ(inside.b, 0);
  // The lower left would be red if the image were upside down, and the upper right if it were
  // mirrored. Both must be fully transparent.
  EXPECT_EQ(image.pixels[8 * kSize + 8], Color32(0, 0, 0, 0));
  EXPECT_EQ(image.pixels[24 * kSize + 24], Color32(0, 0, 0, 0));
  // PNG is lossless, so the decoded file must match the pixels held by the capture exactly.
  EXPECT_EQ(image.pixels, capture.ResultPixels());
}

// ---- Pose renderer ----

TEST_F(AvatarCaptureTest, OneLoopOfEveryCountingAnimationIsCapturedCappedAtTheMostFrames) {
  struct Case {
    const char* name;
    std::vector<float> loops;
    std::int32_t fps;
    std::size_t frames;
    bool secondDisabled = false;
    float seconds = 3.0f;
  };
  // At 24 fps, 1.0 s is 24 frames and 0.5 s is 12, with a least common multiple of 24. 1.25 s is
  // 30 frames, and 24 with 30 gives 120, cut to 3 * 24 = 72. 0.05 s is just 1.2 frames and is left
  // out. At 8 fps a 10 s loop would be 80 frames, but the cap is 3 * 8 = 24.
  const Case cases[] = {
      {"no animators: one frame", {}, 24, 1},
      {"1.0 s and 0.5 s at 24: 24 frames", {1.0f, 0.5f}, 24, 24},
      {"1.0 s and 1.25 s: lcm 120, capped at 72", {1.0f, 1.25f}, 24, 72},
      {"a state under 1.5 frames does not count", {1.0f, 0.05f}, 24, 24},
      {"a disabled animator does not count", {0.5f, 1.25f}, 24, 12, true},
      {"a frame rate of 0 counts as 1: a 1 s loop is one frame", {1.0f}, 0, 1},
      {"a loop longer than the cap", {10.0f}, 8, 24},
      // A cap far past the most frames: a short loop still takes only its own frames.
      {"a duration of 10^9 s with a 1 s loop", {1.0f, 0.5f}, 24, 24, false, 1e9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectRef avatar = MakeTemplate(Color(0, 1, 0, 1));
    for (std::size_t i = 0; i < c.loops.size(); ++i)
      AddLoop(avatar, c.loops[i], !(c.secondDisabled && i == 1));
    // The frame rate and the duration are set when the renderer is made, so each case needs its
    // own.
    AvatarPoseRenderer renderer(camera_, avatar, parent_->GetTransform(),
                                Options(c.fps, c.seconds));
    Engine::Task<CapturedFrames> task = renderer.RenderAsync(Look(), {});
    RunToEnd(task);
    ASSERT_EQ(Tests::FailureText(task), "");
    EXPECT_EQ(task.Result().Frames().size(), c.frames);
    // A frame rate of 0 is reported as 1, the same value that the frame count was worked out with.
    EXPECT_EQ(task.Result().FrameRate(), std::max(1, c.fps));
    // The renderer is disposed while its template still exists. Then the template goes too, so the
    // cases do not pile up avatars in the world.
    renderer.Dispose();
    Engine::Object::DestroyImmediate(avatar);
  }
}

TEST_F(AvatarCaptureTest, ARenderDressesAFreshInstanceAndHandsTheFirstFrameOverAtOnce) {
  ObjectRef avatar = MakeTemplate(Color(0, 0, 1, 0.5f));
  // 0.5 s at 24 fps is 12 frames, and 12 frames last 500 ms, as checked below.
  AddLoop(avatar, 0.5f);
  AvatarPoseRenderer renderer(camera_, avatar, parent_->GetTransform(), Options());
  EXPECT_EQ(renderer.FrameRate(), 24);
  EXPECT_EQ(renderer.MaxFrames(), 72);
  AvatarAppearance look = Look();
  look.PartKeyA = "visual-7";
  look.PartKeyB = "two-3";
  look.PartKeyC = "posed-1";
  look.PartKeyD = "body-9";
  // The spaces and the missing # are deliberate: the render has to cope with a colour typed like
  // this.
  look.BodyColour = "  aa11cc ";
  std::vector<std::vector<std::uint8_t>> firstFrames;
  float stepDuringCapture = 0.0f;
  Engine::Task<CapturedFrames> task =
      renderer.RenderAsync(look, {}, [&](const std::vector<std::uint8_t>& png) {
        // Keeps each call, so that the size of the list shows the callback ran once and not for
        // every frame. The step is read here because it is changed just for the time of the
        // capture.
        firstFrames.push_back(png);
        stepDuringCapture = Engine::Time::CaptureDeltaTime();
      });
  RunToEnd(task);
  ASSERT_EQ(Tests::FailureText(task), "");
  const CapturedFrames frames = task.Result();
  ASSERT_EQ(frames.Frames().size(), 12u);
  EXPECT_EQ(frames.FrameSize(), kSize);
  EXPECT_EQ(frames.DurationMilliseconds(), 500);
  ASSERT_EQ(firstFrames.size(), 1u);
  EXPECT_EQ(firstFrames[0], frames.Frames()[0]);
  EXPECT_FLOAT_EQ(stepDuringCapture, 1.0f / 24.0f);
  // The step was 0 before the render, so it must be 0 again afterwards.
  EXPECT_EQ(Engine::Time::CaptureDeltaTime(), 0.0f);
  // Part A is part key 1 (the base visual), B two-sided, C posed, D the body.
  EXPECT_EQ(loads_, (std::vector<std::string>{"body=body-9", "visual=visual-7", "twoSided=two-3",
                                              "posed=posed-1"}));
  ASSERT_TRUE(renderer.Instance());
  // The template itself must stay undressed, so the renderer works on a copy under the given
  // parent.
  EXPECT_NE(renderer.Instance(), avatar);
  EXPECT_EQ(renderer.Instance()->GetTransform()->Parent(), parent_->GetTransform());
  Ref<DataGame::CharacterAppearance> dressed =
      renderer.Instance()->GetComponentInChildren<DataGame::CharacterAppearance>(true);
  ASSERT_TRUE(dressed);
  EXPECT_EQ(dressed->Variant(), "B");
  // True alpha: the half-transparent blue square.
  const Engine::DecodedImage image = Engine::ImageConversion::Decode(frames.Frames()[0]);
  EXPECT_NEAR(image.pixels[24 * kSize + 8].a, 128, 1);
  EXPECT_GE(image.pixels[24 * kSize + 8].b, 253);
  EXPECT_EQ(image.pixels[8 * kSize + 24], Color32(0, 0, 0, 0));

  // The next render replaces the instance.
  const ObjectRef first = renderer.Instance();
  Engine::Task<CapturedFrames> again = renderer.RenderAsync(Look(), {});
  RunToEnd(again);
  // The old handle turns false once its object is destroyed, so this shows that the first instance
  // is really gone and not merely replaced in the renderer.
  EXPECT_FALSE(first);
  EXPECT_TRUE(renderer.Instance());
}

TEST_F(AvatarCaptureTest, TheCaptureDeltaTimeIsRestoredAfterAFailureAndACancel) {
  ObjectRef avatar = MakeTemplate(Color(1, 1, 1, 1));
  AddLoop(avatar, 1.0f);
  // 0.25 differs from both the default of 0 and the capture step of 1 / 24, so the checks below
  // can tell a restored value from one that was reset or left behind.
  Engine::Time::SetCaptureDeltaTime(0.25f);
  {
    AvatarPoseRenderer renderer(camera_, avatar, parent_->GetTransform(), Options());
    Engine::CancellationTokenSource cancel;
    // The cancel comes from the first-frame callback, when the step has been changed and 23 of the
    // 24 frames are still to come.
    Engine::Task<CapturedFrames> task = renderer.RenderAsync(
        Look(), cancel.Token(), [&](const std::vector<std::uint8_t>&) { cancel.Cancel(); });
    RunToEnd(task);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Engine::Time::CaptureDeltaTime(), 0.25f);
  }
  {
    AvatarPoseRenderer renderer(camera_, avatar, parent_->GetTransform(), Options());
    // A disposed capture camera throws InvalidOperationError when a frame is asked for, which
    // makes the render fail after the avatar has been set up.
    renderer.Camera().Dispose();  // the capture itself fails
    Engine::Task<CapturedFrames> task = renderer.RenderAsync(Look(), {});
    RunToEnd(task);
    EXPECT_THROW((void)task.Result(), Engine::InvalidOperationError);
    EXPECT_EQ(Engine::Time::CaptureDeltaTime(), 0.25f);
    EXPECT_TRUE(renderer.Instance()) << "the instance stays until the next render";
  }
}

// However the renderer is made, a capture never runs past the most frames: the cap stops
// there, and a longer count is refused before a frame is taken or the step changed.
TEST_F(AvatarCaptureTest, TheFrameCapStopsAtTheMostFrames) {
  ObjectRef avatar = MakeTemplate(Color(1, 1, 1, 1));
  // 24 * 3 = 72 stays under the limit. The next two products are far above it, and 24 * 10^9 would
  // not even fit in 32 bits, so the cap must be applied before narrowing. The last one hits the
  // limit exactly.
  const struct {
    std::int32_t fps;
    float seconds;
    std::int32_t cap;
  } caps[] = {
      {24, 3.0f, 72},
      {1000000000, 1.0f, AvatarPoseRenderer::kMostFrames},
      {24, 1e9f, AvatarPoseRenderer::kMostFrames},
      {1, static_cast<float>(AvatarPoseRenderer::kMostFrames), AvatarPoseRenderer::kMostFrames}};
  for (const auto& c : caps) {
    AvatarPoseRenderer renderer(camera_, avatar, parent_->GetTransform(),
                                Options(c.fps, c.seconds));
    EXPECT_EQ(renderer.MaxFrames(), c.cap) << c.fps << " fps, " << c.seconds << " s";
  }
  Engine::Time::SetCaptureDeltaTime(0.25f);
  AvatarPoseRenderer renderer(camera_, avatar, parent_->GetTransform(), Options());
  bool called = false;
  // Calls the capture directly, because a render would cap the count itself and never ask for one
  // frame too many.
  auto task = renderer.CaptureFramesAsync(AvatarPoseRenderer::kMostFrames + 1, {},
                                          [&](const std::vector<std::uint8_t>&) { called = true; });
  RunToEnd(task);
  EXPECT_THROW((void)task.Result(), Engine::ArgumentOutOfRangeError);
  EXPECT_FALSE(called);
  // The step is still the value set above, so the refusal left it as it was.
  EXPECT_EQ(Engine::Time::CaptureDeltaTime(), 0.25f);
}

TEST_F(AvatarCaptureTest, MissingPiecesAreRefusedByKind) {
  ObjectRef plain = MakeTemplate(Color(1, 1, 1, 1), false);
  // Missing constructor arguments throw at once, whereas the errors of a render further down
  // arrive through its task.
  EXPECT_THROW(AvatarPoseRenderer(camera_, ObjectRef(), parent_->GetTransform(), Options()),
               Engine::ArgumentNullError);
  EXPECT_THROW(AvatarPoseRenderer(Ref<Engine::Camera>(), plain, parent_->GetTransform(), Options()),
               Engine::ArgumentNullError);
  AvatarPoseRenderer renderer(camera_, plain, parent_->GetTransform(), Options());
  // Both refusals are complete on return: the world is not run in this test, so a check that
  // waited for a later frame would fail here.
  Engine::Task<CapturedFrames> absent = renderer.RenderAsync(std::nullopt, {});
  ASSERT_TRUE(absent.IsCompleted());
  EXPECT_THROW((void)absent.Result(), Engine::ArgumentNullError);
  Engine::Task<CapturedFrames> undressable = renderer.RenderAsync(Look(), {});
  ASSERT_TRUE(undressable.IsCompleted());
  EXPECT_THROW((void)undressable.Result(), Engine::InvalidOperationError);
}

TEST(AvatarPoseRendererTest, NumbersOfTheLoopDurationAndColour) {
  EXPECT_EQ(AvatarPoseRenderer::Lcm(24, 30), 120);
  EXPECT_EQ(AvatarPoseRenderer::Lcm(1, 24), 24);
  EXPECT_EQ(AvatarPoseRenderer::Gcd(48, 18), 6);
  // The two numbers have no common factor, so the result is their full product. About 4.6 * 10^18
  // still fits below the signed 64-bit limit of about 9.2 * 10^18.
  EXPECT_EQ(AvatarPoseRenderer::Lcm(2147483647, 2147483629),
            4611685975477714963LL);  // no overflow in 64 bits
  struct Duration {
    std::size_t frames;
    std::int32_t fps;
    std::int32_t milliseconds;
  };
  // 70 frames at 24 fps last 2916.67 ms, rounded to 2917, and one frame 41.67 ms, rounded to 42.
  // One frame at 16 fps is exactly 62.5 ms, and this half goes to the even 62, not up to 63.
  for (const Duration& d : {Duration{72, 24, 3000}, Duration{70, 24, 2917}, Duration{1, 24, 42},
                            Duration{3, 8, 375}, Duration{1, 16, 62}}) {
    // The frames are empty byte lists, since the duration depends on just their count and the
    // frame rate.
    EXPECT_EQ(CapturedFrames(std::vector<std::vector<std::uint8_t>>(d.frames), d.fps, 64)
                  .DurationMilliseconds(),
              d.milliseconds)
        << d.frames << " at " << d.fps;
  }
  struct Colour {
    std::optional<std::string> in;
    std::optional<std::string> out;
  };
  // Spaces at the ends go and a # is put in front unless there is one. The length is not checked,
  // so "#12" passes, and blank text becomes no colour at all instead of a lone #.
  for (const Colour& c : {Colour{"  aa11cc ", "#aa11cc"}, Colour{"#aa11cc", "#aa11cc"},
                          Colour{" #12 ", "#12"}, Colour{"   ", std::nullopt},
                          Colour{"", std::nullopt}, Colour{std::nullopt, std::nullopt}}) {
    EXPECT_EQ(AvatarPoseRenderer::NormaliseColour(c.in), c.out) << c.in.value_or("(none)");
  }
}

}  // namespace
}  // namespace Tarv::AvatarWorker
