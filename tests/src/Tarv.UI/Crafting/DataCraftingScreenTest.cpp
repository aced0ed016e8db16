// The data crafting screen over the loopback backend, from its shipped prefab: the five lists
// in five groups with recipes whose item does not load left out, pages of three with the pager's
// ends, the tab slide on scaled time, the overlay the transition left up going 0.3 s after the
// recipes are shown (at once after a failed load), the cell's checks, and the craft's local part
// (debits, add or unlock, base item given up or replaced, failures after the call swallowed).

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Crafting/CraftTexts.h"
#include "Tarv.UI/Crafting/DataCraftingScreen.h"
#include "Tarv.UI/Crafting/FeaturedItemsPanel.h"
#include "Tarv.UI/Crafting/PagerTabButton.h"
#include "Tarv.UI/Crafting/TextListPreset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Crafting/CraftingFixture.h"

namespace Tarv::UI::DataScreens {
namespace {

using namespace CraftingTesting;
namespace Battle = Config::BattleKeys;
namespace CraftKeys = Config::KeyTexts;

const std::string kGear(Battle::ItemCategoryE);

// One recipe as the backend sends it, requirements as texts.
Dto::ExchangeOfferRecord739 Offer(std::string id, std::vector<std::string> needs = {},
                                  std::optional<std::string> base = std::nullopt,
                                  std::string kind = kGear) {
  Dto::ExchangeOfferRecord739 offer;
  offer.id = std::move(id);
  offer.category = std::move(kind);
  offer.requiredId = std::move(base);
  std::vector<std::optional<std::string>> texts(needs.begin(), needs.end());
  offer.requirements = std::move(texts);
  return offer;
}

class DataCraftingScreenTest : public UpgradeFixture {
 protected:
  static std::string CraftPathOf(std::string_view sub) {
    return PathOf(CraftKeys::kDataCraftScreenKey, sub);
  }
  void AnswerGroups(const Dto::PlayerDataRecord739& answer) {
    AnswerUpgrades(CraftKeys::kDataCraftScreenKey, answer);
  }
  void AnswerFirst(std::vector<Dto::ExchangeOfferRecord739> offers) {
    Dto::PlayerDataRecord739 answer;
    answer.offersA = std::move(offers);
    AnswerGroups(answer);
  }
  // The transition leaves the overlay up; the screen's start asks for the recipes.
  void Make() {
    Core::LoadingOverlay::ShowShared();
    auto prefab = Engine::Resources::Load<Engine::GameObject>(CraftTexts::kScreenPrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<CraftingScreen>();
    ASSERT_TRUE(screen_);
  }
  void Open() {
    Make();
    Settle();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  void Close() {
    CloseAlert();
    Dialog()->Close();
    if (screen_) Engine::Object::Destroy(screen_->GetGameObject());
    world_.Step();
  }
  // The ids the active cells of a group's page show, in slot order.
  std::vector<std::string> Shown(std::int32_t group = 0) const {
    std::vector<std::string> ids;
    for (const auto& cell : screen_->SlotsOf(group)) {
      if (cell->GetGameObject()->ActiveSelf()) ids.push_back(cell->Recipe().name.value_or("?"));
    }
    return ids;
  }
  Engine::Ref<RecipeCell> CellOf(const std::string& id, std::int32_t group = 0) const {
    for (const auto& cell : screen_->SlotsOf(group)) {
      if (cell->GetGameObject()->ActiveSelf() && cell->Recipe().name == id) return cell;
    }
    return {};
  }
  bool Active(const Engine::Ref<Engine::Button>& button) const {
    return button->GetGameObject()->ActiveSelf();
  }
  std::string Label() const { return screen_->PageLabel()->GetText(); }
  float PageX(std::int32_t group) const {
    return screen_->Pages()[static_cast<std::size_t>(group)]
        ->GetComponent<Engine::RectTransform>()
        ->AnchoredPosition()
        .x;
  }
  void CraftAndConfirm(const std::string& id) {
    Engine::Ref<RecipeCell> cell = CellOf(id, screen_->CurrentGroup());
    ASSERT_TRUE(cell);
    cell->OnCraftClicked();
    ASSERT_TRUE(DialogOpen());
    Dialog()->Confirm();
    Settle();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }

  Engine::Ref<CraftingScreen> screen_;
};

// Seven recipes make three pages; the pager's buttons hide at its ends, the label counts pages,
// and a page outside 1 to 3 changes nothing.
TEST_F(DataCraftingScreenTest, SevenRecipesMakeThreePagesWithTheButtonsHiddenAtTheEnds) {
  const std::vector<std::string> ids = {"g1", "g2", "g3", "g4", "g5", "g6", "g7"};
  Serve(kGear, ids);
  std::vector<Dto::ExchangeOfferRecord739> offers;
  for (const std::string& id : ids) offers.push_back(Offer(id));
  AnswerFirst(offers);
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"g1", "g2", "g3"}));
  EXPECT_EQ(Label(), "1 / 3");
  EXPECT_FALSE(Active(screen_->PreviousButton()));
  EXPECT_TRUE(Active(screen_->NextButton()));

