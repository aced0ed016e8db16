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
#include "Tarv.UI/Overlay/ItemSale.h"
#include "Tarv.UI/Overlay/OverlayMessages.h"
#include "Tarv.UI/Overlay/OverlayPanelTexts.h"
#include "Tarv.UI/Overlay/OverlayShopPopupEntries.h"
#include "Tarv.UI/Overlay/TimeSkipPanel.h"
#include "engine/content/ScriptableObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Overlay/OverlayDemoFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI {
namespace {

namespace Texts = OverlayPanelTexts;
using Engine::Ref;

class ItemSellPopupActionsTest : public Testing::OverlayDemoFixture {
 protected:
  ItemSellPopupActionsTest() {
    Testing::ServeStackableItems(source_, {{Texts::kBoosterKindA, "Half-hour booster"},
                                           {Texts::kBoosterKindB, "Finisher"},
                                           {Texts::kBoosterKindC, "Four-hour booster"}});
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

  Ref<Data::DataDefinition> Item(const std::string& id, std::int64_t unitValue) {
    auto item = Engine::ScriptableObject::CreateInstance<Data::DefinitionKind5>();
    item->Id = id;
    item->Name = id;
    item->SellPrice = unitValue;
    items_.push_back(item);
    return Ref<Data::DataDefinition>(item.get());
  }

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
    const auto cells = panel->BoosterCells();
    std::size_t index = 0;
    while (index < cells.size() && !(cells[index]->GetGameObject()->ActiveSelf() &&
                                     cells[index]->Definition() &&
                                     cells[index]->Definition()->Id == c.key))
      ++index;
    ASSERT_LT(index, cells.size()) << "a cell for the owned kind";
    panel->Select(cells[index], cells[index]->Definition());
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

}  // namespace
}  // namespace Tarv::UI
