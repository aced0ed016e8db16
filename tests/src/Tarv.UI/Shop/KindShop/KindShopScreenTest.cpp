// The kind shop against the demo account over loopback: the seven kinds loaded together, the
// accessories' page with an owned, a timed and two locked cells, a purchase (the wallet paid,
// the owned mark, a re-read agrees), a refusal shown in the alert with nothing changed, a
// failure that shows one notice and leaves no overlay, and the kind slot popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.UI/Shop/KindShop/KindSlotPopup.h"
#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDetail.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"
#include "Tarv.UI/Shop/KindShop/KindShopScreen.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "engine/content/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.UI/Shop/KindShop/KindShopDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

class KindShopScreenTest : public Testing::KindShopDemoFixture {
 protected:
  Engine::Ref<KindShopScreen> Open(TestSupport::DemoAccountSettings settings = {}) {
    Enter(settings);
    Core::LoadingOverlay::ShowShared();
    Engine::Ref<KindShopScreen> screen = Place<KindShopScreen>("UI/KindShop/KindShopScreen");
    EXPECT_TRUE(screen);
    Quiet();
    return screen;
  }
  Engine::Ref<KindShopItemCell> Cell(int n) {
    auto object = Find("List/Cells/Cell" + std::to_string(n));
    return object ? object->GetComponent<KindShopItemCell>() : Engine::Ref<KindShopItemCell>();
  }
  void ShowKind3(const Engine::Ref<KindShopScreen>& screen) {
    screen->ItemList()->SelectKind(std::string(Keys::kKindKey3));
  }
  int ActiveCells() {
    int n = 0;
    for (int i = 1; i <= 7; ++i) n += Active("List/Cells/Cell" + std::to_string(i)) ? 1 : 0;
    return n;
  }
};

TEST_F(KindShopScreenTest, TheSevenKindsLoadAndKindThreeShowsEachState) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  ASSERT_TRUE(catalogue);
  const std::size_t expected[] = {2, 1, 5, 1, 0, 1, 1};
  for (std::size_t kind = 0; kind < 7; ++kind) EXPECT_EQ(catalogue->List(kind).size(), expected[kind]) << kind;
  EXPECT_EQ(catalogue->AllItems().size(), 11u);
  EXPECT_TRUE(catalogue->IsFlagged("ks_b_01"));
  EXPECT_EQ(Sent("GET", "overlay-view/358"), 1u);
  EXPECT_EQ(Sent("GET", "account/398"), 1u);
  // The list opens on kind 1.
  EXPECT_EQ(ActiveCells(), 2);

  ShowKind3(screen);
  EXPECT_EQ(ActiveCells(), 5);
  EXPECT_EQ(Cell(1)->NameText()->GetText(), "Swift Charm");
  EXPECT_FALSE(Cell(1)->IsBlocked());
  EXPECT_TRUE(Cell(2)->IsOwnedShown());       // Lucky Ring: owned from the start
  EXPECT_TRUE(Cell(3)->IsTimerShown());       // Hour Glass: 1.5 h left
  EXPECT_TRUE(Cell(3)->CountdownRunning());
  EXPECT_TRUE(Cell(4)->IsBlocked());          // Crown of Dawn: status A only
  EXPECT_TRUE(Cell(5)->IsBlocked());          // Star Pendant: level 20
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(KindShopScreenTest, APurchasePaysMarksOwnedAndTheNextReadAgrees) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  ShowKind3(screen);
  Cell(1)->Select();
  Engine::Ref<KindShopItemDetail> detail = KindShopItemDetail::TryGetInstance();
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->IsBuyShown());
  const std::int64_t wallet = state_->WalletValueB();
  detail->Buy();
  detail->Buy();  // a double click buys once
  Quiet();
  EXPECT_EQ(Sent("POST", "account/items/buy"), 1u);
  EXPECT_EQ(state_->WalletValueB(), wallet - 100);
  EXPECT_TRUE(state_->IsOwned("ks_c_01"));
  EXPECT_TRUE(state_->Profile->IsSelected(Keys::kKindKey3));
  EXPECT_TRUE(Cell(1)->IsOwnedShown());
  EXPECT_FALSE(detail->IsBuyShown());

  // A second load reads the same: owned, and the wallet the backend kept.
  screen->LoadAsync(nullptr).Forget();
  Quiet();
  ShowKind3(screen);
  EXPECT_TRUE(Cell(1)->IsOwnedShown());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(KindShopScreenTest, ARefusalShowsTheAlertAndChangesNothing) {
  TestSupport::DemoAccountSettings settings;
  settings.KindShopAlreadyOwned = true;
  auto screen = Open(settings);
  ASSERT_TRUE(screen);
  ShowKind3(screen);
  Cell(1)->Select();
  const std::int64_t wallet = state_->WalletValueB();
  KindShopItemDetail::TryGetInstance()->Buy();
  Quiet();
  EXPECT_EQ(AlertMessage(), *OverlayUiUtil::FindErrorMessage(Keys::kOverlayAlreadyOwnedCode));
  EXPECT_EQ(state_->WalletValueB(), wallet);
  EXPECT_FALSE(state_->IsOwned("ks_c_01"));
  EXPECT_FALSE(Cell(1)->IsOwnedShown());
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(KindShopScreenTest, AFailedPurchaseShowsOneNoticeAndHidesTheOverlay) {
  TestSupport::DemoAccountSettings settings;
  settings.KindShopBuyFails = true;
  auto screen = Open(settings);
  ASSERT_TRUE(screen);
  ShowKind3(screen);
  Cell(1)->Select();
  const std::int64_t wallet = state_->WalletValueB();
  KindShopItemDetail::TryGetInstance()->Buy();
  Quiet();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA() + (AlertMessage().empty() ? 0 : 1), 1);
  EXPECT_EQ(state_->WalletValueB(), wallet);
  EXPECT_FALSE(state_->IsOwned("ks_c_01"));
}