  screen_->NextButton()->OnClick().Invoke();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"g4", "g5", "g6"}));
  EXPECT_TRUE(Active(screen_->PreviousButton()));
  EXPECT_TRUE(Active(screen_->NextButton()));

  screen_->NextButton()->OnClick().Invoke();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"g7"}));
  EXPECT_EQ(Label(), "3 / 3");
  EXPECT_TRUE(Active(screen_->PreviousButton()));
  EXPECT_FALSE(Active(screen_->NextButton()));

  for (std::int32_t page : {0, 4, -1}) {
    SCOPED_TRACE(page);
    screen_->ShowPage(0, page);
    EXPECT_EQ(screen_->CurrentPage(), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"g7"}));
  }
  screen_->ShowPage(7, 1);
  EXPECT_EQ(Label(), "3 / 3");
  EXPECT_EQ(CraftingScreen::PageCount(0), 0);
  EXPECT_EQ(CraftingScreen::PageCount(3), 1);
  EXPECT_EQ(CraftingScreen::PageCount(4), 2);
  Close();
}

// The five lists fill the five groups in order (the sixth is not the screen's); a recipe whose
// item does not load is left out, so a list of such recipes is an empty group.
TEST_F(DataCraftingScreenTest, RecipesWhoseItemDoesNotLoadAreNotListed) {
  Serve(kGear, {"a1", "a2", "c1", "e1", "f1"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Offer("a1"), Offer("gone"), Offer("a2")};
  answer.offersB = std::vector{Offer("gone-too")};
  answer.offersC = std::vector{Offer("c1")};
  answer.offersE = std::vector{Offer("e1")};
  answer.offersF = std::vector{Offer("f1")};
  AnswerGroups(answer);
  Open();
  std::vector<std::vector<std::string>> groups;
  for (const auto& group : screen_->ShownGroups()) {
    std::vector<std::string> ids;
    for (const RecipeEntry& recipe : group) ids.push_back(recipe.name.value_or("?"));
    groups.push_back(ids);
  }
  EXPECT_EQ(groups, (std::vector<std::vector<std::string>>{{"a1", "a2"}, {}, {"c1"}, {}, {"e1"}}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a1", "a2"}));
  Close();
}

// The overlay the transition left up goes 0.3 s after the recipes are shown; a failed load
// hands the error to the handler and takes the overlay down at once, the pages as reset.
TEST_F(DataCraftingScreenTest, TheOverlayGoesLateAfterALoadAndAtOnceAfterAFailedOne) {
  Serve(kGear, {"g1"});
  AnswerFirst({Offer("g1")});
  Make();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !screen_->ShownGroups().empty(); }, 10));
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(12);  // 0.2 s
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(12);
  EXPECT_FALSE(OverlayOpen());
  Close();

  struct Case {
    const char* name;
    SessionAnswer answer;
  };
  Dto::PlayerDataRecord739 noColon;
  noColon.offersA = std::vector{Offer("g1", {kOre + "2"})};
  Dto::PlayerDataRecord739 noNumber;
  noNumber.offersA = std::vector{Offer("g1", {kOre + ":two"})};
  const std::vector<Case> cases = {
      {"server failure", SessionAnswer::Error(500, "DOWN", "x")},
      {"requirement without a colon", SessionAnswer::Json(Engine::ToJson(noColon))},
      {"requirement without a number", SessionAnswer::Json(Engine::ToJson(noNumber))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", CraftPathOf("739"), c.answer);
    const int notices = NoticeA();
    Make();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return NoticeA() > notices; }, 10));
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(screen_->ShownGroups().empty());
    EXPECT_TRUE(Shown().empty());
    HideNotices();
    Close();
  }
}

