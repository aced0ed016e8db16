// The loadout editing screen's cell clicks against the demo account over loopback, with the
// popups made from their documents by the registry as a scene fills it: which popup each kind of
// item opens (the first matching rule wins), a confirmed use that spends one unit, a refusal
// carrying the not-usable code leading to the information popup whatever its status, and a
// dropped connection leading to the error report, the amount unchanged in both.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Character/Loadout/ItemActionPopups.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "Tarv.UI/Character/Loadout/LoadoutEvents.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditingTexts.h"
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"
#include "Tarv.UI/Character/Loadout/SpecialItemIds.h"
#include "Tarv.UI/Shop/KindShop/ConsumableUsePopup.h"
#include "Tarv.UI/Shop/KindShop/ItemSale.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "tests/src/Tarv.UI/Shop/KindShop/OverlayDemoFixture.h"
#include "tests/support/backend/BackendAnswer.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace Texts = LoadoutTexts;
namespace Paths = Http::EndpointPaths;
using Engine::Ref;

// Every text under a popup, "|" between them.
std::string AllTexts(const Ref<Engine::GameObject>& root) {
  // A null root gives an empty string, so a later find fails its expectation with a message
  // instead of crashing. The "|" keeps a searched phrase from matching across two neighbouring
  // texts: "Use" and "Item" become "Use|Item|", which does not contain "UseItem".
  std::string all;
  if (!root) return all;
  for (const auto& text : root->GetComponentsInChildren<Engine::Text>(true)) {
    all += text->GetText() + "|";
  }
  return all;
}

// A popup that does not exist counts as not shown, so callers pass the registry's answer straight
// in. This reads only the object's own active flag; the notice and information popups are checked
// with PanelShown instead.
template <class T>
bool Shown(const Ref<T>& popup) {
  return popup && popup->GetGameObject()->ActiveSelf();
}

// Each test gets a fresh signed-in client, popup registry and screen. Cases looped inside one test
// share them, so a loop has to undo what its previous case left behind.
class LoadoutItemActionsTest : public Testing::OverlayDemoFixture {
 protected:
  LoadoutItemActionsTest() {
    SignInToDemo();
    AddDataScreenPopupEntries(*registry_);
    screen_ = world_.CreateObject("Screen")->AddComponent<MultiListScreen>();
    Core::TypeEventBus::Subscribe<ItemAmountChanged>(amountHandler_);
  }
  ~LoadoutItemActionsTest() override {
    // The handler is bound to this fixture, so it must leave the bus before the members it writes
    // to are destroyed; otherwise a later event would reach a dead object.
    Core::TypeEventBus::Unsubscribe<ItemAmountChanged>(amountHandler_);
  }

  // A stackable the client holds `held` of.
  MultiListScreen::Item Held(std::string id, std::string name, std::int64_t held) {
    // The returned Item is built from a raw pointer, so pool_ shares ownership and keeps the
    // definition alive until the fixture goes.
    auto item = std::make_shared<StackableItem>();
    item->Id = id;
    item->Name = std::move(name);
    pool_.push_back(item);
    // AddStackable takes a change, so the wanted amount is turned into a difference: with 0 in the
    // inventory and held 1 it adds 1, with 1 already there it adds 0. Only the client's inventory
    // is altered, not the account's, which is how a test makes the two disagree.
    state_->Inventory->AddStackable(id, held - state_->Inventory->GetAmount(id));
    return MultiListScreen::Item(item.get());
  }

  Ref<NoticePopup> Notice() { return registry_->Get<NoticePopup>(); }
  Ref<InfoPopup> Info() { return registry_->Get<InfoPopup>(); }
  int Reports() {
    // Before any panel exists the count is 0, so a test can take a baseline first and compare
    // against it after the report that creates the panel.
    auto panel = Game::SystemNoticePanel::TryGetInstance();
    return panel ? panel->NoticeACount() : 0;
  }
  void CloseAll() {
    if (Ref<NoticePopup> notice = Notice()) notice->Close();
    if (Ref<InfoPopup> info = Info()) info->Close();
    HideNotices();
    // Lets world time pass so that whatever closing set in motion is finished before the next case
    // clicks.
    world_.RunForSettled(0.5);
  }
  // Clicks the cell of a usable item and confirms the notice; answers whether it asked first.
  bool UseConfirmed(const MultiListScreen::Item& item) {
    screen_->OnCellClicked(item);
    world_.RunForSettled(0.5);
    Ref<NoticePopup> notice = Notice();
    // Without a shown notice that carries a callback nothing is confirmed, and false makes the
    // caller's ASSERT_TRUE stop the test before it checks the results of a use that did not
    // happen.
    if (!PanelShown(notice) || !notice->HasCallback()) return false;
    notice->OnConfirm();
    // The request and its answer have to be through before the callers look at amounts, reports
    // and popups.
    Settle();
    return true;
  }

