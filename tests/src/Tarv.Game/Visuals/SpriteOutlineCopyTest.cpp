#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Game/Visuals/SpriteOutlineCopy.h"
#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Engine::Ref;
using Engine::SpriteRenderer;
using Engine::Vector3;
namespace Texts = VisualsTexts;
namespace RenderTexts = Tarv::Core::RenderTexts;

// A sprite on layer "Units", order 5, placed and turned in the world, with an outline
// component that has not started yet.
class SpriteOutlineCopyTest : public testing::Test {
 protected:
  // Kept by the fixture: a sprite lives as long as whoever made it holds it.
  std::shared_ptr<Engine::Sprite> MakeSprite(float width, float height) {
    return sprites_.emplace_back(Engine::Sprite::Create(texture_, Engine::Rect(0, 0, width, height),
                                                        Engine::Vector2(0.5f, 0.5f), 100.0f));
  }

  Ref<SpriteOutlineCopy> MakeOutlined(const std::shared_ptr<Engine::Sprite>& sprite,
                                      Vector3 scale = Vector3::One()) {
    Ref<Engine::GameObject> object = world_.CreateObject("Hero");
    object->GetTransform()->SetPosition(Vector3(2, -1, 0));
    object->GetTransform()->SetLocalScale(scale);
    source_ = object->AddComponent<SpriteRenderer>();
    source_->SetSprite(sprite);
    source_->SetSortingLayerName("Units");
    source_->SetSortingOrder(5);
    return object->AddComponent<SpriteOutlineCopy>();
  }

