/*
 * Checks the world bounds and the shared material of a sprite renderer without drawing anything.
 * The bounds are the sprite's rect, placed by its pivot and carried through the object's
 * transform. Sprites and materials are referred to and not owned by the renderer, so once one is
 * destroyed the renderer has to act as if it had none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Bounds;
using Engine::Quaternion;
using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Engine::Vector3;

// Registered during static initialisation, before any test runs, so that the material test can
// find the shader by name. The result is kept for that test to assert.
const bool kPlainDeclared = Engine::Shader::Register("Tests/Plain", {});

class SpriteRendererTest : public testing::Test {
 protected:
  // A 200 x 100 pixel sprite at 100 pixels per unit: 2 x 1 units.
  std::shared_ptr<Engine::Sprite> MakeSprite(Vector2 pivot) {
    return Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 200, 100), pivot, 100.0f);
  }

  Orlith::Testing::TestWorld world_;
  // No pixels are filled in, since only the rect's geometry matters. The sheet is larger than the
  // 200 x 100 rect cut from it.
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(256, 128, "sheet");
};

struct BoundsCase {
  std::string name;
  Vector2 pivot;
  Vector3 parentScale;
  Vector3 localScale;
  float zDegrees;
  Vector3 center;
  Vector3 size;
};

TEST_F(SpriteRendererTest, BoundsAreTheSpritesRectThroughTheTransform) {
  const Vector2 middle(0.5f, 0.5f);
  // With its pivot at the bottom left, the 2 x 1 sprite at (3, 4) has its centre at (3 + 1, 4 +
  // 0.5). Mirrored, it reaches to the left, so the centre's x is 3 - 1 = 2. Scales multiply: 2 * 2
  // * 1 = 4 wide, 1 * 1 * 3 = 3 high.
  const BoundsCase cases[] = {
      {"centred pivot", middle, Vector3::One(), Vector3::One(), 0.0f, {3, 4, 0}, {2, 1, 0}},
      {"bottom-left pivot", {0, 0}, Vector3::One(), Vector3::One(), 0.0f, {4, 4.5f, 0}, {2, 1, 0}},
      {"scaled by the parent and itself", middle, {2, 1, 1}, {1, 3, 1}, 0.0f, {3, 4, 0}, {4, 3, 0}},
      {"mirrored", {0, 0}, Vector3::One(), {-1, 1, 1}, 0.0f, {2, 4.5f, 0}, {2, 1, 0}},
      {"turned a quarter", middle, Vector3::One(), Vector3::One(), 90.0f, {3, 4, 0}, {1, 2, 0}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = world_.CreateObject("Parent");
    parent->GetTransform()->SetLocalScale(c.parentScale);
    auto child = world_.CreateObject("Sprite");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    // This is the world position, set after parenting, so the parent's scale does not move the
    // child away from (3, 4).
    child->GetTransform()->SetPosition(Vector3(3, 4, 0));
    child->GetTransform()->SetLocalScale(c.localScale);
    child->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, c.zDegrees));
    Ref<SpriteRenderer> renderer = child->AddComponent<SpriteRenderer>();
    auto placed = MakeSprite(c.pivot);
    renderer->SetSprite(placed);
    const Bounds bounds = renderer->Bounds();
    // A quarter turn goes through sines and cosines that floats cannot hold exactly, hence the
    // tolerance.
    EXPECT_NEAR(bounds.Center().x, c.center.x, 1e-4f);
    EXPECT_NEAR(bounds.Center().y, c.center.y, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, c.size.y, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 0.0f, 1e-4f);
  }
}

TEST_F(SpriteRendererTest, WithoutASpriteTheBoundsAreAnEmptyBoxAtTheObject) {
  Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>("Empty");
  renderer->GetTransform()->SetPosition(Vector3(1, 2, 3));
  EXPECT_EQ(renderer->Bounds(), Bounds(Vector3(1, 2, 3), Vector3::Zero()));

  auto sprite = MakeSprite(Vector2(0.5f, 0.5f));
  renderer->SetSprite(sprite);
  // `sprite` still holds the object in memory here, so the renderer has to notice the destruction
  // itself and not merely a freed pointer.
  Engine::Object::DestroyImmediate(Ref<Engine::Sprite>(sprite));
  EXPECT_EQ(renderer->Bounds(), Bounds(Vector3(1, 2, 3), Vector3::Zero()));
}

TEST_F(SpriteRendererTest, TheSharedMaterialIsAReferenceThatCopiesKeep) {
  ASSERT_TRUE(kPlainDeclared);
  auto material = Engine::Material::Create(Engine::Shader::Find("Tests/Plain"));
  Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>("Drawn");
  EXPECT_FALSE(renderer->SharedMaterial().IsAssigned());
  renderer->SetSharedMaterial(material);
  EXPECT_EQ(renderer->SharedMaterial(), Ref<Engine::Material>(material));

  Ref<SpriteRenderer> copy = Engine::Object::Instantiate(renderer);
  EXPECT_EQ(copy->SharedMaterial(), Ref<Engine::Material>(material));

  Engine::Object::DestroyImmediate(Ref<Engine::Material>(material));
  // Original and copy refer to the same material, so destroying it once empties both.
  EXPECT_FALSE(renderer->SharedMaterial());
  EXPECT_FALSE(copy->SharedMaterial());
}

}  // namespace
