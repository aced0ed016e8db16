// The UI style scope and effect: what a scope takes and gives back (exclusions, its own
// object, renderers without a material), settings reaching the materials a frame later, and
// the effect's mesh growth.

#include <gtest/gtest.h>

#include <vector>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/UiStyle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;

class UiStyleTest : public ::testing::Test {
 protected:
  // The false keeps the child's local transform as it is instead of preserving its world position.
  ObjectRef Child(const ObjectRef& parent, const std::string& name) {
    ObjectRef child = world_.CreateObject(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  Orlith::Testing::TestWorld world_;
  // A material for an image to have before the scope takes it, so that giving it back can be told
  // apart from merely clearing the slot.
  std::shared_ptr<Engine::Material> own_ =
      Engine::Material::Create(Engine::Shader::Find("UI/Default"));
};

TEST_F(UiStyleTest, AScopeStylesWhatIsBelowItAndGivesBackWhatItReplaced) {
  ObjectRef root = world_.CreateObject("Panel");
  // On an active object the scope takes its renderers as soon as it is added, as the next test
  // relies on. Building the panel inactive leaves time to set includeOwnObject first.
  root->SetActive(false);
  Ref<Engine::Image> ownImage = root->AddComponent<Engine::Image>();
  Ref<Engine::Image> image = Child(root, "Icon")->AddComponent<Engine::Image>();
  image->SetMaterial(Ref<Engine::Material>(own_.get()));
  Ref<Engine::Image> excluded = Child(root, "Kept")->AddComponent<Engine::Image>();
  excluded->GetGameObject()->AddComponent<UiStyleExclusion>();
  Ref<Engine::SpriteRenderer> sprite =
      Child(root, "Sprite")->AddComponent<Engine::SpriteRenderer>();
  Ref<UiStyleScope> scope = root->AddComponent<UiStyleScope>();
  scope->includeOwnObject = false;
  root->SetActive(true);

  // Two are Icon and Sprite. Panel's own image is left out by the flag, and Kept by its exclusion
  // component.
  EXPECT_EQ(scope->InstanceCount(), 2u);
  EXPECT_FALSE(ownImage->Material());
  EXPECT_FALSE(excluded->Material());
  ASSERT_TRUE(image->Material());
  EXPECT_NE(image->Material().Get(), own_.get());
  EXPECT_EQ(image->Material()->Shader(), Engine::Shader::Find(Texts::kUiStyleShader));

  // A link flag decides what is written as size Y, a frame later.
  scope->layer2.sizeX = 3.0f;
  // The link is on by default, so size X is written for both axes and this 7 is ignored: Y reads 3
  // after the step. With the link off, the next step writes 7.
  scope->layer2.sizeY = 7.0f;
  world_.Step();
  EXPECT_EQ(image->Material()->GetFloat(Texts::kUiGlowSizeYProperty), 3.0f);
  scope->layer2.linkXY = false;
  world_.Step();
  EXPECT_EQ(image->Material()->GetFloat(Texts::kUiGlowSizeYProperty), 7.0f);
  EXPECT_EQ(image->Material()->GetFloat(Texts::kUiGlowAmountProperty), 1.0f);

  // Giving back happens at once, without a step, unlike the settings above.
  scope->SetEnabled(false);
  EXPECT_EQ(image->Material().Get(), own_.get());
  // A renderer that had no material gets the fallback's plain sprite look.
  ASSERT_TRUE(sprite->SharedMaterial());
  EXPECT_EQ(sprite->SharedMaterial()->Shader(),
            Engine::Shader::Find(Texts::kUiStyleFallbackShader));
}

TEST_F(UiStyleTest, AnExclusionAddedLaterIsGivenBackOnRefresh) {
  ObjectRef root = world_.CreateObject("Panel");
  Ref<Engine::Image> image = Child(root, "Icon")->AddComponent<Engine::Image>();
  Ref<UiStyleScope> scope = root->AddComponent<UiStyleScope>();
  ASSERT_TRUE(image->Material());
  image->GetGameObject()->AddComponent<UiStyleExclusion>();
  // Adding the exclusion does not release the image by itself here; Refresh looks again. The image
  // had no material before, so it goes back to none, where a sprite renderer would get the
  // fallback.
  scope->Refresh();
  EXPECT_FALSE(image->Material());
  EXPECT_EQ(scope->InstanceCount(), 0u);
}

TEST_F(UiStyleTest, TheEffectGrowsTheMeshAndItsUvsOutward) {
  Ref<Engine::Image> image = world_.CreateWith<Engine::Image>("Badge");
  Ref<UiStyleEffect> effect = image->GetGameObject()->AddComponent<UiStyleEffect>();
  ASSERT_TRUE(effect->CreatedMaterial());
  EXPECT_EQ(image->Material().Get(), effect->CreatedMaterial().get());

  // Vertex 0 is the bottom left corner and vertex 2 the top right. The two triangles give a stream
  // of six, in which entries 0 and 2 are those same corners.
  auto quad = [](float width, float height) {
    Engine::VertexHelper vh;
    const Engine::Color32 white(255, 255, 255, 255);
    vh.AddVert(Engine::Vector3(0, 0, 0), white, Engine::Vector2(0, 0));
    vh.AddVert(Engine::Vector3(0, height, 0), white, Engine::Vector2(0, 1));
    vh.AddVert(Engine::Vector3(width, height, 0), white, Engine::Vector2(1, 1));
    vh.AddVert(Engine::Vector3(width, 0, 0), white, Engine::Vector2(1, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
  };
  effect->inflate = 10.0f;
  Engine::VertexHelper grown = quad(100, 50);
  effect->ModifyMesh(grown);
  std::vector<Engine::UIVertex> out = grown.GetUIVertexStream();
  ASSERT_EQ(out.size(), 6u);
  // Each corner moves out by 10 on both axes, and the uvs grow by the same share of the quad's
  // size: 10 / 100 = 0.1 across and 10 / 50 = 0.2 up. The art therefore keeps its place and scale,
  // and the new margin lies outside the 0..1 uv square.
  EXPECT_FLOAT_EQ(out[0].position.x, -10.0f);
  EXPECT_FLOAT_EQ(out[0].position.y, -10.0f);
  EXPECT_FLOAT_EQ(out[0].uv0.x, -0.1f);
  EXPECT_FLOAT_EQ(out[0].uv0.y, -0.2f);
  EXPECT_FLOAT_EQ(out[2].position.x, 110.0f);
  EXPECT_FLOAT_EQ(out[2].position.y, 60.0f);
  EXPECT_FLOAT_EQ(out[2].uv0.x, 1.1f);
  EXPECT_FLOAT_EQ(out[2].uv0.y, 1.2f);

  // Two cases leave the mesh alone: no inflation, and a quad with almost no height, where the uv
  // share would be 10 / 0.0005 = 20000.
  for (auto [inflate, height] : {std::pair{0.0f, 50.0f}, std::pair{10.0f, 0.0005f}}) {
    effect->inflate = inflate;
    Engine::VertexHelper same = quad(100, height);
    const std::vector<Engine::UIVertex> before = same.GetUIVertexStream();
    effect->ModifyMesh(same);
    // Growth would move the top right corner on both axes, so checking that one is enough.
    EXPECT_EQ(same.GetUIVertexStream()[2].position, before[2].position) << inflate << " " << height;
  }

  // The image had no material before the effect, so none is left once it is off.
  effect->SetEnabled(false);
  EXPECT_FALSE(image->Material());
}

TEST_F(UiStyleTest, AnEffectWithNothingToStyleWarnsAndSwitchesOff) {
  ObjectRef bare = world_.CreateObject("Bare");
  Ref<UiStyleEffect> effect = bare->AddComponent<UiStyleEffect>();
  // Already off when AddComponent returns, with no step in between.
  EXPECT_FALSE(effect->Enabled());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
}

}  // namespace
}  // namespace Tarv::Core
