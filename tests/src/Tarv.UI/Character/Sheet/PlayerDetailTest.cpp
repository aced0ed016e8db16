// The player detail screen from its document over the loopback backend with the demo account:
// the decorations by the hour, the fetched record's frame and slot icons, the detail panel with
// the record's texts and the signed-in player's stats, the items that have a definition moved
// up, records with more slots or items than the screen shows or with no appearance, attributes or
// slots at all, a failing item load, no chosen player or Leave going to the hub, and the fetch
// failures that leave the overlay down and the detail button inert.

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord941.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Character/Sheet/PlayerDetailPanel.h"
#include "Tarv.UI/Character/Sheet/PlayerDetailScreen.h"
#include "Tarv.UI/Character/Sheet/PlayerDetailTexts.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace Paths = Http::EndpointPaths;
namespace Demo = TestSupport::DemoTexts;
using DetailStore = Managers::ScreenStateStore;

class PlayerDetailTest : public Testing::SessionScreenFixture {
 protected:
  PlayerDetailTest() {
    // A fixed day whose hour the cases move; the session and the screen read the same clock.
    Engine::Clock::SetTimeZone("UTC");
    Engine::Clock::SetSource([this] { return now_; });
  }
  ~PlayerDetailTest() override {
    Engine::Clock::SetSource({});  // the source reads this fixture's hour
    DetailStore::PendingIdB = 0;
    Http::ApiClient::SetAuthToken("");
  }

  void Enter(TestSupport::DemoAccountSettings settings = {}) {
    demo_.emplace(session_, settings);
    Http::ApiClient::SetAuthToken("");
    StartSession();
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(Demo::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 20));
    auto answer = std::move(signIn).Result();
    ASSERT_TRUE(answer && answer->Token);
    Http::ApiClient::SetAuthToken(*answer->Token);
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
    // The signed-in player: level 10, attributes A-E 3, 0, 2, 4, 1.
    state_->Profile->WalletE = 10;
    state_->Profile->WalletA = 30;
    state_->Profile->ValueI = 120;
    state_->Attributes = std::make_shared<Managers::AttributeRecord>(Managers::AttributeRecord{3, 0, 2, 4, 1});
    account_->Status = "standard";
    PlayerDetailContent::Current() = PlayerDetailContent{
        [this](std::string id) { return LoadItem(std::move(id)); },
        [this](std::int32_t icon) -> Engine::Task<Engine::Ref<Engine::Sprite>> {
          ++iconLoads_;
          if (icon == kMissingIcon) return Engine::FromResult(Engine::Ref<Engine::Sprite>());
          return Engine::FromResult(Sprite());
        }};
    world_.ClearLog();
  }

  void SetHour(int hour, int minute) {
    now_ = Engine::DateTime(2030, 5, 6, hour, minute, 0, Engine::DateTimeKind::Utc);
  }

  // The screen's document for the chosen id, started; the fetch left to run.
  Engine::Ref<PlayerDetailScreen> Open(std::int64_t id) {
    DetailStore::PendingIdB = id;
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/DataScreens/PlayerDetailScreen");
    EXPECT_TRUE(prefab);
    if (!prefab) return {};
    Engine::Ref<PlayerDetailScreen> screen =
        Engine::Object::Instantiate(prefab)->GetComponent<PlayerDetailScreen>();
    world_.StepFrames(1);
    return screen;
  }
  Engine::Ref<PlayerDetailScreen> OpenAndSettle(std::int64_t id) {
    const std::size_t sent = Sent("POST", Paths::kActionPanel941);
    Engine::Ref<PlayerDetailScreen> screen = Open(id);
    if (!screen) return {};
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", Paths::kActionPanel941) > sent; }, 10));
    Settle();
    return screen;
  }
  // Opens the panel and waits for its overlay to go.
  void OpenPanel(const Engine::Ref<PlayerDetailScreen>& screen) {
    screen->OpenDetail();
    Settle();
  }

  Engine::Task<Engine::Ref<Data::DataDefinition>> LoadItem(std::string id) {
    if (held_.count(id)) {
      Engine::TaskCompletionSource<Engine::Ref<Data::DataDefinition>> held = held_.at(id);
      return held.GetTask();
    }
    auto found = items_.find(id);
    return Engine::FromResult(found == items_.end() ? Engine::Ref<Data::DataDefinition>() : found->second);
  }
  Engine::Ref<Data::DataDefinition> Item(const std::string& id) {
    auto item = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
    item->Id = id;
    item->Name = id;
    keptItems_.push_back(item);
    items_[id] = Engine::Ref<Data::DataDefinition>(item);
    return items_[id];
  }
  Engine::Ref<Engine::Sprite> Sprite() {
    auto texture = Engine::Texture2D::Create(4, 4);
    textures_.push_back(texture);
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    sprites_.push_back(sprite);
    return Engine::Ref<Engine::Sprite>(sprite);
  }
  static bool SlotShowsEmpty(const Engine::Ref<Engine::Image>& slot) {
    Engine::Ref<Engine::Transform> empty = slot->GetTransform()->Find(PlayerDetailTexts::kSlotEmptyChild);
    return empty && empty->GetGameObject()->ActiveSelf();
  }
  static bool PanelOpen(const Engine::Ref<PlayerDetailScreen>& screen) {
    return screen->DetailPanel()->GetGameObject()->ActiveSelf();
  }
  std::string Stat(const Engine::Ref<PlayerDetailPanel>& panel, int number) const {
    return panel->Sheet()->StatText(number)->GetText();
  }
  // The hub was asked for: the tests' scene manager has no Home, or the navigator dropped a
  // second opening while the first was pending.
  bool AskedForHome() {
    auto asked = [&] {
      return world_.Logged(Engine::LogType::Error, "Scene 'Home'") ||
             world_.Logged(Engine::LogType::Warning, "'Home' is dropped");
    };
    world_.StepFrames(10);
    const bool found = asked() || world_.RunUntilRealTime(asked, 5);
    world_.ClearLog();
    return found;
  }

  void ExpectFailedFetch(bool serverFails, std::int64_t id);

  static constexpr std::int32_t kMissingIcon = 99;
  Engine::DateTime now_{2030, 5, 6, 10, 0, 0, Engine::DateTimeKind::Utc};
  std::optional<TestSupport::DemoAccount> demo_;
  std::map<std::string, Engine::Ref<Data::DataDefinition>> items_;
  std::map<std::string, Engine::TaskCompletionSource<Engine::Ref<Data::DataDefinition>>> held_;
  std::vector<std::shared_ptr<Data::DataDefinition>> keptItems_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  int iconLoads_ = 0;
};

TEST_F(PlayerDetailTest, TheDecorationsFollowTheHourTheScreenStartsAt) {
  Enter();
  const struct {
    int hour, minute;
    bool day;
  } cases[] = {{5, 59, false}, {6, 0, true}, {17, 59, true}, {18, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    SetHour(c.hour, c.minute);
    Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(Demo::kDetailPlayers[0].id);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->DayDecoration()->ActiveSelf(), c.day);
    EXPECT_EQ(screen->NightDecoration(1)->ActiveSelf(), !c.day);
    EXPECT_EQ(screen->NightDecoration(2)->ActiveSelf(), !c.day);
    Engine::Object::Destroy(screen->GetGameObject());
    world_.StepFrames(1);
  }
}

TEST_F(PlayerDetailTest, TheFetchedRecordShowsItsFrameAndSlotsAndThePanelShowsItsSheet) {
  Enter();
  Item("demo_strike");
  Item("demo_tonic");  // demo_ward has no definition
  Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(Demo::kDetailPlayers[0].id);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->KeptRecord());
  EXPECT_EQ(screen->KeptRecord()->name, std::string(Demo::kDetailPlayers[0].name));
  EXPECT_EQ(screen->FrameSwitcher()->Index(), Demo::kDetailPlayers[0].frame);
  EXPECT_FALSE(OverlayOpen());
  // Three slot entries for four images: the fourth keeps its empty look.
  ASSERT_EQ(screen->SlotImages().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Engine::Ref<Engine::Image>& slot = screen->SlotImages()[i];
    EXPECT_EQ(SlotShowsEmpty(slot), i == 3);
    EXPECT_EQ(static_cast<bool>(slot->Sprite()), i < 3);
    if (i < 3) {
      EXPECT_EQ(slot->Color(), Engine::Color::White());
    }
  }
  // No picture address: the placeholder stays.
  EXPECT_EQ(screen->Picture()->Sprite(), screen->Placeholder());
  EXPECT_FALSE(PanelOpen(screen));

  OpenPanel(screen);
  Engine::Ref<PlayerDetailPanel> panel = screen->DetailPanel();
  ASSERT_TRUE(PanelOpen(screen));
  EXPECT_EQ(panel->Sheet()->NameText()->GetText(), std::string(Demo::kDetailPlayers[0].name));
  EXPECT_EQ(panel->Sheet()->LevelText()->GetText(), std::to_string(Demo::kDetailPlayers[0].level));
  EXPECT_EQ(panel->Sheet()->Frame()->Index(), Demo::kDetailPlayers[0].frame);
  EXPECT_TRUE(panel->Sheet()->FlagOn()->ActiveSelf());
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(panel->Row(row).Value(), Demo::kDetailPlayers[0].attributes[static_cast<std::size_t>(row)]) << row;
  }
  // Badge 1 only: the add marker goes on badge 2.
  EXPECT_TRUE(panel->Sheet()->Badge(1)->ActiveSelf());
  EXPECT_FALSE(panel->Sheet()->Badge(2)->ActiveSelf());
  EXPECT_EQ(panel->Sheet()->MarkedBadge(), 2);
  // The items with a definition fill the icons from the first; the third icon keeps its look.
  ASSERT_EQ(panel->ItemIcons().size(), 3u);
  EXPECT_EQ(panel->ItemIcons()[0]->Definition(), items_["demo_strike"]);
  EXPECT_EQ(panel->ItemIcons()[1]->Definition(), items_["demo_tonic"]);
  EXPECT_FALSE(panel->ItemIcons()[2]->Definition());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "demo_ward"));
  EXPECT_TRUE(panel->ExtraEffects().empty());
  EXPECT_FALSE(OverlayOpen());
  panel->Close();
  EXPECT_FALSE(PanelOpen(screen));
}

