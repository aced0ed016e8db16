// The kind shop's section menu bar against the demo account over loopback, as the shop's
// document places it: it loads the section's entry, each button leads where it says (the six
// content scenes, Home, the detail panel, the share code popup, the reward shop and the time
// skip panel), the two data popups read their endpoint and show their window, a failed read
// shows one notice and no window, and the notice popup opens on every bus message while the
// bar is enabled and on none while it is not. The section list set-up hands its values on. The
// reward shop the bar opens keeps its question and answer above it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord746.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.UI/Shop/KindShop/ActionPopupD.h"
#include "Tarv.UI/Shop/KindShop/PlayerDataPopups.h"
#include "Tarv.UI/Shop/KindShop/KindShopScreen.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"
#include "Tarv.UI/Shop/KindShop/SectionMenuBar.h"
#include "Tarv.UI/Rewards/Activities/EntryDetailPanel.h"
#include "Tarv.UI/Shop/KindShop/RewardShop.h"
#include "Tarv.UI/Shop/KindShop/ShareCodePopup.h"
#include "Tarv.UI/Shop/KindShop/TimeSkipPanel.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/records/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Shop/KindShop/KindShopDemoFixture.h"
#include "tests/support/demo/DemoAccountKindShop.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

class SectionMenuBarTest : public Testing::KindShopDemoFixture {
 protected:
  Engine::Ref<SectionMenuBar> Open() {
    Enter();
    Core::LoadingOverlay::ShowShared();
    EXPECT_TRUE(Place<KindShopScreen>("UI/KindShop/KindShopScreen"));
    Quiet();
    world_.ClearLog();
    Engine::Ref<SectionMenuBar> bar = root_->GetComponentInChildren<SectionMenuBar>(true);
    EXPECT_TRUE(bar);
    return bar;
  }
  void Press(const std::string& button) {
    auto object = Find("Section/MenuBar/" + button);
    ASSERT_TRUE(object) << button;
    object->GetComponent<Engine::Button>()->Press();
  }
  // Whether the navigator was asked for the scene: a scene this test does not ship names
  // itself in the navigator's (content) or the scene manager's (built-in) error line.
  bool Asked(const std::string& scene) {
    const std::string quoted = "'" + scene + "'";
    const bool asked = world_.RunUntilRealTime(
        [&] {
          for (const auto& entry : world_.Logs()) {
            if (entry.text.find(quoted) != std::string::npos) return true;
          }
          return false;
        },
        10);
    world_.StepFrames(2);
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    world_.ClearLog();
    return asked;
  }
  template <class T>
  bool Shown(const Engine::Ref<T>& popup) {
    return popup && popup->GetGameObject()->ActiveInHierarchy();
  }
};

TEST_F(SectionMenuBarTest, TheBarLoadsTheSectionAndEachButtonLeadsWhereItSays) {
  Engine::Ref<SectionMenuBar> bar = Open();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->SectionKey(), KindShopTexts::kSectionKey);
  EXPECT_EQ(bar->EntryKey, KindShopTexts::kSectionKey);
  EXPECT_EQ(Sent("GET", "player/kind-shop"), 1u);
  ASSERT_TRUE(bar->Entry);
  EXPECT_EQ(bar->Prefix(), KindShopTexts::kSectionPrefix);

  const struct {
    const char* button;
    const char* scene;
  } scenes[] = {
      {"ContentButton1", "PanelDetail"}, {"ContentButton2", "PoolDetail"},
      {"ContentButton3", "PoolValue"},   {"ContentButton4", "ListAction"},
      {"ContentButton5", "PanelRecord"}, {"ContentButton6", "Return"},
      {"HomeButton", "Home"},
  };
  for (const auto& c : scenes) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    EXPECT_TRUE(Asked(c.scene));
  }
  // The detail panel's action is the first content scene.
  ASSERT_TRUE(bar->SubPanelData());
  bar->SubPanelData()();
  EXPECT_TRUE(Asked("PanelDetail"));

  Press("DetailsButton");
  Engine::Ref<EntryDetailPanel> detail = root_->GetComponentInChildren<EntryDetailPanel>(true);
  ASSERT_TRUE(detail);
  EXPECT_TRUE(Shown(detail));
  EXPECT_TRUE(detail->Entry());
}

