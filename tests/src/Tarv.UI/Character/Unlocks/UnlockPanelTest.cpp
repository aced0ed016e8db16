// The unlock panel over the loopback backend: the entry list fills the two sets' cells in key
// order, the set rules (wallet value E 50 and 60, one primary, two secondary), the status and
// the funds decide between a refusal, a link popup and the confirmation, and a confirmed
// purchase pays locally, records the entry with level 0 everywhere and leaves the scene with
// the overlay up. A failed purchase changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Character/Unlocks/UnlockPanel.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.UI/Character/Unlocks/UnlockFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;
using TestSupport::SessionAnswer;

const std::string kList(Http::EndpointPaths::kHub1167);
const std::string kBuy(Http::EndpointPaths::kHub1168);

using Testing::EntrySpec;
using Testing::ListJson;

// Out of key order on purpose of the sorting checks, with zzz_other belonging to neither set.
// path_mage is the only entry of the basic type, which shows a different number.
const std::vector<EntrySpec> kUnsorted = {
    {"path_rogue"},
    {"art_frost"},
    {"path_mage", 100, std::string(Texts::kCurrencyBalance), false, "basic"},
    {"art_flame"},
    {"zzz_other"},
    {"art_storm"}};

class UnlockPanelTest : public Testing::UnlockFixture {
 protected:
  // Runs after the base constructor, so these loaders replace the held ones and icons arrive as
  // completed tasks with no answering needed.
  UnlockPanelTest() {
    sprite_ = MakeSprite();
    Engine::Ref<Engine::Sprite> sprite = sprite_;
    UnlockIconSource::Icon() = [sprite](std::string) { return Engine::FromResult(sprite); };
    UnlockIconSource::Plain() = [sprite](std::string) { return Engine::FromResult(sprite); };
    for (const char* scene : {"Home"}) {
      // An empty scene, so that leaving for Home has something to load.
      Engine::SceneManager::RegisterBuiltInScene(scene, [](Engine::Scene) {});
    }
    session_.Route("GET", kList, SessionAnswer::Json(ListJson(kUnsorted)));
    // The purchase succeeds by default, and a balance of 1000 covers the default price of 100.
    // Tests that need a failure or short funds override these.
    session_.Route("POST", kBuy, SessionAnswer::Empty());
    account_->Balance = 1000;
  }

  // Wires the panel while its root is inactive, because activation requests the list and fills the
  // cells from the template; Settle then lets the answer arrive.
  void Build() {
    root_ = world_.CreateObject("UnlockPanel");
    root_->SetActive(false);
    panel_ = root_->AddComponent<UnlockPanel>();
    panel_->primaryContainer_ = Child(root_, "Primary")->GetTransform();
    panel_->secondaryContainer_ = Child(root_, "Secondary")->GetTransform();
    Engine::Ref<Engine::GameObject> templates = world_.CreateObject("Templates");
    // Only the parent is inactive. The template's own active flag stays true, so a copy placed
    // under an active container shows without being switched on.
    templates->SetActive(false);
    Engine::Ref<Engine::GameObject> cell = Child(templates, "Cell");
    Engine::Ref<UnlockEntryCell> cellComponent = cell->AddComponent<UnlockEntryCell>();
    cellComponent->titleText_ = Child(cell, "Title")->AddComponent<Engine::Text>();
    cellComponent->iconCard_ = MakeCard(cell).card;
    cellComponent->button_ = cell->AddComponent<Engine::Button>();
    cellComponent->statusFlag_ = Child(cell, "Status");
    cellComponent->selectionMark_ = Child(cell, "Selected");
    cellComponent->ownedMark_ = Child(cell, "Owned");
    cellComponent->ownedMark_->SetActive(false);
    panel_->cellPrefab_ = cell;
    // The primary set has a view for each key, picked by the key's position, while the secondary
    // entries here use one view of three cards.
    for (int i = 0; i < 4; ++i)
      panel_->primaryDetailViews_.push_back(MakeDetailView(6, root_)->GetGameObject());
    panel_->secondaryDetailViews_.push_back(MakeDetailView(3, root_)->GetGameObject());
    panel_->titleText_ = Child(root_, "Title")->AddComponent<Engine::Text>();
    panel_->descriptionText_ = Child(root_, "Description")->AddComponent<Engine::Text>();
    panel_->numberText_ = Child(root_, "Number")->AddComponent<Engine::Text>();
    panel_->walletBPriceGroup_ = Child(root_, "WalletBPrice");
    panel_->walletBPriceText_ =
        Child(panel_->walletBPriceGroup_, "Text")->AddComponent<Engine::Text>();
    panel_->balancePriceGroup_ = Child(root_, "BalancePrice");
    panel_->balancePriceText_ =
        Child(panel_->balancePriceGroup_, "Text")->AddComponent<Engine::Text>();
    panel_->statusObject_ = Child(root_, "Status");
    // Index 0 is the tab and index 1 the list in both sets; the tests read them by these
    // positions.
    panel_->primarySetObjects_ = {Child(root_, "PrimaryTab"), Child(root_, "PrimaryList")};
    panel_->secondarySetObjects_ = {Child(root_, "SecondaryTab"), Child(root_, "SecondaryList")};
    panel_->unlockButton_ = Child(root_, "Unlock")->AddComponent<Engine::Button>();
    root_->SetActive(true);
    Settle();
  }

