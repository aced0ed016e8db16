// The overlay actions against the demo account over loopback (real session envelopes, the
// account's own routes and state): the item sale from both sell popups and the time skip with
// each booster kind, each opened as its opener does (PopupRegistry, reference, raised, shown).
// After each, the local deltas, the published messages and a second request against the same
// account agree with what the backend keeps.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/TimeFormat.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRecord551.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Libs/TimeFormat.h"
#include "Tarv.UI/Shop/KindShop/ItemSale.h"
#include "Tarv.UI/Shop/KindShop/OverlayMessages.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "Tarv.UI/Shop/KindShop/TimeSkipPanel.h"
#include "engine/content/ScriptableObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Shop/KindShop/OverlayDemoFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI {
namespace {

namespace Texts = OverlayPanelTexts;
using Engine::Ref;

class ItemSellPopupActionsTest : public Testing::OverlayDemoFixture {
 protected:
  ItemSellPopupActionsTest() {
    ServeItems();
    SignInToDemo();
    // The client's view of the entry's starting stackables.
    for (const auto& [id, count] : std::vector<std::pair<std::string, int>>{
             {"shard", 5}, {"ore", 120}, {std::string(Texts::kBoosterKindA), 4},
             {std::string(Texts::kBoosterKindB), 1}, {std::string(Texts::kBoosterKindC), 3}})
      state_->Inventory->AddStackable(id, count);
    Core::TypeEventBus::Subscribe<InventoryDelta>(deltaHandler_);
    Core::TypeEventBus::Subscribe<TimeSkipAppliedEvent>(skipHandler_);
  }
  ~ItemSellPopupActionsTest() override {
    Core::TypeEventBus::Unsubscribe<InventoryDelta>(deltaHandler_);
    Core::TypeEventBus::Unsubscribe<TimeSkipAppliedEvent>(skipHandler_);
  }

  // Selects the panel's shown booster cell of that kind; false when none shows it.
  static bool SelectBooster(const Ref<TimeSkipPanel>& panel, const std::string& key) {
    for (const auto& cell : panel->BoosterCells()) {
      if (cell->GetGameObject()->ActiveSelf() && cell->Definition() &&
          cell->Definition()->Id == key) {
        panel->Select(cell, cell->Definition());
        return true;
      }
    }
    return false;
  }

  Ref<Data::DataDefinition> Item(const std::string& id, std::int64_t unitValue) {
    auto item = Engine::ScriptableObject::CreateInstance<Data::DefinitionKind5>();
    item->Id = id;
    item->Name = id;
    item->SellPrice = unitValue;
    items_.push_back(item);
    return Ref<Data::DataDefinition>(item.get());
  }

  // The three boosters, and the definitions of the account's two timed entries, each with the
  // kind its timer keeps busy.
  void ServeItems() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("items");
    packager.AddFile("items", ContentFixtures::Image("icon.png", "Sprites/icon"));
    auto add = [&](const std::string& id, const std::string& fields, const std::string& address) {
      packager.AddTextFile("items", id + ".asset.json",
                           R"({"type":"DefinitionKind5","fields":{"Id":")" + id + R"(",)" + fields +
                               R"(,"Icon":{"guid":"@Sprites/icon"}}})",
                           address);
    };
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {std::string(Texts::kBoosterKindA), "Half-hour booster"},
             {std::string(Texts::kBoosterKindB), "Finisher"},
             {std::string(Texts::kBoosterKindC), "Four-hour booster"}})
      add(id, R"("Name":")" + name + R"(")", "Items/Stackable/" + id + ".def");
    for (const auto& [id, name, kind] : kTargets)
      add(id, R"("Name":")" + name + R"(","KindKey":")" + kind + R"(")", "Skills/" + id + ".def");
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }
  struct Target {
    std::string id, name, kind;
  };
  inline static const std::vector<Target> kTargets = {
      {"forge-upgrade", "Forge upgrade", "forge"}, {"garden-plot", "Garden plot", "garden"}};

  std::optional<Dto::OverlayDetailRecord551> ReadTimers() {
    auto answer = Await(Http::OverlayDetailApi::Get551());
    if (!answer) return std::nullopt;
    return *answer;
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::vector<std::shared_ptr<Data::DataDefinition>> items_;
  std::vector<InventoryDelta> deltas_;
  std::vector<TimeSkipAppliedEvent> skips_;
  void OnDelta(const InventoryDelta& delta) { deltas_.push_back(delta); }
  void OnSkip(const TimeSkipAppliedEvent& event) { skips_.push_back(event); }
  Core::TypeEventBus::Handler<InventoryDelta> deltaHandler_ =
      Core::TypeEventBus::Handler<InventoryDelta>::Bind(this, &ItemSellPopupActionsTest::OnDelta);
  Core::TypeEventBus::Handler<TimeSkipAppliedEvent> skipHandler_ =
      Core::TypeEventBus::Handler<TimeSkipAppliedEvent>::Bind(this,
                                                             &ItemSellPopupActionsTest::OnSkip);
};

TEST_F(ItemSellPopupActionsTest, SalesSellWhatIsOwnedForWalletValueD) {
  struct Case {
    const char* name;
    bool panel;            // the second sell popup
    std::string id;
    std::int64_t unit;
    std::int32_t owned;    // what the opener says is owned
    std::vector<int> steps;  // stepper presses
    std::string price;     // the price text before the sale
    std::int32_t maximum;  // the stepper's maximum
    bool sold;             // the backend took it
  };
  const std::vector<Case> cases = {
      {"3 x 250", false, "shard", 250, 5, {1, 1}, "750", 5, true},
      {"the panel logs its sale", true, "shard", 250, 2, {10}, "500", 2, true},
      // More owned than the stepper shows: capped at 99, not an earlier maximum.
      {"120 owned, 99 at most", false, "ore", 40, 120, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
       "3960", 99, true},
      // The client believes in more than the account holds: refused, nothing changes.
      {"more than the account holds", false, "shard", 250, 9, {10}, "2250", 9, false},
  };
  std::int64_t walletD = state_->WalletValueD();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deltas_.clear();
    world_.ClearLog();
    Ref<ItemSellBase> popup = c.panel ? Ref<ItemSellBase>(Open<ItemSellPanel>())
                                      : Ref<ItemSellBase>(Open<ItemSellPopup>());
    ASSERT_TRUE(popup);
    bool completed = false;
    popup->SetCompleted([&completed] { completed = true; });
    const Ref<Data::DataDefinition> item = Item(c.id, c.unit);
    popup->Show(item, c.owned);
    world_.Step();  // Start wires the price button and the stepper
    for (int step : c.steps) popup->Stepper()->Step(step);
    EXPECT_EQ(popup->Price()->PriceText()->GetText(), c.price);
    EXPECT_EQ(popup->Stepper()->Maximum(), c.maximum);

    const std::int64_t before = state_->Inventory->GetAmount(c.id);
    const std::size_t sent = Sent("POST", Http::EndpointPaths::kSingleAttempt1043);
    popup->Price()->GetButton()->OnClick().Invoke();
    popup->Price()->GetButton()->OnClick().Invoke();  // a double click sends once
    Settle();
    EXPECT_EQ(Sent("POST", Http::EndpointPaths::kSingleAttempt1043), sent + 1);
    const std::int32_t quantity = popup->Quantity();
    if (c.sold) {
      EXPECT_EQ(state_->Inventory->GetAmount(c.id), before - quantity);
      walletD += std::int64_t{quantity} * c.unit;
      EXPECT_EQ(state_->WalletValueD(), walletD);
      ASSERT_EQ(deltas_.size(), 1u);
      EXPECT_EQ(deltas_[0].ItemId, c.id);
      EXPECT_EQ(deltas_[0].Change, -quantity);
      EXPECT_TRUE(completed) << "after the pause";
      EXPECT_EQ(world_.Logged(Engine::LogType::Log, std::string(Texts::kSaleLogPrefix) + c.id +
                                                        std::string(Texts::kSaleLogSeparator) +
                                                        std::to_string(quantity)),
                c.panel);
    } else {
      EXPECT_EQ(state_->Inventory->GetAmount(c.id), before);
      EXPECT_EQ(state_->WalletValueD(), walletD);
      EXPECT_TRUE(deltas_.empty());
      EXPECT_FALSE(completed);
      EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the popup stays open";
      EXPECT_FALSE(world_.Logged(Engine::LogType::Log, Texts::kSaleLogPrefix));
      HideNotices();
      CloseAlert();
    }
    EXPECT_FALSE(OverlayOpen());
  }
}

// A second open while the first load runs is refused, and the panel opens again afterwards.
TEST_F(ItemSellPopupActionsTest, AnOpenDuringALoadLeavesThePanelOpenableAfterwards) {
  Ref<TimeSkipPanel> panel = Open<TimeSkipPanel>();
  ASSERT_TRUE(panel);
  panel->Open();
  panel->Open();
  Settle();
  EXPECT_FALSE(panel->Loading()) << "the first load's clean-up clears the flag";
  EXPECT_FALSE(panel->Entries().empty());
  panel->Open();
  EXPECT_TRUE(panel->Loading()) << "a later open loads again";
  Settle();
  EXPECT_FALSE(panel->Loading());
  EXPECT_FALSE(panel->Entries().empty());
}

TEST_F(ItemSellPopupActionsTest, TheTimeSkipSpendsBoostersOnTheFirstTimer) {
  struct Case {
    const char* name;
    std::string key;
    std::vector<int> steps;
    double seconds;        // what the selection skips
    std::string skipText;  // after the steps; empty: the single-use marker instead
    std::int32_t sent;     // the count the request carries
    bool finishes;
  };
  // In order against one account: the first timer (two hours left) is shortened, then
  // finished; the finisher then ends the second, which never started.
  const std::vector<Case> cases = {
      {"kind A x 3", std::string(Texts::kBoosterKindA), {1, 1}, 5400.0,
       Libs::TimeFormat::FormatSecondsHms(5400.0f), 3, false},
      {"kind C x 2 finishes", std::string(Texts::kBoosterKindC), {1}, 28800.0,
       std::string(Texts::kSkipFinishText), 2, true},
      {"kind B is always one", std::string(Texts::kBoosterKindB), {1, 10}, 0.0, "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deltas_.clear();
    skips_.clear();
    Ref<TimeSkipPanel> panel = Open<TimeSkipPanel>();
    ASSERT_TRUE(panel);
    panel->Open();
    Settle();
    ASSERT_FALSE(panel->Entries().empty());
    const std::string timer = panel->Entries()[0].id.value_or("");
    ASSERT_TRUE(SelectBooster(panel, c.key)) << "a cell for the owned kind";
    for (int step : c.steps) panel->stepper_->Step(step);
    EXPECT_EQ(panel->GetSelectedSeconds(), c.seconds);
    if (!c.skipText.empty()) {
      EXPECT_EQ(panel->View()->skipText_->GetText(), c.skipText);
    } else {
      EXPECT_TRUE(panel->View()->singleUseMarker_->ActiveSelf());
    }
    EXPECT_EQ(panel->Count(), c.sent);

    const std::int64_t before = state_->Inventory->GetAmount(c.key);
    panel->View()->useButton_->OnClick().Invoke();
    Settle();
    EXPECT_EQ(state_->Inventory->GetAmount(c.key), before - c.sent);
    ASSERT_EQ(deltas_.size(), 1u);
    EXPECT_EQ(deltas_[0].ItemId, c.key);
    EXPECT_EQ(deltas_[0].Change, -c.sent) << "the boosters spent count negative";
    ASSERT_EQ(skips_.size(), 1u);
    EXPECT_EQ(skips_[0].EntryId, timer);
    EXPECT_EQ(skips_[0].Finished, c.finishes);

    // The account agrees: a finished timer is gone, a shortened one ends earlier.
    auto timers = ReadTimers();
    ASSERT_TRUE(timers && timers->entries);
    bool stillThere = false;
    for (const auto& entry : *timers->entries) stillThere |= entry.id == timer;
    EXPECT_EQ(stillThere, !c.finishes);
    EXPECT_EQ(panel->Entries().size(), timers->entries->size()) << "the panel reloaded";
    // Without timers left: the empty state instead of the content.
    EXPECT_EQ(panel->View()->emptyRoot_->ActiveSelf(), timers->entries->empty());
    EXPECT_EQ(panel->View()->contentRoot_->ActiveSelf(), !timers->entries->empty());
    EXPECT_FALSE(panel->SelectedBooster()) << "the selection was reset";
  }
}

// The client keeps its own timers for the entries (started by a purchase or the last full
// load): a skip that finishes an entry ends its timer and frees its kind at once, so the views
// that read the inventory show it done; a skip that only shortens it leaves both.
TEST_F(ItemSellPopupActionsTest, AFinishedSkipEndsTheEntrysLocalTimerAndFreesItsKind) {
  auto& inventory = *state_->Inventory;
  for (const Target& target : kTargets) {
    inventory.StartTimer(target.id, 7200);
    inventory.AddTimerLink(target.kind);
  }
  struct Case {
    const char* name;
    std::string key;
    bool finishes;
  };
  const std::vector<Case> cases = {
      {"kind A x 1 shortens", std::string(Texts::kBoosterKindA), false},
      {"kind C x 1 finishes what is left", std::string(Texts::kBoosterKindC), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<TimeSkipPanel> panel = Open<TimeSkipPanel>();
    ASSERT_TRUE(panel);
    panel->Open();
    Settle();
    ASSERT_FALSE(panel->Entries().empty());
    EXPECT_EQ(panel->Entries()[0].id, kTargets[0].id);
    EXPECT_EQ(panel->View()->titleText_->GetText(), kTargets[0].name) << "the target's name";
    ASSERT_TRUE(SelectBooster(panel, c.key)) << "a cell for the owned kind";
    panel->View()->useButton_->OnClick().Invoke();
    Settle();
    ASSERT_EQ(skips_.size(), 1u);
    EXPECT_EQ(skips_[0].Finished, c.finishes);
    skips_.clear();
    EXPECT_EQ(inventory.GetTimer(kTargets[0].id).has_value(), !c.finishes);
    EXPECT_EQ(inventory.IsTimerCleared(kTargets[0].id), c.finishes);
    EXPECT_EQ(inventory.HasTimerLink(kTargets[0].kind), !c.finishes);
    // The other entry is untouched either way.
    EXPECT_EQ(inventory.GetTimer(kTargets[1].id), 7200);
    EXPECT_TRUE(inventory.HasTimerLink(kTargets[1].kind));
  }
}

}  // namespace
}  // namespace Tarv::UI
