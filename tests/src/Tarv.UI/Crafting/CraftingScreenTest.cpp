// The crafting screen over the loopback backend (real session envelopes): the recipes as the
// tabs and pages show them, the local checks of a slot (one alert each, nothing sent), the
// confirmed craft with the exact local change it makes, and the failures of the load, of the
// craft and of a product without a definition.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.UI/Kit/Cells/RequirementColours.h"
#include "tests/src/Tarv.UI/Crafting/CraftingFixture.h"

namespace Tarv::UI {
namespace {

using namespace CraftingTesting;
namespace Battle = Config::BattleKeys;

class CraftingScreenTest : public CraftingFixture {};

std::vector<Dto::RecipeRecord1004> GearRecipes(int count) {
  std::vector<Dto::RecipeRecord1004> recipes;
  for (int i = 1; i <= count; ++i) recipes.push_back(Recipe("g" + std::to_string(i), Keys::kCraftCategory1));
  return recipes;
}
std::vector<std::string> GearIds(int count) {
  std::vector<std::string> ids;
  for (int i = 1; i <= count; ++i) ids.push_back("g" + std::to_string(i));
  return ids;
}

// Three recipes a page: the page count is the float ceiling (0 for none), a short last page
// hides the slots it does not fill and leaves them without a craft callback.
TEST_F(CraftingScreenTest, PagesHoldThreeRecipesAndHideTheSlotsLeftOver) {
  struct Case {
    int recipes;
    std::int32_t pages;
    std::vector<std::vector<std::string>> shown;  // per page
  };
  const std::vector<Case> cases = {
      {7, 3, {{"g1", "g2", "g3"}, {"g4", "g5", "g6"}, {"g7"}}},
      {3, 1, {{"g1", "g2", "g3"}}},
      {4, 2, {{"g1", "g2", "g3"}, {"g4"}}},
      {0, 0, {{}}},
  };
  Serve(Keys::kCraftCategory1, GearIds(7));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipes);
    AnswerRecipes(GearRecipes(c.recipes));
    Open();
    EXPECT_EQ(screen_->Pager()->Current(), 1);
    EXPECT_EQ(screen_->Pager()->Total(), c.pages);
    EXPECT_EQ(CraftingScreen::PageCount(static_cast<std::size_t>(c.recipes)), c.pages);
    EXPECT_EQ(screen_->EmptyNote()->ActiveSelf(), c.recipes == 0);
    for (std::size_t page = 0; page < c.shown.size(); ++page) {
      ShowPage(static_cast<std::int32_t>(page + 1));
      EXPECT_EQ(ShownIds(), c.shown[page]) << "page " << page + 1;
      for (std::size_t slot = 0; slot < screen_->Slots().size(); ++slot) {
        EXPECT_EQ(screen_->Slots()[slot]->HasCraftRequested(), slot < c.shown[page].size());
      }
    }
    Close();
  }
}

// The five lists are read in order into one list; each tab shows its recipes in that order;
// a key that is no category is stored and changes nothing else; the tabs carry the five keys.
TEST_F(CraftingScreenTest, RecipesComeFromTheFiveListsAndAreSortedIntoTheTabs) {
  Serve(Keys::kCraftCategory1, {"g1", "g2", "g3"});
  Serve(Keys::kCraftCategory3, {"c1"});
  Dto::PlayerScreenRecord1004 answer;
  answer.recipesA = std::vector{Recipe("g2", Keys::kCraftCategory1), Recipe("c1", Keys::kCraftCategory3)};
  answer.recipesC = std::vector<Dto::RecipeRecord1004>{};
  answer.recipesE = std::vector{Recipe("g1", Keys::kCraftCategory1), Recipe("g3", Keys::kCraftCategory1)};
  AnswerList(answer);
  Open();
  std::vector<std::string> keys;
  for (const auto& tab : screen_->TabStrip()->Tabs()) keys.push_back(tab->Key());
  EXPECT_EQ(keys, std::vector<std::string>(Keys::kCraftCategories.begin(), Keys::kCraftCategories.end()));
  EXPECT_EQ(screen_->AllRecipes().size(), 4u);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"g2", "g1", "g3"}));
  screen_->TabStrip()->OnSelected().Invoke(std::string(Keys::kCraftCategory3));
  SettlePage();
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"c1"});
  EXPECT_EQ(screen_->Pager()->Total(), 1);
  screen_->SelectCategory("no-such-tab");
  SettlePage();
  EXPECT_EQ(screen_->SelectedCategory(), "no-such-tab");
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"c1"});
  EXPECT_EQ(screen_->FilteredRecipes().size(), 1u);
}