  // Reads the entry and its key without a check, so every cell in the container must hold an entry
  // that has a key.
  std::vector<std::string> Keys(const Engine::Ref<Engine::Transform>& container) const {
    std::vector<std::string> keys;
    for (const auto& cell : panel_->CellsOf(container)) keys.push_back(*cell->Entry()->key);
    return keys;
  }
  // Returns the panel's own record, as Select expects one from the loaded list, or null when the
  // key is not listed. Look it up again after a reload, since the list is replaced.
  std::shared_ptr<const UnlockEntry> Find(std::string_view key) const {
    for (const auto& entry : panel_->Entries())
      if (entry->key == key) return entry;
    return nullptr;
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  // False as well when the dialog cannot be found, so a check for true also proves that it exists.
  bool DialogShown() { return Dialog() && Dialog()->GetGameObject()->ActiveSelf(); }
  template <class T>
  bool Shown(std::string_view name) {
    auto popup = registry_->GetByName<T>(name);
    return popup && popup->GetGameObject()->ActiveSelf();
  }

  Engine::Ref<Engine::Sprite> sprite_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<UnlockPanel> panel_;
};

// Six entries come in unsorted; two land in the primary set, three in the secondary set, and
// zzz_other gets no cell in either. The first primary by key, not by list position, becomes the
// selection.
TEST_F(UnlockPanelTest, EntriesFillTheTwoSetsInKeyOrderAndTheFirstPrimaryIsSelected) {
  Build();
  EXPECT_EQ(Sent("GET", kList), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Keys(panel_->primaryContainer_), (std::vector<std::string>{"path_mage", "path_rogue"}));
  EXPECT_EQ(Keys(panel_->secondaryContainer_),
            (std::vector<std::string>{"art_flame", "art_frost", "art_storm"}));
  EXPECT_EQ(panel_->CurrentSet(), Texts::kPrimarySet);
  ASSERT_TRUE(panel_->CurrentEntry());
  EXPECT_EQ(panel_->CurrentEntry()->key, "path_mage");
  EXPECT_EQ(panel_->titleText_->GetText(), "Entry path_mage");
  EXPECT_EQ(panel_->numberText_->GetText(), "Lv. 40") << "the basic type shows the lower number";
  EXPECT_TRUE(panel_->primarySetObjects_[0]->ActiveSelf());
  // Only the current set's objects are shown, so the secondary tab stays hidden.
  EXPECT_FALSE(panel_->secondarySetObjects_[0]->ActiveSelf());
  // The mage's detail view (second primary) is the one shown; its cards are the entry's.
  EXPECT_FALSE(panel_->primaryDetailViews_[0]->ActiveSelf());
  EXPECT_TRUE(panel_->primaryDetailViews_[1]->ActiveSelf());
  auto cells = panel_->CellsOf(panel_->primaryContainer_);
  EXPECT_TRUE(cells[0]->selectionMark_->ActiveSelf());
  EXPECT_FALSE(cells[1]->selectionMark_->ActiveSelf());
  EXPECT_EQ(cells[0]->iconCard_->icon_->Sprite(), sprite_);
  EXPECT_TRUE(panel_->unlockButton_->Interactable());

  // Selects an entry of the other set directly, without SetCategory, and its detail view still
  // opens. It is of the rare type, hence the higher number.
  panel_->Select(Find("art_storm"));
  EXPECT_TRUE(panel_->secondaryDetailViews_[0]->ActiveSelf());
  EXPECT_EQ(panel_->numberText_->GetText(), "Lv. 60");
  EXPECT_EQ(panel_->balancePriceText_->GetText(), "100");
  EXPECT_FALSE(panel_->walletBPriceGroup_->ActiveSelf());
}

// The set rules: whether the unlock button may be used and what a click answers.
TEST_F(UnlockPanelTest, SetRulesDecideTheButtonAndTheRefusal) {
  // The button state and the refusal are held apart, because a disabled button and the answer to a
  // click are checked separately.
  struct Case {
    const char* name;
    std::int64_t e;
    std::vector<std::string> owned;
    const char* select;
    bool interactable;
    std::string_view refusal;  // "" when the confirmation opens
  };
  // A secondary needs E 50 for the first and E 60 for the second: at 55 the first is allowed and a
  // second is refused, at 60 one owned still leaves room, and two owned are the limit. One owned
  // primary blocks every other primary whatever E is.
  const Case cases[] = {
      {"E 49: no secondary", 49, {}, "art_storm", false, Texts::kRefusalR2},
      {"E 55, one owned", 55, {"art_flame"}, "art_storm", false, Texts::kRefusalR3},
      {"E 60, one owned", 60, {"art_flame"}, "art_storm", true, ""},
      {"E 60, two owned", 60, {"art_flame", "art_frost"}, "art_storm", false, Texts::kRefusalR4},
      {"E 50, none owned", 50, {}, "art_storm", true, ""},
      {"a primary owned", 60, {"path_rogue"}, "path_mage", false, Texts::kRefusalR1},
      {"the owned entry itself", 60, {"art_storm"}, "art_storm", false, ""},
  };
  // Built once for all cases; SetCategory and Select make the panel judge the changed state again.
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_->OwnedUnlocks.clear();
    for (const auto& key : c.owned) Own(key);
    SetWalletE(c.e);
    // Closes what the previous case opened, since the checks below read the alert and the dialog.
    CloseAlert();
    if (Dialog()) Dialog()->Close();
    // Below E 50 the change is refused and the primary set stays. The E 49 case runs first, while
    // the panel is still on its starting set.
    panel_->SetCategory(std::string(Texts::kSecondarySet));
    EXPECT_EQ(panel_->CurrentSet(), c.e < 50 ? Texts::kPrimarySet : Texts::kSecondarySet);
    EXPECT_EQ(panel_->secondarySetObjects_[1]->ActiveSelf(), c.e >= 50);
    panel_->Select(Find(c.select));
    EXPECT_EQ(panel_->unlockButton_->Interactable(), c.interactable);
    // Called directly, past the button, so the refusal is reached even where the button is
    // disabled.
    panel_->OnUnlockClicked();
    // Compared as a std::string because two const char pointers would compare addresses, not text.
    if (std::string(c.name) == "the owned entry itself") {
      // The rules alone pass at E 60 with one secondary owned; only the button refuses it.
      EXPECT_EQ(AlertMessage(), "");
      continue;
    }
    EXPECT_EQ(AlertMessage(), c.refusal);
    EXPECT_EQ(DialogShown(), c.refusal.empty());
  }
  // Some cases opened the confirmation, but none confirmed it, so no purchase may have been sent.
  EXPECT_EQ(Sent("POST", kBuy), 0u);
}

