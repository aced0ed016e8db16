#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/CoreToolTexts.h"
#include "Tarv.Core/Text/FontFeatureReset.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSettings.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

namespace T = CoreToolTexts;
using Engine::FontAsset;
using Engine::Ref;

class FontFeatureResetTest : public testing::Test {
 protected:
  std::shared_ptr<FontAsset> Make(std::string name) {
    auto asset = FontAsset::Create(std::move(name), face_);
    assets_.push_back(asset);
    return asset;
  }
  static void SetGlobalFallback(std::vector<Ref<FontAsset>> list) {
    auto settings = Engine::TextSettings::Create();
    settings->SetFallbackFontAssets(std::move(list));
    Engine::TextSettings::SetInstance(settings);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::Font> face_ = Orlith::Testing::DejaVuFont("DejaVuSans.ttf");
  std::vector<std::shared_ptr<FontAsset>> assets_;  // what content would hold
};

TEST_F(FontFeatureResetTest, TheFallbackGraphIsWalkedOnceThroughCyclesAndPastAssetsAlreadyOff) {
  // Global list: [destroyed, A, D]; A -> B -> A (a cycle), B -> C; D is already off and
  // leads to E. F is outside the graph.
  auto gone = Make("Gone");
  auto a = Make("A");
  auto b = Make("B");
  auto c = Make("C");
  auto d = Make("D");
  auto e = Make("E");
  auto f = Make("F");
  a->SetFallbackFontAssetTable({b});
  b->SetFallbackFontAssetTable({a, Ref<FontAsset>(), c});
  d->SetFontFeatures(false);
  d->SetFallbackFontAssetTable({e, a});
  SetGlobalFallback({gone, a, d});
  Engine::Object::DestroyImmediate(Ref<FontAsset>(gone));

  FontFeatureReset::Initialize();

  for (const auto& asset : {a, b, c, d, e}) EXPECT_FALSE(asset->FontFeatures()) << asset->Name();
  EXPECT_TRUE(f->FontFeatures());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(FontFeatureResetTest, StartUpSwitchesOffTheNamedAssetsAlreadyLoadedAndKeepsTheOthers) {
  auto first = Make(std::string(T::kNamedFontAssets[0]));
  auto second = Make(std::string(T::kNamedFontAssets[1]));
  auto otherCase = Make("dejavusansmono");
  auto other = Make("DejaVuSans");
  FontFeatureReset::Initialize();  // no global fallback list set: only the named ones

  EXPECT_FALSE(first->FontFeatures());
  EXPECT_FALSE(second->FontFeatures());
  EXPECT_TRUE(otherCase->FontFeatures());
  EXPECT_TRUE(other->FontFeatures());
  EXPECT_TRUE(FontFeatureReset::IsNamedFont(T::kNamedFontAssets[1]));
  EXPECT_FALSE(FontFeatureReset::IsNamedFont("DejaVuSansMono "));
  EXPECT_FALSE(FontFeatureReset::IsNamedFont(""));

  // The program runs it as a start-up hook, never through its own code.
  const std::vector<std::string> hooks = Engine::StartupHooks::NamesInOrder();
  EXPECT_NE(std::find(hooks.begin(), hooks.end(), "&Tarv::Core::FontFeatureReset::Initialize"),
            hooks.end());
}

TEST_F(FontFeatureResetTest, AfterEverySceneLoadTheNamedAssetsItBroughtAreOffAndOthersKeepTheirs) {
  const std::size_t handlers = Engine::SceneManager::SceneLoaded().Count();
  FontFeatureReset::Initialize();
  FontFeatureReset::Initialize();
  EXPECT_EQ(Engine::SceneManager::SceneLoaded().Count(), handlers + 1);  // subscribed once

  // Font assets that arrive with a scene, as its content loads them.
  const auto loadSceneWith = [&](const std::string& scene, std::vector<std::string> names,
                                 Engine::LoadSceneMode mode) {
    auto operation = Engine::SceneManager::LoadSceneAsync(
        scene,
        [&, names](Engine::Scene) {
          for (const std::string& name : names) Make(name);
        },
        mode);
    ASSERT_NE(operation, nullptr);
    ASSERT_TRUE(world_.RunUntil([&] { return operation->IsDone(); }, 1.0));
  };
  auto outsider = Make("Outsider");
  loadSceneWith("Hub", {std::string(T::kNamedFontAssets[0]), "HubTitles"},
                Engine::LoadSceneMode::Single);
  ASSERT_EQ(assets_.size(), 3u);
  EXPECT_FALSE(assets_[1]->FontFeatures());
  EXPECT_TRUE(assets_[2]->FontFeatures());

  // An asset switched back on by hand is off again after the next load, additive too.
  assets_[1]->SetFontFeatures(true);
  loadSceneWith("Battle", {std::string(T::kNamedFontAssets[1])}, Engine::LoadSceneMode::Additive);
  ASSERT_EQ(assets_.size(), 4u);
  EXPECT_FALSE(assets_[1]->FontFeatures());
  EXPECT_FALSE(assets_[3]->FontFeatures());
  EXPECT_TRUE(assets_[2]->FontFeatures());
  EXPECT_TRUE(outsider->FontFeatures());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Core
