#include <gtest/gtest.h>

#include <map>

#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::ContentPackager;
using Tarv::Core::SpriteProvider;
using Tarv::Core::SpriteVariantTable;

std::string Ref(const std::string& address) {
  return R"({"$ref":")" + ContentPackager::GuidFor(address) + R"("})";
}

class SpriteProviderTest : public ContentFixtures::ContentTest {
 protected:
  SpriteProviderTest() {
    ContentPackager packager;
    packager.AddBundle("art");
    for (const char* name : {"X", "Y", "Z", "D"}) {
      packager.AddFile(
          "art", ContentFixtures::Image(std::string(name) + ".png", std::string("Art/") + name));
    }
    const std::string table =
        R"({"type":"SpriteVariantTable","fields":{)"
        R"("defaultReferences":[)" +
        Ref("Art/D") +
        R"(],)"
        R"("rows":[)"
        R"({"name":"Home","references":[)" +
        Ref("Art/X") + "," + Ref("Art/Y") +
        R"(]},)"
        R"({"name":"Solo","references":[)" +
        Ref("Art/X") +
        R"(]},)"
        R"({"name":"Triple","references":[)" +
        Ref("Art/X") + "," + Ref("Art/Y") + "," + Ref("Art/Z") +
        R"(]},)"
        R"({"name":"Invalid","references":[{"$ref":"not-a-guid"}]},)"
        R"({"name":"Gone","references":[{"$ref":"00000000000000000000000000000000"}]})"
        R"(]}})";
    packager.AddTextFile("art", "table.asset.json", table,
                         std::string(Tarv::Core::ContentTexts::kArtTableAddress));
    Serve(packager);
    provider_ = SpriteProvider::Instance();
    runner_ = world_.CreateWith<Tarv::Core::CoroutineHostRunner>("Boot");
  }

  void Initialize() {
    Engine::CoroutineHandle init = runner_->StartCoroutine(provider_->Initialize());
    ASSERT_TRUE(world_.RunUntil([&] { return !init.IsRunning(); }, 5.0));
  }

  // Takes the art of the name once it is ready (waiting for it), and gives the ticket back.
  std::string TakeName(const std::string& name) {
    provider_->Prepare(name);
    EXPECT_TRUE(world_.RunUntil([&] { return !provider_->IsLoading(name); }, 5.0));
    std::optional<Tarv::Core::TakenArt> taken = provider_->TryTake(name);
    if (!taken) return {};
    std::string result = taken->sprite->Name();
    provider_->Release(taken->ticket);
    return result;
  }

  Engine::Ref<SpriteProvider> provider_;
  Engine::Ref<Tarv::Core::CoroutineHostRunner> runner_;
};

TEST_F(SpriteProviderTest, InitialisationLoadsTheTableAndTheDefaultArt) {
  Initialize();
  EXPECT_TRUE(provider_->HasTable());
  EXPECT_TRUE(provider_->DefaultReady());
  auto fallback = provider_->TryTakeOrDefault("NoSuchScene");
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->sprite->Name(), "D");
  EXPECT_EQ(fallback->ticket, 1);  // tickets start at 1
}

TEST_F(SpriteProviderTest, EachTakeLoadsTheOtherVariantAndASingleVariantAgain) {
  Initialize();
  std::vector<std::string> home;
  for (int i = 0; i < 4; ++i) home.push_back(TakeName("Home"));
  for (std::size_t i = 1; i < home.size(); ++i) {
    EXPECT_NE(home[i], home[i - 1]) << "take " << i;
    EXPECT_TRUE(home[i] == "X" || home[i] == "Y");
  }
  EXPECT_EQ(TakeName("Solo"), "X");
  EXPECT_EQ(TakeName("Solo"), "X");
}