  Ref<MultiListScreen> screen_;
  std::vector<std::shared_ptr<Data::DataDefinition>> pool_;
  // Collects the published changes in order. Tests that loop over cases clear it first, and their
  // counts also rely on Held publishing no change of its own.
  std::vector<ItemAmountChanged> amounts_;
  void OnAmount(const ItemAmountChanged& event) { amounts_.push_back(event); }
  Core::TypeEventBus::Handler<ItemAmountChanged> amountHandler_ =
      Core::TypeEventBus::Handler<ItemAmountChanged>::Bind(this, &LoadoutItemActionsTest::OnAmount);
};

TEST_F(LoadoutItemActionsTest, EachItemOpensThePopupOfTheFirstRuleItMatches) {
  struct Case {
    const char* name;
    std::string id;
    std::int64_t held;
    const char* opens;  // "special", "sell popup", "sell panel", "notice", "consumable", ""
  };
  const std::vector<Case> cases = {
      // The special id is in the use set too: its own popup only.
      {"special before the use set", std::string(SpecialItemIds::kSpecialId), 1, "special"},
      {"first list", std::string(SpecialItemIds::kFirstList[0]), 7, "sell popup"},
      {"second list", std::string(SpecialItemIds::kSecondList[1]), 3, "sell panel"},
      {"use set", std::string(SpecialItemIds::kUseSet[1]), 1, "notice"},
      {"the consumable", std::string(OverlayPanelTexts::kConsumableKey), 2, "consumable"},
      {"in no holder", "plain", 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAll();
    // CloseAll does not touch the sale, consumable and special popups, so all five are switched
    // off here; one left open by the previous case would otherwise look like this case's result.
    // The assertion also proves that the registry can make each of them.
    for (auto popup : {Ref<Engine::Behaviour>(registry_->Get<ItemSellPopup>()),
                       Ref<Engine::Behaviour>(registry_->Get<ItemSellPanel>()),
                       Ref<Engine::Behaviour>(registry_->Get<ConsumableUsePopup>()),
                       Ref<Engine::Behaviour>(registry_->Get<SpecialItemPopup>()),
                       Ref<Engine::Behaviour>(Notice())}) {
      ASSERT_TRUE(popup);
      popup->GetGameObject()->SetActive(false);
    }
    const MultiListScreen::Item item = Held(c.id, "Item " + c.id, c.held);
    // Taken before the click so that the final check compares a difference, whatever was sent
    // earlier.
    const std::size_t sent = Sent("POST", Paths::kSingleAttempt1043);
    screen_->OnCellClicked(item);
    world_.RunForSettled(0.5);
    const std::string opens = c.opens;
    // Every popup is compared with the expected name, so a second popup opening by mistake fails
    // just as a missing one does. For the "plain" item, whose name is empty, all five must stay
    // closed.
    EXPECT_EQ(Shown(registry_->Get<SpecialItemPopup>()), opens == "special");
    Ref<ItemSellPopup> sellPopup = registry_->Get<ItemSellPopup>();
    Ref<ItemSellPanel> sellPanel = registry_->Get<ItemSellPanel>();
    EXPECT_EQ(Shown(sellPopup), opens == "sell popup");
    EXPECT_EQ(Shown(sellPanel), opens == "sell panel");
    EXPECT_EQ(Shown(registry_->Get<ConsumableUsePopup>()), opens == "consumable");
    EXPECT_EQ(PanelShown(Notice()), opens == "notice");
    // Both sale popups share a base, so one loop covers them and skips the one that is closed. For
    // the first list the owned count must be 7 while the chosen quantity starts at 1.
    for (Ref<ItemSellBase> sell : {Ref<ItemSellBase>(sellPopup), Ref<ItemSellBase>(sellPanel)}) {
      if (!Shown(sell)) continue;
      EXPECT_EQ(sell->Item().Get(), item.Get()) << "the clicked item";
      EXPECT_EQ(sell->OwnedCount(), c.held) << "with the count the inventory holds";
      EXPECT_EQ(sell->Quantity(), 1);
    }
    if (opens == "notice") {
      const std::string texts = AllTexts(Notice()->GetGameObject());
      // The question follows the item's name directly in one text, with no separator, so the two
      // are searched for as a single phrase.
      EXPECT_NE(texts.find("Item " + c.id + std::string(Texts::kUseQuestion)), std::string::npos)
          << texts;
      EXPECT_NE(texts.find(std::string(Texts::kUseTitle)), std::string::npos) << texts;
      EXPECT_NE(texts.find(std::string(Texts::kUseButton)), std::string::npos) << texts;
    }
    EXPECT_EQ(Sent("POST", Paths::kSingleAttempt1043), sent) << "a click alone sends nothing";
  }
}

TEST_F(LoadoutItemActionsTest, AConfirmedUseSpendsOneUnitAndARefusalLeavesItForTheInformation) {
  // The demo entry holds one unit of the second usable item.
  const std::string id(SpecialItemIds::kUseSet[1]);
  const MultiListScreen::Item item = Held(id, "Gold potion", 1);
  ASSERT_TRUE(UseConfirmed(item)) << "asks first";
  EXPECT_EQ(Sent("POST", Paths::kSingleAttempt1043), 1u);
  EXPECT_EQ(state_->Inventory->GetAmount(id), 0);
  ASSERT_EQ(amounts_.size(), 1u);
  EXPECT_EQ(amounts_[0].Id, id);
  // The event carries the change and not the new total: one unit spent is -1, while the inventory
  // now reads 0.
  EXPECT_EQ(amounts_[0].Amount, -1);
  ASSERT_TRUE(PanelShown(Info()));
  EXPECT_NE(AllTexts(Info()->GetGameObject()).find(std::string(Texts::kUsedTitle)), std::string::npos);
  EXPECT_FALSE(OverlayOpen());

  // The client believes in one more than the account holds: the account refuses with the code.
  struct Case {
    const char* name;
    int status;  // 0: the demo's own answer
  };
  const std::vector<Case> cases = {
      {"the demo's refusal", 0},
      // The code decides, not the status.
      {"the code under another status", 409},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAll();
    amounts_.clear();
    // Status 0 sets no route, so the demo account answers by itself. It refuses because its only
    // unit went in the confirmed use above.
    if (c.status != 0) {
      session_.Route("POST", std::string(Paths::kSingleAttempt1043),
                     TestSupport::SessionAnswer::Error(c.status, std::string(Texts::kNotUsableCode),
                                                       "not now"));
    }
    const int reports = Reports();
    // Puts the client back to 1 while the account stays at 0, so the popup still asks and the
    // refusal comes from the other side.
    const MultiListScreen::Item again = Held(id, "Gold potion", 1);
    ASSERT_TRUE(UseConfirmed(again));
    EXPECT_EQ(state_->Inventory->GetAmount(id), 1) << "unchanged";
    EXPECT_TRUE(amounts_.empty());
    ASSERT_TRUE(PanelShown(Info()));
    const std::string texts = AllTexts(Info()->GetGameObject());
    EXPECT_NE(texts.find(std::string(Texts::kInfoTitle)), std::string::npos) << texts;
    EXPECT_NE(texts.find(std::string(Texts::kInfoMessage)), std::string::npos) << texts;
    EXPECT_EQ(Reports(), reports) << "a refusal the screen takes is not reported";
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(LoadoutItemActionsTest, ADroppedConnectionOrAnotherRefusalGoesToTheReport) {
  const std::string id(SpecialItemIds::kUseSet[1]);
  struct Case {
    const char* name;
    bool drop;
  };
  const std::vector<Case> cases = {
      {"the connection drops", true},
      {"a refusal with another code", false},
  };
  // The two fakes are keyed differently: http_ needs the path as it travels, with prefix and
  // separator, while session_ takes the bare endpoint path.
  const std::string wirePath = std::string(Config::ProtocolTexts::kPathPrefix) +
                               std::string(Config::ProtocolTexts::kPathSeparator) +
                               std::string(Paths::kSingleAttempt1043);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAll();
    amounts_.clear();
    if (c.drop) {
      http_.Route("POST", wirePath, TestSupport::BackendAnswer::Drop());
    } else {
      // The dropping route from the first case would still be in place and cut the connection, so
      // it is removed before the session answer is set.
      http_.RemoveRoute("POST", wirePath);
      // Mirrors the 409 case of the previous test: here the status is the not-usable one but the
      // code differs, and the use must go to the report instead of the information popup.
      session_.Route("POST", std::string(Paths::kSingleAttempt1043),
                     TestSupport::SessionAnswer::Error(Texts::kNotUsableStatus, "SOLD_OUT", "gone"));
    }
    const int reports = Reports();
    const MultiListScreen::Item item = Held(id, "Gold potion", 1);
    ASSERT_TRUE(UseConfirmed(item));
    // Exactly one more than the baseline, so both a lost report and a doubled one fail.
    EXPECT_EQ(Reports(), reports + 1) << "reported once";
    EXPECT_EQ(state_->Inventory->GetAmount(id), 1) << "unchanged";
    EXPECT_TRUE(amounts_.empty());
    EXPECT_FALSE(PanelShown(Info())) << "no information popup";
    EXPECT_FALSE(OverlayOpen());
  }
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