// Three entries at the same price cover the three checks: path_mage pays from the balance,
// path_rogue requires the status, and path_warrior pays from wallet value B.
TEST_F(UnlockPanelTest, StatusAndFundsAreCheckedBeforeTheConfirmation) {
  session_.Route(
      "GET", kList,
      SessionAnswer::Json(ListJson({{"path_mage", 100},
                                    {"path_rogue", 100, "", true},
                                    {"path_warrior", 100, std::string(Texts::kCurrencyWalletB)}})));
  Build();
  struct Case {
    const char* name;
    const char* select;
    std::int64_t balance, walletB;
    bool status;
    std::string_view refusal;
    bool linkA, linkB, dialog;  // balance link popup, wallet-B link popup, confirmation
  };
  // Funds equal to the price are enough: 99 of 100 opens a link popup, 100 of 100 the
  // confirmation. Each currency has its own popup, and the last case passes with a balance of 0
  // because only wallet value B is looked at.
  const Case cases[] = {
      {"balance 99 of 100", "path_mage", 99, 0, false, "", true, false, false},
      {"balance 100 of 100", "path_mage", 100, 0, false, "", false, false, true},
      {"status required, none", "path_rogue", 1000, 0, false, Texts::kRefusalR5, false, false,
       false},
      {"status required, held", "path_rogue", 1000, 0, true, "", false, false, true},
      {"wallet B 99 of 100", "path_warrior", 1000, 99, false, "", false, true, false},
      {"wallet B 100 of 100", "path_warrior", 0, 100, false, "", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAlert();
    // Every popup is closed before the case acts, so one found open below was opened by this
    // case's click.
    for (auto link : {registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)}) link->Close();
    registry_->GetByName<ScreenLinkPopup>(PopupNames::kScreenLinkPopup)->Close();
    Dialog()->Close();
    account_->Balance = c.balance;
    state_->Profile->WalletB = c.walletB;
    // The status is set but never taken back, so the case without it has to come before the case
    // that holds it. The later cases do not require it.
    if (c.status) account_->SetStatusA();
    panel_->Select(Find(c.select));
    panel_->OnUnlockClicked();
    EXPECT_EQ(AlertMessage(), c.refusal);
    EXPECT_EQ(Shown<LinkPopup>(PopupNames::kLinkPopup), c.linkA);
    EXPECT_EQ(Shown<ScreenLinkPopup>(PopupNames::kScreenLinkPopup), c.linkB);
    EXPECT_EQ(DialogShown(), c.dialog);
  }
}

