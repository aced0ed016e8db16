/*
 * Checks two rendering components inside a test world: one that filters the list of renderers it
 * is given, and one that picks which of its two visuals to show. Both tests read the result
 * straight after the setter, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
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
  // The list mixes a null, a destroyed renderer and a repeated b. The expected result {b, a} shows
  // that the first occurrence fixes the position.
  builder->SetRenderers({b, nullptr, a, gone, b});
  ASSERT_EQ(builder->RendererCount(), 2);
  EXPECT_EQ(builder->Renderers()[0], b);
  EXPECT_EQ(builder->Renderers()[1], a);
  // An empty list replaces the earlier one instead of adding to it, so the count drops from 2 to
  // 0.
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
  // With master set the highlight flag is ignored, so {true, false, true} shows neither visual.
  // Without master the on flag is ignored.
  for (const Case& c :
       {Case{true, true, true, true, false}, Case{true, false, true, false, false},
        Case{false, true, true, false, true}, Case{false, true, false, false, false}}) {
    item->SetIsMaster(c.master);
    item->SetState(c.on, c.highlight);
    EXPECT_EQ(item->OnShown(), c.onShown) << c.master << c.on << c.highlight;
    EXPECT_EQ(item->HighlightShown(), c.highlightShown) << c.master << c.on << c.highlight;
  }
}

}  // namespace
}  // namespace Tarv::Core