  // The copy under the source, or an empty Ref.
  Ref<SpriteRenderer> Copy() const {
    Ref<Engine::Transform> child =
        source_->GetTransform()->Find(std::string(Texts::kOutlineCopyName));
    return child ? child->GetGameObject()->GetComponent<SpriteRenderer>() : nullptr;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(400, 400, "sheet");
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  Ref<SpriteRenderer> source_;
};

TEST_F(SpriteOutlineCopyTest, StartPutsTheSameSpriteOneOrderBehindAtTheSourcesOrigin) {
  auto sprite = MakeSprite(200, 100);
  Ref<SpriteOutlineCopy> outline = MakeOutlined(sprite);
  source_->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 30));
  EXPECT_FALSE(Copy().IsAssigned());  // nothing before the component starts
  EXPECT_FALSE(outline->CreatedMaterial().IsAssigned());

  world_.Step();
  ASSERT_EQ(source_->GetTransform()->ChildCount(), 1);
  Ref<SpriteRenderer> copy = Copy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(copy->GetTransform()->LocalRotation(), Engine::Quaternion::Identity());
  EXPECT_EQ(copy->GetTransform()->Position(), source_->GetTransform()->Position());
  EXPECT_EQ(copy->Sprite(), Ref<Engine::Sprite>(sprite));
  EXPECT_EQ(copy->SortingLayerName(), "Units");
  EXPECT_EQ(copy->SortingOrder(), 4);
  EXPECT_EQ(copy->Color(), Engine::Color::White());  // the tint is the material's

  Ref<Engine::Material> material = outline->CreatedMaterial();
  ASSERT_TRUE(material);
  EXPECT_EQ(copy->SharedMaterial(), material);
  EXPECT_FALSE(source_->SharedMaterial().IsAssigned());
  EXPECT_EQ(material->Shader(), Engine::Shader::Find(RenderTexts::kSpriteOutlineShader));
  EXPECT_EQ(material->Color(), Engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(material->HasProperty(RenderTexts::kOutlineWidthProperty));
  EXPECT_TRUE(material->HasProperty(RenderTexts::kOutlineAspectProperty));
  EXPECT_FLOAT_EQ(material->GetFloat(RenderTexts::kOutlineWidthProperty), 0.05f);
  EXPECT_EQ(world_.FailureCount(), 0u);

  world_.StepFrames(3);  // once only
  EXPECT_EQ(source_->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(outline->CreatedMaterial(), material);
}

struct AspectCase {
  std::string name;
  float width;
  float height;
  Vector3 scale;
  float aspect;
};

TEST_F(SpriteOutlineCopyTest, TheMaterialGetsTheSettingsAndTheWorldBoxesWidthOverHeight) {
  const AspectCase cases[] = {
      {"twice as wide as high", 200, 100, Vector3::One(), 2.0f},
      {"twice as high as wide", 100, 200, Vector3::One(), 0.5f},
      // The ratio is of the drawn sprite, before the object's scale.
      {"square, stretched by the scale", 100, 100, Vector3(3, 1, 1), 1.0f},
      {"mirrored", 200, 100, Vector3(-1, 1, 1), 2.0f},
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<SpriteOutlineCopy> outline = MakeOutlined(MakeSprite(c.width, c.height), c.scale);
    outline->SetColor(Engine::Color(0, 1, 0, 0.5f));
    outline->SetWidth(0.2f);
    world_.Step();
    Ref<Engine::Material> material = outline->CreatedMaterial();
    ASSERT_TRUE(material);
    EXPECT_FLOAT_EQ(material->GetFloat(RenderTexts::kOutlineAspectProperty), c.aspect);
    EXPECT_FLOAT_EQ(material->GetFloat(RenderTexts::kOutlineWidthProperty), 0.2f);
    EXPECT_EQ(material->Color(), Engine::Color(0, 1, 0, 0.5f));
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteOutlineCopyTest, ABoxWithNoHeightKeepsTheDrawnAspectAndAWarning) {
  Ref<SpriteOutlineCopy> outline = MakeOutlined(MakeSprite(200, 100), Vector3(1, 0, 1));
  world_.Step();
  ASSERT_TRUE(outline->CreatedMaterial());
  EXPECT_FLOAT_EQ(outline->CreatedMaterial()->GetFloat(RenderTexts::kOutlineAspectProperty), 2.0f);
  // The copy's height has nothing to grow from: it keeps scale 1 instead of an infinite one.
  EXPECT_FLOAT_EQ(Copy()->GetTransform()->LocalScale().y, 1.0f);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no height"));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteOutlineCopyTest, WithNothingToCopyItMakesNothingAndWarns) {
  // No sprite on the renderer.
  Ref<SpriteOutlineCopy> noSprite = MakeOutlined(nullptr);
  // No renderer at all.
  Ref<SpriteOutlineCopy> noRenderer = world_.CreateWith<SpriteOutlineCopy>("Bare");
  world_.Step();
  EXPECT_EQ(source_->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(noRenderer->GetTransform()->ChildCount(), 0);
  EXPECT_FALSE(noSprite->CreatedMaterial().IsAssigned());
  EXPECT_FALSE(noRenderer->CreatedMaterial().IsAssigned());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'Hero': the object has no sprite to"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'Bare': the object has no sprite renderer"));
  EXPECT_EQ(world_.FailureCount(), 0u);

  Engine::Object::DestroyImmediate(noSprite->GetGameObject());
  Engine::Object::DestroyImmediate(noRenderer->GetGameObject());
  world_.Step();
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteOutlineCopyTest, DestroyingTheObjectDestroysTheCreatedMaterialAndNothingEarlierDoes) {
  Ref<SpriteOutlineCopy> outline = MakeOutlined(MakeSprite(200, 100));
  world_.Step();
  Ref<Engine::Material> material = outline->CreatedMaterial();
  Ref<SpriteRenderer> copy = Copy();
  ASSERT_TRUE(material && copy);

  outline->SetEnabled(false);
  outline->GetGameObject()->SetActive(false);
  world_.Step();
  EXPECT_TRUE(material);

  Engine::Object::Destroy(outline->GetGameObject());
  world_.Step();
  EXPECT_FALSE(material);
  EXPECT_FALSE(copy);  // the copy went with its parent
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SpriteOutlineCopyTest, DestroyedBeforeItStartedItDestroysNothing) {
  Ref<SpriteOutlineCopy> outline = MakeOutlined(MakeSprite(200, 100));
  // A material that belongs to someone else, on the source.
  auto theirs = Engine::Material::Create(Engine::Shader::Find(RenderTexts::kSpriteOutlineShader));
  source_->SetSharedMaterial(theirs);

  Engine::Object::DestroyImmediate(outline->GetGameObject());
  world_.Step();
  EXPECT_TRUE(Ref<Engine::Material>(theirs));
  EXPECT_FALSE(Engine::GameObject::Find(Texts::kOutlineCopyName));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The copy seen through a camera: a 32 x 32 target over 2 x 2 world units (16 pixels a unit)
// and a sprite of 16 x 16 texels at 16 pixels per unit whose art is an opaque green square of
// texels 4..11, clear around it. Pixel (x, y) of the target shows texel (x - 8, y - 8).
class SpriteOutlineCopyPixelsTest : public testing::Test {
 protected:
  SpriteOutlineCopyPixelsTest() {
    std::vector<Engine::Color32> texels;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool art = x >= 4 && x < 12 && y >= 4 && y < 12;
        texels.push_back(art ? Engine::Color32(0, 255, 0, 255) : Engine::Color32(0, 0, 0, 0));
      }
    }
    texture_->SetPixels32(texels);
    texture_->Apply();
    camera_->GetTransform()->SetPosition(Vector3(0, 0, -10));
    camera_->SetOrthographicSize(1);
    camera_->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera_->SetBackgroundColor(Engine::Color(0, 0, 0.2f, 1));
    camera_->SetTargetTexture(Ref<Engine::RenderTexture>(target_.get()));
  }

  Engine::Color32 At(const std::vector<Engine::Color32>& pixels, int x, int y) const {
    return pixels[static_cast<std::size_t>(y * 32 + x)];
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(16, 16, "square art");
  std::shared_ptr<Engine::Sprite> sprite_ =
      Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 16, 16), Engine::Vector2(0.5f, 0.5f), 16);
  std::shared_ptr<Engine::RenderTexture> target_ = Engine::RenderTexture::Create(32, 32, 0);
  Ref<Engine::Camera> camera_ = world_.CreateWith<Engine::Camera>("Camera");
};

