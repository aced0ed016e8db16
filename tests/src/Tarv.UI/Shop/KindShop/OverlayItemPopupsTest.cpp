// The consumable use popup with its part options, the reward list and simple overlay popups and
// the offer panel, each made from its prefab document by the popup registry and opened as its
// opener does (fetched, reference set, raised, shown). The consumable use and the offer purchase
// run against the demo account over loopback, so that a second read agrees with what the popup
// applied locally.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Shop/KindShop/ConsumableUsePopup.h"
#include "Tarv.UI/Shop/KindShop/OfferPanel.h"
#include "Tarv.UI/Shop/KindShop/OverlayMessages.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Shop/KindShop/RewardListPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/Resources.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SortingGroup.h"
#include "tests/src/Tarv.UI/Shop/KindShop/OverlayDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = OverlayPanelTexts;
namespace Keys = Config::KeyTexts;
namespace Paths = Http::EndpointPaths;
using Engine::Ref;

// A kind shop item the demo account sells for the account balance.
constexpr std::string_view kOfferItem = "ks_w_02";
constexpr std::int32_t kOfferPrice = 30;

class OverlayItemPopupsTest : public Testing::OverlayDemoFixture {
 protected:
  OverlayItemPopupsTest() {
    ServeContent();
    SignInToDemo();
    Core::TypeEventBus::Subscribe<InventoryDelta>(deltaHandler_);
  }
  ~OverlayItemPopupsTest() override { Core::TypeEventBus::Unsubscribe<InventoryDelta>(deltaHandler_); }

  // The consumable and two reward items as stackables, and one skill definition (the offer's
  // name and the reward list's definition entries).
  void ServeContent() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    packager.AddFile("items", ::ContentFixtures::Image("icon.png", "Sprites/icon"));
    auto add = [&](std::string_view folder, std::string_view id, std::string_view name) {
      const std::string key(id);
      packager.AddTextFile("items", key + std::string(folder.substr(0, 1)) + ".asset.json",
                           R"({"type":"DefinitionKind5","fields":{"Id":")" + key +
                               R"(","Name":")" + std::string(name) +
                               R"(","Icon":{"guid":"@Sprites/icon"}}})",
                           std::string(folder) + key + ".def");
    };
    add("Items/Stackable/", Texts::kConsumableKey, "Elixir");
    add("Items/Stackable/", "shard", "Shard");
    add("Items/Stackable/", "ore", "Ore");
    add("Items/Stackable/", kOfferItem, "Wind charm");
    add("Skills/", kOfferItem, "Wind charm");
    add("Skills/", "skill-fireball", "Fireball");
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }

  Ref<NoticePopup> Notice() { return registry_->Get<NoticePopup>(); }
  bool NoticeOpen() {
    Ref<NoticePopup> notice = Notice();
    return notice && notice->GetGameObject()->ActiveSelf() && notice->HasCallback();
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::vector<InventoryDelta> deltas_;
  void OnDelta(const InventoryDelta& delta) { deltas_.push_back(delta); }
  Core::TypeEventBus::Handler<InventoryDelta> deltaHandler_ =
      Core::TypeEventBus::Handler<InventoryDelta>::Bind(this, &OverlayItemPopupsTest::OnDelta);
};

// ---- the part options and the consumable use popup

