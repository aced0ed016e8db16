// The sprite group effects: the outline of offset copies, the overlay and backdrop drawn by
// the glow builder, the afterimage trail, and the clocks they all follow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteGlowMember.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Core/Rendering/SpriteGroupBackdrop.h"
#include "Tarv.Core/Rendering/SpriteGroupOutline.h"
#include "Tarv.Core/Rendering/SpriteGroupOverlay.h"
#include "Tarv.Core/Rendering/SpriteGroupTrail.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.Core/Rendering/GlowTestSupport.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;
using GlowTests::ReadBack;

// Used to pick frame times at which the outline's pulse, sin(1.5 t), is exactly at its top or
// bottom.
constexpr float kPi = 3.14159265f;

// Extends the glow fixture for components that do not draw by themselves but steer a
// SpriteMeshBuilder on their own object.
class SpriteGroupEffectsTest : public GlowTests::GlowFixture {
 protected:
  // A component T on a new object that carries the glow builder it drives.
  template <class T>
  Ref<T> OnBuilder(const std::string& name) {
    // The builder is added before T, so it is already on the object when T is added and sets it
    // up.
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<SpriteMeshBuilder>();
    return object->AddComponent<T>();
  }
};

// ---- The outline ----

TEST_F(SpriteGroupEffectsTest, TheOutlinePutsFourScaledCopiesOneOrderBelowTheGroup) {
  Engine::SortingLayer::Define({"Back", "Default"});
  Ref<SpriteGroupOutline> outline = world_.CreateWith<SpriteGroupOutline>("Outline");
  EXPECT_EQ(outline->outlineColour, Engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(outline->firstFloat, 0.05f);
  EXPECT_FLOAT_EQ(outline->baseAlpha, 0.3f);
  EXPECT_FLOAT_EQ(outline->thirdFloat, 1.0f);
  EXPECT_FLOAT_EQ(outline->growth, 0.15f);
  EXPECT_FLOAT_EQ(outline->offset, 0.03f);
  EXPECT_FLOAT_EQ(outline->pulseSpeed, 1.5f);
  EXPECT_FLOAT_EQ(outline->pulseScale, 0.05f);
  EXPECT_FLOAT_EQ(outline->pulseAlpha, 0.1f);
  EXPECT_FLOAT_EQ(outline->fadeDuration, 0.4f);
  EXPECT_TRUE(outline->pulse);
  EXPECT_TRUE(outline->startHidden);

  // 1 × 2 units at order 4, a 200 × 100 pixel sprite at order 2, one at order 7 on "Back".
  Ref<SpriteRenderer> tall = AddRenderer("Tall", MakeSprite(1, 2), {}, 4);
  // 200 × 100 pixels at 100 per unit give a sprite twice as wide as high, so the aspect handed to
  // the shader can be told from the default of a square.
  auto wideTexture = Engine::Texture2D::Create(200, 100, "wide");
  textures_.push_back(wideTexture);
  auto wide =
      Engine::Sprite::Create(wideTexture, Engine::Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100.0f);
  Ref<SpriteRenderer> wideRenderer = AddRenderer("Wide", wide, {}, 2);
  Ref<SpriteRenderer> back = AddRenderer("Back", MakeSprite(1, 1), {}, 7);
  back->SetSortingLayerName("Back");
  Ref<SpriteRenderer> bare = AddRenderer("Bare", MakeSprite(1, 1), {}, 9);
  // A target without a sprite has nothing to copy. It stays in the list passed in but must get no
  // entry.
  bare->SetSprite(nullptr);
  outline->SetTargetsVisible({tall, wideRenderer, back, bare});

  // Entries are indexed by position below, so a wrong count has to end the test here.
  ASSERT_EQ(outline->Entries().size(), 3u);  // no copies for a target without a sprite
  const std::int32_t aspectId = Engine::Shader::PropertyToID(RenderTexts::kOutlineAspectProperty);
  // Each entry pairs a target with its four copies, in the order the targets were given without
  // the skipped one.
  for (const auto& [target, copies] : outline->Entries()) {
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(copies[i]);
      // The order is one below the lowest of the whole group, 2 − 1 = 1, for every copy. Taking
      // one below each target's own order would put the copy of "Tall" at 3, in front of "Wide" at
      // 2.
      EXPECT_EQ(copies[i]->SortingOrder(), 1);
      // The layer, unlike the order, is taken from each target itself, so the copies of "Back"
      // stay on that layer.
      EXPECT_EQ(copies[i]->SortingLayerName(), target->SortingLayerName());
      EXPECT_EQ(copies[i]->Sprite(), target->Sprite());
      // As children of the target the copies follow its movement without any work per frame.
      EXPECT_EQ(copies[i]->GetTransform()->Parent(), target->GetTransform());
      EXPECT_EQ(copies[i]->GetGameObject()->GetHideFlags(), 52);
      EXPECT_EQ(copies[i]->SharedMaterial(), outline->OutlineMaterial());
    }
  }
  const auto& tallCopies = outline->Entries()[0].second;
  // The four copies are shifted by the offset, the first one up and the last one to the right, so
  // that together they show on the sides of the sprite.
  EXPECT_EQ(tallCopies[0]->GetTransform()->LocalPosition(), Vector3(0, 0.03f, 0));
  EXPECT_EQ(tallCopies[3]->GetTransform()->LocalPosition(), Vector3(0.03f, 0, 0));
  // Growth is divided by the sprite's size on each axis: 1 + 0.15 / 1 = 1.15 across and 1 + 0.15 /
  // 2 = 1.075 up. The rim thus has the same width in units on both axes, whatever the sprite's
  // proportions.
  EXPECT_EQ(tallCopies[0]->GetTransform()->LocalScale(), Vector3(1.15f, 1.075f, 1.0f));
  EXPECT_FLOAT_EQ(outline->Entries()[1].second[2]->GetPropertyBlock().GetFloat(aspectId), 2.0f);

  // At the top of the pulse (sin(1.5 t) = 1 at t = π/3) the copies grow by the pulse scale.
  world_.Step(kPi / 3.0f);
  const Vector3 top = tallCopies[1]->GetTransform()->LocalScale();
  EXPECT_NEAR(top.x, 1.2f, 1e-4f);
  // The pulse is added to both scales as it is, not divided by the size: 1.15 + 0.05 = 1.2 and
  // 1.075 + 0.05 = 1.125. Dividing it as well would give 1.1 here.
  EXPECT_NEAR(top.y, 1.125f, 1e-4f);
}