// A tab slides the current page out and its own in from the same side over 0.5 s of scaled
// time; a paused game holds the slide. An empty group's tab leaves the label and the pager's
// buttons as they were; the current tab does nothing.
TEST_F(DataCraftingScreenTest, TabsSlideTheirPagesAndAnEmptyGroupChangesNothingElse) {
  Serve(kGear, {"a1", "a2", "a3", "a4", "c1"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Offer("a1"), Offer("a2"), Offer("a3"), Offer("a4")};
  answer.offersC = std::vector{Offer("c1")};
  AnswerGroups(answer);
  Open();
  ASSERT_EQ(screen_->Tabs().size(), 5u);
  EXPECT_EQ(PageX(0), 0.0f);
  EXPECT_EQ(PageX(1), -CraftTexts::kSlideDistance);
  EXPECT_EQ(Label(), "1 / 2");

  screen_->Tabs()[1]->OnClick();  // the empty group
  EXPECT_EQ(screen_->CurrentGroup(), 1);
  EXPECT_TRUE(screen_->Tabs()[1]->SelectedGraphic()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen_->Tabs()[0]->SelectedGraphic()->GetGameObject()->ActiveSelf());
  world_.StepFrames(15);  // 0.25 s
  EXPECT_NEAR(PageX(1), -CraftTexts::kSlideDistance / 2, 100.0f);
  Engine::Time::SetTimeScale(0.0f);
  const float held = PageX(1);
  world_.StepFrames(60);
  EXPECT_EQ(PageX(1), held);
  Engine::Time::SetTimeScale(1.0f);
  world_.StepFrames(30);
  EXPECT_EQ(PageX(1), 0.0f);
  EXPECT_EQ(PageX(0), -CraftTexts::kSlideDistance);
  EXPECT_EQ(Label(), "1 / 2");
  EXPECT_TRUE(Active(screen_->NextButton()));

  screen_->SelectTab(1);
  EXPECT_EQ(PageX(1), 0.0f);
  screen_->Tabs()[2]->OnClick();
  world_.StepFrames(40);
  EXPECT_EQ(screen_->CurrentGroup(), 2);
  EXPECT_EQ(Shown(2), (std::vector<std::string>{"c1"}));
  EXPECT_EQ(Label(), "1 / 1");
  EXPECT_FALSE(Active(screen_->NextButton()));
  EXPECT_FALSE(Active(screen_->PreviousButton()));
  Close();
}

// The cell's checks in their order, each failure one alert and nothing sent; the amounts read
// from the listed materials only, an exact amount passing.
TEST_F(DataCraftingScreenTest, TheCellChecksDecideBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    bool ownsItem;
    std::int64_t ore;
    bool ownsBase;
    std::string_view alert;
  };
  const std::vector<Case> cases = {
      {"exact materials", false, 3, true, ""},
      {"owned", true, 3, true, CraftTexts::kOwnedMessage},
      {"one short", false, 2, true, CraftTexts::kShortMessage},
      {"base missing", false, 3, false, CraftTexts::kMissingBaseMessage},
  };
  Serve(kGear, {"g1", "g0"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInventory();
    session_.ClearJournal();
    SetMaterial(kOre, c.ore);
    SetMaterial(kWood, 1);
    if (c.ownsItem) state_->Inventory->AddById(std::string("g1"), kGear, 1);
    if (c.ownsBase) state_->Inventory->AddById(std::string("g0"), kGear, 1);
    AnswerFirst({Offer("g1", {kOre + ":3", kWood + ":1"}, std::string("g0"))});
    Open();
    Engine::Ref<RecipeCell> cell = CellOf("g1");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->OwnedMarker()->ActiveSelf(), c.ownsItem);
    EXPECT_EQ(cell->CraftButton()->GetGameObject()->ActiveSelf(), !c.ownsItem);
    EXPECT_TRUE(cell->BaseItemRow()->ActiveSelf());
    EXPECT_EQ(cell->MaterialSlots()[0]->OwnedText()->GetText(), std::to_string(c.ore));
    EXPECT_EQ(cell->MaterialSlots()[0]->AmountText()->GetText(), "3");
    EXPECT_FALSE(cell->MaterialSlots()[2]->ContentObject()->ActiveSelf());
    cell->OnCraftClicked();
    world_.Step();
    if (c.alert.empty()) {
      EXPECT_TRUE(DialogOpen());
      ASSERT_TRUE(screen_->SelectedRecipe());
      EXPECT_EQ(screen_->SelectedRecipe()->name, std::optional<std::string>("g1"));
    } else {
      EXPECT_FALSE(DialogOpen());
      EXPECT_EQ(AlertMessage(), std::string(c.alert));
    }
    EXPECT_EQ(Sent("POST", CraftPathOf("740")), 0u);
    Close();
  }
  // A material outside the screen's three counts as none owned.
  EXPECT_EQ(RecipeCell::OwnedCount({kOre}, kWood), 0);
}

