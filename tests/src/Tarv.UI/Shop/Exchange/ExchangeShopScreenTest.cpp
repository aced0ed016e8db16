// The exchange shop over the loopback backend (real session envelopes): the offer list as
// the categories show it, the local checks of a cell (one alert each, nothing sent), the
// confirmed exchange with the exact local change it makes, and the failures of the reads
// and of the exchange.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.UI/Kit/Cells/RequirementColours.h"
#include "tests/src/Tarv.UI/Shop/Exchange/ExchangeFixture.h"

namespace Tarv::UI {
namespace {

using namespace ExchangeTesting;
namespace Keys = Config::BattleKeys;

class ExchangeShopScreenTest : public ExchangeFixture {};

// The document's tabs name the six categories in the shop's order, Start selects the first
// one silently, and a tab event reaches the screen. The empty note shows while the category
// shown has no offers.
TEST_F(ExchangeShopScreenTest, TheTabsCarryTheSixCategoriesAndDriveTheScreen) {
  Serve(Texts::kCategoryTintedAlt, {"t1"});
  AnswerOffers({Offer("t1", Texts::kCategoryTintedAlt)});
  Open();
  ASSERT_TRUE(screen_->EmptyObject());
  EXPECT_TRUE(screen_->EmptyObject()->ActiveSelf()) << "the first tab has no offers";
  std::vector<std::string> keys;
  for (const auto& tab : screen_->CategoryTabs()->Tabs()) keys.push_back(tab->Key());
  EXPECT_EQ(keys, std::vector<std::string>(Texts::kCategories.begin(), Texts::kCategories.end()));
  EXPECT_EQ(screen_->CategoryTabs()->CurrentKey(), std::string(Texts::kCategoryTwoSided));
  EXPECT_EQ(screen_->CurrentCategory(), std::string(Texts::kCategoryTwoSided));
  EXPECT_TRUE(screen_->Cells().empty());
  screen_->CategoryTabs()->OnSelected().Invoke(std::string(Texts::kCategoryTintedAlt));
  SettleCells();
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"t1"});
  EXPECT_EQ(screen_->CellContainer()->GetTransform()->ChildCount(), 1);
  EXPECT_FALSE(screen_->EmptyObject()->ActiveSelf());
}

// The six lists are read in order into one list; each category shows its offers in that
// order; offers whose item does not load (an unknown category, an id with no definition, no
// id at all) are left out without a message; a text that is no category keeps the cells.
TEST_F(ExchangeShopScreenTest, OffersComeFromTheSixListsAndAreSortedIntoTheCategories) {
  Serve(Texts::kCategoryTwoSided, {"g1", "g2", "g3"});
  Serve(Texts::kCategoryTintedAlt, {"t1"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA =
      std::vector{Offer("g2", Texts::kCategoryTwoSided), Offer("t1", Texts::kCategoryTintedAlt)};
  answer.offersC = std::vector{Offer("g1", Texts::kCategoryTwoSided), Offer("x1", "no-such-kind"),
                               Offer("g9", Texts::kCategoryTwoSided)};
  Dto::ExchangeOfferRecord739 noId = Offer("", Texts::kCategoryTwoSided);
  noId.id.reset();
  answer.offersD = std::vector<Dto::ExchangeOfferRecord739>{};
  answer.offersF = std::vector{noId, Offer("g3", Texts::kCategoryTwoSided)};
  AnswerList(answer);
  Open();
  SettleCells();
  EXPECT_EQ(screen_->AllOffers().size(), 4u);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"g2", "g1", "g3"}));
  EXPECT_EQ(CellOf("g2")->NameText()->GetText(), "g2");
  EXPECT_EQ(CellOf("g2")->ItemView()->Definition()->Id, "g2");

  screen_->SetCategory("not-a-category");
  EXPECT_EQ(screen_->CurrentCategory(), "not-a-category");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"g2", "g1", "g3"}));

  screen_->SetCategory(std::string(Texts::kCategoryTintedAlt));
  // In the frame of the switch the old cells still wait for their destroy, hidden: the grid
  // lays out only the new one.
  std::int32_t active = 0;
  const Engine::Ref<Engine::Transform> container = screen_->CellContainer()->GetTransform();
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    if (container->GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
  }
  EXPECT_EQ(container->ChildCount(), 4);
  EXPECT_EQ(active, 1);
  SettleCells();
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"t1"});
  EXPECT_EQ(screen_->CellContainer()->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

// Body-part and base-visual offers name the player's variant of the item (and of the item
// they replace); the other categories keep their ids.
TEST_F(ExchangeShopScreenTest, VariantCategoriesNameThePlayersVariant) {
  struct Case {
    bool variantB;
    const char* suffix;
  };
  for (const Case& c : {Case{false, "_b"}, Case{true, "_a"}}) {
    SCOPED_TRACE(c.suffix);
    const auto mount = ExchangeItemRecord::FromOffer(
        Offer("m1", Texts::kCategoryBodyPart, {}, std::string("m0")), c.variantB);
    EXPECT_EQ(mount.Id, std::string("m1") + c.suffix);
    EXPECT_EQ(mount.RequiredId, std::string("m0") + c.suffix);
    const auto pet =
        ExchangeItemRecord::FromOffer(Offer("p1", Texts::kCategoryBaseVisual), c.variantB);
    EXPECT_EQ(pet.Id, std::string("p1") + c.suffix);
    const auto gear =
        ExchangeItemRecord::FromOffer(Offer("g1", Texts::kCategoryTwoSided), c.variantB);
    EXPECT_EQ(gear.Id, "g1");
  }
  // Through the screen: the profile's variant picks the id that is loaded and shown.
  state_->Profile->VariantText = std::string(Keys::VariantB);
  Serve(Texts::kCategoryBodyPart, {"m1_a"});
  AnswerOffers({Offer("m1", Texts::kCategoryBodyPart)});
  Open();
  screen_->SetCategory(std::string(Texts::kCategoryBodyPart));
  SettleCells();
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"m1_a"});
}