TEST_F(OverlayItemPopupsTest, PartOptionsReportClicksThroughTheirCurrentCallback) {
  Ref<ConsumableUsePopup> popup = Open<ConsumableUsePopup>();
  ASSERT_TRUE(popup);
  popup->Show();
  world_.StepFrames(30);  // shown: the options woke
  ASSERT_GE(popup->Options().size(), 2u);
  Ref<PartOptionView> option = popup->Options()[0];
  Ref<PartOptionButton> button = option->OptionButton();
  ASSERT_TRUE(button && button->GetButton() && button->LockMarker());

  option->SetUsable();
  // No callback: a click does nothing.
  option->clicked = nullptr;
  button->GetButton()->OnClick().Invoke();
  EXPECT_FALSE(NoticeOpen());

  // A callback set after awake runs on the next click, and the latest one replaces it.
  int first = 0, second = 0;
  option->clicked = [&first] { ++first; };
  button->GetButton()->OnClick().Invoke();
  option->clicked = [&second] { ++second; };
  button->GetButton()->OnClick().Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  option->SetLocked();
  EXPECT_TRUE(button->LockMarker()->ActiveSelf());
  EXPECT_FALSE(button->GetButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(button->GetButton()->Interactable());
  option->SetUsable();
  EXPECT_FALSE(button->LockMarker()->ActiveSelf());
  EXPECT_TRUE(button->GetButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(button->GetButton()->Interactable());
}

TEST_F(OverlayItemPopupsTest, OptionsAreUsableOnlyForSelectedPartsWhileUnitsAreHeld) {
  struct Case {
    const char* name;
    std::int64_t held;
    std::optional<std::string> a, b, c;
    std::vector<bool> usable;  // per option, in document order (head, body, arms, legs)
  };
  const std::vector<Case> cases = {
      {"none held locks everything", 0, "v1", "v2", "v3",
       {false, false, false, false}},
      {"one held, three selected", 1, "v1", "v2", "v3",
       {true, true, true, false}},
      {"the ids compare exactly", 1, "V1", "v2 ", std::nullopt,
       {false, false, false, false}},
      {"an empty selection matches nothing", 5, "", "", "v4", {false, false, false, true}},
  };
  Ref<ConsumableUsePopup> popup = Open<ConsumableUsePopup>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Options().size(), 4u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t now = state_->Inventory->GetAmount(std::string(Texts::kConsumableKey));
    state_->Inventory->AddStackable(std::string(Texts::kConsumableKey), c.held - now);
    state_->SetSelectedParts(c.a, c.b, c.c);
    popup->Show();
    EXPECT_EQ(popup->CountLabel()->GetText()->GetText(), std::to_string(c.held));
    for (std::size_t i = 0; i < c.usable.size(); ++i) {
      const auto& button = popup->Options()[i]->OptionButton();
      EXPECT_EQ(button->GetButton()->Interactable(), c.usable[i]) << i;
      EXPECT_EQ(button->LockMarker()->ActiveSelf(), !c.usable[i]) << i;
    }
  }
  // The comparison itself, for the ids an option can carry.
  EXPECT_FALSE(ConsumableUsePopup::IsOneOf("", std::string(), std::string(), std::string()));
  EXPECT_TRUE(ConsumableUsePopup::IsOneOf("a", std::nullopt, std::nullopt, std::string("a")));
  EXPECT_FALSE(ConsumableUsePopup::IsOneOf("a", std::string("A"), std::nullopt, std::nullopt));
}

TEST_F(OverlayItemPopupsTest, AConfirmedUseSpendsOneUnitAndTheAccountAgrees) {
  // The demo entry holds two elixirs.
  state_->Inventory->AddStackable(std::string(Texts::kConsumableKey), 2);
  state_->SetSelectedParts(std::string("v1"), std::string("v2"),
                           std::string("v3"));
  struct Case {
    const char* name;
    std::int64_t clientHeld;  // what the client believes before the use
    bool used;                // the account took it
  };
  const std::vector<Case> cases = {
      {"first unit", 2, true},
      {"last unit", 1, true},
      // The client believes in one more than the account holds: refused, nothing changes.
      {"none left on the account", 1, false},
  };
  Ref<ConsumableUsePopup> popup = Open<ConsumableUsePopup>();
  ASSERT_TRUE(popup);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deltas_.clear();
    const std::string key(Texts::kConsumableKey);
    state_->Inventory->AddStackable(key, c.clientHeld - state_->Inventory->GetAmount(key));
    popup->Show();
    Settle();
    const std::size_t sent = Sent("POST", Paths::kOverlayView359);
    popup->Options()[1]->OptionButton()->GetButton()->OnClick().Invoke();
    ASSERT_TRUE(NoticeOpen()) << "asks first";
    EXPECT_EQ(Sent("POST", Paths::kOverlayView359), sent) << "nothing is sent before the answer";
    Notice()->OnConfirm();
    popup->UseAsync("v2");  // a second start while the first runs is refused
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kOverlayView359), sent + 1);
    EXPECT_FALSE(OverlayOpen());
    if (c.used) {
      EXPECT_EQ(state_->Inventory->GetAmount(key), c.clientHeld - 1);
      ASSERT_EQ(deltas_.size(), 1u);
      EXPECT_EQ(deltas_[0].ItemId, key);
      EXPECT_EQ(deltas_[0].Change, -1);
      EXPECT_FALSE(PanelShown(popup)) << "the popup hid itself";
    } else {
      EXPECT_EQ(state_->Inventory->GetAmount(key), c.clientHeld);
      EXPECT_TRUE(deltas_.empty());
      EXPECT_TRUE(PanelShown(popup)) << "the popup stays open";
      HideNotices();
      CloseAlert();
    }
  }
}