// At the two ends of the swing the alpha is the base 0.3 plus or minus the pulse's 0.1, times the
// visibility: (0.3 + 0.1) × 0.5 = 0.2 and (0.3 − 0.1) × 0.5 = 0.1.
TEST_F(SpriteGroupEffectsTest, TheOutlineAlphaSwingsWithThePulseTimesTheVisibility) {
  Ref<SpriteGroupOutline> outline = world_.CreateWith<SpriteGroupOutline>("Outline");
  outline->SetTargetsVisible({AddRenderer("Target", MakeSprite(1, 1))});
  struct Case {
    float visibility;
    float time;  // scaled game time of the frame
    float alpha;
  };
  // p = 1 at t = π/3, p = 0 at t = π (sin(1.5 t) = −1).
  const Case cases[] = {{1.0f, kPi / 3.0f, 0.4f},
                        {1.0f, kPi, 0.2f},
                        {0.5f, kPi / 3.0f + 4.0f * kPi / 3.0f, 0.2f},
                        {0.5f, kPi + 4.0f * kPi / 3.0f, 0.1f}};
  // The rows must be in rising order of time, since the clock is stepped forward by the
  // difference. The last two lie one full period, 2π / 1.5 = 4π / 3, after the first two and so
  // meet the same phase.
  for (const Case& c : cases) {
    outline->SetVisibility(c.visibility);
    world_.Step(c.time - Engine::Time::ScaledTime());
    EXPECT_NEAR(outline->OutlineMaterial()->GetFloat(RenderTexts::kOutlineAlphaProperty), c.alpha,
                1e-3f)
        << c.visibility << " at " << c.time;
  }
}