TEST_F(SpriteProviderTest, WithThreeVariantsThePickAvoidsTheCurrentOneUniformly) {
  Engine::Random::InitState(7);
  SpriteVariantTable table;
  for (const char* address : {"Art/X", "Art/Y", "Art/Z"}) {
    table.defaultReferences.emplace_back(ContentPackager::GuidFor(address));
  }
  table.defaultReferences.emplace_back("invalid key");  // counts for nothing
  const std::string current = ContentPackager::GuidFor("Art/Y");
  std::map<std::string, int> picks;
  for (int i = 0; i < 2000; ++i) ++picks[SpriteVariantTable::KeyText(*table.PickDefault(current))];
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks.count(current), 0u);
  for (const auto& [key, count] : picks) EXPECT_NEAR(count, 1000, 120) << key;
  // Only invalid keys: no variant at all.
  SpriteVariantTable invalid;
  invalid.defaultReferences.emplace_back("nope");
  EXPECT_FALSE(invalid.PickDefault({}));
  EXPECT_EQ(table.ListNames(), std::vector<std::string>{});
}

TEST_F(SpriteProviderTest, ASecondNameReleasesTheFirstButTakenSpritesStayUnderTheirTickets) {
  Initialize();
  provider_->Prepare("Home");
  ASSERT_TRUE(world_.RunUntil([&] { return !provider_->IsLoading("Home"); }, 5.0));
  auto taken = provider_->TryTake("Home");
  ASSERT_TRUE(taken);
  ASSERT_TRUE(world_.RunUntil([&] { return !provider_->IsLoading("Home"); }, 5.0));
  provider_->Prepare("Solo");  // invalidates Home: its loaded next variant is released
  ASSERT_TRUE(world_.RunUntil([&] { return !provider_->IsLoading("Solo"); }, 5.0));
  EXPECT_TRUE(taken->sprite);  // still held by its ticket
  provider_->Release(taken->ticket);
  provider_->Release(taken->ticket);  // twice: nothing
  provider_->Release(0);
  EXPECT_EQ(provider_->TicketCount(), 0u);
  // A name without a row keeps the current entry.
  provider_->Prepare("NoRow");
  auto solo = provider_->TryTake("Solo");
  ASSERT_TRUE(solo);
  EXPECT_EQ(solo->sprite->Name(), "X");
  // Invalid or unknown keys make no variant; only the default is left.
  EXPECT_FALSE(provider_->TryTake("Invalid"));
  EXPECT_FALSE(provider_->IsLoading("Invalid"));
  provider_->Prepare("Gone");
  ASSERT_TRUE(world_.RunUntil([&] { return !provider_->IsLoading("Gone"); }, 5.0));
  EXPECT_FALSE(provider_->TryTake("Gone"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "Gone"));
}

TEST_F(SpriteProviderTest,
       LoadCompletedIsRaisedForNamedLoadsOnlyAndASecondInitialisationDropsEverything) {
  Initialize();
  std::vector<std::string> completed;
  provider_->LoadCompleted().Add([&](std::string name) { completed.push_back(std::move(name)); });
  provider_->Prepare("Home");
  ASSERT_TRUE(world_.RunUntil([&] { return !provider_->IsLoading("Home"); }, 5.0));
  auto fallback = provider_->TryTakeOrDefault("NoSuchScene");  // the default reloads: not raised
  ASSERT_TRUE(fallback);
  world_.StepFrames(10);
  EXPECT_EQ(completed, (std::vector<std::string>{"Home"}));

  const std::int32_t loadedBefore = Engine::Addressables::LoadedAssetCount();
  EXPECT_GT(loadedBefore, 0);
  provider_->Prepare("Triple");  // in flight when the provider starts again
  Initialize();
  world_.StepFrames(10);
  EXPECT_EQ(completed, (std::vector<std::string>{"Home"}));
  EXPECT_FALSE(fallback->sprite);  // its ticket was dropped with the rest
  EXPECT_EQ(provider_->TicketCount(), 0u);
}

TEST_F(SpriteProviderTest, AMissingTableLeavesTheProviderWithoutArtAndWarnsOnce) {
  source_->Remove(Bundle("art").file);
  Initialize();
  EXPECT_FALSE(provider_->HasTable());
  EXPECT_FALSE(provider_->DefaultReady());
  EXPECT_FALSE(provider_->TryTakeOrDefault("Home"));
  EXPECT_FALSE(provider_->IsLoading("Home"));
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
}

}  // namespace
