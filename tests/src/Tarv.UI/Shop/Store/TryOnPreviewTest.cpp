// The try-on preview: per part kind the newest request wins whatever order the loads finish
// in, kinds load side by side, the highlight pulses only while the cache really loads, a
// definition of no part class installs nothing, and a reset drops the loads in flight.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Tarv.UI/Shop/Store/PulseHighlight.h"
#include "Tarv.UI/Shop/Store/TryOnPreview.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Prefab = Engine::Ref<Engine::GameObject>;

// Runs a real TryOnPreview against loaders whose answers the test controls. A test names the ids
// that must stay pending in held_ before it calls Preview, then finishes them with Release in the
// order it wants to prove. Ids not in held_ complete at once. One string serves as definition id
// and prefab name, so the tests can tell from an instance's name which request was installed.
class TryOnPreviewTest : public testing::Test {
 protected:
  TryOnPreviewTest() {
    // Each id has a prefab of the same name. A held id answers only on Release and tells the
    // preview that a real load started; the others are "in memory" and answer at once.
    TryOnPreview::Loaders& loaders = TryOnPreview::Loaders::Current();
    // The same lambda fills the four slots and reads held_ at the moment of the request, so
    // changing held_ later does not affect a load already handed out.
    const auto loader = [this](std::string id,
                               std::function<void()> onLoad) -> TryOnPreview::PrefabLoad {
      if (held_.contains(id)) {
        // Called before the pending task is returned, because the tests expect the pulse right
        // after Preview, without stepping a frame.
        if (onLoad) onLoad();
        Engine::TaskCompletionSource<Prefab> promise;
        // The stored copy and the returned task share one state, which is how Release can finish a
        // load later. The list lets the same id be pending more than once.
        promises_[id].push_back(promise);
        return promise.GetTask();
      }
      return Engine::FromResult(PrefabOf(id));
    };
    loaders.twoSided = loader;
    loaders.tinted = loader;
    loaders.baseVisual = loader;
    loaders.bodyPart = loader;

    Engine::Ref<Engine::GameObject> root = world_.CreateObject("Preview");
    // Kept inactive until the character and the highlight are set, so that nothing run on
    // activation meets a half-wired preview.
    root->SetActive(false);
    character_ = root->AddComponent<DataGame::CharacterAppearance>();
    renderer_ = world_.CreateWith<Engine::SpriteRenderer>("Outline");
    highlight_ = world_.CreateWith<PulseHighlight>("Highlight");
    highlight_->SetTarget(renderer_);
    preview_ = root->AddComponent<TryOnPreview>();
    preview_->SetCharacter(character_);
    preview_->SetHighlight(highlight_);
    root->SetActive(true);
  }

  // Makes the prefab on first use and returns the same object afterwards. It is inactive, so the
  // template itself does not act as a live part in the scene.
  Prefab PrefabOf(const std::string& id) {
    auto found = prefabs_.find(id);
    if (found != prefabs_.end()) return found->second;
    Prefab made = world_.CreateObject(id);
    made->SetActive(false);
    prefabs_[id] = made;
    return made;
  }
  void Release(const std::string& id) {
    // Finishes the pending loads of this id, then forgets them so that a second Release cannot
    // complete a promise twice. The frame step lets the waiting code run before the test checks.
    // The id stays in held_, so a new request for it would wait again.
    for (auto& promise : promises_[id]) promise.SetResult(PrefabOf(id));
    promises_[id].clear();
    world_.StepFrames(1);
  }
  // Gives a missing instance a readable name instead of dereferencing null. The tests compare with
  // rfind(id, 0) == 0, a prefix match, so a suffix added to an instance's name does no harm.
  static std::string NameOf(const Prefab& instance) {
    return instance ? instance->Name() : std::string("(none)");
  }

  // Declared first, so it exists before the constructor body creates objects and is destroyed
  // after the refs below.
  Orlith::Testing::TestWorld world_;
  Testing::ShopDefinitions definitions_;
  std::map<std::string, Prefab> prefabs_;
  std::set<std::string> held_;
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Prefab>>> promises_;
  Engine::Ref<DataGame::CharacterAppearance> character_;
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  Engine::Ref<PulseHighlight> highlight_;
  Engine::Ref<TryOnPreview> preview_;
};