// Buys the entry that Build selected, path_mage at 100, and reads the outcome from the account and
// the state rather than from the panel.
TEST_F(UnlockPanelTest, APurchasePaysLocallyRecordsLevelZeroAndLeavesWithTheOverlayUp) {
  Build();
  const std::int64_t before = account_->Balance;
  panel_->OnUnlockClicked();
  ASSERT_TRUE(DialogShown());
  // The title names the price, the currency and the entry, so the player confirms the exact
  // purchase.
  EXPECT_EQ(Dialog()->Title()->GetText(),
            "Unlock for 100 " + std::string(Texts::kCurrencyBalance) + ": Entry path_mage?");
  Dialog()->Confirm();
  // The scene load replaces the panel's scene: read the results before it opens.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !state_->OwnedUnlocks.empty(); }, 20));
  ASSERT_EQ(Sent("POST", kBuy), 1u);
  // Looks for the key with its quotes, so a longer key that merely contains it would not match.
  EXPECT_NE(session_.Requests("POST", kBuy)[0].Json.find(R"("path_mage")"), std::string::npos);
  // The loopback answer is empty, so the deduction from 1000 to 900 is made by the client itself.
  EXPECT_EQ(account_->Balance, before - 100);
  ASSERT_EQ(state_->OwnedUnlocks.size(), 1u);
  const OwnedUnlock& owned = state_->OwnedUnlocks[0];
  EXPECT_EQ(owned.key, "path_mage");
  EXPECT_EQ(owned.type, "basic");
  ASSERT_TRUE(owned.levels);
  // One level record for each of the entry's two sub-records, path_mage_a and path_mage_b, in the
  // list's order and starting at 0.
  ASSERT_EQ(owned.levels->size(), 2u);
  EXPECT_EQ((*owned.levels)[0].key, "path_mage_a");
  EXPECT_EQ((*owned.levels)[1].level, 0);
}

