// The single-renderer path: a renderer that only moves (or turns in its plane) keeps the
// last picture and only carries the quad along.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "engine/scene/Math/Quaternion.h"
#include "tests/src/Tarv.Core/Rendering/GlowTestSupport.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;
using GlowTests::ReadBack;

class SpriteGlowSingleTest : public GlowTests::GlowFixture {
 protected:
  void SetUp() override {
    renderer_ = AddRenderer("Flipbook", MakeSprite(1, 2), Vector3(1.0f, 2.0f, 0.0f), 4);
    builder_ = MakeBuilder();
    builder_->SetRenderers({renderer_});
  }

  Ref<SpriteRenderer> renderer_;
  Ref<SpriteMeshBuilder> builder_;
};

TEST_F(SpriteGlowSingleTest, AMovingRendererRendersOnceThenOnlyMovesTheQuad) {
  builder_->RenderSingle(renderer_);
  EXPECT_EQ(builder_->FullRenderCount(), 1);
  EXPECT_EQ(builder_->FastRenderCount(), 0);
  EXPECT_EQ(builder_->DrawnCount(), 1);
  const std::vector<Engine::Color32> picture = ReadBack(builder_->Texture());
  const Engine::Bounds first = builder_->Bounds();
  for (int i = 1; i <= 3; ++i) {
    renderer_->GetTransform()->SetPosition(Vector3(1.0f + 0.5f * i, 2.0f - 0.25f * i, 0.0f));
    builder_->RenderSingle(renderer_);
    EXPECT_EQ(builder_->DrawnCount(), 0);
    EXPECT_NEAR(builder_->Bounds().Center().x, first.Center().x + 0.5f * i, 1e-5f);
    EXPECT_NEAR(builder_->Bounds().Center().y, first.Center().y - 0.25f * i, 1e-5f);
  }
  EXPECT_EQ(builder_->FullRenderCount(), 1);
  EXPECT_EQ(builder_->FastRenderCount(), 3);
  // The picture is the full render's, byte for byte.
  EXPECT_EQ(ReadBack(builder_->Texture()), picture);
  // The quad sits where the moved renderer carries it, in the builder's space.
  const Engine::Vector3 corner = builder_->OutputQuad()->Vertices()[0];
  EXPECT_NEAR(corner.x, builder_->Bounds().Min().x, 1e-5f);
  EXPECT_NEAR(corner.y, builder_->Bounds().Min().y, 1e-5f);
}

TEST_F(SpriteGlowSingleTest, ATurnInThePlaneTurnsTheQuadAndItsBox) {
  builder_->RenderSingle(renderer_);
  const float half = builder_->Bounds().Extents().x;
  renderer_->GetTransform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
  builder_->RenderSingle(renderer_);
  EXPECT_EQ(builder_->FastRenderCount(), 1);
  EXPECT_EQ(builder_->FullRenderCount(), 1);
  // The square of half side h about the renderer, turned by 30°: its box reaches
  // h (cos 30° + sin 30°) from the centre.
  const float reach = half * (std::cos(0.5235988f) + std::sin(0.5235988f));
  EXPECT_NEAR(builder_->Bounds().Extents().x, reach, 1e-4f);
  EXPECT_NEAR(builder_->Bounds().Extents().y, reach, 1e-4f);
}

