// Where the glow builder's meshes come from: one per sprite, per-renderer copies without the
// triangles a mask rule hides, and per-renderer copies bent by a sprite skin.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.Core/Rendering/SpriteTriangleMask.h"
#include "engine/render/SpriteSkin.h"
#include "engine/scene/Debug.h"
#include "tests/src/Tarv.Core/Rendering/GlowTestSupport.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Engine::Vector3;

// Checks which mesh the builder hands out for a renderer: the sprite's shared one, a copy filtered
// by a mask rule, or a copy bent by a skin. The fixture supplies a sprite whose triangle numbers
// are easy to trace and a helper that wraps one rule in a list. Tests pass such a list to the
// builder, ask for meshes, and compare Refs to tell sharing, caching and rebuilding apart. Further
// tests cover the two functions the rules rest on, the split into islands and the geometry hash.
class SpriteMeshSourcesTest : public GlowTests::GlowFixture {
 protected:
  // An 8 × 8 pixel sprite (2 × 2 units) with two islands of triangles listed interleaved:
  // island A (vertices 0-3, triangles 0 and 2) and island B (vertices 4-8, triangles 1, 3, 4).
  std::shared_ptr<Engine::Sprite> TwoIslands() {
    auto sprite = MakeSprite(2, 2);
    const std::vector<Vector2> vertices = {{0, 0}, {3, 0}, {3, 3}, {0, 3},           // A
                                           {5, 5}, {7, 5}, {7, 7}, {5, 7}, {6, 6}};  // B
    // Triangle k uses the entries 3k to 3k + 2, so triangle 1 is (4, 5, 8) and triangle 2 is (0,
    // 2, 3). Mask rules name triangles by this k, so reordering the list changes what the expected
    // numbers below mean.
    const std::vector<std::uint16_t> triangles = {0, 1, 2, 4, 5, 8, 0, 2, 3, 5, 6, 8, 6, 7, 8};
    sprite->OverrideGeometry(vertices, triangles);
    return sprite;
  }

  // Leaving out the hash stamps the rule with the sprite's current geometry hash, which makes it
  // valid; passing one lets a test build a stale rule. Each call returns a new list object, even
  // for equal contents, and the builder tells lists apart by that.
  std::shared_ptr<SpriteTriangleMaskList> Rules(const Ref<SpriteRenderer>& renderer,
                                                const std::shared_ptr<Engine::Sprite>& sprite,
                                                std::vector<std::int32_t> hidden,
                                                std::string hash = {}) {
    SpriteTriangleMask rule;
    rule.renderer = renderer;
    rule.sprite = Ref<Engine::Sprite>(sprite.get());
    rule.geometryHash = hash.empty() ? SpriteTriangleMask::GeometryHash(*sprite) : hash;
    rule.hiddenTriangles = std::move(hidden);
    return std::make_shared<SpriteTriangleMaskList>(SpriteTriangleMaskList{rule});
  }
};

TEST_F(SpriteMeshSourcesTest, RenderersOfOneSpriteShareItsMeshUntilARuleMatches) {
  auto sprite = TwoIslands();
  Ref<SpriteRenderer> masked = AddRenderer("Masked", sprite);
  Ref<SpriteRenderer> plain = AddRenderer("Plain", sprite);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  const Ref<Engine::Mesh> shared = builder->GetSpriteMesh(masked->Sprite());
  EXPECT_EQ(shared->Triangles().size(), 15u);
  // The sprite has 4 pixels per unit and its pivot in the middle, so pixel (3, 0) becomes (3/4 -
  // 1, 0/4 - 1) = (-0.25, -1).
  EXPECT_EQ(shared->Vertices()[1], Vector3(-0.25f, -1.0f, 0.0f));  // (3, 0) px about the pivot
  EXPECT_EQ(builder->GetRendererMesh(masked), shared);

  builder->SetMaskRules(Rules(masked, sprite, {1, 4}));
  const Ref<Engine::Mesh> copy = builder->GetRendererMesh(masked);
  // The sprite mesh is fetched again because setting a new rule list releases the builder's
  // meshes, so the Ref taken earlier no longer serves for the comparison.
  EXPECT_NE(copy, builder->GetSpriteMesh(masked->Sprite()));
  // Hiding triangles 1 and 4 drops (4, 5, 8) and (6, 7, 8). The others keep their order and their
  // vertex numbers, so the vertices need no renumbering.
  EXPECT_EQ(copy->Triangles(), (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 5, 6, 8}));
  EXPECT_EQ(copy->GetHideFlags(), 61);
  EXPECT_EQ(builder->GetRendererMesh(masked), copy);  // built once
  EXPECT_EQ(builder->GetRendererMesh(plain), builder->GetSpriteMesh(plain->Sprite()));
}