// Ids of the two variant categories carry the suffix for a player not of variant B; the other
// categories and a variant-B player get them as sent. A negative count reads as 0.
TEST(RecipeRecordsTest, VariantIdsAndCountsAreReadForThePlayer) {
  struct Case {
    std::string_view category;
    bool variantB;
    std::string id;
  };
  const std::vector<Case> cases = {
      {Keys::kCraftCategory2, false, "fox" + std::string(Keys::kCraftVariantSuffix)},
      {Keys::kCraftCategory4, false, "fox" + std::string(Keys::kCraftVariantSuffix)},
      {Keys::kCraftCategory2, true, "fox"},
      {Keys::kCraftCategory1, false, "fox"},
      {Keys::kCraftCategory3, false, "fox"},
  };
  for (const Case& c : cases) {
    const Models::RecipeEntry entry(Recipe("fox", c.category, {{"ore", -3}, {"wood", 2}}), c.variantB);
    EXPECT_EQ(entry.Id, c.id) << c.category << " " << c.variantB;
    ASSERT_EQ(entry.Ingredients.size(), 2u);
    EXPECT_EQ(entry.Ingredients[0].Count, 0);
    EXPECT_EQ(entry.Ingredients[1].Count, 2);
  }
}

// The rows show owned / needed from the three crafting materials, coloured by whether the
// player has enough; an ingredient that is no crafting material always counts as 0.
TEST_F(CraftingScreenTest, IngredientRowsShowOwnedAgainstNeeded) {
  Serve(Keys::kCraftCategory1, {"g1"});
  SetMaterial(kOre, 5);
  SetMaterial(kWood, 1);
  SetMaterial("not_a_material", 9);
  AnswerRecipes({Recipe("g1", Keys::kCraftCategory1, {{kOre, 5}, {kWood, 2}, {"not_a_material", 1}})});
  Open();
  Engine::Ref<RecipeView> slot = SlotOf("g1");
  ASSERT_TRUE(slot);
  struct Row {
    const char* owned;
    const char* needed;
    std::string_view colour;
  };
  const Row rows[] = {{"5", "5", RequirementColours::kSufficient},
                      {"1", "2", RequirementColours::kShortfall},
                      {"0", "1", RequirementColours::kShortfall}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& row = slot->IngredientRows()[i];
    EXPECT_TRUE(row->ContentObject()->ActiveSelf());
    EXPECT_EQ(row->OwnedText()->GetText(), rows[i].owned);
    EXPECT_EQ(row->AmountText()->GetText(), rows[i].needed);
    EXPECT_EQ(row->OwnedText()->Color(), RequirementColours::Parse(rows[i].colour));
  }
  EXPECT_EQ(slot->NameText()->GetText(), "g1");
  EXPECT_FALSE(slot->ValueObject()->ActiveSelf());
}

// More ingredients than rows: the rows show the first ones, and the check still counts them all.
TEST_F(CraftingScreenTest, MoreIngredientsThanRowsShowTheFirstAndCheckThemAll) {
  Serve(Keys::kCraftCategory1, {"g1"});
  SetMaterial(kOre, 1);
  SetMaterial(kWood, 1);
  SetMaterial(kDust, 1);
  AnswerRecipes({Recipe("g1", Keys::kCraftCategory1,
                        {{kOre, 1}, {kWood, 1}, {kDust, 1}, {"fourth", 1}})});
  Open();
  Engine::Ref<RecipeView> slot = SlotOf("g1");
  ASSERT_TRUE(slot);
  ASSERT_EQ(slot->IngredientRows().size(), 3u);
  EXPECT_EQ(slot->IngredientRows()[2]->AmountText()->GetText(), "1");
  EXPECT_TRUE(slot->HasCraftRequested()) << "the page went on";
  slot->OnCraftClicked();
  world_.Step();
  EXPECT_EQ(AlertMessage(), std::string(CraftingTexts::kShortMessage));
  EXPECT_EQ(Sent("POST", kCraftPath), 0u);
}

// A click checks on the client first: an owned product or any ingredient short shows its alert
// and sends nothing; enough of everything (an exact amount is enough) asks for confirmation.
TEST_F(CraftingScreenTest, TheLocalChecksDecideBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::int64_t ore;
    std::int32_t needed;
    bool owned;
    std::string_view alert;  // empty: the confirmation opens
  };
  const std::vector<Case> cases = {
      {"exact amount", 4, 4, false, ""},
      {"one short", 3, 4, false, CraftingTexts::kShortMessage},
      {"none at all", 0, 1, false, CraftingTexts::kShortMessage},
      {"already owned", 9, 1, true, CraftingTexts::kOwnedMessage},
  };
  Serve(Keys::kCraftCategory1, {"g1"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInventory();
    SetMaterial(kOre, c.ore);
    if (c.owned) state_->Inventory->AddById(std::string("g1"), Battle::ItemCategoryE, 1);
    AnswerRecipes({Recipe("g1", Keys::kCraftCategory1, {{kOre, c.needed}})});
    Open();
    Engine::Ref<RecipeView> slot = SlotOf("g1");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->OwnedMarker()->ActiveSelf(), c.owned);
    EXPECT_EQ(slot->CraftButton()->GetGameObject()->ActiveSelf(), !c.owned);
    slot->OnCraftClicked();
    world_.Step();
    EXPECT_EQ(AlertMessage(), std::string(c.alert));
    EXPECT_EQ(DialogOpen(), c.alert.empty());
    EXPECT_EQ(screen_->PendingRecipe().has_value(), c.alert.empty());
    EXPECT_EQ(Sent("POST", kCraftPath), 0u);
    Close();
  }
}