TEST_F(SpriteGroupEffectsTest, TheOutlineFadesByTweenAndStartsHidden) {
  Ref<SpriteGroupOutline> outline = world_.CreateWith<SpriteGroupOutline>("Outline");
  // With startHidden left on, SetTargets builds the copies at visibility 0, in contrast to
  // SetTargetsVisible used above.
  outline->SetTargets({AddRenderer("Target", MakeSprite(1, 1))});
  EXPECT_FALSE(outline->IsVisible());
  world_.StepFrames(5, 0.05);
  EXPECT_FALSE(outline->IsVisible());
  // The material still holds the plain base alpha. Had the pulse been applied while hidden, the
  // value would have been multiplied by a visibility of 0.
  EXPECT_FLOAT_EQ(outline->OutlineMaterial()->GetFloat(RenderTexts::kOutlineAlphaProperty), 0.3f);

  // A negative duration selects the component's own fadeDuration, 0.4 s.
  outline->FadeIn(-1.0f);
  world_.StepFrames(4, 0.05);              // halfway through 0.4 s
  // OutQuad at half time is 1 − (1 − 0.5)² = 0.75, so a linear fade would not exceed this limit.
  EXPECT_GT(outline->Visibility(), 0.5f);  // OutQuad is past half at half time
  EXPECT_LT(outline->Visibility(), 1.0f);
  outline->HideNow();
  // Half a second is longer than the fade that was interrupted. A tween that HideNow left running
  // would have raised the visibility again by now.
  world_.StepFrames(10, 0.05);
  EXPECT_FLOAT_EQ(outline->Visibility(), 0.0f);
  outline->FadeIn(0.2f);
  // Six frames are 0.3 s, past the requested 0.2 s, so the tween has ended and the value is
  // exactly 1.
  world_.StepFrames(6, 0.05);
  EXPECT_FLOAT_EQ(outline->Visibility(), 1.0f);
  outline->FadeOut(-1.0f);
  world_.StepFrames(10, 0.05);
  EXPECT_FLOAT_EQ(outline->Visibility(), 0.0f);
}

TEST_F(SpriteGroupEffectsTest, ResetRebuildsTheCopiesAndClearTargetsRemovesThem) {
  Ref<SpriteGroupOutline> outline = world_.CreateWith<SpriteGroupOutline>("Outline");
  Ref<SpriteRenderer> target = AddRenderer("Target", MakeSprite(1, 1));
  // Has to be set before SetTargets, which reads it to choose the starting visibility.
  outline->startHidden = false;
  outline->SetTargets({target});
  EXPECT_TRUE(outline->IsVisible());
  const Ref<SpriteRenderer> firstCopy = outline->Entries()[0].second[0];
  const Ref<Engine::Material> firstMaterial = outline->OutlineMaterial();
  // Hidden first, so that the visible state after Reset shows that Reset applies startHidden again
  // and does not keep the current visibility.
  outline->HideNow();
  outline->Reset();
  EXPECT_TRUE(outline->IsVisible());
  ASSERT_EQ(outline->Entries().size(), 1u);
  EXPECT_NE(outline->Entries()[0].second[0], firstCopy);
  // The old copies may stay in place until the frame ends, so children are counted after a step:
  // four means that the first set is gone and only the second remains.
  world_.Step();
  EXPECT_FALSE(firstCopy);
  EXPECT_FALSE(firstMaterial);
  EXPECT_EQ(target->GetTransform()->ChildCount(), 4);
  outline->ClearTargets();
  EXPECT_TRUE(outline->Entries().empty());
  EXPECT_TRUE(outline->Targets().empty());
  EXPECT_FALSE(outline->OutlineMaterial());
  world_.Step();
  EXPECT_EQ(target->GetTransform()->ChildCount(), 0);
}

// ---- Overlay and backdrop ----

TEST_F(SpriteGroupEffectsTest, TheOverlayDrivesItsBuilderAsAFlatSilhouetteInFront) {
  Ref<SpriteGroupOverlay> overlay = OnBuilder<SpriteGroupOverlay>("Overlay");
  EXPECT_EQ(overlay->overlayColour, Engine::Color(1.0f, 0.55f, 0.15f, 1.0f));
  EXPECT_FLOAT_EQ(overlay->overlayOpacity, 0.0f);
  EXPECT_FLOAT_EQ(overlay->spriteAlpha, 1.0f);
  const Ref<SpriteMeshBuilder> builder = overlay->Builder();
  // None of these values is set by the test; the overlay writes them to its builder when it is
  // added. Without blur and sprite alpha, and in front of the group, the glow becomes a flat shape
  // over the sprites.
  EXPECT_FALSE(builder->AutoRefresh());
  EXPECT_TRUE(builder->DrawInFront());
  EXPECT_FALSE(builder->BlurEnabled());
  EXPECT_TRUE(builder->IgnoreSpriteAlpha());
  EXPECT_FLOAT_EQ(builder->CompositeFactor(), 1.0f);
  EXPECT_FLOAT_EQ(builder->CompositeLevel(), 0.0f);
  EXPECT_EQ(builder->Resolution(), 512);
  EXPECT_TRUE(builder->DrawShader() && builder->BlurShader() && builder->CompositeShader());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);

  Ref<SpriteRenderer> body = AddRenderer("Body", MakeSprite(1, 1));
  Ref<SpriteRenderer> gone = AddRenderer("Gone", MakeSprite(1, 1));
  Ref<SpriteRenderer> faint = AddRenderer("Faint", MakeSprite(1, 1));
  faint->SetColor({1, 1, 1, 0.5f});
  // The destroyed renderer is still in the list given to Begin, which has to drop it. The recorded
  // alphas then line up with the remaining renderers, index by index.
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  Ref<Engine::GameObject> root = world_.CreateObject("Figure");
  overlay->Begin(root->GetTransform(), {body, gone, faint});
  EXPECT_EQ(overlay->GroupRenderers(), (std::vector<Ref<SpriteRenderer>>{body, faint}));
  EXPECT_EQ(overlay->BaseAlphas(), (std::vector<float>{1.0f, 0.5f}));
  EXPECT_EQ(builder->Root(), root->GetTransform());

  // Opacity 0: no silhouette, while the sprite alpha still fades the sprites.
  overlay->spriteAlpha = 0.5f;
  world_.Step();
  // With opacity 0 the overlay sets the builder's strength to 0, which hides the output.
  EXPECT_FLOAT_EQ(builder->Strength(), 0.0f);
  EXPECT_FALSE(builder->OutputRenderer() && builder->OutputRenderer()->Enabled());
  // The sprite's own alpha is scaled, not replaced: 0.5 from Begin × 0.5 = 0.25.
  EXPECT_FLOAT_EQ(faint->Color().a, 0.25f);

  overlay->overlayOpacity = 0.7f;
  world_.Step();
  // Strength acts as a switch between 0 and 1 here, while the opacity carries the actual degree.
  EXPECT_FLOAT_EQ(builder->Strength(), 1.0f);
  EXPECT_FLOAT_EQ(builder->Opacity(), 0.7f);
  EXPECT_EQ(builder->Tint(), overlay->overlayColour);
  EXPECT_TRUE(builder->OutputRenderer()->Enabled());
  EXPECT_EQ(builder->DrawnCount(), 2);
}

TEST_F(SpriteGroupEffectsTest, TheOverlaySpriteAlphaIsClampedAndWrittenOnlyOnChange) {
  Ref<SpriteGroupOverlay> overlay = OnBuilder<SpriteGroupOverlay>("Overlay");
  Ref<SpriteRenderer> body = AddRenderer("Body", MakeSprite(1, 1));
  body->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  overlay->Begin(nullptr, {body});
  struct Case {
    float spriteAlpha;
    float alpha;
  };
  // The factor is clamped to 0..1 and multiplied with the alpha recorded by Begin: 1.7 gives 1 ×
  // 0.8, −0.2 gives 0, 0.5 gives 0.4. Multiplying the current alpha instead would never get back
  // from 0 in the third row.
  for (const Case& c : {Case{1.7f, 0.8f}, Case{-0.2f, 0.0f}, Case{0.5f, 0.4f}}) {
    overlay->spriteAlpha = c.spriteAlpha;
    world_.Step();
    EXPECT_FLOAT_EQ(body->Color().a, c.alpha) << c.spriteAlpha;
    EXPECT_FLOAT_EQ(body->Color().r, 0.2f);
  }
  // 0.5000001 is approximately 0.5: nothing is written (a change made meanwhile stays).
  body->SetColor({0.2f, 0.4f, 0.6f, 0.33f});
  overlay->spriteAlpha = 0.5000001f;
  world_.Step();
  EXPECT_FLOAT_EQ(body->Color().a, 0.33f);

  // Stop gives back the alpha of Begin, overwriting the change.
  overlay->Stop();
  // Stop writes the recorded alpha without comparing first, so a colour changed from outside
  // during the effect loses its alpha to the one from Begin.
  EXPECT_FLOAT_EQ(body->Color().a, 0.8f);
  EXPECT_FALSE(overlay->IsBegun());
  EXPECT_FALSE(overlay->Builder()->Texture());

  // A second Begin first restores the group it had.
  Ref<SpriteRenderer> next = AddRenderer("Next", MakeSprite(1, 1));
  overlay->Begin(nullptr, {body});
  overlay->spriteAlpha = 0.0f;
  // Applies the factor at once, without waiting for a frame.
  overlay->ApplySpriteAlpha();
  EXPECT_FLOAT_EQ(body->Color().a, 0.0f);
  overlay->Begin(nullptr, {next});
  // The previous group has to be restored before the new one is recorded, otherwise the body would
  // stay invisible with nothing left that knows its alpha.
  EXPECT_FLOAT_EQ(body->Color().a, 0.8f);
  EXPECT_THROW(overlay->Begin(nullptr, nullptr), Engine::NullReferenceError);
  // The old group is already given up when the null list is refused, so after the exception the
  // overlay holds no renderers.
  EXPECT_TRUE(overlay->GroupRenderers().empty());
}

TEST_F(SpriteGroupEffectsTest, TheBackdropRendersBehindEveryFrameWhileBegun) {
  Ref<SpriteGroupBackdrop> backdrop = OnBuilder<SpriteGroupBackdrop>("Backdrop");
  const Ref<SpriteMeshBuilder> builder = backdrop->GetComponent<SpriteMeshBuilder>();
  EXPECT_FALSE(builder->AutoRefresh());
  EXPECT_FALSE(builder->DrawInFront());
  // A builder starts with strength 0, which hides its output; the backdrop test sets it itself so
  // that the output can be checked.
  builder->SetStrength(1.0f);
  world_.StepFrames(3);
  // The builder's automatic mode is off, so renders come from the backdrop, and before Begin it
  // asks for none.
  EXPECT_EQ(builder->RenderCount(), 0);
  Ref<SpriteRenderer> body = AddRenderer("Body", MakeSprite(1, 1), {}, 3);
  backdrop->Begin(nullptr, {body});
  world_.StepFrames(3);
  EXPECT_EQ(builder->RenderCount(), 3);
  // One below the body's order of 3.
  EXPECT_EQ(builder->OutputRenderer()->SortingOrder(), 2);
  backdrop->Stop();
  EXPECT_FALSE(builder->Texture());
  world_.StepFrames(2);
  // The count stays at 3: Stop ends the rendering per frame and releasing the textures does not
  // reset the counter.
  EXPECT_EQ(builder->RenderCount(), 3);
}

// ---- The trail ----

class SpriteGroupTrailTest : public SpriteGroupEffectsTest {
 protected:
  // The external clock keeps stepping the world from advancing the trail, so the tests decide the
  // time of each Tick. Begin records the group before emission is switched on.
  void SetUp() override {
    trail_ = OnBuilder<SpriteGroupTrail>("Trail");
    body_ = AddRenderer("Body", MakeSprite(1, 1), {}, 5);
    trail_->UseExternalClock();
    trail_->Begin(nullptr, {body_});
    trail_->emitting = true;
  }

  // Each snapshot fades on its own, so its tint is read from the property block of its renderer
  // and not from a material. The property id is looked up once for all calls.
  float AlphaOf(const TrailSnapshot& s) const {
    static const std::int32_t tint = Engine::Shader::PropertyToID(RenderTexts::kGlowTintProperty);
    return s.renderer->GetPropertyBlock().GetColor(tint).a;
  }

  Ref<SpriteGroupTrail> trail_;
  Ref<SpriteRenderer> body_;
};

TEST_F(SpriteGroupTrailTest, TheDefaultsGiveAQuarterSecondLifetime) {
  EXPECT_EQ(trail_->trailColour, Engine::Color(0.1f, 0.05f, 0.15f, 0.7f));
  EXPECT_EQ(trail_->trailLength, 5);
  EXPECT_FLOAT_EQ(trail_->captureInterval, 0.05f);
  EXPECT_FLOAT_EQ(trail_->fadeExponent, 1.5f);
  struct Case {
    std::int32_t length;
    float lifetime;
  };
  // The lifetime is length times capture interval, 5 × 0.05 = 0.25 s. Lengths of 0 and −3 give the
  // floor of 0.01 s, so the age can be divided by the lifetime without meeting zero.
  for (const Case& c : {Case{5, 0.25f}, Case{10, 0.5f}, Case{0, 0.01f}, Case{-3, 0.01f}}) {
    trail_->trailLength = c.length;
    EXPECT_FLOAT_EQ(trail_->Lifetime(), c.lifetime) << c.length;
  }
  const Ref<SpriteMeshBuilder> builder = trail_->GetComponent<SpriteMeshBuilder>();
  // The builder only supplies the picture; what is seen are the snapshots, so its own output has
  // to stay hidden.
  EXPECT_FALSE(builder->ShowOutput());
  EXPECT_FALSE(builder->BlurEnabled());
  EXPECT_TRUE(builder->IgnoreSpriteAlpha());
  EXPECT_EQ(builder->Resolution(), 256);
  EXPECT_EQ(trail_->SortingOrder(), 4);
}