// A negative cost never credits materials locally: it reads as 0.
TEST_F(ExchangeShopScreenTest, ANegativeCostReadsAsZero) {
  const auto record = ExchangeItemRecord::FromOffer(
      Offer("g1", Texts::kCategoryTwoSided, {{kShard, -5}, {kCore, 3}}), false);
  ASSERT_EQ(record.Costs.size(), 2u);
  EXPECT_EQ(record.Costs[0].Amount, 0);
  EXPECT_EQ(record.Costs[1].Amount, 3);
}

// The overlay Start showed stays up until a moment after the cells are built.
TEST_F(ExchangeShopScreenTest, TheOverlayGoesAMomentAfterTheOffersAreShown) {
  Serve(Texts::kCategoryTwoSided, {"g1"});
  AnswerOffers({Offer("g1", Texts::kCategoryTwoSided)});
  auto prefab = Engine::Resources::Load<Engine::GameObject>(Texts::kScreenPrefab);
  screen_ = Engine::Object::Instantiate(prefab)->GetComponent<ExchangeShopScreen>();
  world_.Step();
  EXPECT_TRUE(OverlayOpen());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !screen_->Cells().empty(); }, 10));
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(12);  // 0.2 s
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(12);
  EXPECT_FALSE(OverlayOpen());
}

// A failed offer read: the error handler's notice, the overlay down at once, no cells.
TEST_F(ExchangeShopScreenTest, AFailedOfferReadShowsTheNoticeAndHidesTheOverlay) {
  session_.Route("GET", ListPath(), SessionAnswer::Error(400, "BOOM", "x"));
  const int notices = NoticeA();
  Open();
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(screen_->Cells().empty());
  EXPECT_EQ(Sent("GET", ListPath()), 1u);
}

// The end time reaches the countdown when present; without one, unreadable, or when the
// read fails, the label shows nothing; a failed read or a text the label refuses leaves one plain
// log line.
TEST_F(ExchangeShopScreenTest, TheEndTimeReachesTheCountdown) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    bool hasEnd;
    bool loggedFailure;
  };
  Dto::PlayerDataRecord734 present, unreadable, absent;
  present.endTime = "2030-01-02T03:04:05Z";
  unreadable.endTime = "not a time";
  const std::vector<Case> cases = {
      {"present", SessionAnswer::Json(Engine::ToJson(present)), true, false},
      {"absent", SessionAnswer::Json(Engine::ToJson(absent)), false, false},
      // The label refuses the text: the read ends as a failure does.
      {"unreadable", SessionAnswer::Json(Engine::ToJson(unreadable)), false, true},
      {"failed", SessionAnswer::Error(400, "DOWN", "x"), false, true},
  };
  AnswerOffers({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", EndTimePath(), c.answer);
    HideNotices();
    const int notices = NoticeA();
    world_.ClearLog();
    Open();
    EXPECT_EQ(screen_->EndTimeLabel()->EndTime().has_value(), c.hasEnd);
    EXPECT_EQ(world_.Logged(Engine::LogType::Log, Texts::kEndTimeFailedLog), c.loggedFailure);
    EXPECT_EQ(NoticeA(), notices);
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::Destroy(screen_->GetGameObject());
    world_.Step();
  }
}