// cape2 is requested last but finishes first, and the pulse must end there although cape1 is still
// pending. Releasing cape1 afterwards must change neither the part nor the highlight.
TEST_F(TryOnPreviewTest, TheNewestRequestOfAKindWinsWhateverFinishesFirst) {
  held_ = {"cape1", "cape2"};
  preview_->Preview(definitions_.Make<Data::DefinitionKind1>("cape1"));
  preview_->Preview(definitions_.Make<Data::DefinitionKind1>("cape2"));
  EXPECT_TRUE(highlight_->IsPulsing());
  Release("cape2");
  EXPECT_EQ(NameOf(character_->TwoSidedFirst()).rfind("cape2", 0), 0u);
  EXPECT_FALSE(highlight_->IsPulsing());
  Release("cape1");  // late and stale: installs nothing
  EXPECT_EQ(NameOf(character_->TwoSidedFirst()).rfind("cape2", 0), 0u);
  EXPECT_FALSE(highlight_->IsPulsing());
}

TEST_F(TryOnPreviewTest, TwoKindsLoadSideBySideAndBothInstall) {
  held_ = {"cape", "pose"};
  preview_->Preview(definitions_.Make<Data::DefinitionKind1>("cape"));
  preview_->Preview(definitions_.Make<Data::DefinitionKind2>("pose"));
  Release("pose");
  EXPECT_TRUE(highlight_->IsPulsing());  // the cape is still loading
  Release("cape");
  EXPECT_EQ(NameOf(character_->TwoSidedFirst()).rfind("cape", 0), 0u);
  EXPECT_EQ(NameOf(character_->PosedPartInstance()).rfind("pose", 0), 0u);
  EXPECT_FALSE(highlight_->IsPulsing());
}

TEST_F(TryOnPreviewTest, APartServedFromMemoryNeverLightsTheHighlight) {
  std::vector<bool> seen;
  preview_->Preview(definitions_.Make<Data::DefinitionKind2>("pose"));
  world_.StepFrames(1);
  EXPECT_EQ(NameOf(character_->PosedPartInstance()).rfind("pose", 0), 0u);
  EXPECT_FALSE(highlight_->IsPulsing());
  EXPECT_FALSE(preview_->IsBusy());
}

TEST_F(TryOnPreviewTest, ADefinitionOfNoPartClassCountsItsTokenAndInstallsNothing) {
  auto stackable = definitions_.Make<Data::DefinitionKind5>("supply");
  preview_->Preview(stackable);
  world_.StepFrames(1);
  EXPECT_FALSE(character_->TwoSidedFirst());
  EXPECT_FALSE(character_->PosedPartInstance());
  // The token counter moved on: the next request of another kind gets token 2.
  EXPECT_TRUE(preview_->IsCurrent(std::type_index(typeid(Data::DefinitionKind5)), 1));
}

// The promise is still open after the reset, so Release does deliver a prefab. The result has to
// be dropped on arrival, and the pulse must already be off before that.
TEST_F(TryOnPreviewTest, AResetDropsTheLoadsInFlight) {
  held_ = {"cape"};
  preview_->Preview(definitions_.Make<Data::DefinitionKind1>("cape"));
  EXPECT_TRUE(highlight_->IsPulsing());
  preview_->ResetPending();
  EXPECT_FALSE(highlight_->IsPulsing());
  Release("cape");
  EXPECT_FALSE(character_->TwoSidedFirst());
  EXPECT_FALSE(highlight_->IsPulsing());
}

TEST_F(TryOnPreviewTest, AFailedLoadIsLoggedAndKeepsThePart) {
  // Installs a good part first, so there is something the failed load could wrongly remove.
  preview_->Preview(definitions_.Make<Data::DefinitionKind1>("cape"));
  world_.StepFrames(1);
  TryOnPreview::Loaders::Current().twoSided =
      [](std::string, std::function<void()> onLoad) -> TryOnPreview::PrefabLoad {
    if (onLoad) onLoad();
    throw std::runtime_error("no such part");
    // Never reached, but its presence makes the lambda a coroutine, so the exception goes through
    // the coroutine's promise instead of leaving the loader call directly.
    co_return Prefab();
  };
  preview_->Preview(definitions_.Make<Data::DefinitionKind1>("broken"));
  world_.StepFrames(1);
  EXPECT_EQ(NameOf(character_->TwoSidedFirst()).rfind("cape", 0), 0u);
  EXPECT_FALSE(highlight_->IsPulsing());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "no such part"));
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI
