// The upgrade crafting screen over the loopback backend: recipes with a required item in the
// B slots, the six lists' order, recipes whose product does not load left out, the upgrade
// checks, and the craft that gives the required item up and equips the product in its place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/src/Tarv.UI/Crafting/CraftingFixture.h"

namespace Tarv::UI {
namespace {

using namespace CraftingTesting;
namespace Battle = Config::BattleKeys;

class UpgradeCraftingScreenTest : public UpgradeFixture {
 protected:
  void OpenUpgrades() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(CraftingTexts::kUpgradeScreenPrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<UpgradeCraftingScreen>();
    ASSERT_TRUE(screen_);
    Settle();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  void CloseUpgrades() {
    CloseAlert();
    Dialog()->Close();
    Engine::Object::Destroy(screen_->GetGameObject());
    world_.Step();
  }
  // Per position, "A:id" or "B:id" for the slot that shows a recipe, "-" for none.
  std::vector<std::string> Positions() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < screen_->SlotsA().size(); ++i) {
      const auto& a = screen_->SlotsA()[i];
      const auto& b = screen_->SlotsB()[i];
      const bool showsA = a->GetGameObject()->ActiveSelf();
      const bool showsB = b->GetGameObject()->ActiveSelf();
      EXPECT_FALSE(showsA && showsB) << "position " << i;
      if (showsA) shown.push_back("A:" + a->Recipe().Id.value_or("?"));
      else if (showsB) shown.push_back("B:" + b->Recipe().Id.value_or("?"));
      else shown.push_back("-");
      EXPECT_EQ(a->HasCraftRequested(), showsA);
      EXPECT_EQ(b->HasCraftRequested(), showsB);
    }
    return shown;
  }
  Engine::Ref<UpgradeRecipeView> ViewOf(const std::string& id) const {
    for (const auto* list : {&screen_->SlotsA(), &screen_->SlotsB()}) {
      for (const auto& slot : *list) {
        if (slot->GetGameObject()->ActiveSelf() && slot->Recipe().Id == id) return slot;
      }
    }
    return {};
  }
  void UpgradeAndConfirm(const std::string& id) {
    Engine::Ref<UpgradeRecipeView> slot = ViewOf(id);
    ASSERT_TRUE(slot);
    slot->OnCraftClicked();
    ASSERT_TRUE(DialogOpen());
    Dialog()->Confirm();
    Settle();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }

  Engine::Ref<UpgradeCraftingScreen> screen_;
};

// The lists are read first to fourth, then the sixth, then the fifth; recipes whose product
// does not load are left out; a recipe with a required item takes the B slot of its position.
TEST_F(UpgradeCraftingScreenTest, RecipesFillTheirSlotsInTheListsOrder) {
  Serve(Keys::kCraftCategory1, {"g1", "g2", "g3", "g4", "g0"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Upgrade("g1", Keys::kCraftCategory1)};
  answer.offersE = std::vector{Upgrade("g4", Keys::kCraftCategory1)};
  answer.offersF = std::vector{Upgrade("g2", Keys::kCraftCategory1, {}, std::string("g0")),
                               Upgrade("gone", Keys::kCraftCategory1),
                               Upgrade("g3", Keys::kCraftCategory1)};
  AnswerUpgrades(CraftingTexts::kUpgradeListId, answer);
  OpenUpgrades();
  EXPECT_EQ(Positions(), (std::vector<std::string>{"A:g1", "B:g2", "A:g3"}));
  EXPECT_EQ(screen_->Pager()->Total(), 2);
  screen_->ShowPage(2);
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Positions(), (std::vector<std::string>{"A:g4", "-", "-"}));
  EXPECT_FALSE(OverlayOpen());
}

// The overlay Awake raised stays up until a moment after the page is shown.
TEST_F(UpgradeCraftingScreenTest, TheOverlayGoesAMomentAfterTheRecipesAreShown) {
  Serve(Keys::kCraftCategory1, {"g1"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Upgrade("g1", Keys::kCraftCategory1)};
  AnswerUpgrades(CraftingTexts::kUpgradeListId, answer);
  auto prefab = Engine::Resources::Load<Engine::GameObject>(CraftingTexts::kUpgradeScreenPrefab);
  screen_ = Engine::Object::Instantiate(prefab)->GetComponent<UpgradeCraftingScreen>();
  world_.Step();
  EXPECT_TRUE(OverlayOpen());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return !screen_->AllRecipes().empty(); }, 10));
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(12);  // 0.2 s
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(12);
  EXPECT_FALSE(OverlayOpen());
}