// More requirements than material slots: the slots show those that fit, and the checks still
// count every requirement (the fourth one short here).
TEST_F(DataCraftingScreenTest, RequirementsBeyondTheSlotsStillCount) {
  Serve(kGear, {"g1"});
  SetMaterial(kOre, 1);
  SetMaterial(kWood, 1);
  SetMaterial(kDust, 1);
  AnswerFirst({Offer("g1", {kOre + ":1", kWood + ":1", kDust + ":1", kOre + ":2"})});
  Open();
  Engine::Ref<RecipeCell> cell = CellOf("g1");
  ASSERT_TRUE(cell);
  ASSERT_EQ(cell->MaterialSlots().size(), 3u);
  for (const auto& slot : cell->MaterialSlots()) EXPECT_TRUE(slot->ContentObject()->ActiveSelf());
  EXPECT_EQ(cell->RunChecks(), RecipeCell::Check::Short);
  Close();
}

// A confirmed craft debits each material, then adds the item; the unlock kind only unlocks. A
// base item that is not worn goes and the loadout stays; a worn one is replaced by the item.
TEST_F(DataCraftingScreenTest, ACraftAppliesItsRecipeToTheLocalState) {
  struct Case {
    const char* name;
    std::optional<std::string> base;
    std::string kind;
    std::optional<std::string> worn;
  };
  const std::string unlockKind(CraftKeys::kDataCraftUnlockKind);
  const std::vector<Case> cases = {
      {"plain", std::nullopt, kGear, std::nullopt},
      {"unlock", std::nullopt, unlockKind, std::nullopt},
      {"base not worn", std::string("g0"), kGear, std::string("other")},
      {"base worn", std::string("g0"), kGear, std::string("g0")},
  };
  Serve(kGear, {"g1", "g0", "other"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInventory();
    session_.ClearJournal();
    SetMaterial(kOre, 5);
    SetMaterial(kDust, 1);
    state_->Inventory->AddById(std::string("g0"), kGear, 1);
    loadout_->CategoryEId = c.worn;
    const Dto::ExchangeOfferRecord739 offer = Offer("g1", {kOre + ":2", kDust + ":1"}, c.base, c.kind);
    AnswerFirst({offer});
    Open();
    if (c.kind == unlockKind) {
      // The unlock kind names no item the content serves, so the cell is not listed; the
      // screen's craft of the selection is what unlocks.
      Dto::NamedPairsRecord record{offer.id, offer.category, offer.requiredId, offer.requirements};
      screen_->SelectRecipe(RecipeEntry(record, false));
      ASSERT_TRUE(DialogOpen());
      Dialog()->Confirm();
      Settle();
    } else {
      CraftAndConfirm("g1");
    }
    EXPECT_EQ(Sent("POST", CraftPathOf("740")), 1u);
    EXPECT_EQ(Material(kOre), 3);
    EXPECT_EQ(Material(kDust), 0);
    const auto& inventory = *state_->Inventory;
    EXPECT_EQ(inventory.Has(std::string("g1"), kGear), c.kind == kGear);
    EXPECT_EQ(inventory.GetUnlock(std::string("g1")) != nullptr, c.kind == unlockKind);
    EXPECT_EQ(inventory.Has(std::string("g0"), kGear), !c.base.has_value());
    const std::optional<std::string> worn =
        c.worn == std::optional<std::string>("g0") ? std::optional<std::string>("g1") : c.worn;
    EXPECT_EQ(loadout_->CategoryEId, worn);
    EXPECT_EQ(Alert()->TitleText()->GetText(), std::string(CraftTexts::kCraftedTitle));
    EXPECT_FALSE(OverlayOpen());
    if (c.kind == kGear) {
      ASSERT_TRUE(CellOf("g1"));
      EXPECT_TRUE(CellOf("g1")->OwnedMarker()->ActiveSelf());
      EXPECT_EQ(CellOf("g1")->MaterialSlots()[0]->OwnedText()->GetText(), "3");
    }
    Close();
  }
}

// A refused craft changes nothing and shows the handler's notice; a failure after the backend
// crafted shows nothing and keeps what was applied before it (here: no loadout to equip in).
TEST_F(DataCraftingScreenTest, FailuresOfTheCraftKeepWhatTheBackendDecided) {
  Serve(kGear, {"g1", "g0"});
  SetMaterial(kOre, 5);
  state_->Inventory->AddById(std::string("g0"), kGear, 1);
  AnswerFirst({Offer("g1", {kOre + ":2"}, std::string("g0"))});
  Open();

  session_.Route("POST", CraftPathOf("740"), SessionAnswer::Error(500, "DOWN", "x"));
  const int notices = NoticeA();
  CraftAndConfirm("g1");
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_EQ(Material(kOre), 5);
  EXPECT_FALSE(state_->Inventory->Has(std::string("g1"), kGear));
  EXPECT_TRUE(state_->Inventory->Has(std::string("g0"), kGear));
  EXPECT_FALSE(OverlayOpen());
  HideNotices();

  session_.Route("POST", CraftPathOf("740"), SessionAnswer::Json("[]"));
  state_->SetLoadout(nullptr);
  const int before = NoticeA();
  CraftAndConfirm("g1");
  EXPECT_EQ(NoticeA(), before);
  EXPECT_EQ(Material(kOre), 3);
  EXPECT_TRUE(state_->Inventory->Has(std::string("g1"), kGear));
  EXPECT_FALSE(state_->Inventory->Has(std::string("g0"), kGear));
  EXPECT_FALSE(Alert()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  Close();
}

// Back leads to the hub section the screen belongs to; while that scene is not in the build it
// leads Home, so the player is never left on the screen.
TEST_F(DataCraftingScreenTest, BackLeadsHomeWhileItsHubSectionIsNotBuilt) {
  EXPECT_EQ(CraftingScreen::BackEntry(), &Core::ScreenNavigator::OpenHomeScene);
}

// The text list preset gives the screen the key and the three materials it starts with.
TEST_F(DataCraftingScreenTest, ThePresetGivesTheScreenItsKeyAndMaterials) {
  AnswerFirst({});
  Open();
  screen_->SetKeyText("other");
  screen_->SetTexts({"x"});
  Engine::Ref<TextListPreset> found = screen_->GetGameObject()->GetComponent<TextListPreset>();
  ASSERT_TRUE(found);
  found->Apply();
  EXPECT_EQ(screen_->ScreenKey(), std::string(CraftKeys::kDataCraftScreenKey));
  EXPECT_EQ(screen_->MaterialIds(), (std::vector<std::string>{kOre, kWood, kDust}));
  Close();
}

// The featured items panel the screen holds: hidden until opened, its two items on cells 1-2 and
// 3-4, each of its three links the shop's page, its close button hiding it again.
TEST_F(DataCraftingScreenTest, TheFeaturedPanelShowsItsItemsAndOpensItsPage) {
  AnswerFirst({});
  Open();
  Engine::Ref<FeaturedItemsPanel> panel = screen_->GetComponentInChildren<FeaturedItemsPanel>(true);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  auto first = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
  auto second = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
  panel->SetRecords(Engine::Ref<Data::DataDefinition>(first.get()),
                    Engine::Ref<Data::DataDefinition>(second.get()));
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(opener);
  panel->Open();
  world_.Step();
  EXPECT_EQ(panel->Cell(1)->Record().Get(), first.get());
  EXPECT_EQ(panel->Cell(2)->Record().Get(), first.get());
  EXPECT_EQ(panel->Cell(3)->Record().Get(), second.get());
  EXPECT_EQ(panel->Cell(4)->Record().Get(), second.get());
  for (const char* link : {"Window/Link1", "Window/Link2", "Window/Link3"}) {
    panel->GetTransform()->Find(link)->GetComponent<Engine::Button>()->OnClick().Invoke();
  }
  const std::string page(CraftKeys::kFeaturedLinkB);
  EXPECT_EQ(opener->Opened(), (std::vector<std::string>{page, page, page}));
  panel->GetTransform()->Find("Window/CloseButton")->GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  Close();
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