TEST_F(PlayerDetailTest, TheStatsAndTheBarAreTheSignedInPlayersWhateverRecordIsShown) {
  Enter();
  for (const Demo::DetailPlayer& player : Demo::kDetailPlayers) {
    SCOPED_TRACE(player.id);
    Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(player.id);
    ASSERT_TRUE(screen);
    OpenPanel(screen);
    Engine::Ref<PlayerDetailPanel> panel = screen->DetailPanel();
    EXPECT_EQ(panel->Sheet()->NameText()->GetText(), std::string(player.name));
    // Level 10 with A-E = 3, 0, 2, 4, 1, as the character sheet shows them.
    EXPECT_EQ(Stat(panel, 1), "23");
    EXPECT_NE(Stat(panel, 2).find("580 / 580"), std::string::npos);
    EXPECT_NE(Stat(panel, 5).find("490 / 490"), std::string::npos);
    EXPECT_EQ(Stat(panel, 3), "5.8%");
    EXPECT_EQ(Stat(panel, 4), "6.2%");
    EXPECT_EQ(Stat(panel, 6), "1.6%");
    EXPECT_EQ(panel->Sheet()->ExperienceText()->GetText(), "30 / 120");
    EXPECT_FLOAT_EQ(panel->Sheet()->ExperienceBar()->FillAmount(), 0.25f);
    Engine::Object::Destroy(screen->GetGameObject());
    world_.StepFrames(1);
  }
}

TEST_F(PlayerDetailTest, MoreSlotsOrItemsThanTheScreenHoldsShowThoseThatFit) {
  Enter();
  Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(Demo::kDetailPlayers[1].id);
  ASSERT_TRUE(screen);
  const int loadsBefore = iconLoads_;
  Engine::Task<void> past = screen->SetSlotIconAsync(1, screen->SlotImages().size());
  EXPECT_TRUE(past.IsCompleted());
  EXPECT_EQ(iconLoads_, loadsBefore);  // a slot past the images loads nothing
  // An icon the content lacks keeps the slot's empty look.
  Engine::Ref<Engine::Image> last = screen->SlotImages().back();
  Engine::Task<void> missing = screen->SetSlotIconAsync(kMissingIcon, screen->SlotImages().size() - 1);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return missing.IsCompleted(); }, 5));
  EXPECT_TRUE(SlotShowsEmpty(last));
  EXPECT_FALSE(last->Sprite());

  Engine::Ref<PlayerDetailPanel> panel = screen->DetailPanel();
  panel->GetGameObject()->SetActive(true);
  std::vector<std::string> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(Item("item_" + std::to_string(i))->Id.value());
  Engine::Task<void> loading = panel->LoadItemsAsync(ids);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return loading.IsCompleted(); }, 5));
  std::move(loading).Result();
  for (std::size_t i = 0; i < panel->ItemIcons().size(); ++i) {
    EXPECT_EQ(panel->ItemIcons()[i]->Definition(), items_[ids[i]]) << i;
  }
  // No items leave the icons as they were.
  Engine::Task<void> none = panel->LoadItemsAsync({});
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return none.IsCompleted(); }, 5));
  EXPECT_EQ(panel->ItemIcons()[0]->Definition(), items_[ids[0]]);
}

