#include <gtest/gtest.h>

#include "Tarv.Core/Content/AtlasBinder.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/scene/Application.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Engine::SpriteAtlas;
using Engine::SpriteAtlasManager;
using Tarv::Core::AtlasBinder;

class AtlasBinderTest : public ContentFixtures::ContentTest {
 protected:
  AtlasBinderTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("atlases");
    packager.AddFile("atlases", ContentFixtures::Image("icon.png", "Art/Icon"));
    packager.AddTextFile("atlases", "icons.spriteatlas.json",
                         R"({"sprites":[{"guid":"@Art/Icon"}]})", "icons");
    Serve(packager);
    AtlasBinder::Register();
    AtlasBinder::Register();  // twice: still one subscription
  }

  std::function<void(Ref<SpriteAtlas>)> Record(std::vector<std::string>& into, std::string who) {
    return [&into, who](Ref<SpriteAtlas> atlas) {
      into.push_back(who + ":" + (atlas ? atlas->Tag() : "none"));
    };
  }
};

TEST_F(AtlasBinderTest, RequestsForATagShareOneLoadAndLaterOnesAreAnsweredInTheCall) {
  EXPECT_EQ(SpriteAtlasManager::AtlasRequested().Count(), 1u);
  std::vector<std::string> answers;
  SpriteAtlasManager::RequestAtlas("icons", Record(answers, "first"));
  SpriteAtlasManager::RequestAtlas("icons", Record(answers, "second"));
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(world_.RunUntil([&] { return answers.size() == 2; }, 5.0));
  EXPECT_EQ(answers, (std::vector<std::string>{"first:icons", "second:icons"}));
  EXPECT_EQ(Fetches("atlases"), 1);
  SpriteAtlasManager::RequestAtlas("icons", Record(answers, "third"));
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers.back(), "third:icons");
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 2);  // the atlas and its sprite

  // Quitting releases every handle and ends the subscriptions.
  Engine::Application::NotifyQuitting();
  EXPECT_EQ(AtlasBinder::EntryCount(), 0u);
  EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 0);
  EXPECT_TRUE(SpriteAtlasManager::AtlasRequested().Empty());
}

TEST_F(AtlasBinderTest, AFailedLoadDropsItsWaitersWarnsAndTheNextRequestLoadsAgain) {
  std::vector<std::string> answers;
  SpriteAtlasManager::RequestAtlas("missing", Record(answers, "first"));
  ASSERT_TRUE(world_.RunUntil([] { return AtlasBinder::EntryCount() == 0; }, 5.0));
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "missing"));
  SpriteAtlasManager::RequestAtlas("missing", Record(answers, "second"));
  EXPECT_EQ(AtlasBinder::EntryCount(), 1u);  // a second load started
}

}  // namespace
