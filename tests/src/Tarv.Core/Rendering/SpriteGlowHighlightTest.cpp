// The glow highlight: its state rules, its fade, and which renderers its targets give.
#include <gtest/gtest.h>

#include "Tarv.Core/Rendering/SpriteGlowExclusion.h"
#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteGlowSettings.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "tests/src/Tarv.Core/Rendering/GlowTestSupport.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;

// Builds the figure anew for each test. The tests step the world to run the fade, or call the
// highlight and the targets directly, and then read the outcome from the builder, which holds the
// strength, tint, renderers and texture.
class SpriteGlowHighlightTest : public GlowTests::GlowFixture {
 protected:
  // A figure with two sprites, its builder (applied from a settings asset), targets in list
  // mode and the highlight, in that order on one object.
  void SetUp() override {
    figure_ = world_.CreateObject("Figure");
    body_ = AddRenderer("Body", MakeSprite(1, 2));
    body_->GetTransform()->SetParent(figure_->GetTransform(), true);
    arm_ = AddRenderer("Arm", MakeSprite(1, 1));
    arm_->GetTransform()->SetParent(figure_->GetTransform(), true);
    builder_ = figure_->AddComponent<SpriteMeshBuilder>();
    // A second builder that only lends its shaders to the settings. The figure's own builder gets
    // them through ApplyTo, as it would from an asset.
    Ref<SpriteMeshBuilder> shaders = MakeBuilder("Shaders");
    settings_ = std::make_shared<SpriteGlowSettings>();
    settings_->SetDrawShader(shaders->DrawShader());
    settings_->SetBlurShader(shaders->BlurShader());
    settings_->SetCompositeShader(shaders->CompositeShader());
    settings_->ApplyTo(*builder_);
    targets_ = figure_->AddComponent<SpriteGlowTargets>();
    // Filled before the highlight is added, because the highlight's set-up already refreshes the
    // builder from this list. Added later, the renderers would be missing until the next Refresh.
    targets_->TargetRenderers() = {body_, arm_};
    highlight_ = figure_->AddComponent<SpriteGlowHighlight>();
  }

  Ref<Engine::GameObject> figure_;
  Ref<SpriteRenderer> body_;
  Ref<SpriteRenderer> arm_;
  // Kept after SetUp so that a test can compare the builder's shader with the one in the settings.
  std::shared_ptr<SpriteGlowSettings> settings_;
  Ref<SpriteMeshBuilder> builder_;
  Ref<SpriteGlowTargets> targets_;
  Ref<SpriteGlowHighlight> highlight_;
};

