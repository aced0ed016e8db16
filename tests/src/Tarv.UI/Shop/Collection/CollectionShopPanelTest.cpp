// The collection shop over the loopback backend (real session envelopes): how a category is
// paged into the twelve cells, which tabs the profile shows, the purchase checks of the detail
// pane, and the purchase with its local debit, reload and reselection, a refusal and a failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "tests/src/Tarv.UI/Shop/Collection/CollectionShopFixture.h"

namespace Tarv::UI {
namespace {

using namespace ShopsTesting;

class CollectionShopPanelTest : public CollectionShopFixture {};

// The pager counts pages of twelve (at least one), the last page shows the rest and hides the
// other cells, and an empty category shows the empty note.
TEST_F(CollectionShopPanelTest, ACategoryIsPagedTwelveToAPage) {
  struct Case {
    int entries;
    std::int32_t pages;
    std::int32_t lastPage;
    std::int32_t shownOnLastPage;
  };
  // The content serves every definition before the first load.
  std::vector<Row> emblems = Items(kEmblem, 25);
  const std::vector<Row> banners = Items(kBanner, 2, "b");
  for (const Case c :
       {Case{25, 3, 3, 1}, Case{12, 1, 1, 12}, Case{13, 2, 2, 1}, Case{0, 1, 1, 0}}) {
    SCOPED_TRACE(c.entries);
    std::vector<Row> rows(emblems.begin(), emblems.begin() + c.entries);
    rows.insert(rows.end(), banners.begin(), banners.end());
    Answer(rows);
    Open();
    EXPECT_EQ(panel_->TabStrip()->CurrentKey(), kEmblem);
    EXPECT_EQ(panel_->FilteredEntries().size(), static_cast<std::size_t>(c.entries));
    EXPECT_EQ(panel_->Pager()->Total(), c.pages);
    EXPECT_EQ(panel_->EmptyObject()->ActiveSelf(), c.entries == 0);
    EXPECT_EQ(ShownCells(), std::min(c.entries, 12));
    panel_->ShowPage(c.lastPage);
    EXPECT_EQ(ShownCells(), c.shownOnLastPage);
    Engine::Object::DestroyImmediate(panel_->GetGameObject());
  }
}

// A cell shows its item's name and progress, the owned mark or the locked mark; entries whose
// item has no definition are in no category.
TEST_F(CollectionShopPanelTest, CellsShowProgressOwnedAndLocked) {
  content_.Serve("a", kEmblem);
  content_.Serve("b", kEmblem);
  content_.Serve("c", kEmblem);
  Answer({Row{"a", "a", "coin", 10, true, false, 3, 5}, Row{"missing", "missing"},
          Row{"b", "b", "coin", 10, true, true}, Row{"c", "c", "coin", 10, false, false}});
  Open();
  ASSERT_EQ(ShownCells(), 3);
  const auto& cells = panel_->Cells();
  EXPECT_EQ(cells[0]->Definition()->Id, "a");
  EXPECT_EQ(cells[0]->ProgressText()->GetText(), "3 / 5");
  auto shown = [&](int cell, const char* path) {
    return cells[cell]->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  };
  EXPECT_TRUE(shown(0, "Progress"));
  EXPECT_TRUE(shown(1, "OwnedMark"));
  EXPECT_FALSE(shown(1, "Progress"));
  EXPECT_TRUE(shown(2, "LockedMark"));
  EXPECT_FALSE(shown(2, "OwnedMark"));
}

// Tabs of categories the profile has not chosen are hidden; a load asked for such a tab falls
// back to the first shown one, and one the profile chose is shown and taken.
TEST_F(CollectionShopPanelTest, TabsFollowTheProfilesChoice) {
  content_.Serve("c1", kCrest);
  content_.Serve("e1", kEmblem);
  Answer({Row{"c1", "c1"}, Row{"e1", "e1"}});
  Open();
  auto tabShown = [&](const std::string& key) {
    for (const auto& tab : panel_->TabStrip()->Tabs()) {
      if (tab->Key() == key) return tab->GetGameObject()->ActiveSelf();
    }
    ADD_FAILURE() << "no tab " << key;
    return false;
  };
  EXPECT_FALSE(tabShown(kCrest));
  EXPECT_TRUE(tabShown(kEmblem));
  EXPECT_EQ(panel_->ResolveTabKey(kCrest), kEmblem);
  EXPECT_EQ(panel_->ResolveTabKey("no-such-tab"), kEmblem);

  state_->Profile->SelectIntoFreeSlot(kCrest);
  Engine::Task<void> load = panel_->LoadAsync(kCrest, "");
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return load.IsCompleted(); }, 10));
  EXPECT_TRUE(tabShown(kCrest));
  EXPECT_EQ(panel_->TabStrip()->CurrentKey(), kCrest);
  ASSERT_EQ(panel_->FilteredEntries().size(), 1u);
  EXPECT_EQ(panel_->FilteredEntries()[0].tag->tagValue, "c1");
}