// A confirmed craft sends the recipe id, debits each ingredient once by its count (a stack
// reaching 0 is gone), and adds the product: under the grant category for the third tab,
// unlocked for the owned kind; the crafted alert shows and the redrawn slot shows it owned.
TEST_F(CraftingScreenTest, AConfirmedCraftAppliesTheResultLocally) {
  struct Case {
    std::string_view category;
    std::string id;
  };
  const std::vector<Case> cases = {
      {Keys::kCraftCategory1, "g1"},
      {Keys::kCraftCategory3, "c1"},
      {Keys::kCraftOwnedKind, "u1"},
  };
  Serve(Keys::kCraftCategory1, {"g1"});
  Serve(Keys::kCraftCategory3, {"c1"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    session_.ClearJournal();
    ResetInventory();
    SetMaterial(kOre, 6);
    SetMaterial(kWood, 2);
    AnswerRecipes({Recipe(c.id, c.category, {{kOre, 4}, {kWood, 2}})});
    Open();
    screen_->SelectCategory(std::string(c.category));
    SettlePage();
    CraftAndConfirm(c.id);
    const auto sent = session_.Requests("POST", kCraftPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json, R"({"text408":")" + c.id + R"("})");
    EXPECT_EQ(Material(kOre), 2);
    EXPECT_EQ(Material(kWood), 0);
    EXPECT_EQ(state_->Inventory->GetStackableGroupB()->size(), 1u) << "the wood stack is gone";
    const auto& inventory = *state_->Inventory;
    EXPECT_EQ(inventory.Has(c.id, Battle::ItemCategoryE), c.category == Keys::kCraftCategory1);
    EXPECT_EQ(inventory.Has(c.id, Battle::ItemCategoryB), c.category == Keys::kCraftCategory3);
    EXPECT_EQ(inventory.GetUnlock(c.id) != nullptr, c.category == Keys::kCraftOwnedKind);
    EXPECT_EQ(Alert()->TitleText()->GetText(), std::string(CraftingTexts::kCraftedTitle));
    EXPECT_EQ(AlertMessage(), std::string(CraftingTexts::kCraftedMessage));
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(SlotOf(c.id));
    EXPECT_TRUE(SlotOf(c.id)->OwnedMarker()->ActiveSelf());
    EXPECT_FALSE(SlotOf(c.id)->CraftButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SlotOf(c.id)->IngredientRows()[0]->OwnedText()->GetText(), "2");
    Close();
  }
}

// A refused craft: the error handler's notice, the overlay down, nothing debited or granted,
// the recipe still pending. A refused load: the notice, the overlay down, the slots empty.
TEST_F(CraftingScreenTest, FailuresChangeNothingLocallyAndTakeTheOverlayDown) {
  Serve(Keys::kCraftCategory1, {"g1"});
  SetMaterial(kOre, 4);
  AnswerRecipes({Recipe("g1", Keys::kCraftCategory1, {{kOre, 4}})});
  session_.Route("POST", kCraftPath, SessionAnswer::Error(409, "NOT_ENOUGH_ITEMS", "x"));
  Open();
  int notices = NoticeA();
  CraftAndConfirm("g1");
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_EQ(Material(kOre), 4);
  EXPECT_FALSE(state_->Inventory->Has(std::string("g1"), Battle::ItemCategoryE));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(AlertMessage(), "");
  ASSERT_TRUE(screen_->PendingRecipe());
  EXPECT_EQ(screen_->PendingRecipe()->Id, "g1");
  Close();
  HideNotices();

  session_.Route("GET", kListPath, SessionAnswer::Error(500, "DOWN", "x"));
  notices = NoticeA();
  Open();
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(ShownIds().empty());
}

// A product whose definition does not load no longer stops the page: its slot is drawn with
// empty texts (ownership and ingredients as for any other) and the slots after it are drawn.
TEST_F(CraftingScreenTest, AProductWithoutDefinitionIsDrawnEmptyAndThePageGoesOn) {
  Serve(Keys::kCraftCategory1, {"g1", "g3"});
  SetMaterial(kOre, 2);
  AnswerRecipes({Recipe("g1", Keys::kCraftCategory1), Recipe("g2", Keys::kCraftCategory1, {{kOre, 1}}),
                 Recipe("g3", Keys::kCraftCategory1)});
  Open();
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"g1", "g2", "g3"}));
  Engine::Ref<RecipeView> missing = SlotOf("g2");
  EXPECT_EQ(missing->NameText()->GetText(), "");
  EXPECT_EQ(missing->DescriptionText()->GetText(), "");
  EXPECT_TRUE(missing->CraftButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(missing->IngredientRows()[0]->OwnedText()->GetText(), "2");
  EXPECT_TRUE(missing->HasCraftRequested());
  EXPECT_EQ(SlotOf("g3")->NameText()->GetText(), "g3");
  EXPECT_TRUE(SlotOf("g3")->HasCraftRequested());
}

}  // namespace
}  // namespace Tarv::UI