// The checks in their order, each one alert and nothing sent: owned, short, required missing.
TEST_F(UpgradeCraftingScreenTest, TheUpgradeChecksDecideBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    bool ownsProduct;
    std::int64_t ore;
    bool ownsRequired;
    std::string_view alert;
  };
  const std::vector<Case> cases = {
      {"all there", false, 2, true, ""},
      {"owned", true, 2, true, CraftingTexts::kOwnedMessage},
      {"short", false, 1, true, CraftingTexts::kShortMessage},
      {"required missing", false, 2, false, CraftingTexts::kMissingRequiredMessage},
  };
  Serve(Keys::kCraftCategory1, {"g1", "g0"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInventory();
    SetMaterial(kOre, c.ore);
    if (c.ownsProduct) state_->Inventory->AddById(std::string("g1"), Battle::ItemCategoryE, 1);
    if (c.ownsRequired) state_->Inventory->AddById(std::string("g0"), Battle::ItemCategoryE, 1);
    Dto::PlayerDataRecord739 answer;
    answer.offersA =
        std::vector{Upgrade("g1", Keys::kCraftCategory1, {{kOre, 2}}, std::string("g0"))};
    AnswerUpgrades(CraftingTexts::kUpgradeListId, answer);
    OpenUpgrades();
    Engine::Ref<UpgradeRecipeView> slot = ViewOf("g1");
    ASSERT_TRUE(slot);
    slot->OnCraftClicked();
    world_.Step();
    EXPECT_EQ(AlertMessage(), std::string(c.alert));
    EXPECT_EQ(DialogOpen(), c.alert.empty());
    EXPECT_EQ(Sent("POST", PathOf(CraftingTexts::kUpgradeListId, "740")), 0u);
    CloseUpgrades();
  }
}

// A confirmed upgrade sends the list id and the recipe id, debits the ingredients, adds the
// product, takes one required item and equips the product only where the required item was
// worn; the redrawn slot shows the product owned.
TEST_F(UpgradeCraftingScreenTest, AnUpgradeReplacesTheRequiredItemWhereItWasWorn) {
  struct Case {
    const char* name;
    std::optional<std::string> worn;
    std::optional<std::string> wornAfter;
  };
  const std::vector<Case> cases = {
      {"required item worn", std::string("g0"), std::string("g1")},
      {"another item worn", std::string("g5"), std::string("g5")},
  };
  Serve(Keys::kCraftCategory1, {"g0", "g1", "g5"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.ClearJournal();
    ResetInventory();
    SetMaterial(kOre, 3);
    state_->Inventory->AddById(std::string("g0"), Battle::ItemCategoryE, 1);
    loadout_->CategoryEId = c.worn;
    Dto::PlayerDataRecord739 answer;
    answer.offersA =
        std::vector{Upgrade("g1", Keys::kCraftCategory1, {{kOre, 2}}, std::string("g0"))};
    AnswerUpgrades(CraftingTexts::kUpgradeListId, answer);
    OpenUpgrades();
    UpgradeAndConfirm("g1");
    const auto sent = session_.Requests("POST", PathOf(CraftingTexts::kUpgradeListId, "740"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json, R"({"text408":"g1"})");
    EXPECT_EQ(Material(kOre), 1);
    EXPECT_TRUE(state_->Inventory->Has(std::string("g1"), Battle::ItemCategoryE));
    EXPECT_FALSE(state_->Inventory->Has(std::string("g0"), Battle::ItemCategoryE));
    EXPECT_EQ(loadout_->CategoryEId, c.wornAfter);
    EXPECT_EQ(AlertMessage(), std::string(CraftingTexts::kCraftedMessage));
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(ViewOf("g1"));
    EXPECT_TRUE(ViewOf("g1")->OwnedMarker()->ActiveSelf());
    CloseUpgrades();
  }
}

// A refused load takes the overlay down at once and leaves the slots empty; the exit action,
// when set, replaces the way back to the hub.
TEST_F(UpgradeCraftingScreenTest, ARefusedLoadLeavesTheSlotsEmptyAndTheExitActionRuns) {
  session_.Route("GET", PathOf(CraftingTexts::kUpgradeListId, "739"),
                 SessionAnswer::Error(500, "DOWN", "x"));
  const int notices = NoticeA();
  OpenUpgrades();
  EXPECT_GE(NoticeA() - notices, 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Positions(), (std::vector<std::string>{"-", "-", "-"}));
  int exits = 0;
  screen_->SetExitAction([&] { ++exits; });
  screen_->Exit();
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace Tarv::UI