// An entry on the second page: the pager turns before its cell is highlighted.
TEST_F(CollectionShopPanelTest, SelectingAnEntryOnPageTwoTurnsThePager) {
  Answer(Items(kEmblem, 15));
  Open();
  panel_->SelectEntryById("i13");
  EXPECT_EQ(panel_->CurrentPage(), 2);
  EXPECT_EQ(panel_->Pager()->Current(), 2);
  EXPECT_TRUE(panel_->Cells()[1]->Highlighted());
  EXPECT_FALSE(panel_->Cells()[0]->Highlighted());
  ASSERT_TRUE(panel_->SelectedEntry());
  EXPECT_EQ(panel_->SelectedEntry()->tag->tagValue, "i13");
  EXPECT_EQ(panel_->NameText()->GetText(), "Name of i13");
}

// The detail pane's checks: the level the offer needs against wallet E, the price against the
// offer's currency (the balance for kind A, wallet B otherwise), availability and ownership.
// An offer whose definition the content lacks cannot be checked, so it cannot be bought.
TEST_F(CollectionShopPanelTest, ThePurchaseChecksDecideTheActionButton) {
  content_.Serve("lvl5", kEmblem, 5);
  content_.Serve("free", kEmblem, 0);
  content_.Serve("other", kEmblem, 0);
  struct Case {
    const char* name;
    Row row;
    std::int64_t walletE;
    bool action;
    bool requirementShort;
    bool fundsShort;
  };
  const Case cases[] = {
      {"level equal to the requirement", Row{"lvl5", "lvl5", "coin", 100}, 5, true, false, false},
      {"level one below", Row{"lvl5", "lvl5", "coin", 100}, 4, false, true, false},
      {"balance exactly the price", Row{"free", "free", "coin", 300}, 0, true, false, false},
      {"balance one short", Row{"free", "free", "coin", 301}, 0, false, false, true},
      {"wallet B pays the other kind", Row{"free", "free", "gem", 700}, 0, true, false, false},
      {"wallet B one short", Row{"free", "free", "gem", 701}, 0, false, false, true},
      {"not available", Row{"free", "free", "coin", 1, false}, 0, false, false, false},
      {"offer without a definition", Row{"other", "gone", "coin", 1}, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer({c.row});
    Open();
    SetFunds(300, 700, c.walletE);
    panel_->SelectEntryById(c.row.item);
    EXPECT_EQ(ActionShown(), c.action);
    EXPECT_TRUE(panel_->PurchaseGroupA()->ActiveSelf());
    EXPECT_FALSE(panel_->NoPurchaseGroup()->ActiveSelf());
    EXPECT_EQ(panel_->RequirementShort()->ActiveSelf(), c.requirementShort);
    EXPECT_EQ(panel_->FundsShort()->ActiveSelf(), c.fundsShort);
    EXPECT_EQ(panel_->PriceText()->GetText(), std::to_string(c.row.price));
    Engine::Object::DestroyImmediate(panel_->GetGameObject());
  }
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// An owned entry shows the no-purchase group whatever its price, and so does one without offer.
TEST_F(CollectionShopPanelTest, OwnedEntriesAndEntriesWithoutOfferCannotBeBought) {
  content_.Serve("owned", kEmblem);
  content_.Serve("plain", kEmblem);
  Answer({Row{"owned", "owned", "coin", 1, true, true}, Row{"plain", std::nullopt}});
  Open();
  SetFunds(1000, 1000, 100);
  for (const char* item : {"owned", "plain"}) {
    SCOPED_TRACE(item);
    panel_->SelectEntryById(item);
    EXPECT_TRUE(panel_->NoPurchaseGroup()->ActiveSelf());
    EXPECT_FALSE(panel_->PurchaseGroupA()->ActiveSelf());
    EXPECT_FALSE(ActionShown());
    EXPECT_EQ(panel_->PriceText()->GetText(), std::string(ShopsTexts::kPlaceholder));
  }
}

// A confirmed purchase sends the offer once, debits its price once in its currency, reloads the
// catalogue with the bought entry selected again (now owned) and confirms with the info popup.
TEST_F(CollectionShopPanelTest, APurchaseDebitsOnceReloadsAndReselects) {
  struct Case {
    const char* kind;
    std::int64_t balanceAfter;
    std::int64_t walletBAfter;
  };
  for (const Case c : {Case{"coin", 180, 700}, Case{"gem", 300, 580}}) {
    SCOPED_TRACE(c.kind);
    std::vector<Row> rows = Items(kEmblem, 14);
    rows[13].kind = c.kind;
    rows[13].price = 120;
    Answer(rows);
    Open();
    SetFunds(300, 700, 0);
    const std::size_t sent = Sent("POST", kPurchasePath);
    const std::size_t reads = Sent("GET", kCatalogPath);
    rows[13].owned = true;
    Answer(rows);
    BuyAndConfirm("i13");
    EXPECT_EQ(Sent("POST", kPurchasePath), sent + 1);
    EXPECT_EQ(session_.Requests("POST", kPurchasePath).back().Json, R"({"value371":"i13"})");
    EXPECT_EQ(Sent("GET", kCatalogPath), reads + 1);
    EXPECT_EQ(account_->Balance, c.balanceAfter);
    EXPECT_EQ(state_->WalletValueB(), c.walletBAfter);
    ASSERT_TRUE(panel_->SelectedEntry());
    EXPECT_EQ(panel_->SelectedEntry()->tag->tagValue, "i13");
    EXPECT_TRUE(panel_->SelectedEntry()->isDone);
    EXPECT_EQ(panel_->CurrentPage(), 2);
    EXPECT_TRUE(panel_->NoPurchaseGroup()->ActiveSelf());
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(InfoMessage(), ShopsTexts::kSuccessMessage);
    Info()->Close();
    Engine::Object::DestroyImmediate(panel_->GetGameObject());
  }
}

// A refused purchase tells the player and charges nothing; a failed one is handled (the notice
// panel), charges nothing and takes the overlay down. Neither reloads the catalogue.
TEST_F(CollectionShopPanelTest, ARefusedOrFailedPurchaseChargesNothing) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "failed");
    Answer(Items(kEmblem, 1));
    if (refused) {
      AnswerPurchase(false);
    } else {
      session_.Route("POST", kPurchasePath, SessionAnswer::Error(400, "BOOM", "down"));
    }
    Open();
    SetFunds(300, 700, 0);
    HideNotices();
    const int notices = NoticeA();
    const std::size_t reads = Sent("GET", kCatalogPath);
    BuyAndConfirm("i0");
    EXPECT_EQ(account_->Balance, 300);
    EXPECT_EQ(state_->WalletValueB(), 700);
    EXPECT_EQ(Sent("GET", kCatalogPath), reads);
    EXPECT_FALSE(OverlayOpen());
    if (refused) {
      EXPECT_EQ(InfoMessage(), ShopsTexts::kRefusedMessage);
      Info()->Close();
    } else {
      EXPECT_FALSE(InfoOpen());
      EXPECT_GE(NoticeA() - notices, 1);
    }
    Engine::Object::DestroyImmediate(panel_->GetGameObject());
  }
}

