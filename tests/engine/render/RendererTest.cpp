// The members every renderer has: its own material instance, the property block, the sorting
// layer by id, rendering switched off, and the local bounds override.

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Material;
using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;

// SpriteRenderer stands in for renderers in general, as the tests need a concrete one on an object
// in a world.
class RendererTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  // Must stay declared after world_: members are initialised in declaration order, and this
  // initialiser calls into the world.
  Ref<SpriteRenderer> renderer_ = world_.CreateWith<SpriteRenderer>("Drawn");
};

// Material() gives the renderer an instance of its own, while SharedMaterial() answers whatever it
// currently draws with. Calling the first therefore changes the answer of the second.
TEST_F(RendererTest, MaterialIsTheRenderersOwnCopyMadeOnFirstAccess) {
  auto shared = Material::Create(Engine::Shader::Find(Engine::BuiltinShaders::kSpriteDefault));
  shared->SetName("Glow");
  shared->SetFloat("_Strength", 1.0f);
  renderer_->SetSharedMaterial(shared);
  // A second renderer on the same material shows that an instance made for one does not reach the
  // other.
  Ref<SpriteRenderer> other = world_.CreateWith<SpriteRenderer>("Other");
  other->SetSharedMaterial(shared);

  Ref<Material> own = renderer_->Material();
  ASSERT_TRUE(own);
  EXPECT_NE(own, Ref<Material>(shared));
  EXPECT_EQ(own->Name(), "Glow (Instance)");
  // The instance has taken the shared material's place in this renderer, so later changes to the
  // original no longer show through it.
  EXPECT_EQ(renderer_->SharedMaterial(), own);
  EXPECT_EQ(renderer_->Material(), own);  // made once
  own->SetFloat("_Strength", 2.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Strength"), 1.0f);
  EXPECT_EQ(other->SharedMaterial(), Ref<Material>(shared));

  // A new shared material is copied again on the next access.
  auto second = Material::Create(Engine::Shader::Find(Engine::BuiltinShaders::kSpriteDefault));
  renderer_->SetSharedMaterial(second);
  EXPECT_NE(renderer_->Material(), Ref<Material>(second));
  // A material given as the renderer's own is answered as it is.
  renderer_->SetMaterial(second);
  // No copy is made this time, unlike after SetSharedMaterial with the same material just above.
  EXPECT_EQ(renderer_->Material(), Ref<Material>(second));
  EXPECT_EQ(renderer_->SharedMaterial(), Ref<Material>(second));

  // Without a shared material the copy is of the default sprite look.
  Ref<Material> fallback = other->Material();
  // Drops the instance made on the line before, so the next access has nothing to copy and falls
  // back to the built-in sprite shader.
  other->SetSharedMaterial(nullptr);
  Ref<Material> plain = other->Material();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Shader()->Name(), Engine::BuiltinShaders::kSpriteDefault);
  EXPECT_EQ(plain->Name(), std::string(Engine::BuiltinShaders::kSpriteDefault) + " (Instance)");
  EXPECT_TRUE(fallback);  // an instance handed out stays alive with its renderer
}

TEST_F(RendererTest, ThePropertyBlockIsACopyAndNoneClearsIt) {
  EXPECT_FALSE(renderer_->HasPropertyBlock());
  EXPECT_TRUE(renderer_->GetPropertyBlock().IsEmpty());
  Engine::MaterialPropertyBlock block;
  block.SetFloat("_Flash", 0.5f);
  renderer_->SetPropertyBlock(&block);
  // Changed after it was handed over: the renderer must still answer 0.5, which it could not if it
  // kept the pointer.
  block.SetFloat("_Flash", 0.9f);
  EXPECT_FLOAT_EQ(renderer_->GetPropertyBlock().GetFloat("_Flash"), 0.5f);
  ASSERT_NE(renderer_->PropertyBlock(), nullptr);
  EXPECT_FLOAT_EQ(renderer_->PropertyBlock()->GetFloat("_Flash"), 0.5f);
  renderer_->SetPropertyBlock(nullptr);
  EXPECT_FALSE(renderer_->HasPropertyBlock());
  // Set again first, so that the empty block has something to clear.
  renderer_->SetPropertyBlock(&block);
  // The temporary block is destroyed at the end of this statement, so the renderer may not hold on
  // to its address.
  renderer_->SetPropertyBlock(std::make_unique<Engine::MaterialPropertyBlock>().get());
  EXPECT_FALSE(renderer_->HasPropertyBlock());  // an empty block clears too
}

