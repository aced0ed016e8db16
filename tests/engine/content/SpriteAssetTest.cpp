// Sprites with their own mesh and bones as content, and the sprite components' data fields in
// a prefab: read as written, and a malformed mesh refused naming the file.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/content/Addressables.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSkin.h"
#include "engine/scene/Transform.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using ContentTesting::Await;
using Engine::Addressables;
using Engine::AsyncOperationStatus;
using Engine::ContentPackager;
using Engine::Ref;

class SpriteAssetTest : public ::testing::Test {
 protected:
  // "art": a 16 x 16 sheet, a sprite of it described by `spriteText`, and a prefab showing the
  // sprite sliced, masked and skinned by its child bone.
  void Serve(const std::string& spriteText) {
    ContentPackager packager;
    packager.AddBundle("art");
    packager.AddFile("art", ContentTesting::PngFile("sheet.png", "Art/Sheet", 16));
    packager.AddTextFile("art", "arm.sprite.json", spriteText, "Art/Arm");
    packager.AddTextFile(
        "art", "arm.prefab.json",
        R"({"objects":[{"name":"Arm","components":[)"
        R"({"type":"SpriteRenderer","fields":{"sprite":{"guid":"@Art/Arm"},"drawMode":1,)"
        R"("size":[3,2],"maskInteraction":2}},)"
        R"({"type":"SpriteMask","fields":{"sprite":{"guid":"@Art/Arm"},"alphaCutoff":0.5}},)"
        R"({"type":"SpriteSkin","fields":{"boneTransforms":[{"ref":7}]}}],)"
        R"("children":[{"name":"Bone","transform":{"id":7}}]}]})",
        "Prefabs/Arm");
    ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    Addressables::SetContentSource(source_);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

constexpr const char* kArm = R"({"texture": {"guid": "@Art/Sheet"}, "rect": [0, 0, 8, 4],
  "pivot": [0, 0], "ppu": 4, "border": [1, 1, 1, 1],
  "mesh": {"vertices": [[0, 0], [8, 0], [8, 4]], "triangles": [0, 1, 2]},
  "bones": {"bindPoses": [[1, 0, 0, -2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]],
            "weights": [[1, 0, 0, 0, 0, 0, 0, 0], [0.5, 0.5, 0, 0, 0, 0, 0, 0],
                        [1, 0, 0, 0, 0, 0, 0, 0]]}})";

TEST_F(SpriteAssetTest, ASpritesMeshAndBonesAreReadFromItsData) {
  Serve(kArm);
  auto sprite = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Arm");
  ASSERT_TRUE(Await(world_, sprite));
  ASSERT_EQ(sprite.Status(), AsyncOperationStatus::Succeeded) << sprite.OperationExceptionText();
  const Engine::Sprite& arm = *sprite.Result();
  EXPECT_EQ(arm.Vertices(), (std::vector<Engine::Vector2>{{0, 0}, {2, 0}, {2, 1}}));
  EXPECT_EQ(arm.Uv(), (std::vector<Engine::Vector2>{{0, 0}, {0.5f, 0}, {0.5f, 0.25f}}));
  EXPECT_EQ(arm.Triangles(), (std::vector<std::uint16_t>{0, 1, 2}));
  ASSERT_EQ(arm.BindPoses().size(), 1u);
  EXPECT_EQ(arm.BindPoses()[0], Engine::Matrix4x4::Translate({-2, 0, 0}));  // row by row
  ASSERT_EQ(arm.BoneWeights().size(), 3u);
  EXPECT_EQ(arm.BoneWeights()[1], (Engine::BoneWeight{0.5f, 0.5f, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(arm.Border(), Engine::Vector4(1, 1, 1, 1));
}

TEST_F(SpriteAssetTest, ThePrefabsSpriteComponentsKeepTheirFields) {
  Serve(kArm);
  auto prefab = Addressables::LoadAssetAsync<Engine::GameObject>("Prefabs/Arm");
  ASSERT_TRUE(Await(world_, prefab));
  ASSERT_EQ(prefab.Status(), AsyncOperationStatus::Succeeded) << prefab.OperationExceptionText();
  Ref<Engine::GameObject> arm = Engine::Object::Instantiate(prefab.Result());
  Ref<Engine::SpriteRenderer> renderer = arm->GetComponent<Engine::SpriteRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->DrawMode(), Engine::SpriteDrawMode::Sliced);
  EXPECT_EQ(renderer->Size(), Engine::Vector2(3, 2));
  EXPECT_EQ(renderer->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleOutsideMask);
  Ref<Engine::SpriteMask> mask = arm->GetComponent<Engine::SpriteMask>();
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->Sprite(), renderer->Sprite());
  EXPECT_FLOAT_EQ(mask->AlphaCutoff(), 0.5f);
  Ref<Engine::SpriteSkin> skin = arm->GetComponent<Engine::SpriteSkin>();
  ASSERT_TRUE(skin);
  ASSERT_EQ(skin->BoneTransforms().size(), 1u);
  // The copy's own bone, not the prefab's.
  EXPECT_EQ(skin->BoneTransforms()[0], arm->GetTransform()->GetChild(0));
}

struct MalformedCase {
  std::string name, fields, why;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class MalformedSpriteTest : public SpriteAssetTest,
                            public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedSpriteTest, AMalformedMeshOrBoneListFailsTheLoadNamingTheFile) {
  const MalformedCase& c = GetParam();
  Serve(R"({"texture": {"guid": "@Art/Sheet"}, "rect": [0, 0, 8, 4], )" + c.fields + "}");
  auto sprite = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Arm");
  ASSERT_TRUE(Await(world_, sprite));
  EXPECT_EQ(sprite.Status(), AsyncOperationStatus::Failed);
  const std::string text = sprite.OperationExceptionText();
  EXPECT_NE(text.find("arm.sprite.json"), std::string::npos) << text;
  EXPECT_NE(text.find(c.why), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSpriteTest,
    ::testing::Values(
        MalformedCase{"IndexOutsideTheVertices",
                      R"("mesh": {"vertices": [[0, 0], [8, 0], [8, 4]], "triangles": [0, 1, 3]})",
                      "outside the 3 vertices"},
        MalformedCase{"FractionalIndex",
                      R"("mesh": {"vertices": [[0, 0], [8, 0], [8, 4]], "triangles": [0, 1, 1.5]})",
                      "\"mesh.triangles\" must hold whole numbers"},
        MalformedCase{"NoTriangles", R"("mesh": {"vertices": [[0, 0], [8, 0], [8, 4]]})",
                      "needs \"triangles\""},
        MalformedCase{"VertexOutsideTheRect",
                      R"("mesh": {"vertices": [[0, 0], [9, 0], [8, 4]], "triangles": [0, 1, 2]})",
                      "lies outside the"},
        MalformedCase{
            "WeightsForAnotherVertexCount",
            R"("bones": {"bindPoses": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]],)"
            R"( "weights": [[1, 0, 0, 0, 0, 0, 0, 0]]})",
            "1 bone weights for 4 vertices"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

}  // namespace