TEST_F(SectionMenuBarTest, TheOverlayOpenersOfTheBarShowTheirPopups) {
  ASSERT_TRUE(Open());
  Press("ShareCodeButton");
  Quiet();
  EXPECT_TRUE(Shown(registry_->Get<ShareCodePopup>()));
  registry_->Get<ShareCodePopup>()->Hide();

  Press("RewardShopButton");
  Quiet();
  Engine::Ref<RewardShopPanel> shop = registry_->GetByName<RewardShopPanel>(PopupNames::kRewardShopPanel);
  EXPECT_TRUE(Shown(shop));
  EXPECT_EQ(Sent("GET", "overlay-state/928"), 1u);
  EXPECT_EQ(shop->Balance(), 500);

  Press("TimeSkipButton");
  Quiet();
  EXPECT_TRUE(Shown(registry_->Get<TimeSkipPanel>()));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// The reward shop sorts its canvas above its siblings when it opens; its purchase question and
// the answer's info popup, siblings of it in the registry, sort above it again, so the player
// can answer and close them (on their fixed layer alone they lay under the shop).
TEST_F(SectionMenuBarTest, TheRewardShopsQuestionAndAnswerLieAboveTheShop) {
  ASSERT_TRUE(Open());
  Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
  events->AddComponent<Engine::EventSystem>();
  events->AddComponent<Engine::StandaloneInputModule>();
  Press("RewardShopButton");
  Quiet();
  Engine::Ref<RewardShopPanel> shop = registry_->GetByName<RewardShopPanel>(PopupNames::kRewardShopPanel);
  ASSERT_TRUE(shop);
  ASSERT_TRUE(world_.Click("RewardShopPanel(Clone)/Panel/FeaturedBuy"));
  Quiet();
  world_.StepFrames(60);  // the question's pop-in
  // The pointer reaches the question's button, not the shop under it.
  ASSERT_TRUE(world_.Click("NoticePopup(Clone)/Panel/ConfirmButton"));
  Quiet();
  EXPECT_EQ(shop->Balance(), 200);
  Engine::Ref<InfoPopup> answer = registry_->Get<InfoPopup>();
  ASSERT_TRUE(answer && answer->GetGameObject()->ActiveInHierarchy());
  world_.StepFrames(60);
  EXPECT_TRUE(world_.Click("InfoPopup(Clone)/Panel/CloseButton"));
}

// The stats window names each keyed row by the document's name for its key; the prizes window
// names the currencies and each item by its definition. A key or an item without a name shows
// as sent.
TEST_F(SectionMenuBarTest, TheDataPopupsShowWhatTheirEndpointAnswered) {
  ASSERT_TRUE(Open());
  Press("StatsButton");
  Quiet();
  auto a = registry_->GetByName<PlayerDataPopupA>(PopupNames::kPlayerDataPopupA);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsShown());
  EXPECT_EQ(Sent("GET", "player/kind-shop/742"), 1u);
  EXPECT_EQ(a->Lines(), std::vector<std::string>{"Season progress: 3 of 10"});

  // The reward table holds 40 rewards: the window shows seven and counts the rest.
  Press("PrizesButton");
  Quiet();
  auto b = registry_->GetByName<PlayerDataPopupB>(PopupNames::kPlayerDataPopupB);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->IsShown());
  EXPECT_EQ(Sent("GET", "player/kind-shop/750"), 1u);
  EXPECT_EQ(b->Lines(), (std::vector<std::string>{"Coins x1000", "Gems x50", "Core x5",
                                                  "Coins x10", "Shop ticket x1", "Coins x30",
                                                  "Shop ticket x1", "+33 more"}));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);

  Dto::PlayerDataRecord746 row;
  row.key = "other-key";
  row.valueA = 1;
  row.valueB = 2;
  session_.Route("GET", "player/kind-shop/742",
                 SessionAnswer::Json(Engine::ToJson(std::vector<Dto::PlayerDataRecord746>{row})));
  Dto::PlayerDataRecord750 table;
  table.listA = std::vector<Dto::PlayerDataRecord751>{
      {std::string(Config::BattleKeys::StackableCategory), "unknown_item", 2},
      {std::string(Config::ProtocolTexts::kGrantKindD), std::string(), 7}};
  session_.Route("GET", "player/kind-shop/750", SessionAnswer::Json(Engine::ToJson(table)));
  a->OpenAsync().Forget();
  b->OpenAsync().Forget();
  Quiet();
  EXPECT_EQ(a->Lines(), std::vector<std::string>{"other-key: 1 of 2"});
  EXPECT_EQ(b->Lines(), (std::vector<std::string>{"unknown_item x2", "Crystals x7"}));
}