// ---- the reward list popup and the simple overlay popup

RewardEntry Reward(std::string_view kind, std::string id, std::int32_t amount) {
  RewardEntry entry;
  entry.Kind = std::string(kind);
  entry.Id = std::move(id);
  entry.Amount = amount;
  return entry;
}

// What the builder spawned, in order: 'c' an item or kind-only cell, 'd' a definition cell,
// '|' a separator.
std::string Layout(const RewardListBuilder& builder) {
  std::string out;
  for (const auto& each : builder.Spawned()) {
    if (!each) continue;
    if (!each->GetComponent<RewardCellView>()) {
      out += '|';
    } else if (each->Name().find("Definition") != std::string::npos) {
      out += 'd';
    } else {
      out += 'c';
    }
  }
  return out;
}

TEST_F(OverlayItemPopupsTest, TheRewardListShowsResolvableEntriesWithSeparatorsBetween) {
  const std::string stackable(Keys::kOverlayOfferKind);
  struct Case {
    const char* name;
    std::optional<std::vector<RewardEntry>> entries;
    std::string layout;
    bool warned;
  };
  const std::vector<Case> cases = {
      {"no list", std::nullopt, "", false},
      {"an empty list", std::vector<RewardEntry>{}, "", false},
      {"the middle entry has no content",
       std::vector<RewardEntry>{Reward(stackable, "shard", 3), Reward(stackable, "missing", 1),
                                Reward(stackable, "ore", 2)},
       "c|c", true},
      {"a kind-only, a definition and an item entry",
       std::vector<RewardEntry>{Reward(Keys::kGrantWalletB, "", 500),
                                Reward(Keys::kOverlayDefinitionRewardKind, "skill-fireball", 1),
                                Reward(stackable, "ore", 7)},
       "c|d|c", false},
      {"a missing definition",
       std::vector<RewardEntry>{Reward(Keys::kOverlayDefinitionRewardKind, "skill-none", 1)},
       "", true},
  };
  Ref<RewardListPopup> popup = Open<RewardListPopup>();
  ASSERT_TRUE(popup && popup->Builder());
  world_.Step();  // Start wires the close button
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    popup->GetGameObject()->SetActive(false);
    Engine::Task<void> shown = popup->Show(c.entries ? &*c.entries : nullptr);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return shown.IsCompleted(); }, 20));
    world_.StepFrames(30);
    // The previous list's cells went first.
    EXPECT_EQ(Layout(*popup->Builder()), c.layout);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "reward list: no "), c.warned);
    EXPECT_TRUE(PanelShown(popup)) << "animated in, even when empty";
    EXPECT_FALSE(OverlayOpen());
    // Item and kind-only cells draw one order above the popup's canvas; definition cells keep
    // their sorting.
    const std::int32_t above = popup->OwnCanvas()->SortingOrder() + 1;
    for (const auto& each : popup->Builder()->Spawned()) {
      Ref<RewardCellView> cell = each->GetComponent<RewardCellView>();
      if (!cell) continue;
      Ref<Engine::GameObject> anchor = cell->Slot()->GetTransform()->Find("Anchor")->GetGameObject();
      const std::int32_t order = anchor->GetComponent<Engine::SortingGroup>()->SortingOrder();
      if (each->Name().find("Definition") != std::string::npos) {
        EXPECT_NE(order, above);
      } else {
        EXPECT_EQ(order, above);
      }
    }
  }
  // Its button closes it.
  popup->Builder()->CloseButton()->OnClick().Invoke();
  world_.StepFrames(60);
  EXPECT_FALSE(PanelShown(popup));
}

// Shown again before the first list has loaded: only the newer list's cells stand (the older
// load stops at its next step instead of adding its cells to the newer list's), the overlay
// stays up until the newer list is drawn, and the popup animates in once that list is done.
TEST_F(OverlayItemPopupsTest, TheRewardListShownAgainWhileLoadingShowsOnlyTheNewerList) {
  const std::string stackable(Keys::kOverlayOfferKind);
  const std::vector<RewardEntry> older = {Reward(stackable, "shard", 3), Reward(stackable, "ore", 2),
                                          Reward(stackable, "shard", 1)};
  const std::vector<RewardEntry> newer = {Reward(Keys::kOverlayDefinitionRewardKind, "skill-fireball", 1)};
  Ref<RewardListPopup> popup = Open<RewardListPopup>();
  ASSERT_TRUE(popup && popup->Builder());
  world_.Step();
  popup->GetGameObject()->SetActive(false);
  Engine::Task<void> first = popup->Show(&older);
  Engine::Task<void> second = popup->Show(&newer);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return first.IsCompleted() && second.IsCompleted(); }, 20));
  world_.StepFrames(30);
  EXPECT_EQ(Layout(*popup->Builder()), "d");
  EXPECT_TRUE(PanelShown(popup));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "reward list"));
}