TEST_F(RendererTest, TheSortingLayerIdIsTheIdOfTheNamedLayer) {
  Engine::SortingLayer::Define({"Back", "Default", "Front"});
  // Default has id 0 although it is second in the list, so an id is not a layer's position.
  EXPECT_EQ(renderer_->SortingLayerID(), 0);
  renderer_->SetSortingLayerID(Engine::SortingLayer::NameToID("Front"));
  EXPECT_EQ(renderer_->SortingLayerName(), "Front");
  EXPECT_EQ(renderer_->SortingLayerID(), Engine::SortingLayer::NameToID("Front"));
  renderer_->SetSortingLayerName("Back");
  EXPECT_EQ(renderer_->SortingLayerID(), Engine::SortingLayer::NameToID("Back"));
  // An id looked up from an undefined name puts the renderer on Default; it does not stay on Back.
  renderer_->SetSortingLayerID(Engine::SortingLayer::NameToID("Nowhere"));
  EXPECT_EQ(renderer_->SortingLayerName(), "Default");

  EXPECT_FALSE(renderer_->ForceRenderingOff());
  renderer_->SetForceRenderingOff(true);
  EXPECT_TRUE(renderer_->ForceRenderingOff());
  // The two switches are separate: forcing rendering off leaves the renderer enabled.
  EXPECT_TRUE(renderer_->Enabled());
}

TEST_F(RendererTest, ALocalBoundsOverrideReplacesTheSpritesBoxUntilReset) {
  auto texture = Engine::Texture2D::Create(200, 100);
  // 200 x 100 pixels at 100 pixels a unit make a box of 2 x 1 units, and the pivot in the middle
  // centres it on the origin.
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100.0f);
  renderer_->SetSprite(sprite);
  renderer_->GetTransform()->SetPosition(Vector3(10, 0, 0));
  renderer_->GetTransform()->SetLocalScale(Vector3(2, 2, 1));
  EXPECT_EQ(renderer_->LocalBounds(), Engine::Bounds(Vector3::Zero(), Vector3(2, 1, 0)));
  // World bounds apply the transform to the local box: a scale of 2 turns 2 x 1 into 4 x 2,
  // centred on the position at x 10.
  EXPECT_EQ(renderer_->Bounds(), Engine::Bounds(Vector3(10, 0, 0), Vector3(4, 2, 0)));

  renderer_->SetLocalBounds(Engine::Bounds(Vector3(1, 0, 0), Vector3(4, 4, 2)));
  EXPECT_TRUE(renderer_->HasLocalBoundsOverride());
  EXPECT_EQ(renderer_->LocalBounds(), Engine::Bounds(Vector3(1, 0, 0), Vector3(4, 4, 2)));
  // The override is in local space and still goes through the transform: its centre lands at 10 +
  // 2 * 1 = 12 and its 4 x 4 becomes 8 x 8, while the depth of 2 keeps its size under a z scale of
  // 1.
  EXPECT_EQ(renderer_->Bounds(), Engine::Bounds(Vector3(12, 0, 0), Vector3(8, 8, 2)));
  renderer_->ResetLocalBounds();
  EXPECT_EQ(renderer_->Bounds(), Engine::Bounds(Vector3(10, 0, 0), Vector3(4, 2, 0)));
}

}  // namespace
