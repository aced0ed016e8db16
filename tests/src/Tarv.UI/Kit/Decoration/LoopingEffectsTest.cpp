/*
 * Drives the pulse, shine and keyword effects through a TestWorld frame by frame and compares what
 * they leave on the image, the band's anchors or the material with values worked out by hand.
 * Pulse and shine tests build their object inactive, set the effect's fields, activate it, let
 * LoopClock spend the first frame and then walk to increasing times. The keyword tests have no
 * such clock: Schedule steps the world itself and records the changes. Logged warnings and the
 * world's failure count are a second result beside the look, which tells a refused setting from a
 * crash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.UI/Kit/Decoration/LoopingEffects.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::PeriodicKeywordToggle;
using Tarv::UI::PulseEffect;
using Tarv::UI::ShineSweep;

// The times in the look tables are multiples of this, so a look falls on a whole frame; a new time
// that is not would be rounded to the nearest one.
constexpr double kFrame = 0.05;

// Virtual time of an effect's loop: the frame after the effect was enabled is its time 0
// (a tween's first tick passes no time); every later frame adds kFrame.
class LoopClock {
 public:
  // Keeps a reference, so the world has to outlive the clock.
  explicit LoopClock(Orlith::Testing::TestWorld& world) : world_(world) {}
  // Call it after the effect was enabled or played and before the first To, and again after each
  // restart; otherwise the count still belongs to the earlier loop.
  void Begin() {
    world_.Step(kFrame);
    frames_ = 0;
  }
  // Steps on to `seconds` after time 0 (never back).
  void To(double seconds) {
    // Rounding matters because 0.05 has no exact binary form: a quotient such as 11.999999 must
    // give 12 frames, not 11.
    const long target = std::lround(seconds / kFrame);
    // Counts whole frames instead of adding up seconds, so errors do not build up over a long
    // walk. A target already passed steps nothing.
    for (; frames_ < target; ++frames_) world_.Step(kFrame);
  }

 private:
  Orlith::Testing::TestWorld& world_;
  long frames_ = 0;
};

// ---- PulseEffect ----

struct PulseLook {
  // Seconds after time 0. The looks of a case must be in ascending order, since the clock cannot
  // go back.
  double time;
  float scaleX, scaleY, alpha;
};

// One setting of the effect with the looks it must show; `configure` runs while the object is
// still inactive, so the loop starts with its values.
struct PulseCase {
  std::string name;
  std::function<void(PulseEffect&)> configure;
  std::vector<PulseLook> looks;
};

// Owns the world and the image of the pulse made last; ExpectLook reads that image, so only one
// pulse can be checked at a time.
class PulseEffectTest : public testing::Test {
 protected:
  // A disabled pulse over an image of colour (0.2, 0.4, 0.6, 1).
  Ref<PulseEffect> MakePulse() {
    Ref<Engine::GameObject> object = world_.CreateObject("Pulse");
    // Inactive before the effect is added, so it cannot start until the test has set its fields
    // and activates the object.
    object->SetActive(false);
    image_ = object->AddComponent<Engine::Image>();
    image_->SetColor(Engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
    Ref<PulseEffect> pulse = object->AddComponent<PulseEffect>();
    pulse->graphic_ = image_;
    return pulse;
  }

  // Scale and alpha are eased and get a tolerance. The z scale, red and blue are compared exactly,
  // because the effect has to leave them as they were.
  void ExpectLook(float scaleX, float scaleY, float alpha, const std::string& what) const {
    const Engine::Vector3 scale = image_->GetTransform()->LocalScale();
    EXPECT_NEAR(scale.x, scaleX, 1e-4f) << what;
    EXPECT_NEAR(scale.y, scaleY, 1e-4f) << what;
    EXPECT_EQ(scale.z, 1.0f) << what;
    const Engine::Color colour = image_->Color();
    EXPECT_NEAR(colour.a, alpha, 1e-4f) << what;
    EXPECT_EQ(colour.r, 0.2f) << what;
    EXPECT_EQ(colour.b, 0.6f) << what;
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::Image> image_;
};

// The default scales run from 1 to 1.06 in x and 1.3 in y, so halfway gives 1 + 0.06 x 0.75 =
// 1.045 and 1 + 0.3 x 0.75 = 1.225. With no fade-in the alpha falls from 0.6 by OutQuad too: 0.6 x
// (1 - 0.75) = 0.15. Times 3.6 and 6.0 are the same halfway point one and two loops of 2.4 s
// later.
TEST_F(PulseEffectTest, LooksAtKnownTimesOfEveryLoop) {
  // OutQuad at a quarter of the way is 0.4375, halfway 0.75; InQuad halfway 0.25.
  const PulseCase cases[] = {
      {"defaults: grows and fades out over 2.4 s, again without a pause",
       [](PulseEffect&) {},
       {{0.0, 1.0f, 1.0f, 0.6f},
        {0.6, 1.02625f, 1.13125f, 0.3375f},
        {1.2, 1.045f, 1.225f, 0.15f},
        {3.6, 1.045f, 1.225f, 0.15f},
        {6.0, 1.045f, 1.225f, 0.15f}}},
      {"a quarter fading in: 0 up to the peak over 0.5 s, down again over 1.5 s",
       [](PulseEffect& p) {
         // With a fade-in the alpha rises by OutQuad and falls by InQuad, while the scale keeps
         // easing over the full 2 s. At 1.25 s the fall from 0.5 to 2.0 s is halfway: 0.6 x (1 -
         // 0.25) = 0.45. The scale is 0.625 of the way, eased 0.859375, so x is 1 + 0.06 x
         // 0.859375 = 1.0515625.
         p.fadeInShare_ = 0.25f;
         p.duration_ = 2.0f;
       },
       {{0.0, 1.0f, 1.0f, 0.0f},
        {0.25, 1.0140625f, 1.0703125f, 0.45f},
        {0.5, 1.02625f, 1.13125f, 0.6f},
        {1.25, 1.0515625f, 1.2578125f, 0.45f},
        {2.25, 1.0140625f, 1.0703125f, 0.45f}}},
      {"a delay of 1 s before every pulse shows the start look",
       [](PulseEffect& p) { p.delay_ = 1.0f; },
       {{0.5, 1.0f, 1.0f, 0.6f},
        {2.2, 1.045f, 1.225f, 0.15f},
        {3.6, 1.0f, 1.0f, 0.6f},
        {5.6, 1.045f, 1.225f, 0.15f}}},
      {"its own scales and peak",
       [](PulseEffect& p) {
         // Halfway through, x is 0.5 + 0.5 x 0.75 = 0.875 and y is 0.5 + 1.5 x 0.75 = 1.625; the
         // axes ease together but over their own distances.
         p.startScale_ = {0.5f, 0.5f};
         p.endScale_ = {1.0f, 2.0f};
         p.peakAlpha_ = 1.0f;
       },
       {{0.0, 0.5f, 0.5f, 1.0f}, {1.2, 0.875f, 1.625f, 0.25f}, {3.6, 0.875f, 1.625f, 0.25f}}},
      {"a fade-in share above 1 fades in over the whole pulse",
       [](PulseEffect& p) { p.fadeInShare_ = 3.0f; },
       {{0.0, 1.0f, 1.0f, 0.0f}, {1.2, 1.045f, 1.225f, 0.45f}, {3.6, 1.045f, 1.225f, 0.45f}}},
  };
  for (const PulseCase& c : cases) {
    Ref<PulseEffect> pulse = MakePulse();
    c.configure(*pulse);
    pulse->GetGameObject()->SetActive(true);
    // Asked before a frame has passed: activating the object starts the loop by itself, without a
    // call to Play.
    EXPECT_TRUE(pulse->IsPlaying()) << c.name;
    LoopClock clock(world_);
    clock.Begin();
    for (const PulseLook& look : c.looks) {
      clock.To(look.time);
      ExpectLook(look.scaleX, look.scaleY, look.alpha, c.name + " at " + std::to_string(look.time));
    }
    // Removed at once, so that this pulse does not run on while the next case steps the same
    // world.
    Engine::Object::DestroyImmediate(pulse->GetGameObject());
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Covers the three ways a running loop ends or restarts: disabling, enabling again, and Play on
// top of a running loop. Begin is called after both restarts, since each has a time 0 of its own.
TEST_F(PulseEffectTest, DisablingMidPulseRestoresTheStartLookAndEnablingStartsAgain) {
  Ref<PulseEffect> pulse = MakePulse();
  pulse->GetGameObject()->SetActive(true);
  LoopClock clock(world_);
  clock.Begin();
  clock.To(1.2);
  ExpectLook(1.045f, 1.225f, 0.15f, "mid-pulse");

  pulse->SetEnabled(false);
  EXPECT_FALSE(pulse->IsPlaying());
  ExpectLook(1.0f, 1.0f, 0.6f, "at once");
  // 30 frames are 1.5 s, longer than the 1.2 s the pulse had left, so a loop that had survived
  // would show.
  world_.StepFrames(30, kFrame);
  ExpectLook(1.0f, 1.0f, 0.6f, "and it stays");

  pulse->SetEnabled(true);
  clock.Begin();
  clock.To(0.6);
  ExpectLook(1.02625f, 1.13125f, 0.3375f, "a fresh pulse");
  // Playing again while it runs starts over rather than adding a second loop.
  pulse->Play();
  clock.Begin();
  clock.To(1.2);
  ExpectLook(1.045f, 1.225f, 0.15f, "after a second Play");
}

// A refused time must leave no loop, yet the start look is still applied: the image is made with
// alpha 1, so the 0.6 checked below can only come from the effect.
TEST_F(PulseEffectTest, TimesThatMakeNoPulseWarnAndLeaveTheStartLook) {
  const std::pair<std::string, std::function<void(PulseEffect&)>> cases[] = {
      {"negative duration", [](PulseEffect& p) { p.duration_ = -1.0f; }},
      {"no duration", [](PulseEffect& p) { p.duration_ = 0.0f; }},
      {"duration not a number", [](PulseEffect& p) { p.duration_ = std::nanf(""); }},
      {"negative delay", [](PulseEffect& p) { p.delay_ = -0.5f; }},
  };
  for (const auto& [name, configure] : cases) {
    // Clears the warning of the case before, which would otherwise satisfy this case's Logged
    // check.
    world_.ClearLog();
    Ref<PulseEffect> pulse = MakePulse();
    configure(*pulse);
    pulse->GetGameObject()->SetActive(true);
    EXPECT_FALSE(pulse->IsPlaying()) << name;
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "PulseEffect on Pulse")) << name;
    world_.StepFrames(20, kFrame);
    ExpectLook(1.0f, 1.0f, 0.6f, name);
    EXPECT_EQ(world_.FailureCount(), 0u) << name;
    Engine::Object::DestroyImmediate(pulse->GetGameObject());
  }

  // Without a graphic there is nothing to pulse, and nothing fails.
  Ref<PulseEffect> bare = world_.CreateWith<PulseEffect>("Bare");
  world_.StepFrames(5, kFrame);
  EXPECT_FALSE(bare->IsPlaying());
  // Disabling puts the start look back, so that path is run without a graphic as well.
  bare->SetEnabled(false);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// ---- ShineSweep ----

class ShineSweepTest : public testing::Test {
 protected:
  // A disabled sweep whose band sits under a 400 x 50 parent, with offsets of its own.
  Ref<ShineSweep> MakeSweep() {
    Ref<Engine::GameObject> parent = world_.CreateObject("Shine");
    // The sweep goes on this parent, so keeping it inactive holds the loop back until the test has
    // set the fields.
    parent->SetActive(false);
    parent->AddComponent<Engine::RectTransform>()->SetSizeDelta({400.0f, 50.0f});
    Ref<Engine::GameObject> bandObject = world_.CreateObject("Band");
    band_ = bandObject->AddComponent<Engine::RectTransform>();
    bandObject->GetTransform()->SetParent(parent->GetTransform(), false);
    // Not zero on purpose: ExpectBandAt wants both offsets at zero, which shows that the sweep
    // clears them and the anchors alone place the band.
    band_->SetOffsetMin({3.0f, 4.0f});
    band_->SetOffsetMax({-5.0f, -6.0f});
    Ref<ShineSweep> sweep = parent->AddComponent<ShineSweep>();
    sweep->band_ = band_;
    return sweep;
  }

  // The band's left anchor is `left`; it is bandWidth wide and spans the full height.
  void ExpectBandAt(float left, const std::string& what, float width = 0.28f) const {
    // Anchors are shares of the parent's width: a left anchor of minus the width puts the band
    // just outside the left edge, and 1 just outside the right one.
    EXPECT_NEAR(band_->AnchorMin().x, left, 1e-4f) << what;
    EXPECT_NEAR(band_->AnchorMax().x, left + width, 1e-4f) << what;
    EXPECT_EQ(band_->AnchorMin().y, 0.0f) << what;
    EXPECT_EQ(band_->AnchorMax().y, 1.0f) << what;
    EXPECT_EQ(band_->OffsetMin(), Engine::Vector2(0.0f, 0.0f)) << what;
    EXPECT_EQ(band_->OffsetMax(), Engine::Vector2(0.0f, 0.0f)) << what;
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::RectTransform> band_;
};

// One loop is a pause of 2.3 s and a sweep of 0.9 s, 3.2 s together. So 2.75 s is the middle of
// the first sweep, and 5.95 and 9.15 s are the middles of the next two. At 3.3 s the second pause
// has begun and the band is back at the left.
TEST_F(ShineSweepTest, BandWaitsThenCrossesAgainAndAgain) {
  Ref<ShineSweep> sweep = MakeSweep();
  sweep->GetGameObject()->SetActive(true);
  // No frame has been stepped yet: activation itself puts the band at its start, so it is not seen
  // at its authored place.
  ExpectBandAt(-0.28f, "placed at once");
  LoopClock clock(world_);
  clock.Begin();
  // Left anchor = -0.28 + 1.28 x InOutSine(t): 0.25 s into the 0.9 s sweep is 0.178606.
  const struct {
    double time;
    float progress;
    float left;
  } looks[] = {
      {0.0, 0.0f, -0.28f}, {2.25, 0.0f, -0.28f}, {2.55, 0.178606f, -0.0513841f},
      {2.75, 0.5f, 0.36f}, {3.3, 0.0f, -0.28f},  {5.45, 0.0f, -0.28f},
      {5.95, 0.5f, 0.36f}, {9.15, 0.5f, 0.36f},
  };
  for (const auto& look : looks) {
    clock.To(look.time);
    const std::string what = "at " + std::to_string(look.time);
    EXPECT_NEAR(sweep->Progress(), look.progress, 1e-4f) << what;
    ExpectBandAt(look.left, what);
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Unlike the pulse, a disabled sweep does not go back to its start; the next enabling does that.
TEST_F(ShineSweepTest, DisablingStopsTheBandWhereItIsUntilTheNextPlay) {
  Ref<ShineSweep> sweep = MakeSweep();
  sweep->bandWidth_ = 0.5f;
  sweep->pause_ = 0.0f;
  sweep->sweepDuration_ = 1.0f;
  sweep->GetGameObject()->SetActive(true);
  LoopClock clock(world_);
  clock.Begin();
  clock.To(0.5);
  ExpectBandAt(0.25f, "mid-sweep", 0.5f);  // -0.5 + 1.5 x 0.5

  sweep->SetEnabled(false);
  EXPECT_FALSE(sweep->IsPlaying());
  // Two seconds, or two full sweeps at these settings. A loop still running would be at 0.25 again
  // after whole sweeps, which is why IsPlaying is checked as well.
  world_.StepFrames(40, kFrame);
  ExpectBandAt(0.25f, "stopped", 0.5f);

  sweep->SetEnabled(true);
  // Back at minus the width before any frame is stepped.
  ExpectBandAt(-0.5f, "played again", 0.5f);
  EXPECT_TRUE(sweep->IsPlaying());
}

TEST_F(ShineSweepTest, BadTimesWarnAndAMissingBandDoesNothing) {
  // NaN needs a case of its own, because every ordering comparison with it is false and a plain
  // test for less than zero lets it through.
  for (const float pause : {-1.0f, std::nanf("")}) {
    world_.ClearLog();
    Ref<ShineSweep> sweep = MakeSweep();
    sweep->pause_ = pause;
    sweep->GetGameObject()->SetActive(true);
    EXPECT_FALSE(sweep->IsPlaying());
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "ShineSweep on Shine"));
    ExpectBandAt(-0.28f, "no loop, the band parked left");
    Engine::Object::DestroyImmediate(sweep->GetGameObject());
  }
  Ref<ShineSweep> bare = world_.CreateWith<ShineSweep>("Bare");
  world_.StepFrames(5, kFrame);
  EXPECT_FALSE(bare->IsPlaying());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// ---- PeriodicKeywordToggle ----

class PeriodicKeywordToggleTest : public testing::Test {
 protected:
  // Steps frames of `frame` seconds until `seconds` and answers the times the keyword of
  // the toggle's material changed, with its new state.
  std::vector<std::pair<double, bool>> Schedule(const Ref<PeriodicKeywordToggle>& toggle,
                                                double seconds, double frame = 0.25) {
    std::vector<std::pair<double, bool>> changes;
    // Starts as off, so a keyword already on at the first frame would be recorded as a change
    // there.
    bool on = false;
    const long frames = std::lround(seconds / frame);
    for (long k = 1; k <= frames; ++k) {
      world_.Step(frame);
      // Fetched anew each frame and allowed to be empty; no material counts as the keyword being
      // off.
      const Ref<Engine::Material>& material = toggle->CachedMaterial();
      const bool now = material && material->IsKeywordEnabled(PeriodicKeywordToggle::kKeyword);
      // The toggle's own state and the material must agree on all frames, not only on those where
      // something changes.
      EXPECT_EQ(now, toggle->IsOn()) << k * frame;
      // The time is multiplied out, not summed. A frame of 0.25 is exact in binary, so the tests
      // can compare times such as 30 and 35 with plain equality.
      if (now != on) changes.emplace_back(static_cast<double>(k) * frame, now);
      on = now;
    }
    return changes;
  }

  Orlith::Testing::TestWorld world_;
};

// The interval runs from one activation to the next, not from the end of the time on: with 30 and
// 5 the second activation is at 60, not at 65.
TEST_F(PeriodicKeywordToggleTest, KeywordTurnsOnEveryIntervalAndOffAfterItsTime) {
  using Changes = std::vector<std::pair<double, bool>>;
  const struct {
    float interval, remaining;
    double seconds;
    Changes expected;
  } cases[] = {
      {30.0f, 5.0f, 70.0, Changes{{30, true}, {35, false}, {60, true}, {65, false}}},
      // A time on of its own holds after every activation, not only the first.
      {10.0f, 2.0f, 33.0,
       Changes{{10, true}, {12, false}, {20, true}, {22, false}, {30, true}, {32, false}}},
  };
  for (const auto& c : cases) {
    // The toggle works on the material of a renderer on its own object, hence the sprite renderer
    // beside it.
    Ref<PeriodicKeywordToggle> toggle = world_.CreateObject("Glint")
                                            ->AddComponent<Engine::SpriteRenderer>()
                                            ->GetGameObject()
                                            ->AddComponent<PeriodicKeywordToggle>();
    toggle->interval_ = c.interval;
    toggle->remaining_ = c.remaining;
    EXPECT_EQ(Schedule(toggle, c.seconds), c.expected) << c.interval;
    Engine::Object::DestroyImmediate(toggle->GetGameObject());
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Two renderers share one material, so a keyword set on the shared one would light up both.
TEST_F(PeriodicKeywordToggleTest, OnlyTheRenderersOwnCopyGetsTheKeyword) {
  auto shared = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  Ref<Engine::SpriteRenderer> glinting = world_.CreateWith<Engine::SpriteRenderer>("Glint");
  Ref<Engine::SpriteRenderer> other = world_.CreateWith<Engine::SpriteRenderer>("Other");
  glinting->SetSharedMaterial(Ref<Engine::Material>(shared.get()));
  other->SetSharedMaterial(Ref<Engine::Material>(shared.get()));
  Ref<PeriodicKeywordToggle> toggle =
      glinting->GetGameObject()->AddComponent<PeriodicKeywordToggle>();
  toggle->interval_ = 1.0f;
  // Four frames reach the first activation and stop there: one change, and the keyword is still on
  // for the checks below.
  EXPECT_EQ(Schedule(toggle, 1.0).size(), 1u);
  EXPECT_TRUE(glinting->Material()->IsKeywordEnabled(PeriodicKeywordToggle::kKeyword));
  EXPECT_NE(toggle->CachedMaterial().Get(), shared.get());
  EXPECT_FALSE(shared->IsKeywordEnabled(PeriodicKeywordToggle::kKeyword));
  EXPECT_FALSE(other->SharedMaterial()->IsKeywordEnabled(PeriodicKeywordToggle::kKeyword));
}

TEST_F(PeriodicKeywordToggleTest, BadTimesAndAMissingRendererWarnAndNeverFail) {
  for (const auto& [interval, remaining] :
       {std::pair{0.0f, 5.0f}, std::pair{-3.0f, 5.0f}, std::pair{std::nanf(""), 5.0f},
        std::pair{30.0f, -1.0f}}) {
    world_.ClearLog();
    Ref<PeriodicKeywordToggle> toggle = world_.CreateObject("Glint")
                                            ->AddComponent<Engine::SpriteRenderer>()
                                            ->GetGameObject()
                                            ->AddComponent<PeriodicKeywordToggle>();
    toggle->interval_ = interval;
    toggle->remaining_ = remaining;
    // 40 s is longer than the 30 s interval of the last case, so a keyword that wrongly came on
    // would have had time to do so.
    EXPECT_TRUE(Schedule(toggle, 40.0).empty()) << interval << " " << remaining;
    // Exactly one warning in 160 frames: bad times are reported once, not on each frame.
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u) << interval << " " << remaining;
    Engine::Object::DestroyImmediate(toggle->GetGameObject());
  }

  world_.ClearLog();
  Ref<PeriodicKeywordToggle> alone = world_.CreateWith<PeriodicKeywordToggle>("Alone");
  alone->interval_ = 1.0f;
  // Two seconds, twice the interval, so an activation falls due without a material to set.
  world_.StepFrames(8, 0.25);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no renderer"));
  EXPECT_FALSE(alone->CachedMaterial());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
