/*
 * Checks the character preview and the clip sampler panel in a test world whose time moves only
 * when a test steps it. In the preview tests the fixture sets a prefab, a visual and a clip,
 * Rebuild turns them into a dressed figure under a root, and Tick then moves the clock and
 * rebuilds after a change of visual. The timing tests ask for alpha, border and time directly and
 * need no rebuild. The panel tests drive a master toggle, three items and a label, and then the
 * looped sampling of a clip on its targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterRenderPreview.h"
#include "Tarv.DataGame/Figures/ClipSamplerPanel.h"
#include "Tarv.DataGame/Figures/UnitAnimator.h"
#include "engine/anim/AnimationCurve.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;
using FigureTests::ObjectRef;

// The fixture owns the clip through a shared pointer, while the preview is given a Ref made from
// it. world_ is declared before kit_ because the kit keeps a reference to it.
class CharacterRenderPreviewTest : public testing::Test {
 protected:
  CharacterRenderPreviewTest() : kit_(world_) {
    clip_ = Engine::AnimationClip::Create("pose");
    clip_->SetLength(1.0f);
    clip_->SetFrameRate(30.0f);
    preview_ = world_.CreateWith<CharacterRenderPreview>("Preview");
  }

  // A figure prefab: a character with a glow builder, an animator and a unit animator below
  // it, and a stray sprite renderer that is no part of the figure.
  ObjectRef FigurePrefab() {
    Ref<CharacterAppearance> figure = kit_.Figure();
    ObjectRef root = figure->GetGameObject();
    root->AddComponent<Engine::Animator>();
    root->AddComponent<UnitAnimator>();
    kit_.Child(root, "Glow")->AddComponent<Core::SpriteMeshBuilder>();
    kit_.Child(root, "Shadow")->AddComponent<Engine::SpriteRenderer>()->SetSprite(kit_.Sprite());
    return root;
  }

  // Sets the three inputs but does not rebuild, so a test can still change the camera or the clip
  // before it calls Rebuild. Without a figure the prefab is a lone sprite renderer, with neither a
  // character nor a mesh builder.
  void Build(bool withFigure = true) {
    preview_->SetPrefab(withFigure ? FigurePrefab() : kit_.Part("NoFigure"));
    visual_ = kit_.Visual("Knight");
    preview_->SetVisual(visual_);
    preview_->SetClip(Ref<Engine::AnimationClip>(clip_.get()));
  }

  Orlith::Testing::TestWorld world_;
  FigureTests::FigureKit kit_;
  std::shared_ptr<Engine::AnimationClip> clip_;
  Ref<CharacterRenderPreview> preview_;
  Ref<AppearanceVisual> visual_;
};

TEST_F(CharacterRenderPreviewTest, TheDefaultTimingsFadeInGrowTheBorderAndFadeOut) {
  struct Case {
    float time, alpha, border;
  };
  // Alpha rises from 2.0167 to 2.2167, holds until 3.2667 and is back at 0 by 3.5667. The border
  // starts at 0.7 * 0.14 = 0.098, reaches 0.14 together with the alpha and stays there through the
  // fade-out.
  const Case cases[] = {
      {0.0f, 0.0f, 0.7f * 0.14f}, {2.0166669f, 0.0f, 0.7f * 0.14f}, {2.2166669f, 1.0f, 0.14f},
      {3.0f, 1.0f, 0.14f},        {3.2666669f, 1.0f, 0.14f},        {3.5666669f, 0.0f, 0.14f},
      {5.0f, 0.0f, 0.14f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(preview_->AlphaAt(c.time), c.alpha, 1e-5f);
    EXPECT_NEAR(preview_->BorderAt(c.time), c.border, 1e-6f);
  }
  // Halfway through the fade-in the smooth step gives a half.
  EXPECT_NEAR(preview_->AlphaAt(2.1166669f), 0.5f, 1e-4f);
  // Without fading, time 0 already gives full alpha and the full border, where the timed curve
  // gave 0 and 0.098.
  preview_->SetNoFade(true);
  EXPECT_FLOAT_EQ(preview_->AlphaAt(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(preview_->BorderAt(0.0f), 0.14f);
}

TEST_F(CharacterRenderPreviewTest, StepFramesMovesFromTheNearestFrameWithHalvesGoingToTheEvenOne) {
  Build();
  struct Case {
    float from;
    std::int32_t frames;
    float to;
  };
  // Each step rounds the time to a frame, adds the count and holds the result in the clip. From
  // 0.95, 28.5 goes to frame 28, plus 5 is 33, and 33 / 30 is past the length of 1. From 0.01, 0.3
  // goes to frame 0, and minus 3 is held at 0. A step of 0 still moves 0.75 onto frame 22.
  const Case cases[] = {
      {0.75f, 1, 23.0f / 30.0f},  // 22.5 is frame 22, not 23
      {0.75f, 0, 22.0f / 30.0f}, {0.5f, -1, 14.0f / 30.0f},
      {0.95f, 5, 1.0f},   // held at the clip's length
      {0.01f, -3, 0.0f},  // and at 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // The start time is set anew for every case, so no case depends on where the last one ended.
    preview_->SetTime(c.from);
    preview_->StepFrames(c.frames);
    EXPECT_FLOAT_EQ(preview_->Time(), c.to);
    EXPECT_TRUE(preview_->ManualTime());
  }
}

TEST_F(CharacterRenderPreviewTest, SetTimeIsHeldWithinTheClipAndTheRateFallsBackTo30) {
  Build();
  preview_->SetTime(7.0f);
  EXPECT_FLOAT_EQ(preview_->Time(), 1.0f);
  preview_->SetTime(-1.0f);
  EXPECT_FLOAT_EQ(preview_->Time(), 0.0f);
  EXPECT_FLOAT_EQ(preview_->FrameRate(), 30.0f);
  // The rate is read from the clip on request, so a change to the clip shows without setting it
  // again.
  clip_->SetFrameRate(24.0f);
  EXPECT_FLOAT_EQ(preview_->FrameRate(), 24.0f);
  // With no clip the length is 0, so the range for the time shrinks to the single value 0 and the
  // 0.5 set below becomes 0.
  preview_->SetClip({});
  EXPECT_FLOAT_EQ(preview_->FrameRate(), 30.0f);
  EXPECT_FLOAT_EQ(preview_->ClipLength(), 0.0f);
  preview_->SetTime(0.5f);
  EXPECT_FLOAT_EQ(preview_->Time(), 0.0f);
}

TEST_F(CharacterRenderPreviewTest, ARebuildDressesTheFigureAndHandsOnlyItsPartsToTheBuilder) {
  Build();
  preview_->Rebuild();
  ASSERT_TRUE(preview_->Root());
  EXPECT_EQ(preview_->Root()->Name(), "PreviewRoot");
  EXPECT_TRUE(preview_->Root()->ActiveSelf());
  // The dressed instance is the first child of the preview root, and the scale is put on the
  // instance.
  const ObjectRef instance = preview_->Root()->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_FLOAT_EQ(instance->GetTransform()->LocalScale().y, 0.52f);
  Ref<CharacterAppearance> figure = instance->GetComponent<CharacterAppearance>();
  EXPECT_EQ(figure->BaseVisual(), visual_->GetGameObject());
  // The character, the animator and the unit animator all come out disabled, which leaves the pose
  // to the time the preview samples.
  EXPECT_FALSE(figure->Enabled());
  EXPECT_FALSE(instance->GetComponent<Engine::Animator>()->Enabled());
  EXPECT_FALSE(instance->GetComponent<UnitAnimator>()->Enabled());

  Ref<Core::SpriteMeshBuilder> builder = preview_->Builder();
  ASSERT_TRUE(builder);
  EXPECT_TRUE(builder->Enabled());
  EXPECT_FALSE(builder->AutoRefresh());
  // The visual names fifteen parts for each side and the figure wears one side, so fifteen
  // renderers are expected. The "Shadow" renderer would be the sixteenth: it is left out of the
  // list and switched off, while the figure's own renderers stay on.
  EXPECT_EQ(preview_->Renderers().size(), 15u);
  EXPECT_EQ(builder->RendererCount(), 15);
  EXPECT_FALSE(instance->GetTransform()
                   ->Find("Shadow")
                   ->GetGameObject()
                   ->GetComponent<Engine::SpriteRenderer>()
                   ->Enabled());
  EXPECT_TRUE(preview_->Renderers().front()->Enabled());

  // The first sample at time 0: faded out, the border at its start.
  EXPECT_EQ(builder->RenderCount(), 1);
  // Strength follows AlphaAt and the margin follows BorderAt, both at time 0. The values after
  // them are the preview's defaults, since the fixture sets none of them.
  EXPECT_FLOAT_EQ(builder->Strength(), 0.0f);
  EXPECT_FLOAT_EQ(builder->Margin(), 0.7f * 0.14f);
  EXPECT_FLOAT_EQ(builder->Opacity(), 0.5f);
  EXPECT_FLOAT_EQ(builder->CompositeFactor(), 5.0f);
  EXPECT_FLOAT_EQ(builder->CompositeLevel(), 0.8f);
  EXPECT_EQ(builder->Resolution(), 256);
  EXPECT_FLOAT_EQ(builder->Tint().g, 0.69f);
}

TEST_F(CharacterRenderPreviewTest, TheCameraTakesItsSizeAndBackgroundAtEverySample) {
  Build();
  Ref<Engine::Camera> camera = world_.CreateWith<Engine::Camera>("PreviewCamera");
  // The camera is handed over before Rebuild, because the first sample is taken there and no tick
  // follows in this test.
  preview_->SetPreviewCamera(camera);
  preview_->Rebuild();
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.0f);
  EXPECT_FLOAT_EQ(camera->BackgroundColor().b, 0.09f);
}

TEST_F(CharacterRenderPreviewTest, TheClockLoopsOnTheClipUnlessTimeWasSetByHand) {
  Build();
  preview_->Rebuild();
  world_.Step(0.5);  // Start refreshes, then Tick advances
  // The two steps add up to 1.25 seconds, which wraps on the one-second clip to 0.25.
  world_.Step(0.75);
  EXPECT_NEAR(preview_->Time(), 0.25f, 1e-5f);
  // Setting the time by hand stops the clock, so the next half second leaves it at 0.6.
  preview_->SetTime(0.6f);
  world_.Step(0.5);
  EXPECT_FLOAT_EQ(preview_->Time(), 0.6f);
}

TEST_F(CharacterRenderPreviewTest, ChangingTheVisualRebuildsAtTheNextTick) {
  Build();
  preview_->Rebuild();
  // The old root and builder are kept so that the rebuild can be told from a figure dressed again
  // in place.
  const ObjectRef firstRoot = preview_->Root();
  Ref<Core::SpriteMeshBuilder> firstBuilder = preview_->Builder();
  preview_->SetVisual(kit_.Visual("Rogue"));
  // SetVisual alone is not expected to rebuild; the tick notices the change, replaces the root and
  // releases the old builder exactly once.
  preview_->Tick();
  EXPECT_NE(preview_->Root(), firstRoot);
  EXPECT_EQ(firstBuilder->ReleaseCount(), 1);
  Ref<CharacterAppearance> figure = preview_->Root()
                                        ->GetTransform()
                                        ->GetChild(0)
                                        ->GetGameObject()
                                        ->GetComponent<CharacterAppearance>();
  EXPECT_EQ(figure->DisplayName(), "Rogue");
}

TEST_F(CharacterRenderPreviewTest, MissingSetupWarnsAndBuildsNothing) {
  // The fixture's Build is not called, so the prefab, the visual and the clip are all unset.
  preview_->Rebuild();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "a prefab, a visual and a clip are needed"));
  EXPECT_FALSE(preview_->Root().IsAssigned());
  preview_->Tick();  // nothing to tick
}

TEST_F(CharacterRenderPreviewTest, APrefabWithoutItsPartsLogsAnErrorAndReleasesWhatWasBuilt) {
  Build(false);
  preview_->Rebuild();
  EXPECT_TRUE(
      world_.Logged(Engine::LogType::Error, "no CharacterAppearance or no SpriteMeshBuilder"));
  EXPECT_FALSE(preview_->Root().IsAssigned());
  EXPECT_FALSE(preview_->Builder().IsAssigned());
  // The step lets any removal that waits for the end of the frame take place before the children
  // are counted.
  world_.Step();
  EXPECT_EQ(preview_->GetTransform()->ChildCount(), 0);
}

// ---- The clip sampler panel ----

class ClipSamplerPanelTest : public testing::Test {
 protected:
  ClipSamplerPanelTest() {
    panel_ = world_.CreateWith<ClipSamplerPanel>("Panel");
    master_ = world_.CreateWith<Core::ToggleItem>("Master");
    // One toggle is the master, which shows on or off; the three items stand for the selectable
    // entries, in index order.
    master_->SetIsMaster(true);
    for (int i = 0; i < 3; ++i) items_.push_back(world_.CreateWith<Core::ToggleItem>("Item"));
    label_ = world_.CreateWith<Engine::Text>("Label");
    panel_->SetDisplay(master_, items_, label_);
  }

  // One flag for each item, in the order of the indexes that Select takes.
  std::vector<bool> Highlights() const {
    std::vector<bool> shown;
    for (const auto& item : items_) shown.push_back(item->HighlightShown());
    return shown;
  }

  Orlith::Testing::TestWorld world_;
  Ref<ClipSamplerPanel> panel_;
  Ref<Core::ToggleItem> master_;
  std::vector<Ref<Core::ToggleItem>> items_;
  Ref<Engine::Text> label_;
};

TEST_F(ClipSamplerPanelTest, TheDisplayFollowsOnOffAndTheSelection) {
  panel_->Refresh();
  EXPECT_TRUE(master_->OnShown());
  // With nothing selected everything plays, so no single item is highlighted.
  EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(label_->GetText(), "Playing: all");

  panel_->Select(1);
  EXPECT_EQ(Highlights(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(label_->GetText(), "Playing: selected");

  // Turning off hides the highlight but keeps the selected index at 1, as the refused Select(2)
  // below shows.
  panel_->TurnOff();
  EXPECT_FALSE(master_->OnShown());
  EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(label_->GetText(), "Stopped");
  panel_->Select(2);  // off: the selection stays
  EXPECT_EQ(panel_->Selected(), 1);
  panel_->ClearSelection();  // works while off
  EXPECT_EQ(panel_->Selected(), -1);
  panel_->TurnOn();
  // Selecting works again only once the panel is on, and the first item is index 0.
  panel_->SelectFirst();
  EXPECT_EQ(Highlights(), (std::vector<bool>{true, false, false}));
}

TEST_F(ClipSamplerPanelTest, ClipsAreSampledInALoopOnTheirTargetsUnlessPaused) {
  auto clip = Engine::AnimationClip::Create("spin");
  clip->SetLength(1.0f);
  // The curve runs from 0 to 1 over one second, so the target's x equals the sampled time and can
  // be checked directly.
  clip->SetCurve("", "Transform", "localPosition.x",
                 Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
  ObjectRef target = world_.CreateObject("Target");
  ObjectRef skipped = world_.CreateObject("NoClip");
  // Targets and clips are paired by index. The second target has no clip at its index and must be
  // passed over without failing.
  panel_->SetTargets({target, skipped}, {Ref<Engine::AnimationClip>(clip.get())});
  world_.Step(0.25);
  world_.Step(1.0);
  // The panel's own time keeps growing to 1.25; only the time used for sampling wraps, to 0.25.
  EXPECT_NEAR(panel_->PanelTime(), 1.25f, 1e-5f);
  EXPECT_NEAR(target->GetTransform()->LocalPosition().x, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(skipped->GetTransform()->LocalPosition().x, 0.0f);

  // TogglePause returns the new state, true for paused. The half second stepped while paused is
  // not added to the time.
  EXPECT_TRUE(panel_->TogglePause());
  world_.Step(0.5);
  EXPECT_NEAR(panel_->PanelTime(), 1.25f, 1e-5f);
  EXPECT_FALSE(panel_->TogglePause());
}

}  // namespace
}  // namespace Tarv::DataGame