// The cell's costs: one icon per cost with both amounts; a material the player lacks counts
// 0 and so does one the shop does not take; unused icons are disabled.
TEST_F(ExchangeShopScreenTest, TheCostIconsShowTheRequiredAndTheOwnedAmounts) {
  Serve(Texts::kCategoryTwoSided, {"g1", "g2"});
  SetMaterial(kShard, 7);
  SetMaterial("foreign", 50);
  AnswerOffers({Offer("g1", Texts::kCategoryTwoSided, {{kShard, 5}, {kCore, 2}}),
                Offer("g2", Texts::kCategoryTwoSided, {{"foreign", 1}})});
  Open();
  SettleCells();
  const auto& icons = CellOf("g1")->CostIcons();
  ASSERT_EQ(icons.size(), 2u);
  const Engine::Color sufficient = RequirementColours::Parse(RequirementColours::kSufficient);
  const Engine::Color shortfall = RequirementColours::Parse(RequirementColours::kShortfall);
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return icons[1]->AmountText()->GetText() == "2"; }, 10));
  EXPECT_TRUE(icons[0]->ContentObject()->ActiveSelf());
  EXPECT_EQ(icons[0]->AmountText()->GetText(), "5");
  EXPECT_EQ(icons[0]->OwnedText()->GetText(), "7");
  EXPECT_EQ(icons[0]->OwnedText()->Color(), sufficient);
  EXPECT_EQ(icons[1]->OwnedText()->GetText(), "0");
  EXPECT_EQ(icons[1]->OwnedText()->Color(), shortfall);
  const auto& other = CellOf("g2")->CostIcons();
  ASSERT_TRUE(world_.RunUntilRealTime(
      [&] { return other[0]->AmountText()->GetText() == "1"; }, 10));
  EXPECT_EQ(other[0]->OwnedText()->GetText(), "0");
  EXPECT_TRUE(other[0]->ContentObject()->ActiveSelf());
  EXPECT_FALSE(other[1]->ContentObject()->ActiveSelf());
}

// Known answer: the exact amount passes, one more fails; the other local checks each show
// their alert; a failed check sends nothing.
TEST_F(ExchangeShopScreenTest, TheLocalChecksDecideBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::int64_t shards;
    std::int32_t required;
    bool ownsItem;
    bool ownsRequired;
    std::string_view alert;  // empty: the confirmation opens
  };
  const std::vector<Case> cases = {
      {"exact amount", 5, 5, false, true, ""},
      {"one more than owned", 5, 6, false, true, Texts::kShortMessage},
      {"no material at all", 0, 1, false, true, Texts::kShortMessage},
      {"already owned", 99, 1, true, true, Texts::kOwnedMessage},
      {"required item missing", 99, 1, false, false, Texts::kMissingRequiredMessage},
  };
  Serve(Texts::kCategoryTwoSided, {"g1", "g0"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerOffers(
        {Offer("g1", Texts::kCategoryTwoSided, {{kShard, c.required}}, std::string("g0"))});
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    SetMaterial(kShard, c.shards);
    if (c.ownsItem) state_->Inventory->AddById(std::string("g1"), Keys::ItemCategoryE, 1);
    if (c.ownsRequired) state_->Inventory->AddById(std::string("g0"), Keys::ItemCategoryE, 1);
    Open();
    SettleCells();
    Engine::Ref<ExchangeItemCell> cell = CellOf("g1");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->OwnedMarker()->ActiveSelf(), c.ownsItem);
    EXPECT_EQ(cell->ExchangeButton()->GetGameObject()->ActiveSelf(), !c.ownsItem);
    cell->OnExchangeClicked();
    world_.Step();
    EXPECT_EQ(AlertMessage(), std::string(c.alert));
    EXPECT_EQ(DialogOpen(), c.alert.empty());
    EXPECT_EQ(screen_->PendingOffer().has_value(), c.alert.empty());
    EXPECT_EQ(Sent("POST", ExchangePath()), 0u);
    CloseAlert();
    Dialog()->Close();
    Engine::Object::Destroy(screen_->GetGameObject());
    world_.Step();
  }
}