TEST_F(SpriteOutlineCopyPixelsTest, TheCopyDrawsAnOutlineRingBehindItsSource) {
  Ref<SpriteRenderer> source = world_.CreateWith<SpriteRenderer>("Hero");
  source->SetSprite(Ref<Engine::Sprite>(sprite_.get()));
  Ref<SpriteOutlineCopy> outline = source->GetGameObject()->AddComponent<SpriteOutlineCopy>();
  outline->SetColor(Engine::Color(1, 0, 0, 1));
  outline->SetWidth(2.0f / 16.0f);  // two texels
  outline->SetMargin(0.0f);         // the copy as large as its source
  world_.Step();
  ASSERT_TRUE(outline->CreatedMaterial());

  camera_->Render();
  Engine::RenderTexture::SetActive(target_);
  auto read = Engine::Texture2D::Create(32, 32, "read back");
  read->ReadPixels(Engine::Rect(0, 0, 32, 32), 0, 0, false);
  Engine::RenderTexture::SetActive(nullptr);
  const std::vector<Engine::Color32> pixels = read->GetPixels32();

  const Engine::Color32 green(0, 255, 0, 255);
  const Engine::Color32 red(255, 0, 0, 255);
  const Engine::Color32 background(0, 0, 51, 255);
  // The source lies over its copy.
  EXPECT_EQ(At(pixels, 16, 16), green);
  EXPECT_EQ(At(pixels, 12, 16), green);  // the art's first column
  // Two texels of outline on every side of the art, then the background.
  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(At(pixels, 12 - step, 16), red);  // left
    EXPECT_EQ(At(pixels, 19 + step, 16), red);  // right
    EXPECT_EQ(At(pixels, 16, 12 - step), red);  // below
    EXPECT_EQ(At(pixels, 16, 19 + step), red);  // above
  }
  EXPECT_EQ(At(pixels, 9, 16), background);
  EXPECT_EQ(At(pixels, 22, 16), background);
  EXPECT_EQ(At(pixels, 16, 22), background);
  EXPECT_EQ(At(pixels, 0, 0), background);  // outside the sprite altogether
  EXPECT_EQ(At(pixels, 8, 8), background);  // the copy's own corner: nothing to grow there
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Game