TEST_F(PlayerDetailTest, ARecordWithoutAppearanceAttributesOrSlotsShowsWhatItHas) {
  Enter();
  Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(Demo::kDetailPlayers[0].id);
  ASSERT_TRUE(screen);
  Engine::Ref<PlayerDetailPanel> panel = screen->DetailPanel();
  panel->GetGameObject()->SetActive(true);
  Dto::PlayerDetailRecord bare;
  bare.name = "Nobody";
  bare.level = 3;
  Engine::Task<void> shown = panel->ShowAsync(bare);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return shown.IsCompleted(); }, 5));
  std::move(shown).Result();
  EXPECT_EQ(panel->Sheet()->NameText()->GetText(), "Nobody");
  EXPECT_EQ(panel->Sheet()->LevelText()->GetText(), "3");
  for (int row = 0; row < 5; ++row) EXPECT_EQ(panel->Row(row).Value(), 0) << row;
  // No badge keys: the add marker goes on badge 1.
  EXPECT_EQ(panel->Sheet()->MarkedBadge(), 1);
  EXPECT_EQ(Stat(panel, 1), "23");
}

TEST_F(PlayerDetailTest, AFailingItemLoadTakesThePanelsOverlayDownAndKeepsWhatWasDrawn) {
  Enter();
  Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(Demo::kDetailPlayers[0].id);
  ASSERT_TRUE(screen);
  Engine::TaskCompletionSource<Engine::Ref<Data::DataDefinition>> held;
  held_.emplace("demo_ward", held);
  screen->OpenDetail();
  world_.StepFrames(2);
  EXPECT_TRUE(OverlayOpen());  // the items are still loading
  held.SetException(std::make_exception_ptr(Engine::InvalidOperationError("the item bundle is gone")));
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(PanelOpen(screen));
  EXPECT_EQ(screen->DetailPanel()->Sheet()->NameText()->GetText(), std::string(Demo::kDetailPlayers[0].name));
}

TEST_F(PlayerDetailTest, NoChosenPlayerAndLeaveGoToTheHub) {
  Enter();
  Engine::Ref<PlayerDetailScreen> screen = Open(0);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(AskedForHome());
  world_.RunForSettled(0.2);
  EXPECT_EQ(Sent("POST", Paths::kActionPanel941), 0u);
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();

  screen = OpenAndSettle(Demo::kDetailPlayers[0].id);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "Scene 'Home'"));
  PlayerDetailScreen::Leave();
  EXPECT_TRUE(OverlayOpen());
  EXPECT_TRUE(AskedForHome());
}

// A fetch that fails (the server, or an id the backend does not know): the overlay the scene's
// transition left goes down, nothing is kept, and the detail button opens nothing.
void PlayerDetailTest::ExpectFailedFetch(bool serverFails, std::int64_t id) {
  TestSupport::DemoAccountSettings settings;
  settings.PlayerDetailFails = serverFails;
  Enter(settings);
  Core::LoadingOverlay::Instance()->Show();
  Engine::Ref<PlayerDetailScreen> screen = OpenAndSettle(id);
  ASSERT_TRUE(screen);
  EXPECT_GE(Sent("POST", Paths::kActionPanel941), 1u);  // the client retries a server failure
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(screen->KeptRecord());
  screen->OpenDetail();
  world_.StepFrames(2);
  EXPECT_FALSE(PanelOpen(screen));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(PlayerDetailTest, AFailedFetchTakesTheOverlayDownAndLeavesTheDetailButtonInert) {
  ExpectFailedFetch(true, Demo::kDetailPlayers[0].id);
}

TEST_F(PlayerDetailTest, AnUnknownIdIsAFailedFetch) { ExpectFailedFetch(false, 4242); }

}  // namespace
}  // namespace Tarv::UI::DataScreens