TEST_F(SpriteMeshSourcesTest, RulesThatDoNotApplyLeaveTheSharedMesh) {
  auto sprite = TwoIslands();
  auto other = TwoIslands();
  Ref<SpriteRenderer> renderer = AddRenderer("Part", sprite);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  struct Case {
    const char* what;
    std::shared_ptr<SpriteTriangleMaskList> rules;
  };
  // A rule takes effect only if its renderer and its sprite both match and it hides something.
  // Each case breaks one of these conditions and leaves the others intact.
  const Case cases[] = {
      {"an empty hidden list", Rules(renderer, sprite, {})},
      {"another sprite of the renderer", Rules(renderer, other, {0})},
      {"another renderer", Rules(AddRenderer("Other", sprite), sprite, {0})},
  };
  for (const Case& c : cases) {
    builder->SetMaskRules(c.rules);
    EXPECT_EQ(builder->GetRendererMesh(renderer), builder->GetSpriteMesh(renderer->Sprite()))
        << c.what;
  }
}

TEST_F(SpriteMeshSourcesTest, AStaleRuleWarnsAndTheWholeSpriteGlows) {
  auto sprite = TwoIslands();
  Ref<SpriteRenderer> renderer = AddRenderer("Part", sprite);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  // The given hash has the right length but is not this sprite's, as if the geometry had changed
  // after the rule was made. The triangle numbers can then no longer be relied on, so none are
  // hidden and all 15 indices remain.
  builder->SetMaskRules(Rules(renderer, sprite, {0, 1}, std::string(32, '0')));
  const Ref<Engine::Mesh> copy = builder->GetRendererMesh(renderer);
  EXPECT_EQ(copy->Triangles().size(), 15u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "triangle mask"));
  builder->GetRendererMesh(renderer);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);  // once per copy made
}

TEST_F(SpriteMeshSourcesTest, ANewRuleListReleasesTheBuilderAndTheSameListDoesNot) {
  auto sprite = TwoIslands();
  Ref<SpriteRenderer> renderer = AddRenderer("Part", sprite);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetRenderers({renderer});
  auto rules = Rules(renderer, sprite, {0});
  builder->SetMaskRules(rules);
  // Rendering gives the builder a texture, whose presence later shows whether setting a list
  // released it.
  builder->RenderToTexture();
  ASSERT_TRUE(builder->Texture());
  const Ref<Engine::Mesh> copy = builder->GetRendererMesh(renderer);
  // Setting the list already in use is a no-op: texture and cached copy both survive, so a caller
  // may repeat the call without forcing a rebuild.
  builder->SetMaskRules(rules);
  EXPECT_TRUE(builder->Texture());
  EXPECT_EQ(builder->GetRendererMesh(renderer), copy);
  // This list has the same contents but is another object, and that alone triggers the release. To
  // change rules, pass a new list.
  builder->SetMaskRules(Rules(renderer, sprite, {0}));
  EXPECT_FALSE(builder->Texture());
  EXPECT_NE(builder->GetRendererMesh(renderer), copy);
}

TEST_F(SpriteMeshSourcesTest, TrianglesSplitIntoIslandsInTheOrderOfTheirFirstTriangle) {
  auto sprite = TwoIslands();
  // The triangles of the two islands alternate at first, so grouping neighbours in the list would
  // fail; they must be joined through the vertices they share. Triangle 0 opens the first island
  // and triangle 1 the second, which fixes their order.
  EXPECT_EQ(SpriteTriangleMask::TriangleIslands(*sprite),
            (std::vector<std::vector<std::int32_t>>{{0, 2}, {1, 3, 4}}));
  EXPECT_EQ(SpriteTriangleMask::TriangleIslands(*MakeSprite(1, 1)),
            (std::vector<std::vector<std::int32_t>>{{0, 1}}));
}

TEST_F(SpriteMeshSourcesTest, TheGeometryHashChangesWithAnyValueAndWithTheOrderOfTheLists) {
  const std::vector<Vector2> a = {{0, 0}, {1, 0}, {1, 1}};
  const std::vector<Vector2> b = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}};
  const std::vector<std::uint16_t> t = {0, 1, 2};
  const std::string base = SpriteTriangleMask::GeometryHash(a, b, t);
  EXPECT_EQ(base.size(), 32u);
  EXPECT_EQ(base.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Equal input must give an equal hash, since a rule stores the hash and is later compared with
  // the sprite's.
  EXPECT_EQ(SpriteTriangleMask::GeometryHash(a, b, t), base);
  std::vector<Vector2> moved = a;
  // A shift of 0.0001 has to count, so the values cannot be rounded coarsely before hashing.
  moved[2].y = 1.0001f;
  std::vector<Vector2> uvMoved = b;
  uvMoved[0].x = 0.001f;
  const std::vector<std::uint16_t> turned = {0, 2, 1};
  EXPECT_NE(SpriteTriangleMask::GeometryHash(moved, b, t), base) << "a vertex";
  EXPECT_NE(SpriteTriangleMask::GeometryHash(a, uvMoved, t), base) << "a uv";
  EXPECT_NE(SpriteTriangleMask::GeometryHash(a, b, turned), base) << "an index";
  // Swapping the lists keeps the same set of numbers, so the hash must depend on which list a
  // value stands in.
  EXPECT_NE(SpriteTriangleMask::GeometryHash(b, a, t), base) << "vertices and uvs swapped";
  // A sprite hashes its own lists.
  auto sprite = TwoIslands();
  EXPECT_EQ(
      SpriteTriangleMask::GeometryHash(*sprite),
      SpriteTriangleMask::GeometryHash(sprite->Vertices(), sprite->Uv(), sprite->Triangles()));
}

