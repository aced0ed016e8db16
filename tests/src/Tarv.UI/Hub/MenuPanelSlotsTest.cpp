// The hub's menu bar reaching the panels that BuiltinPrefabSlots place: each button opens the
// copy its slot placed with the bar's loaded records, and a slot that placed nothing is the
// missing-panel warning, not a crash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Hub/HubMenuBars.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "Tarv.UI/Rewards/Activities/ClaimTrackScreens.h"
#include "Tarv.UI/Rewards/Activities/EntryDetailPanel.h"
#include "Tarv.UI/Rewards/Activities/GiftClaimPanels.h"
#include "Tarv.UI/Social/Ranking/RankingViews.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

constexpr const char* kHubAnswer = R"({"info733":{"id733":"ev-1","open733":true,
  "endTime733":"12/30/2026 10:10:20","furtherReference733":"running"},
  "state733":{"remaining735":3,"numberA735":120,"numberB735":21}})";

class MenuPanelSlotsTest : public Testing::ActivityFixture {
 protected:
  MenuPanelSlotsTest() {
    session_.Route("GET", "player/hub", SessionAnswer::Json(kHubAnswer));
    session_.Route("GET", "player/ev-1/745", SessionAnswer::Json("[]"));
    session_.Route("GET", "player/ev-1/736/1", SessionAnswer::Json(R"({"entries":[]})"));
    bar_ = world_.CreateWith<HubMenuBar>("MenuBar");
    auto& buttons = *bar_->FindField<std::vector<Engine::Ref<Engine::Button>>>("buttons");
    for (std::size_t i = 0; i < MenuButtonBar::kButtons; ++i) {
      buttons.push_back(world_.CreateWith<Engine::Button>("Button" + std::to_string(i)));
    }
  }
  // A slot placing the document, as a root of the scene, named by the bar's field.
  Engine::Ref<BuiltinPrefabSlot> Slot(const char* field, std::string address) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject(std::string(field) + "Slot");
    object->SetActive(false);
    Engine::Ref<BuiltinPrefabSlot> slot = object->AddComponent<BuiltinPrefabSlot>();
    slot->SetAddress(std::move(address));
    object->SetActive(true);
    *bar_->FindField<Engine::Ref<Engine::Behaviour>>(field) =
        Engine::Ref<Engine::Behaviour>(slot.Get());
    return slot;
  }
  void Press(MenuButtonBar::ButtonIndex button) {
    bar_->Buttons()[button]->Press();
    Settle();
  }
  template <class T>
  Engine::Ref<T> Placed(const Engine::Ref<BuiltinPrefabSlot>& slot) const {
    return slot->Placed() ? slot->Placed()->GetComponent<T>() : Engine::Ref<T>();
  }

  Engine::Ref<HubMenuBar> bar_;
};

TEST_F(MenuPanelSlotsTest, EachButtonOpensThePanelItsSlotPlaced) {
  auto detail = Slot("detailPanel", "UI/Menus/EntryDetailPanel");
  auto gift = Slot("giftPanel", "UI/Menus/GiftClaimPopup");
  auto ranking = Slot("rankingPanel", "UI/Menus/RankingPopup");
  auto track = Slot("claimTrackPanel", "UI/Menus/ClaimTrackPopup");
  world_.Step();
  Settle();
  // Placed hidden: nothing covers the hub until a button asks.
  for (const auto& slot : {detail, gift, ranking, track}) {
    ASSERT_TRUE(slot->Placed());
    EXPECT_FALSE(slot->Placed()->ActiveSelf());
  }
  Press(MenuButtonBar::kDetail);
  ASSERT_TRUE(Placed<EntryDetailPanel>(detail));
  EXPECT_TRUE(detail->Placed()->ActiveSelf());
  EXPECT_EQ(Placed<EntryDetailPanel>(detail)->Status()->CounterA, 3);

  Press(MenuButtonBar::kGift);
  EXPECT_TRUE(gift->Placed()->ActiveSelf());
  EXPECT_EQ(Placed<GiftClaimPopup>(gift)->Entry()->Id, "ev-1");

  Press(MenuButtonBar::kRanking);
  EXPECT_TRUE(ranking->Placed()->ActiveSelf());
  EXPECT_EQ(Sent("GET", "player/ev-1/736/1"), 1u);
  EXPECT_EQ(Placed<RankingPopup>(ranking)->RankText()->GetText(), "21");

  Press(MenuButtonBar::kClaimTrack);
  EXPECT_TRUE(track->Placed()->ActiveSelf());
  EXPECT_EQ(Sent("GET", "player/ev-1/745"), 1u);
  EXPECT_FALSE(OverlayOpen());
}

// The bar's record is the one the detail panel fills: refilled, closed and opened again before
// the bar reloads, the panel shows the attempts just paid for, and a key runs the bar's action
// instead of the no-attempts alert.
TEST_F(MenuPanelSlotsTest, ARefillThroughTheDetailPanelStaysOnReopen) {
  session_.Route("GET", "player/hub",
                 SessionAnswer::Json(R"({"info733":{"id733":"ev-1","open733":true,
  "endTime733":"12/30/2026 10:10:20","furtherReference733":"running"},
  "state733":{"remaining735":0}})"));
  session_.Route("POST", "player/ev-1/741", SessionAnswer::Empty());
  auto detail = Slot("detailPanel", "UI/Menus/EntryDetailPanel");
  world_.Step();
  Settle();
  account_->SetBalance(30);
  Press(MenuButtonBar::kDetail);
  Engine::Ref<EntryDetailPanel> panel = Placed<EntryDetailPanel>(detail);
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->Status()->CounterA, 0);

  panel->RefillButton()->Press();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  Settle();
  ASSERT_EQ(Sent("POST", "player/ev-1/741"), 1u);
  EXPECT_EQ(bar_->Status->CounterA, 8);

  panel->Close();
  Settle();
  Press(MenuButtonBar::kDetail);
  EXPECT_EQ(Sent("GET", "player/hub"), 1u);
  EXPECT_EQ(panel->Status()->CounterA, 8);
  std::size_t shown = 0;
  for (const auto& icon : panel->CounterIcons()) shown += icon->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 8u);
}

TEST_F(MenuPanelSlotsTest, ASlotThatPlacedNothingIsTheMissingPanelWarning) {
  auto gift = Slot("giftPanel", "UI/Menus/NoSuchPanel");
  world_.Step();
  Settle();
  world_.ClearLog();
  Press(MenuButtonBar::kGift);
  EXPECT_FALSE(gift->Placed());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no panel for the button: gift"));
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