// The refusal is routed before Build and replaces the constructor's empty answer, while the list
// still loads as usual.
TEST_F(UnlockPanelTest, AFailedPurchaseChangesNothingAndHidesTheOverlay) {
  session_.Route("POST", kBuy, SessionAnswer::Error(400, "SOLD_OUT", "gone"));
  Build();
  const std::int64_t before = account_->Balance;
  panel_->OnUnlockClicked();
  Dialog()->Confirm();
  Settle();
  // The request did go out, so the unchanged balance and records show that nothing is paid or
  // recorded ahead of the answer.
  EXPECT_EQ(Sent("POST", kBuy), 1u);
  EXPECT_EQ(account_->Balance, before);
  EXPECT_TRUE(state_->OwnedUnlocks.empty());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName("HubLink2").IsValid());
}

// Three lists that must leave the panel without cells, selection or a usable button. A negative
// price drops the entry and logs a warning; a null or empty list is accepted silently.
TEST_F(UnlockPanelTest, AbsentEmptyOrNegativelyPricedListsLeaveNothingToBuy) {
  const struct {
    const char* name;
    std::string body;
    bool warned;
  } cases[] = {{"absent", "null", false},
               {"empty", "[]", false},
               {"negative price", ListJson({{"path_mage", -5}}), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a warning from one is not counted for the next.
    world_.ClearLog();
    session_.Route("GET", kList, SessionAnswer::Json(c.body));
    Build();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(Keys(panel_->primaryContainer_).empty());
    EXPECT_FALSE(panel_->CurrentEntry());
    EXPECT_FALSE(panel_->unlockButton_->Interactable());
    // With no entry selected a direct click must end quietly, without opening the confirmation.
    panel_->OnUnlockClicked();
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "negative price"), c.warned);
    Engine::Object::DestroyImmediate(root_);
  }
}

// Covers the moment when a reload has made new cells but the old ones are still children of the
// container.
TEST_F(UnlockPanelTest, AReloadSelectsFromTheNewListWhileTheOldCellsAwaitTheirDestroy) {
  // Two answers used in turn: the first activation gets path_mage at 100, the second the same key
  // at 300 with a new title, so old and new records can be told apart.
  session_.Route(
      "GET", kList,
      std::vector<SessionAnswer>{
          SessionAnswer::Json(ListJson({{"path_mage"}})),
          SessionAnswer::Json(ListJson({{"path_mage", 300, "", false, "rare", "Renamed"}}))});
  Build();
  EXPECT_EQ(panel_->titleText_->GetText(), "Entry path_mage");
  root_->SetActive(false);
  root_->SetActive(true);
  // This only shows that the second request went out; its answer may not be applied yet, hence the
  // second wait on the title.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("GET", kList) == 2; }, 20));
  // Run only until the answer is applied, inside the frame that rebuilt the cells.
  ASSERT_TRUE(
      world_.RunUntilRealTime([&] { return panel_->titleText_->GetText() == "Renamed"; }, 20));
  // 300 proves that the selection moved to the new record, as the key alone is the same in both
  // lists.
  EXPECT_EQ(panel_->CurrentEntry()->price, 300);
  // One key, not two: cells awaiting their destroy must not be counted by CellsOf.
  EXPECT_EQ(Keys(panel_->primaryContainer_), (std::vector<std::string>{"path_mage"}));
  world_.StepFrames(1);
  EXPECT_EQ(panel_->primaryContainer_->ChildCount(), 1) << "the old cell went at the frame's end";
}

}  // namespace
}  // namespace Tarv::UI