// The action's own checks answer before the backend is asked: a short level or short funds
// show the info popup with the amount named, and nothing is sent.
TEST_F(CollectionShopPanelTest, TheActionsChecksTellWhatIsMissingWithoutCallingTheBackend) {
  content_.Serve("lvl5", kEmblem, 5);
  Answer({Row{"lvl5", "lvl5", "gem", 250}});
  Open();
  struct Case {
    std::int64_t walletB;
    std::int64_t walletE;
    std::string message;
  };
  const Case cases[] = {
      {1000, 4,
       std::string(ShopsTexts::kRequirementShortPrefix) + "5" +
           std::string(ShopsTexts::kRequirementShortSuffix)},
      {249, 5,
       std::string(ShopsTexts::kWalletShortPrefix) + "250" +
           std::string(ShopsTexts::kWalletShortSuffix)},
  };
  for (const Case& c : cases) {
    SetFunds(0, c.walletB, c.walletE);
    panel_->SelectEntryById("lvl5");
    panel_->OnActionClicked();
    EXPECT_EQ(InfoMessage(), c.message);
    EXPECT_FALSE(Notice()->GetGameObject()->ActiveSelf());
    Info()->Close();
  }
  EXPECT_EQ(Sent("POST", kPurchasePath), 0u);
}

// A catalogue that does not load is handled once; the panel keeps its empty state and the
// overlay goes.
TEST_F(CollectionShopPanelTest, AFailedLoadIsHandledAndLeavesNoOverlay) {
  session_.Route("GET", kCatalogPath, SessionAnswer::Error(400, "BOOM", "down"));
  const int notices = NoticeA();
  Core::LoadingOverlay::ShowShared();
  auto prefab = Engine::Resources::Load<Engine::GameObject>(ShopsTexts::kCollectionPrefab);
  ASSERT_TRUE(prefab);
  panel_ = Engine::Object::Instantiate(prefab)->GetComponent<CollectionShopPanel>();
  Settle();
  EXPECT_FALSE(panel_->Catalog().has_value());
  EXPECT_EQ(ShownCells(), 0);
  EXPECT_FALSE(ActionShown());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GE(NoticeA() - notices, 1);
}

}  // namespace
}  // namespace Tarv::UI
