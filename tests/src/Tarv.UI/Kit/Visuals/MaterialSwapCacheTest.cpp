#include <gtest/gtest.h>

#include <vector>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::MaterialSwapCache;

class MaterialSwapCacheTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR); }

  Ref<Engine::Material> Greyed() {
    return Engine::Resources::Load<Engine::Material>("UI/Materials/Greyed");
  }

  Orlith::Testing::TestWorld world_;
};

// The roster's skill icons grey a skill not yet learned: each of their caches carries the shipped
// material, whose shader is the greyed look.
TEST_F(MaterialSwapCacheTest, TheRosterDocumentGivesEveryCacheTheGreyedMaterial) {
  Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>("UI/HubPopups/RosterScreen");
  ASSERT_TRUE(prefab);
  const std::vector<Ref<MaterialSwapCache>> caches = prefab->GetComponentsInChildren<MaterialSwapCache>(true);
  ASSERT_FALSE(caches.empty());
  const Ref<Engine::Shader> greyed = Engine::Shader::Find(Tarv::UI::kGreyShader);
  ASSERT_TRUE(greyed);
  for (const Ref<MaterialSwapCache>& cache : caches) {
    ASSERT_TRUE(cache->BaseMaterial()) << cache->GetGameObject()->Name();
    EXPECT_EQ(cache->BaseMaterial()->Shader(), greyed);
  }
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

// The amount a caller passes is the one the greyed shader draws with, on the first switch and
// on a later one that reuses the copy; off gives the default look back and keeps the copy.
TEST_F(MaterialSwapCacheTest, TheGreyedLookTakesTheAmountItIsGivenAndSwitchesBack) {
  Ref<Engine::Material> base = Greyed();
  ASSERT_TRUE(base);
  Ref<Engine::GameObject> object = world_.CreateObject("Icon");
  Ref<MaterialSwapCache> cache = object->AddComponent<MaterialSwapCache>();
  cache->SetBaseMaterial(base);
  Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
  auto texture = Engine::Texture2D::Create(4, 4);
  image->SetSprite(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f)));

  struct Step {
    bool on;
    float amount;
  };
  for (const Step& step : {Step{true, MaterialSwapCache::kLockedAmount}, Step{true, MaterialSwapCache::kStateAmount},
                           Step{false, 0.0f}, Step{true, MaterialSwapCache::kLockedAmount}}) {
    SCOPED_TRACE(testing::Message() << (step.on ? "on " : "off ") << step.amount);
    cache->Apply(image, step.on, step.amount);
    ASSERT_EQ(cache->CopyCount(), 1u);
    Ref<Engine::Material> copy = cache->CopyFor(image);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, base) << "each graphic draws with its own copy";
    if (step.on) {
      EXPECT_EQ(image->Material(), copy);
      EXPECT_EQ(copy->Shader(), base->Shader());
      EXPECT_FLOAT_EQ(copy->GetFloat(Tarv::UI::kGreyAmountProperty), step.amount);
      EXPECT_EQ(copy->GetTexture(Tarv::UI::kGreyTextureProperty), image->MainTexture());
    } else {
      EXPECT_NE(image->Material(), copy);
      EXPECT_FALSE(copy->GetTexture(Tarv::UI::kGreyTextureProperty));
    }
  }
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

}  // namespace
