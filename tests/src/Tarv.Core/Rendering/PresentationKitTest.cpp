#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"

#include <gtest/gtest.h>

#include "Tarv.Core/Rendering/SpriteGroupEffects.h"
#include "Tarv.Core/Rendering/ToggleItem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;

TEST(PresentationKitTest, SetRenderersKeepsEachPresentRendererOnceInOrder) {
  Orlith::Testing::TestWorld world;
  Ref<SpriteRenderer> a = world.CreateWith<SpriteRenderer>("A");
  Ref<SpriteRenderer> b = world.CreateWith<SpriteRenderer>("B");
  Ref<SpriteRenderer> gone = world.CreateWith<SpriteRenderer>("Gone");
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  Ref<SpriteMeshBuilder> builder = world.CreateWith<SpriteMeshBuilder>("Builder");
  builder->SetRenderers({b, nullptr, a, gone, b});
  ASSERT_EQ(builder->RendererCount(), 2);
  EXPECT_EQ(builder->Renderers()[0], b);
  EXPECT_EQ(builder->Renderers()[1], a);
  builder->SetRenderers({});
  EXPECT_EQ(builder->RendererCount(), 0);
}

TEST(PresentationKitTest, AToggleItemShowsOnWhenMasterAndTheHighlightOtherwise) {
  struct Case {
    bool master;
    bool on;
    bool highlight;
    bool onShown;
    bool highlightShown;
  };
  Orlith::Testing::TestWorld world;
  Ref<ToggleItem> item = world.CreateWith<ToggleItem>("Item");
  for (const Case& c : {Case{true, true, true, true, false}, Case{true, false, true, false, false},
                        Case{false, true, true, false, true}, Case{false, true, false, false, false}}) {
    item->SetIsMaster(c.master);
    item->SetState(c.on, c.highlight);
    EXPECT_EQ(item->OnShown(), c.onShown) << c.master << c.on << c.highlight;
    EXPECT_EQ(item->HighlightShown(), c.highlightShown) << c.master << c.on << c.highlight;
  }
}

TEST(PresentationKitTest, GroupEffectAKeepsTheAlphasAndTheFadePlaysItsDefaultForNegatives) {
  Orlith::Testing::TestWorld world;
  Ref<SpriteRenderer> half = world.CreateWith<SpriteRenderer>("Half");
  half->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
  Ref<SpriteGroupEffectA> effect = world.CreateWith<SpriteGroupEffectA>("Effect");
  effect->Bind(half->GetTransform(), {half, nullptr});
  EXPECT_EQ(effect->BoundFigure(), half->GetTransform());
  EXPECT_EQ(effect->BoundAlphas(), (std::vector<float>{0.5f, 1.0f}));

  Ref<SpriteGroupFade> fade = world.CreateWith<SpriteGroupFade>("Fade");
  fade->SetDefaultDuration(0.75f);
  fade->Play(-1.0f);
  EXPECT_FLOAT_EQ(fade->LastDuration(), 0.75f);
  fade->Play(2.0f);
  EXPECT_FLOAT_EQ(fade->LastDuration(), 2.0f);
  EXPECT_EQ(fade->PlayCount(), 2);
}

}  // namespace
}  // namespace Tarv::Core