TEST_F(KindShopScreenTest, AFailedLoadHidesTheOverlayWithANotice) {
  TestSupport::DemoAccountSettings settings;
  settings.KindShopCatalogueFails = true;
  auto screen = Open(settings);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(ActiveCells(), 0);
  EXPECT_EQ(Sent("GET", "account/398"), 0u);
}

TEST_F(KindShopScreenTest, TheKindButtonOpensTheKindSlotPopupAndAChangeReloads) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  screen->OpenKindSlots();
  Engine::Ref<KindSlotPopup> popup = registry_->GetByName<KindSlotPopup>(PopupNames::kKindSlotPopup);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->OpenCount(), 1);
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  popup->NotifyChanged();
  Quiet();
  EXPECT_EQ(Sent("GET", "overlay-view/358"), 2u);
  EXPECT_EQ(AlertMessage(), std::string(KindShopTexts::kKindsChangedMessage));
}

// The frame a kind shop debug line was written in, or -1.
int FrameOfLine(const std::vector<Engine::LogEntry>& logs, std::string_view message) {
  const std::string prefix = "[kind shop] frame ";
  for (const Engine::LogEntry& entry : logs) {
    if (entry.type != Engine::LogType::Log || entry.text.rfind(prefix, 0) != 0) continue;
    if (entry.text.size() < message.size() ||
        entry.text.compare(entry.text.size() - message.size(), message.size(), message) != 0)
      continue;
    return std::stoi(entry.text.substr(prefix.size()));
  }
  return -1;
}

// Opened by the scene loader, the shop reports not ready and ready around its first load and,
// two frames after that load ended (also when it failed), ends the loader's wait: the loader
// hands over to the shop instead of waiting out its time-out and going back.
class KindShopLoaderTest : public KindShopScreenTest,
                           public ::testing::WithParamInterface<bool> {};