TEST_F(SpriteGlowHighlightTest, TheSettingsConfigureADrivenHiddenBuilder) {
  // Automatic refresh is off and the strength is 0: the builder shows nothing by itself and waits
  // for the highlight to drive it.
  EXPECT_FALSE(builder_->AutoRefresh());
  EXPECT_FLOAT_EQ(builder_->Strength(), 0.0f);
  EXPECT_FLOAT_EQ(builder_->Opacity(), 0.9f);
  EXPECT_FLOAT_EQ(builder_->CompositeFactor(), 5.0f);
  EXPECT_FLOAT_EQ(builder_->Margin(), 0.1f);
  EXPECT_FLOAT_EQ(builder_->CompositeLevel(), 0.8f);
  EXPECT_EQ(builder_->Resolution(), 256);
  EXPECT_EQ(builder_->BlurShader(), settings_->BlurShader());
  // The highlight's own defaults, and its set-up's refresh.
  EXPECT_EQ(highlight_->PrimaryColour(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(highlight_->SecondaryColour(), Engine::Color(1.0f, 0.06f, 0.03f, 1.0f));
  EXPECT_FLOAT_EQ(highlight_->FadeTime(), 0.15f);
  // No test code has called Refresh at this point, so the list proves that adding the highlight
  // handed the targets over.
  EXPECT_EQ(builder_->Renderers(), (std::vector<Ref<SpriteRenderer>>{body_, arm_}));
  // ConfigureBuilder raises the strength from 0 to 1 but leaves the composite factor at the 5 that
  // came from the settings.
  highlight_->ConfigureBuilder();
  EXPECT_FLOAT_EQ(builder_->Strength(), 1.0f);
  EXPECT_FLOAT_EQ(builder_->CompositeFactor(), 5.0f);
}

TEST_F(SpriteGlowHighlightTest, SetStateHonoursTheStateThePrimaryModeNames) {
  struct Case {
    bool primaryMode, first, second;
    bool primary, secondary;
  };
  // In primary mode the first argument alone decides, otherwise the second alone. So {true, false,
  // true} lights nothing although the second argument is set, and the two states are never active
  // together.
  const Case cases[] = {{true, true, true, true, false},    {false, true, true, false, true},
                        {false, true, false, false, false}, {true, false, true, false, false},
                        {true, true, false, true, false},   {false, false, true, false, true},
                        {false, false, false, false, false}};
  // One highlight goes through all the cases, so each call also has to clear what the previous one
  // left: the second case must turn off the primary state that the first turned on.
  for (const Case& c : cases) {
    highlight_->SetPrimaryMode(c.primaryMode);
    // The return value is the second argument as passed, whatever the mode, and does not tell
    // whether a state became active. For that, ask IsActive.
    EXPECT_EQ(highlight_->SetState(c.first, c.second), c.second);
    EXPECT_EQ(highlight_->PrimaryActive(), c.primary) << c.primaryMode << c.first << c.second;
    EXPECT_EQ(highlight_->SecondaryActive(), c.secondary) << c.primaryMode << c.first << c.second;
    EXPECT_EQ(highlight_->IsActive(), c.primary || c.secondary);
  }
}

TEST_F(SpriteGlowHighlightTest, AStateFadesTheGlowInItsColourThenOutAndFreesTheBuilder) {
  struct Case {
    bool primaryMode;
    Engine::Color colour;
  };
  // The second round starts from the builder that the first one freed, so it also shows that the
  // glow can be built again after a release.
  for (const Case& c :
       {Case{true, Engine::Color(1, 1, 1, 1)}, Case{false, Engine::Color(1, 0.06f, 0.03f, 1)}}) {
    highlight_->SetPrimaryMode(c.primaryMode);
    // Both arguments are true, so the mode alone picks the state and its colour.
    highlight_->SetState(true, true);
    // 0.15 s of scaled time from 0 to 1, a third each 0.05 s frame.
    world_.Step(0.05);
    EXPECT_NEAR(builder_->Strength(), 1.0f / 3.0f, 1e-5f);
    world_.StepFrames(2, 0.05);
    EXPECT_FLOAT_EQ(builder_->Strength(), 1.0f);
    EXPECT_EQ(builder_->Tint(), c.colour);
    EXPECT_TRUE(builder_->OutputRenderer()->Enabled());
    // Body and arm are both drawn.
    EXPECT_EQ(builder_->DrawnCount(), 2);

    highlight_->SetState(false, false);
    world_.StepFrames(3, 0.05);
    // At 0 the last render hides the output; the next frame frees the builder.
    EXPECT_FLOAT_EQ(builder_->Strength(), 0.0f);
    EXPECT_FALSE(builder_->OutputRenderer()->Enabled());
    // The texture outlasts the frame that reaches 0, because that frame still renders once to hide
    // the output. Freeing it is left to the following frame.
    EXPECT_TRUE(builder_->Texture());
    world_.Step(0.05);
    EXPECT_FALSE(builder_->Texture());
  }
  // A fade time of 0 fades within one frame.
  highlight_->SetFadeTime(0.0f);
  // The loop ended with primary mode off, so the second argument is the one that lights the glow
  // here.
  highlight_->SetState(false, true);
  // A frame of one millisecond is enough for the full strength, so a fade time of 0 is a jump and
  // not a division by zero.
  world_.Step(0.001);
  EXPECT_FLOAT_EQ(builder_->Strength(), 1.0f);
}

TEST_F(SpriteGlowHighlightTest, DisablingClearsThePrimaryStateAndReleasesTheBuilder) {
  highlight_->SetState(false, true);
  // Four frames make 0.2 seconds, past the 0.15 of the fade, so the glow is fully on and the
  // builder holds a texture to release.
  world_.StepFrames(4, 0.05);
  ASSERT_TRUE(builder_->Texture());
  // Disabling does not fade: the strength is 0 and the texture gone before any further frame. The
  // secondary state is kept, so only the primary one has to be set again afterwards.
  highlight_->SetEnabled(false);
  EXPECT_FALSE(highlight_->PrimaryActive());
  EXPECT_TRUE(highlight_->SecondaryActive());
  EXPECT_FLOAT_EQ(builder_->Strength(), 0.0f);
  EXPECT_FALSE(builder_->Texture());
}

TEST_F(SpriteGlowHighlightTest, TheTargetsLeaveOutExcludedMaskedAndRepeatedRenderers) {
  // Group mode: body and arm under the figure, an overlay sub-hierarchy marked excluded, a
  // masked sprite, and the arm reached through two groups.
  Ref<Engine::GameObject> overlay = world_.CreateObject("Overlay");
  overlay->GetTransform()->SetParent(arm_->GetTransform(), true);
  // The marker sits on the parent and not on the decoration itself, so exclusion has to be looked
  // up through the ancestors.
  overlay->AddComponent<SpriteGlowExclusion>();
  Ref<SpriteRenderer> decoration = AddRenderer("Decoration", MakeSprite(1, 1));
  decoration->GetTransform()->SetParent(overlay->GetTransform(), true);
  Ref<SpriteRenderer> masked = AddRenderer("Masked", MakeSprite(1, 1));
  masked->GetTransform()->SetParent(figure_->GetTransform(), true);
  masked->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
  Ref<SpriteRenderer> listedOut = AddRenderer("Listed out", MakeSprite(1, 1));
  listedOut->GetTransform()->SetParent(figure_->GetTransform(), true);
  targets_->ExcludedRenderers() = {listedOut};

  SpriteGlowTargets::RendererList out;
  targets_->SetUseGroups(true);
  // The arm lies below the figure, so the second group reaches it again. It is listed once, at the
  // place where it was first found.
  targets_->TargetGroups() = {figure_->GetTransform(), arm_->GetTransform()};
  targets_->Collect(out);
  EXPECT_EQ(out, (SpriteGlowTargets::RendererList{body_, arm_}));
  EXPECT_TRUE(targets_->IsExcluded(decoration->GetTransform()));
  EXPECT_FALSE(targets_->IsExcluded(body_->GetTransform()));

  // List mode takes the masked renderer (no mask test), still not the excluded ones.
  targets_->SetUseGroups(false);
  targets_->TargetRenderers() = {masked, decoration, nullptr, body_, masked, listedOut};
  // Collect replaces the contents of the list: it still held body and arm from the group pass, and
  // the arm is gone afterwards. The null entry is skipped and the repeated masked renderer keeps
  // its first place.
  targets_->Collect(out);
  EXPECT_EQ(out, (SpriteGlowTargets::RendererList{masked, body_}));

  // A marker on the highlight's own object excludes everything.
  figure_->AddComponent<SpriteGlowExclusion>();
  // Every listed renderer sits somewhere below the figure, so the one marker there covers them
  // all.
  targets_->Collect(out);
  EXPECT_TRUE(out.empty());
}

TEST_F(SpriteGlowHighlightTest, TheRefreshHandsTheTargetsMaskRulesOverOnce) {
  SpriteTriangleMask rule;
  rule.renderer = body_;
  rule.sprite = body_->Sprite();
  // The rule carries a hash of the sprite's geometry because its triangle numbers mean something
  // only for that exact mesh.
  rule.geometryHash = SpriteTriangleMask::GeometryHash(*body_->Sprite());
  // Numbers count from 0, so this hides the second triangle. The body's mesh has two, and the
  // three indices checked below are the one that remains.
  rule.hiddenTriangles = {1};
  targets_->MaskRules().push_back(rule);
  highlight_->Refresh();
  // Asserted first because the next line dereferences it.
  ASSERT_TRUE(builder_->MaskRules());
  EXPECT_EQ(builder_->MaskRules()->size(), 1u);
  EXPECT_EQ(builder_->GetRendererMesh(body_)->Triangles().size(), 3u);
  // Taken before the second Refresh. A rebuild of the renderer's mesh would leave this reference
  // different from the one the builder then returns.
  const Ref<Engine::Mesh> copy = builder_->GetRendererMesh(body_);
  highlight_->Refresh();
  EXPECT_EQ(builder_->GetRendererMesh(body_), copy);  // the same list object: nothing released
}

}  // namespace
}  // namespace Tarv::Core