TEST_F(OverlayItemPopupsTest, TheSimpleOverlayPopupShowsAboveItsOpenerAndCloses) {
  Ref<SimpleOverlayPopup> popup = Open<SimpleOverlayPopup>();
  ASSERT_TRUE(popup);
  world_.Step();
  popup->GetGameObject()->SetActive(false);
  popup->Show();
  world_.StepFrames(30);
  EXPECT_TRUE(PanelShown(popup));
  Ref<CloseButtonHolder> holder = popup->GetComponent<CloseButtonHolder>();
  ASSERT_TRUE(holder && holder->CloseButton());
  holder->CloseButton()->OnClick().Invoke();
  world_.StepFrames(60);
  EXPECT_FALSE(PanelShown(popup));
}

// ---- the offer panel

// The opener's source: the offer of one kind shop item, owned when the account's unlocks list
// it, bought with the kind shop's purchase.
class DemoOfferSource final : public OfferSource {
 public:
  explicit DemoOfferSource(std::int32_t alternatePrice) : alternatePrice_(alternatePrice) {}
  Engine::Task<OfferPanelRecord> FetchOffer() override {
    Engine::Task<std::optional<Dto::AccountRecord398>> read = ReadUnlocks();
    std::optional<Dto::AccountRecord398> unlocks = co_await std::move(read);
    OfferPanelRecord offer{std::string(kOfferItem), kOfferPrice, alternatePrice_, false};
    if (unlocks && unlocks->unlockIds) {
      const auto& ids = *unlocks->unlockIds;
      offer.Owned = std::find(ids.begin(), ids.end(), offer.Id) != ids.end();
    }
    ++fetched;
    co_return offer;
  }
  Engine::Task<void> Buy(bool alternate) override {
    (void)alternate;
    ++bought;
    Engine::Task<bool> buy = BuyItem();
    co_await std::move(buy);
  }
  int fetched = 0;
  int bought = 0;

 private:
  static Engine::Task<std::optional<Dto::AccountRecord398>> ReadUnlocks() {
    auto answer = co_await Http::AccountApi::Get398();
    if (!answer) co_return std::nullopt;
    co_return *answer;
  }
  static Engine::Task<bool> BuyItem() {
    co_await Http::AccountApi::PostBuyItem(std::string(kOfferItem), 1);
    co_return true;
  }
  std::int32_t alternatePrice_;
};