TEST_F(SpriteMeshSourcesTest, AllWeightOnBoneZeroMovesTheVerticesWithTheBone) {
  auto sprite = MakeSprite(1, 1);
  std::vector<Engine::BoneWeight> weights(sprite->Vertices().size());
  for (auto& w : weights) w.weight0 = 1.0f;
  sprite->SetBones({Engine::Matrix4x4::Identity()}, weights);
  Ref<SpriteRenderer> renderer = AddRenderer("Skinned", sprite, Vector3(10.0f, 0.0f, 0.0f));
  Ref<Engine::GameObject> bone = world_.CreateObject("Bone");
  // The renderer stands at (10, 0, 0) and the bind pose is the identity, so in the renderer's
  // space the bone moves vertices by (10.5 - 10, 2 - 0) = (0.5, 2).
  bone->GetTransform()->SetPosition(Vector3(10.5f, 2.0f, 0.0f));
  Ref<Engine::SpriteSkin> skin = renderer->GetGameObject()->AddComponent<Engine::SpriteSkin>();
  skin->SetBoneTransforms({bone->GetTransform()});
  Ref<SpriteMeshBuilder> builder = MakeBuilder();

  const Ref<Engine::Mesh> bent = builder->GetSkinnedMesh(renderer);
  const Ref<Engine::Mesh> base = builder->GetRendererMesh(renderer);
  ASSERT_NE(bent, base);
  EXPECT_TRUE(bent->IsDynamic());
  for (std::size_t k = 0; k < base->Vertices().size(); ++k) {
    EXPECT_EQ(bent->Vertices()[k], base->Vertices()[k] + Vector3(0.5f, 2.0f, 0.0f)) << k;
  }
  // Re-used and rewritten on every call.
  bone->GetTransform()->SetPosition(Vector3(10.0f, -1.0f, 0.0f));
  // The same mesh comes back with new vertices, so a Ref kept from an earlier call shows the
  // latest pose and not the one it was fetched for.
  EXPECT_EQ(builder->GetSkinnedMesh(renderer), bent);
  EXPECT_EQ(bent->Vertices()[0], base->Vertices()[0] + Vector3(0.0f, -1.0f, 0.0f));

  // Another sprite: a new entry; the old copy is destroyed.
  auto next = MakeSprite(1, 1);
  next->SetBones({Engine::Matrix4x4::Identity()}, weights);
  // The first sprite is still alive here, so it is the change of sprite, not a destroyed one, that
  // calls for the new mesh.
  renderer->SetSprite(Ref<Engine::Sprite>(next.get()));
  const Ref<Engine::Mesh> nextBent = builder->GetSkinnedMesh(renderer);
  EXPECT_NE(nextBent, bent);
  // The Refs are checked after a step, which leaves room for a destruction that only takes effect
  // at the end of the frame.
  world_.Step();
  EXPECT_FALSE(bent);
  EXPECT_TRUE(nextBent);

  // Without a live bone, or with the skin off, the sprite is drawn unbent.
  skin->SetEnabled(false);
  EXPECT_EQ(builder->GetSkinnedMesh(renderer), builder->GetRendererMesh(renderer));
  skin->SetEnabled(true);
  // The skin still lists this bone, but the Ref is now dead, so the builder has to check that it
  // is alive before using its transform.
  Engine::Object::DestroyImmediate(bone);
  EXPECT_EQ(builder->GetSkinnedMesh(renderer), builder->GetRendererMesh(renderer));
}

TEST_F(SpriteMeshSourcesTest, ReleaseDestroysEveryCachedMesh) {
  auto sprite = TwoIslands();
  Ref<SpriteRenderer> renderer = AddRenderer("Part", sprite);
  Ref<SpriteMeshBuilder> builder = MakeBuilder();
  builder->SetMaskRules(Rules(renderer, sprite, {0}));
  const Ref<Engine::Mesh> shared = builder->GetSpriteMesh(renderer->Sprite());
  const Ref<Engine::Mesh> copy = builder->GetRendererMesh(renderer);
  // Releasing drops the shared mesh and the masked copy but not the rule list. The next request
  // therefore builds a new copy without triangle 0, with 15 - 3 = 12 indices.
  builder->Release();
  world_.Step();
  EXPECT_FALSE(shared);
  EXPECT_FALSE(copy);
  // The rules survive a release and apply again.
  EXPECT_EQ(builder->GetRendererMesh(renderer)->Triangles().size(), 12u);
}

}  // namespace
}  // namespace Tarv::Core