TEST_F(SpriteGroupTrailTest, At60FramesASecondEveryThirdFrameCapturesAndTheNinthReusesASlot) {
  std::vector<int> captureFrames;
  // Earlier than any capture time in this run, so the capture at time 0 counts as new.
  float last = -1.0f;
  for (int frame = 0; frame <= 30; ++frame) {
    trail_->Tick(static_cast<float>(frame) / 60.0f);
    // Adding 7 modulo 8 steps one slot back from the next one to be written, to the latest
    // capture. Before the first capture this is slot 7, which does not exist yet, hence the size
    // check.
    const std::size_t slot = (trail_->NextSlot() + 7) % 8;
    if (slot < trail_->Snapshots().size() && trail_->Snapshots()[slot].captureTime != last) {
      last = trail_->Snapshots()[slot].captureTime;
      captureFrames.push_back(frame);
    }
  }
  EXPECT_EQ(captureFrames, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
  // Eleven captures in eight slots: the ring wrapped.
  EXPECT_EQ(trail_->Snapshots().size(), 8u);
  // Eleven captures leave the next slot at 11 mod 8 = 3. Slot 0 was written first at frame 0 and
  // again by the ninth capture, at frame 24.
  EXPECT_EQ(trail_->NextSlot(), 3u);
  EXPECT_FLOAT_EQ(trail_->Snapshots()[0].captureTime, 24.0f / 60.0f);
  // At most the lifetime's worth show: ages 0 to 0.25 s (exclusive) at frame 30.
  int shown = 0;
  for (const TrailSnapshot& s : trail_->Snapshots())
    shown += s.gameObject && s.gameObject->ActiveSelf() ? 1 : 0;
  // At frame 30 the snapshots of frames 18, 21, 24, 27 and 30 are at most 0.2 s old. The one of
  // frame 15 is exactly 0.25 s old and already hidden.
  EXPECT_EQ(shown, 5);
}

TEST_F(SpriteGroupTrailTest, ASnapshotFadesFromTheColourAlphaAndCopiesTheBuilderTexture) {
  trail_->Tick(1.0f);
  ASSERT_EQ(trail_->Snapshots().size(), 1u);
  const TrailSnapshot& s = trail_->Snapshots()[0];
  const Ref<SpriteMeshBuilder> builder = trail_->GetComponent<SpriteMeshBuilder>();
  // The snapshot has a texture of its own with the same pixels, so later renders of the builder
  // cannot change it.
  EXPECT_EQ(ReadBack(Ref<Engine::RenderTexture>(s.texture.get())), ReadBack(builder->Texture()));
  EXPECT_FLOAT_EQ(AlphaOf(s), 0.7f);
  EXPECT_EQ(s.renderer->SortingOrder(), 4);
  EXPECT_EQ(s.gameObject->GetTransform()->Position(), builder->Bounds().Center());
  EXPECT_FLOAT_EQ(s.gameObject->GetTransform()->LocalScale().x, builder->Bounds().Size().x);
  // With emission off Tick only ages what is there. No capture can add to the snapshot list, so
  // the reference s stays valid.
  trail_->emitting = false;
  trail_->Tick(1.125f);  // half the lifetime
  // The alpha is the colour's 0.7 times the remaining share of the lifetime to the power of
  // fadeExponent: the age 0.125 of 0.25 leaves 0.5, and 0.5^1.5 = 0.354.
  EXPECT_NEAR(AlphaOf(s), 0.7f * std::pow(0.5f, 1.5f), 1e-5f);
  EXPECT_NEAR(AlphaOf(s), 0.247f, 0.001f);
  trail_->Tick(1.25f);  // age equal to the lifetime
  EXPECT_FALSE(s.gameObject->ActiveSelf());
}

TEST_F(SpriteGroupTrailTest, AClockThatGoesBackHidesEverythingAndCapturesAtOnce) {
  trail_->Tick(2.0f);
  // 0.02 s after the first capture is less than the interval, so no second snapshot appears.
  trail_->Tick(2.02f);
  ASSERT_EQ(trail_->Snapshots().size(), 1u);
  // Measured from the capture at 2.0, the next one would not be due before 2.05. Going back to 1.0
  // has to drop that wait, or the trail would stay empty for a full second.
  trail_->Tick(1.0f);
  ASSERT_EQ(trail_->Snapshots().size(), 2u);
  EXPECT_FALSE(trail_->Snapshots()[0].live);
  EXPECT_FALSE(trail_->Snapshots()[0].gameObject->ActiveSelf());
  EXPECT_TRUE(trail_->Snapshots()[1].gameObject->ActiveSelf());
  // A snapshot captured after the current time (a negative age) is hidden.
  trail_->emitting = false;
  // Called directly because Tick would treat 0.5 as another step back in time and hide the
  // snapshots by that path, not by their negative age.
  trail_->UpdateSnapshots(0.5f);
  EXPECT_FALSE(trail_->Snapshots()[1].gameObject->ActiveSelf());
}

TEST_F(SpriteGroupTrailTest, TheExternalClockStopsTheFrameUpdateAndDestroyFreesEverything) {
  world_.StepFrames(10);
  EXPECT_TRUE(trail_->Snapshots().empty());
  trail_->Tick(0.0f);
  const Ref<Engine::RenderTexture> texture(trail_->Snapshots()[0].texture.get());
  const Ref<Engine::GameObject> object = trail_->Snapshots()[0].gameObject;
  const Ref<SpriteMeshBuilder> builder = trail_->GetComponent<SpriteMeshBuilder>();
  // Just the component is destroyed; its object and the builder live on, so the builder can still
  // be asked for its texture. The checks follow without a step, which means the resources are
  // freed at once.
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(trail_.Get()));
  EXPECT_FALSE(texture);
  EXPECT_FALSE(object);
  EXPECT_FALSE(builder->Texture());
  // Nothing to draw: no snapshot is taken.
  Ref<SpriteGroupTrail> empty = OnBuilder<SpriteGroupTrail>("Empty");
  empty->UseExternalClock();
  // An empty list is accepted and simply draws nothing, while a null list throws, as checked at
  // the end.
  empty->Begin(nullptr, std::vector<Ref<SpriteRenderer>>{});
  empty->emitting = true;
  empty->Tick(0.0f);
  EXPECT_TRUE(empty->Snapshots().empty());
  EXPECT_THROW(empty->Begin(nullptr, nullptr), Engine::ArgumentNullError);
}