TEST_F(SpriteGlowSingleTest, WhatMayChangeThePictureRendersInFull) {
  struct Case {
    const char* what;
    std::function<void(SpriteMeshBuilder&, SpriteRenderer&)> change;
    // Full renders over the next three calls (fast ones make up the rest).
    int fullRenders;
  };
  const Case cases[] = {
      {"scale 1.01 on x",
       [](SpriteMeshBuilder&, SpriteRenderer& r) {
         r.GetTransform()->SetLocalScale(Vector3(1.01f, 1.0f, 1.0f));
       },
       1},
      {"alpha 0.99",
       [](SpriteMeshBuilder&, SpriteRenderer& r) {
         r.SetColor({1, 1, 1, 0.99f});
       },
       1},
      {"another sprite",
       [this](SpriteMeshBuilder&, SpriteRenderer& r) {
         r.SetSprite(Ref<Engine::Sprite>(MakeSprite(1, 2).get()));
       },
       1},
      {"margin", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetMargin(0.2f); }, 1},
      {"resolution", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.SetResolution(128); }, 1},
      {"flip y", [](SpriteMeshBuilder&, SpriteRenderer& r) { r.SetFlipY(true); }, 1},
      {"another full render between",
       [](SpriteMeshBuilder& b, SpriteRenderer&) { b.RenderToTexture(); }, 1},
      {"released between", [](SpriteMeshBuilder& b, SpriteRenderer&) { b.Release(); }, 1},
  };
  for (const Case& c : cases) {
    Ref<SpriteRenderer> renderer = AddRenderer("One", MakeSprite(1, 2));
    Ref<SpriteMeshBuilder> builder = MakeBuilder();
    builder->SetRenderers({renderer});
    builder->RenderSingle(renderer);
    ASSERT_EQ(builder->FullRenderCount(), 1) << c.what;
    c.change(*builder, *renderer);
    for (int i = 0; i < 3; ++i) builder->RenderSingle(renderer);
    EXPECT_EQ(builder->FullRenderCount(), 1 + c.fullRenders) << c.what;
    EXPECT_EQ(builder->FastRenderCount(), 3 - c.fullRenders) << c.what;
  }
}

TEST_F(SpriteGlowSingleTest, ATiltOutOfThePlaneRendersInFullEveryTimeAndRecordsNothing) {
  builder_->RenderSingle(renderer_);
  // sin(0.0573°) = 0.001: the x axis gains a z component of 0.001.
  renderer_->GetTransform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0573f, 0.0f));
  const int before = builder_->RenderCount();
  for (int i = 0; i < 3; ++i) builder_->RenderSingle(renderer_);
  EXPECT_EQ(builder_->RenderCount(), before + 3);
  EXPECT_EQ(builder_->FullRenderCount(), 1);
  EXPECT_EQ(builder_->FastRenderCount(), 0);
  EXPECT_EQ(builder_->DrawnCount(), 1);
}

TEST_F(SpriteGlowSingleTest, AListOfAnotherSizeOrAHiddenOutputRendersInFull) {
  // Two renderers: the plain full render, never recorded.
  Ref<SpriteRenderer> other = AddRenderer("Other", MakeSprite(1, 1));
  builder_->SetRenderers({renderer_, other});
  builder_->RenderSingle(renderer_);
  builder_->RenderSingle(renderer_);
  EXPECT_EQ(builder_->FullRenderCount(), 0);
  EXPECT_EQ(builder_->DrawnCount(), 2);
  // Strength 0 hides the output: nothing is recorded, the next call renders in full again.
  builder_->SetRenderers({renderer_});
  builder_->SetStrength(0.0f);
  builder_->RenderSingle(renderer_);
  builder_->SetStrength(1.0f);
  builder_->RenderSingle(renderer_);
  builder_->RenderSingle(renderer_);
  EXPECT_EQ(builder_->FullRenderCount(), 1);
  EXPECT_EQ(builder_->FastRenderCount(), 1);
}

TEST_F(SpriteGlowSingleTest, ReplacementSortsOneBelowTheRendererAndShowsWhateverTheSettings) {
  builder_->SetDrawInFront(true);
  builder_->SetShowOutput(false);
  builder_->RenderSingle(renderer_);
  // A hidden full render records nothing...
  EXPECT_EQ(builder_->FullRenderCount(), 0);
  builder_->SetShowOutput(true);
  builder_->RenderSingle(renderer_);
  ASSERT_EQ(builder_->FullRenderCount(), 1);
  EXPECT_EQ(builder_->OutputRenderer()->SortingOrder(), 5);  // in front of order 4
  builder_->SetShowOutput(false);
  builder_->RenderSingle(renderer_);
  // ...while a re-placement puts the output one order below and shows it.
  EXPECT_EQ(builder_->FastRenderCount(), 1);
  EXPECT_EQ(builder_->OutputRenderer()->SortingOrder(), 3);
  EXPECT_TRUE(builder_->OutputRenderer()->Enabled());
}

}  // namespace
}  // namespace Tarv::Core