// A confirmed exchange sends the shop key and the offer id, spends exactly the costs, adds
// the item, removes the replaced one and puts the new one in its slot only when the replaced
// one was worn; the success alert shows and the rebuilt cell shows the item owned.
TEST_F(ExchangeShopScreenTest, AConfirmedExchangeAppliesTheResultLocally) {
  struct Case {
    const char* name;
    std::optional<std::string> worn;
    std::optional<std::string> wornAfter;
  };
  const std::vector<Case> cases = {
      {"replaced item worn", std::string("g0"), std::string("g1")},
      {"another item worn", std::string("g5"), std::string("g5")},
  };
  Serve(Texts::kCategoryTwoSided, {"g0", "g1", "g5"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.ClearJournal();
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    SetMaterial(kShard, 9);
    SetMaterial(kCore, 2);
    state_->Inventory->AddById(std::string("g0"), Keys::ItemCategoryE, 1);
    loadout_->CategoryEId = c.worn;
    AnswerOffers(
        {Offer("g1", Texts::kCategoryTwoSided, {{kShard, 4}, {kCore, 2}}, std::string("g0"))});
    Open();
    SettleCells();
    ExchangeAndConfirm("g1");
    const auto sent = session_.Requests("POST", ExchangePath());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json, R"({"text408":"g1"})");
    EXPECT_EQ(Material(kShard), 5);
    EXPECT_EQ(Material(kCore), 0);
    EXPECT_TRUE(state_->Inventory->Has(std::string("g1"), Keys::ItemCategoryE));
    EXPECT_FALSE(state_->Inventory->Has(std::string("g0"), Keys::ItemCategoryE));
    EXPECT_EQ(loadout_->CategoryEId, c.wornAfter);
    EXPECT_EQ(AlertMessage(), std::string(Texts::kDoneMessage));
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(CellOf("g1"));
    EXPECT_TRUE(CellOf("g1")->OwnedMarker()->ActiveSelf());
    EXPECT_EQ(screen_->CellContainer()->GetTransform()->ChildCount(), 1);
    CloseAlert();
    Engine::Object::Destroy(screen_->GetGameObject());
    world_.Step();
  }
}

// In the unlock category the id is unlocked: no item is added, the loadout is untouched, and
// the rebuilt cell shows it owned.
TEST_F(ExchangeShopScreenTest, AnExchangeInTheUnlockCategoryUnlocks) {
  Serve(Texts::kCategoryLevelled, {"s1"});
  SetMaterial(kCore, 3);
  loadout_->CategoryAId = std::string("s0");
  AnswerOffers({Offer("s1", Texts::kCategoryLevelled, {{kCore, 3}}, std::string("s0"))});
  state_->Inventory->Unlock(std::string("s0"));
  Open();
  screen_->SetCategory(std::string(Texts::kCategoryLevelled));
  SettleCells();
  ExchangeAndConfirm("s1");
  EXPECT_TRUE(state_->Inventory->GetUnlock(std::string("s1")));
  EXPECT_TRUE(state_->Inventory->GetUnlock(std::string("s0")));
  EXPECT_EQ(state_->Inventory->CategoryAEntries->size(), 0u);
  EXPECT_EQ(loadout_->CategoryAId, std::string("s0"));
  EXPECT_EQ(Material(kCore), 0);
  EXPECT_TRUE(CellOf("s1")->OwnedMarker()->ActiveSelf());
}

// A failed exchange: the error handler's notice, the overlay down, nothing changed locally,
// the offer still pending.
TEST_F(ExchangeShopScreenTest, AFailedExchangeChangesNothingLocally) {
  Serve(Texts::kCategoryTwoSided, {"g1"});
  session_.Route("POST", ExchangePath(), SessionAnswer::Error(400, "SOLD_OUT", "x"));
  SetMaterial(kShard, 4);
  AnswerOffers({Offer("g1", Texts::kCategoryTwoSided, {{kShard, 4}})});
  Open();
  SettleCells();
  const int notices = NoticeA();
  ExchangeAndConfirm("g1");
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_EQ(Sent("POST", ExchangePath()), 1u);
  EXPECT_EQ(Material(kShard), 4);
  EXPECT_FALSE(state_->Inventory->Has(std::string("g1"), Keys::ItemCategoryE));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(AlertMessage(), "");
  ASSERT_TRUE(screen_->PendingOffer());
  EXPECT_EQ(screen_->PendingOffer()->Id, "g1");
  EXPECT_FALSE(CellOf("g1")->OwnedMarker()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