TEST_F(SpriteGroupTrailTest, ASortingGroupAboveTheRootPlacesTheTrailJustBehindIt) {
  Ref<Engine::GameObject> root = world_.CreateObject("Figure");
  Ref<Engine::SortingGroup> group = root->AddComponent<Engine::SortingGroup>();
  group->SetSortingOrder(-32768);
  trail_->Begin(root->GetTransform(), {body_});
  EXPECT_EQ(trail_->SortingOrder(), -32768);
  group->SetSortingOrder(12);
  // The order is worked out in Begin, so Begin is called again after the group's order was
  // changed. The group's 12 gives 11, and the body's own order of 5 no longer counts.
  trail_->Begin(root->GetTransform(), {body_});
  EXPECT_EQ(trail_->SortingOrder(), 11);
  trail_->Begin(nullptr, std::vector<Ref<SpriteRenderer>>{});
  // With neither a group nor a renderer to go by, the order falls back to 0.
  EXPECT_EQ(trail_->SortingOrder(), 0);
}

// ---- Clocks ----

TEST_F(SpriteGroupEffectsTest, AtTimeScaleZeroFadesPulsesAndTrailsStandStillWhileRefreshesGoOn) {
  // A row builds its effect and answers a probe that turns the moving part into one number. Two
  // probes at time scale 0 are then compared, so a difference means that the effect runs on a
  // clock that ignores the scale.
  struct Case {
    const char* what;
    std::function<std::function<float()>()> setUp;  // answers a probe of what moves
    bool movesAtScaleZero;
  };
  const Case cases[] = {
      {"the glow's collection (real time)",
       [this] {
         Ref<Engine::GameObject> root = world_.CreateObject("Root");
         Ref<SpriteMeshBuilder> builder = MakeBuilder();
         builder->SetAutoRefresh(true);
         builder->SetRoot(root->GetTransform());
         return std::function<float()>([builder, root, this]() mutable {
           // Each probe adds a member: the collection takes it within a quarter second.
           Ref<SpriteRenderer> part = AddRenderer("Part", MakeSprite(1, 1));
           part->GetTransform()->SetParent(root->GetTransform(), true);
           part->GetGameObject()->AddComponent<SpriteGlowMember>();
           // The count is read before the new part can have been collected. The eight frames
           // between the probes, 0.4 s, cover one collection, so the second probe sees the part
           // added by the first.
           return static_cast<float>(builder->RendererCount());
         });
       },
       true},
      {"the highlight's refresh (unscaled time)",
       [this] {
         Ref<Engine::GameObject> figure = world_.CreateObject("Figure");
         figure->AddComponent<SpriteMeshBuilder>();
         Ref<SpriteGlowTargets> targets = figure->AddComponent<SpriteGlowTargets>();
         Ref<SpriteGlowHighlight> highlight = figure->AddComponent<SpriteGlowHighlight>();
         highlight->SetState(false, true);
         return std::function<float()>([targets, highlight, this] {
           // The list is changed behind the highlight's back, so the new renderer reaches its own
           // list only through a refresh.
           targets->TargetRenderers().push_back(AddRenderer("Part", MakeSprite(1, 1)));
           return static_cast<float>(highlight->TargetList().size());
         });
       },
       true},
      {"the highlight's fade (scaled frame time)",
       [this] {
         Ref<Engine::GameObject> figure = world_.CreateObject("Figure");
         Ref<SpriteMeshBuilder> builder = figure->AddComponent<SpriteMeshBuilder>();
         figure->AddComponent<SpriteGlowTargets>();
         Ref<SpriteGlowHighlight> highlight = figure->AddComponent<SpriteGlowHighlight>();
         highlight->SetFadeTime(1.0f);  // still fading when time stops
         highlight->SetState(false, true);
         return std::function<float()>([builder] { return builder->Strength(); });
       },
       false},
      {"the outline's pulse (scaled game time)",
       [this] {
         Ref<SpriteGroupOutline> outline = world_.CreateWith<SpriteGroupOutline>("Outline");
         outline->SetTargetsVisible({AddRenderer("Target", MakeSprite(1, 1))});
         return std::function<float()>(
             [outline] { return outline->Entries()[0].second[0]->GetTransform()->LocalScale().x; });
       },
       false},
      {"the outline's fade (a tween on scaled time)",
       [this] {
         Ref<SpriteGroupOutline> outline = world_.CreateWith<SpriteGroupOutline>("Outline");
         outline->SetTargets({AddRenderer("Target", MakeSprite(1, 1))});
         // A fade of one second is still under way after the 0.15 s of normal time, so a fade that
         // ignored the time scale would show as a change.
         outline->FadeIn(1.0f);
         return std::function<float()>([outline] { return outline->Visibility(); });
       },
       false},
      {"the trail (scaled game time)",
       [this] {
         Ref<SpriteGroupTrail> trail = OnBuilder<SpriteGroupTrail>("Trail");
         trail->Begin(nullptr, {AddRenderer("Body", MakeSprite(1, 1))});
         trail->emitting = true;
         return std::function<float()>([trail] {
           float newest = -1.0f;
           for (const TrailSnapshot& s : trail->Snapshots())
             newest = std::max(newest, s.captureTime);
           // Sum of the newest capture time and the number of snapshots: a capture changes the
           // result whether it adds a snapshot or overwrites an old slot.
           return newest + static_cast<float>(trail->Snapshots().size());
         });
       },
       false},
  };
  for (const Case& c : cases) {
    // The previous row left the scale at 0, so it is put back before the next effect is built and
    // started.
    Engine::Time::SetTimeScale(1.0f);
    std::function<float()> probe = c.setUp();
    world_.StepFrames(3, 0.05);
    Engine::Time::SetTimeScale(0.0f);
    world_.StepFrames(2, 0.05);  // the last scaled frame's effects settle
    const float before = probe();
    world_.StepFrames(8, 0.05);
    const float after = probe();
    EXPECT_EQ(after != before, c.movesAtScaleZero) << c.what << ": " << before << " -> " << after;
  }
  // The time scale is global and would otherwise carry over into tests that run later.
  Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Tarv::Core