// A failed read: one notice, the overlay gone, the window still shut; the next open that
// succeeds shows it.
TEST_F(SectionMenuBarTest, AFailedReadShowsOneNoticeAndNoWindow) {
  Engine::Ref<SectionMenuBar> bar = Open();
  ASSERT_TRUE(bar);
  const struct {
    const char* name;
    std::string path;
    const char* answer;
    std::function<void()> open;
    std::function<bool()> shown;
  } cases[] = {
      {"data popup A", "player/kind-shop/742", "[]", [&] { bar->OpenPopupA(); },
       [&] { return registry_->GetByName<PlayerDataPopupA>(PopupNames::kPlayerDataPopupA)->IsShown(); }},
      {"data popup B", "player/kind-shop/750", "{}", [&] { bar->OpenPopupB(); },
       [&] { return registry_->GetByName<PlayerDataPopupB>(PopupNames::kPlayerDataPopupB)->IsShown(); }},
      {"notice popup", "action-popup-d/1190", "[]",
       [] { Core::TypeEventBus::Publish(SectionNoticeArrived{}); },
       [&] { return registry_->GetByName<ActionPopupD>(PopupNames::kActionPopupD)->IsShown(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int notices = NoticeA();
    session_.Route("GET", c.path, SessionAnswer::Error(500, "BOOM", "x"));
    c.open();
    Quiet();
    EXPECT_EQ(NoticeA(), notices + 1);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(c.shown());
    HideNotices();
    session_.Route("GET", c.path, SessionAnswer::Json(c.answer));
    c.open();
    Quiet();
    EXPECT_TRUE(c.shown());
  }
}

TEST_F(SectionMenuBarTest, EveryNoticeOpensThePopupWhileTheBarIsEnabledAndNoneOtherwise) {
  Engine::Ref<SectionMenuBar> bar = Open();
  ASSERT_TRUE(bar);
  auto publish = [&] {
    Core::TypeEventBus::Publish(SectionNoticeArrived{});
    Quiet();
  };
  publish();
  auto popup = registry_->GetByName<ActionPopupD>(PopupNames::kActionPopupD);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->EntryCount(), TestSupport::Demo::kSectionNoticeCount);
  EXPECT_EQ(popup->OpenCount(), 1);
  popup->Close();
  publish();
  EXPECT_EQ(popup->OpenCount(), 2);
  EXPECT_EQ(Sent("GET", "action-popup-d/1190"), 2u);

  bar->SetEnabled(false);
  popup->Close();
  publish();
  EXPECT_EQ(popup->OpenCount(), 2);
  EXPECT_FALSE(popup->IsShown());
  bar->GetGameObject()->SetActive(false);
  bar->SetEnabled(true);
  publish();
  EXPECT_EQ(popup->OpenCount(), 2);

  bar->GetGameObject()->SetActive(true);
  publish();
  EXPECT_EQ(popup->OpenCount(), 3);
  Engine::Object::Destroy(bar->GetGameObject());
  world_.Step();
  publish();
  EXPECT_EQ(popup->OpenCount(), 3);
}

// The targets the set-up configures, as a section's components would take them.
struct ListTarget final : public Engine::Behaviour, public SectionListTargetA {
  ENGINE_COMPONENT(ListTarget, Engine::Behaviour)
 public:
  void SetSectionList(std::string a, std::string b, std::int32_t n) override {
    first = std::move(a);
    second = std::move(b);
    count = n;
  }
  std::string first, second;
  std::int32_t count = 0;
};
struct KeyTarget final : public Engine::Behaviour, public SectionListTargetB {
  ENGINE_COMPONENT(KeyTarget, Engine::Behaviour)
 public:
  void SetSectionKey(std::string k) override { key = std::move(k); }
  std::string key;
};

TEST_F(SectionMenuBarTest, TheListSetUpHandsTheSectionsKeysToItsTargets) {
  Engine::Ref<ListTarget> list = world_.CreateWith<ListTarget>("List");
  Engine::Ref<KeyTarget> keyed = world_.CreateWith<KeyTarget>("Keyed");
  Engine::Ref<SectionListSetup> setup = world_.CreateWith<SectionListSetup>("Setup");
  *setup->FindField<Engine::Ref<Engine::Behaviour>>("firstTarget") = Engine::Ref<Engine::Behaviour>(list.Get());
  *setup->FindField<Engine::Ref<Engine::Behaviour>>("secondTarget") = Engine::Ref<Engine::Behaviour>(keyed.Get());
  world_.Step();
  EXPECT_EQ(list->first, KindShopTexts::kSectionKey);
  EXPECT_EQ(list->second, KindShopTexts::kSectionSecondKey);
  EXPECT_EQ(list->count, 20);
  EXPECT_EQ(keyed->key, KindShopTexts::kSectionKey);

  // Targets of the wrong kind are the scene's configuration error; nothing is handed on.
  Engine::Ref<SectionListSetup> wrong = world_.CreateWith<SectionListSetup>("Wrong");
  *wrong->FindField<Engine::Ref<Engine::Behaviour>>("firstTarget") = Engine::Ref<Engine::Behaviour>(keyed.Get());
  world_.Step();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "target first is missing"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "target second is missing"));
}

}  // namespace
}  // namespace Tarv::UI