TEST_P(KindShopLoaderTest, OpenedByTheSceneLoaderItEndsTheLoadersWaitTwoFramesAfterItsLoad) {
  const bool catalogueFails = GetParam();
  TestSupport::DemoAccountSettings settings;
  settings.KindShopCatalogueFails = catalogueFails;
  Enter(settings);
  // The scene the player leaves holds none of the test's own objects.
  Engine::SceneManager::RegisterBuiltInScene("Entrance", [](Engine::Scene) {});
  Engine::SceneManager::RegisterBuiltInScene(std::string(Core::ContentTexts::kTransitionSceneName),
                                             [](Engine::Scene) { Engine::GameObject::Create("Art"); });
  Engine::Ref<Engine::GameObject> shopRoot;
  Engine::SceneManager::RegisterBuiltInScene(
      std::string(KindShopTexts::kScreenName), [&shopRoot](Engine::Scene scene) {
        auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/KindShop/KindShopScreen");
        ASSERT_TRUE(prefab);
        shopRoot = Engine::Object::Instantiate(prefab);
        Engine::SceneManager::MoveGameObjectToScene(shopRoot, scene);
      });
  auto entrance = Engine::SceneManager::LoadSceneAsync("Entrance", Engine::LoadSceneMode::Additive);
  ASSERT_TRUE(entrance);
  ASSERT_TRUE(world_.RunUntil([&] { return entrance->IsDone(); }, 5));
  ASSERT_TRUE(Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName("Entrance")));
  Engine::Ref<Engine::GameObject> host = world_.CreateObject("Loader");
  Engine::Object::DontDestroyOnLoad(host);
  Engine::Ref<Core::SceneLoader> loader = host->AddComponent<Core::SceneLoader>();
  loader->SetMinTransitionSeconds(0.0f);
  loader->SetFadeOutSeconds(0.0f);
  std::vector<std::string> statuses;
  loader->StatusChanged().Add([&statuses](std::string status) { statuses.push_back(std::move(status)); });
  world_.ClearLog();

  loader->RequestBuiltIn(std::string(KindShopTexts::kScreenName));
  const bool ended = world_.RunUntilRealTime([&] { return !loader->IsLoading(); }, 30);
  loader->StatusChanged().Clear();
  ASSERT_TRUE(ended);

  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), KindShopTexts::kScreenName)
      << "handed over, not rolled back";
  ASSERT_TRUE(shopRoot);
  Engine::Ref<KindShopScreen> screen = shopRoot->GetComponentInChildren<KindShopScreen>(true);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->ReleaseStarted());
  EXPECT_FALSE(screen->OpenedByLoader());
  auto had = [&](std::string_view status) {
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
  };
  EXPECT_TRUE(had(Core::ContentTexts::kStatusPreparing));
  EXPECT_EQ(had(Core::ContentTexts::kStatusPrepared), !catalogueFails);
  const auto logs = world_.Logs();
  EXPECT_GE(FrameOfLine(logs, "loader status: not ready"), 0);
  EXPECT_EQ(FrameOfLine(logs, "loader status: ready") >= 0, !catalogueFails);
  const int loadEnded = FrameOfLine(logs, "load ended");
  ASSERT_GE(loadEnded, 0);
  EXPECT_EQ(FrameOfLine(logs, "loader released"), loadEnded + 2);

  // A second load reports nothing more and starts no second release.
  world_.ClearLog();
  Core::LoadingOverlay::ShowShared();
  screen->LoadAsync(nullptr).Forget();
  Quiet();
  EXPECT_EQ(FrameOfLine(world_.Logs(), "load ended"), -1);
  EXPECT_EQ(FrameOfLine(world_.Logs(), "loader released"), -1);

  // The switch: no line while it is off.
  world_.ClearLog();
  screen->SetDebugLog(false);
  screen->DebugLog("off");
  screen->SetDebugLog(true);
  screen->DebugLog("on");
  EXPECT_EQ(FrameOfLine(world_.Logs(), "off"), -1);
  EXPECT_EQ(FrameOfLine(world_.Logs(), "on"), Engine::Time::FrameCount());
}

INSTANTIATE_TEST_SUITE_P(FirstLoad, KindShopLoaderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Fails" : "Succeeds"; });

}  // namespace
}  // namespace Tarv::UI