TEST_F(OverlayItemPopupsTest, TheOfferPanelSellsItsItemForTheBalanceOnce) {
  auto source = std::make_shared<DemoOfferSource>(20);
  Ref<OfferPanel> panel = registry_->Get<OfferPanel>();
  ASSERT_TRUE(panel && panel->ItemView());
  int purchased = 0;
  panel->AddPurchased([&purchased] { ++purchased; });
  const auto& view = panel->ItemView();

  Engine::Task<void> shown = panel->ShowAsync(source);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return shown.IsCompleted(); }, 20));
  Settle();
  ASSERT_TRUE(panel->Offer());
  EXPECT_EQ(view->NameText()->GetText(), "Wind charm");
  EXPECT_EQ(view->RegularPriceText()->GetText(), "30");
  EXPECT_EQ(view->AlternatePriceText()->GetText(), "20");
  // Without status A only the regular price can be pressed.
  EXPECT_TRUE(view->RegularBuyButton()->Interactable());
  EXPECT_FALSE(view->AlternateBuyButton()->Interactable());
  EXPECT_FALSE(view->AlternateMarker()->ActiveSelf());
  EXPECT_FALSE(view->OwnedMarker()->ActiveSelf());

  // Too little balance: the balance link popup, no question, nothing sent.
  account_->SetBalance(kOfferPrice - 1);
  const std::size_t sent = Sent("POST", Paths::kAccountItemBuy);
  view->RegularBuyButton()->OnClick().Invoke();
  Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(NoticeOpen());
  link->Close();
  world_.StepFrames(30);

  // Exactly the price: asked, then bought once.
  account_->SetBalance(kOfferPrice);
  view->RegularBuyButton()->OnClick().Invoke();
  ASSERT_TRUE(NoticeOpen());
  Notice()->OnConfirm();
  panel->BuyAsync(false, kOfferPrice);  // a double start sends once
  Settle();
  EXPECT_EQ(Sent("POST", Paths::kAccountItemBuy), sent + 1);
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(state_->IsOwned(kOfferItem));
  EXPECT_EQ(purchased, 1);
  EXPECT_TRUE(view->OwnedMarker()->ActiveSelf());
  EXPECT_FALSE(view->RegularBuyButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->AlternateBuyButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());

  // The account agrees: a fresh fetch shows it owned, with no buy button.
  Engine::Task<void> again = panel->ShowAsync(source);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return again.IsCompleted(); }, 20));
  Settle();
  EXPECT_TRUE(panel->Offer() && panel->Offer()->Owned);
  EXPECT_TRUE(view->OwnedMarker()->ActiveSelf());

  // Bought again (the account refuses it): reported, nothing changes locally.
  account_->SetBalance(100);
  panel->BuyAsync(false, kOfferPrice);
  Settle();
  EXPECT_EQ(Sent("POST", Paths::kAccountItemBuy), sent + 2);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_EQ(purchased, 1);
  EXPECT_FALSE(OverlayOpen());
  HideNotices();
  CloseAlert();
}

TEST_F(OverlayItemPopupsTest, TheOfferPanelDrawsTheMemberPriceAndFallsBackToTheId) {
  Ref<OfferPanel> panel = registry_->Get<OfferPanel>();
  ASSERT_TRUE(panel && panel->ItemView());
  const auto& view = panel->ItemView();
  // Status A: only the alternate button and the marker.
  view->Set(OfferPanelRecord{"x", 10, 5, false}, "Named", true);
  EXPECT_FALSE(view->RegularBuyButton()->Interactable());
  EXPECT_TRUE(view->AlternateBuyButton()->Interactable());
  EXPECT_TRUE(view->AlternateMarker()->ActiveSelf());
  // Owned: no buy button, the owned mark.
  view->Set(OfferPanelRecord{"x", 10, 5, true}, "Named", false);
  EXPECT_FALSE(view->RegularBuyButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view->AlternateBuyButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(view->OwnedMarker()->ActiveSelf());
  EXPECT_EQ(view->RegularPriceText()->GetText(), "10");

  // An offer whose id has no definition shows the id.
  class Fixed final : public OfferSource {
   public:
    Engine::Task<OfferPanelRecord> FetchOffer() override {
      co_return OfferPanelRecord{"no-such-offer", 1500, 1200, false};
    }
    Engine::Task<void> Buy(bool) override { co_return; }
  };
  Engine::Task<void> shown = panel->ShowAsync(std::make_shared<Fixed>());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return shown.IsCompleted(); }, 20));
  EXPECT_EQ(view->NameText()->GetText(), "no-such-offer");
  EXPECT_EQ(view->RegularPriceText()->GetText(), "1,500");
}


// An opener whose fetches wait for the test to answer each, with an offer or a failure.
class HeldOfferSource final : public OfferSource {
 public:
  Engine::Task<OfferPanelRecord> FetchOffer() override {
    pending.push_back(std::make_shared<Engine::TaskCompletionSource<OfferPanelRecord>>());
    return pending.back()->GetTask();
  }
  Engine::Task<void> Buy(bool) override { co_return; }
  std::vector<std::shared_ptr<Engine::TaskCompletionSource<OfferPanelRecord>>> pending;
};

