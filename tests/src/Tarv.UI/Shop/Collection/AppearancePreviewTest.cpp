// The collection's appearance preview: per part kind only the newest try-on installs, in
// whichever order the two loads answer; the busy indicator follows real downloads across kinds
// and a superseded download no longer keeps it up; a preview disabled while a part loads
// installs nothing when it arrives.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Collection/AppearancePreview.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Prefab = Engine::Ref<Engine::GameObject>;
using G = Services::ContentGetters;

class AppearancePreviewTest : public testing::Test {
 protected:
  AppearancePreviewTest() {
    // A held id is "being downloaded": it tells the preview so and answers on Release; any
    // other id answers at once, as from memory.
    const auto loader = [this](std::string id,
                               std::function<void()> onDownload) -> AppearancePreview::PrefabLoad {
      if (held_.contains(id)) {
        if (onDownload) onDownload();
        Engine::TaskCompletionSource<Prefab> promise;
        promises_[id].push_back(promise);
        return promise.GetTask();
      }
      return Engine::FromResult(PrefabOf(id));
    };
    AppearancePreview::Loaders& loaders = AppearancePreview::Loaders::Current();
    loaders.twoSided = loader;
    loaders.tinted = loader;
    loaders.baseVisual = loader;
    loaders.bodyPart = loader;

    Engine::Ref<Engine::GameObject> root = world_.CreateObject("Preview");
    root->SetActive(false);
    appearance_ = root->AddComponent<DataGame::CharacterAppearance>();
    indicator_ = world_.CreateObject("Busy");
    preview_ = root->AddComponent<AppearancePreview>();
    preview_->Wire(appearance_, indicator_);
    root->SetActive(true);
  }
  ~AppearancePreviewTest() override { AppearancePreview::ResetLoaders(); }

  Prefab PrefabOf(const std::string& id) {
    auto found = prefabs_.find(id);
    if (found != prefabs_.end()) return found->second;
    Prefab made = world_.CreateObject(id);
    made->SetActive(false);
    prefabs_[id] = made;
    return made;
  }
  void Release(const std::string& id) {
    for (auto& promise : promises_[id]) promise.SetResult(PrefabOf(id));
    promises_[id].clear();
    world_.StepFrames(1);
  }
  bool Wears(const Prefab& instance, const std::string& id) {
    return instance && instance->Name().rfind(id, 0) == 0;
  }
  bool Busy() const { return indicator_->ActiveSelf(); }

  Orlith::Testing::TestWorld world_;
  Testing::ShopDefinitions definitions_;
  std::map<std::string, Prefab> prefabs_;
  std::set<std::string> held_;
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Prefab>>> promises_;
  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<Engine::GameObject> indicator_;
  Engine::Ref<AppearancePreview> preview_;
};

// A then B of one kind, both downloading: B is worn whichever answers first, and the
// indicator is down once B's download ended.
TEST_F(AppearancePreviewTest, TheNewerOfTwoPartsOfOneKindIsWornInEitherOrder) {
  for (const bool newerFirst : {true, false}) {
    SCOPED_TRACE(newerFirst ? "B answers first" : "A answers first");
    const std::string a = newerFirst ? "crest_a1" : "crest_a2";
    const std::string b = newerFirst ? "crest_b1" : "crest_b2";
    held_ = {a, b};
    preview_->Apply(definitions_.Make<G::EquipmentADefinition>(a));
    EXPECT_TRUE(Busy());
    preview_->Apply(definitions_.Make<G::EquipmentADefinition>(b));
    EXPECT_TRUE(Busy());
    Release(newerFirst ? b : a);
    Release(newerFirst ? a : b);
    EXPECT_TRUE(Wears(appearance_->TwoSidedFirst(), b));
    EXPECT_FALSE(Busy());
  }
}

// A downloads, then B of the same kind comes from memory: the indicator goes at once and stays
// down when A's late download ends (and A is not worn). Across kinds it stays up until both
// downloads ended.
TEST_F(AppearancePreviewTest, TheIndicatorFollowsTheCurrentDownloadsAcrossKinds) {
  held_ = {"outfit_slow"};
  preview_->Apply(definitions_.Make<G::EquipmentBDefinition>("outfit_slow"));
  EXPECT_TRUE(Busy());
  preview_->Apply(definitions_.Make<G::EquipmentBDefinition>("outfit_fast"));
  world_.StepFrames(1);
  EXPECT_FALSE(Busy());
  for (auto& promise : promises_["outfit_slow"]) promise.SetResult(PrefabOf("outfit_slow"));
  promises_["outfit_slow"].clear();
  EXPECT_FALSE(Busy()) << "after set";
  world_.StepFrames(1);
  EXPECT_FALSE(preview_->IsBusy());
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(Wears(appearance_->PosedPartInstance(), "outfit_fast"));

  held_ = {"crest_slow", "outfit_late"};
  preview_->Apply(definitions_.Make<G::EquipmentADefinition>("crest_slow"));
  preview_->Apply(definitions_.Make<G::EquipmentBDefinition>("outfit_late"));
  Release("outfit_late");
  EXPECT_TRUE(Busy());  // the crest still downloads
  Release("crest_slow");
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(Wears(appearance_->TwoSidedFirst(), "crest_slow"));
  EXPECT_TRUE(Wears(appearance_->PosedPartInstance(), "outfit_late"));
}

// Disabled while its part downloads, the preview installs nothing when the part arrives.
TEST_F(AppearancePreviewTest, APreviewDisabledMidLoadInstallsNothing) {
  held_ = {"crest_mid"};
  preview_->Apply(definitions_.Make<G::EquipmentADefinition>("crest_mid"));
  EXPECT_TRUE(Busy());
  preview_->SetEnabled(false);
  EXPECT_FALSE(Busy());
  Release("crest_mid");
  EXPECT_FALSE(appearance_->TwoSidedFirst());
  EXPECT_FALSE(Busy());
}

}  // namespace
}  // namespace Tarv::UI
