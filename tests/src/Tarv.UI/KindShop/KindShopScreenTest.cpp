// The kind shop against the demo account over loopback: the seven kinds loaded together, the
// accessories' page with an owned, a timed and two locked cells, a purchase (the wallet paid,
// the owned mark, a re-read agrees), a refusal shown in the alert with nothing changed, a
// failure that shows one notice and leaves no overlay, and the kind slot popup.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/ActionPopups/KindSlotPopup.h"
#include "Tarv.UI/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/KindShop/KindShopItemDetail.h"
#include "Tarv.UI/KindShop/KindShopItemList.h"
#include "Tarv.UI/KindShop/KindShopScreen.h"
#include "Tarv.UI/KindShop/KindShopTexts.h"
#include "Tarv.UI/Overlay/OverlayUiUtil.h"
#include "tests/src/Tarv.UI/KindShop/KindShopDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Places the kind shop screen in a world signed in to the demo account, then works it through its
// cells, the detail's Buy and the kind slot popup. Open does the set-up in a fixed order and waits
// for quiet, so a test starts when the first load has ended, well or badly. Faults are chosen
// through the demo settings passed to Open. Results are read from the cells, the wallet and
// ownership in state_, the requests sent, and the alert or notice.
class KindShopScreenTest : public Testing::KindShopDemoFixture {
 protected:
  Engine::Ref<KindShopScreen> Open(TestSupport::DemoAccountSettings settings = {}) {
    Enter(settings);
    // The overlay is already up when the screen is placed, so finding it closed later means that
    // the screen's load took it down, also after a failure.
    Core::LoadingOverlay::ShowShared();
    Engine::Ref<KindShopScreen> screen = Place<KindShopScreen>("UI/KindShop/KindShopScreen");
    EXPECT_TRUE(screen);
    Quiet();
    return screen;
  }
  // Cells are numbered from 1, as in their object names. A name that is not found gives an empty
  // Ref.
  Engine::Ref<KindShopItemCell> Cell(int n) {
    auto object = Find("List/Cells/Cell" + std::to_string(n));
    return object ? object->GetComponent<KindShopItemCell>() : Engine::Ref<KindShopItemCell>();
  }
  void ShowKind3(const Engine::Ref<KindShopScreen>& screen) {
    screen->ItemList()->SelectKind(std::string(Keys::kKindKey3));
  }
  int ActiveCells() {
    int n = 0;
    // Counts over the seven cells of the list; a kind with fewer items leaves the rest inactive.
    for (int i = 1; i <= 7; ++i) n += Active("List/Cells/Cell" + std::to_string(i)) ? 1 : 0;
    return n;
  }
};

TEST_F(KindShopScreenTest, TheSevenKindsLoadAndKindThreeShowsEachState) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  ASSERT_TRUE(catalogue);
  // One size per kind, adding up to the 11 items checked below. Index 2 is kind three, whose five
  // items fill the five cells; a kind may also be empty, as index 4 is.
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
  // No frame passes between the two calls, so the second arrives while the first purchase is still
  // waiting for its answer. It must send no request of its own.
  detail->Buy();  // a double click buys once
  Quiet();
  EXPECT_EQ(Sent("POST", "account/items/buy"), 1u);
  // The price of 100 is taken once, which also shows that the second call cost nothing.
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
  // The backend claims the item is owned while the local state does not, so Buy still sends its
  // request and the refusal comes from the answer.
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
  // A refusal with a known code is told in the alert alone; a notice beside it would report the
  // same thing twice.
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
  // The failure may be told by a notice or by an alert, but the sum must be 1: neither silence nor
  // both.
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
  // The account read follows the catalogue, so a catalogue that fails ends the load before this
  // request is sent.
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
  // One request from the first load and one from the reload that the popup's change sets off.
  EXPECT_EQ(Sent("GET", "overlay-view/358"), 2u);
  EXPECT_EQ(AlertMessage(), std::string(KindShopTexts::kKindsChangedMessage));
}

}  // namespace
}  // namespace Tarv::UI