// A second opening while the first offer loads is refused and leaves the first load alone:
// the first offer shows (the refused opening must not make it look stale, or neither would
// show). A failed fetch is logged and reported, shows no panel and hides the overlay.
TEST_F(OverlayItemPopupsTest, TheOfferPanelShowsTheLoadThatRanAndNothingOfAFailedOne) {
  Ref<OfferPanel> panel = registry_->Get<OfferPanel>();
  ASSERT_TRUE(panel && panel->ItemView());
  auto first = std::make_shared<HeldOfferSource>();
  auto second = std::make_shared<HeldOfferSource>();
  Engine::Task<void> shown = panel->ShowAsync(first);
  Engine::Task<void> refused = panel->ShowAsync(second);
  ASSERT_EQ(first->pending.size(), 1u);
  EXPECT_TRUE(second->pending.empty()) << "refused while the first loads";
  EXPECT_TRUE(OverlayOpen());
  first->pending[0]->SetResult(OfferPanelRecord{std::string(kOfferItem), kOfferPrice, 20, false});
  Await(std::move(shown));
  world_.StepFrames(30);
  EXPECT_TRUE(PanelShown(panel));
  EXPECT_EQ(panel->ItemView()->NameText()->GetText(), "Wind charm");
  EXPECT_FALSE(OverlayOpen());

  // The failure: a fresh panel state (hidden), then a fetch that fails.
  panel->GetGameObject()->SetActive(false);
  world_.ClearLog();
  Engine::Task<void> failed = panel->ShowAsync(second);
  ASSERT_EQ(second->pending.size(), 1u);
  second->pending[0]->SetException(std::make_exception_ptr(std::runtime_error("offer gone")));
  Await(std::move(failed));
  world_.StepFrames(30);
  EXPECT_FALSE(PanelShown(panel));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "offer gone"));
  HideNotices();
  CloseAlert();
}

// Pictures of the four popups for a person to look at, written only when
// ORLITH_OVERLAY_PICTURES names a folder. The source content ships no fonts, so the resources
// are the content folder beside the system's DejaVu faces.
TEST_F(OverlayItemPopupsTest, PicturesOfThePopupsWhenAskedFor) {
  const char* folder = std::getenv("ORLITH_OVERLAY_PICTURES");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "ORLITH_OVERLAY_PICTURES is not set";
  namespace fs = std::filesystem;
  const fs::path out(folder);
  const fs::path root = out / "resources";
  fs::create_directories(root / "Fonts");
  for (const auto& entry : fs::directory_iterator(ORLITH_CONTENT_SOURCE_DIR)) {
    const fs::path link = root / entry.path().filename();
    if (!fs::exists(fs::symlink_status(link))) fs::create_directory_symlink(entry.path(), link);
  }
  for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    const fs::path link = root / "Fonts" / face;
    if (!fs::exists(fs::symlink_status(link)))
      fs::create_symlink(fs::path("/usr/share/fonts/truetype/dejavu") / face, link);
  }
  Engine::Resources::SetRoot(root);
  // The new root drops what the old one loaded: a registry of its own.
  Engine::Object::DestroyImmediate(registry_->GetGameObject());
  registry_ = Testing::MakeKitRegistry(world_);
  AddOverlayPopupEntries(*registry_);
  AddOverlayShopPopupEntries(*registry_);
  auto picture = [&](const char* name) {
    world_.StepFrames(60);
    const auto error = Engine::ScreenCapture::WriteScreenshot((out / name).string());
    EXPECT_FALSE(error) << *error;
  };

  state_->Inventory->AddStackable(std::string(Texts::kConsumableKey), 2);
  state_->SetSelectedParts(std::string("v1"), std::string("v2"),
                           std::string("v3"));
  Ref<ConsumableUsePopup> consumable = Open<ConsumableUsePopup>();
  ASSERT_TRUE(consumable);
  consumable->Show();
  picture("consumable-use.png");
  consumable->GetGameObject()->SetActive(false);

  Ref<RewardListPopup> list = Open<RewardListPopup>();
  ASSERT_TRUE(list);
  const std::vector<RewardEntry> entries = {
      Reward(Keys::kGrantWalletB, "", 500),
      Reward(Keys::kOverlayDefinitionRewardKind, "skill-fireball", 1),
      Reward(Keys::kOverlayOfferKind, "ore", 7)};
  Engine::Task<void> shown = list->Show(&entries);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return shown.IsCompleted(); }, 20));
  picture("reward-list.png");
  list->GetGameObject()->SetActive(false);

  Ref<SimpleOverlayPopup> simple = Open<SimpleOverlayPopup>();
  ASSERT_TRUE(simple);
  simple->Show();
  picture("simple-overlay.png");
  simple->GetGameObject()->SetActive(false);

  Ref<OfferPanel> offer = registry_->Get<OfferPanel>();
  ASSERT_TRUE(offer);
  Engine::Task<void> fetched = offer->ShowAsync(std::make_shared<DemoOfferSource>(20));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return fetched.IsCompleted(); }, 20));
  Settle();
  picture("offer-panel.png");
}

}  // namespace
}  // namespace Tarv::UI
