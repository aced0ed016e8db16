// The recipe list screen over the loopback backend: one cell per recipe of the tab, the lists in
// their declared order, the list rebuilt on a tab change and after a craft, a required item
// whose definition does not load, and the offer's end time read as UTC.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord734.h"
#include "Tarv.Http/ApiTexts.h"
#include "engine/runtime/Format.h"
#include "Tarv.UI/Crafting/RecipeListScreen.h"
#include "tests/src/Tarv.UI/Crafting/CraftingFixture.h"

namespace Tarv::UI {
namespace {

using namespace CraftingTesting;
namespace Battle = Config::BattleKeys;

class RecipeListScreenTest : public UpgradeFixture {
 protected:
  RecipeListScreenTest() {
    Dto::PlayerDataRecord734 none;
    session_.Route("GET", PathOf(CraftingTexts::kRecipeListId, "734"),
                   SessionAnswer::Json(Engine::ToJson(none)));
  }
  void OpenList() {
    auto prefab =
        Engine::Resources::Load<Engine::GameObject>(CraftingTexts::kRecipeListScreenPrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<RecipeListScreen>();
    ASSERT_TRUE(screen_);
    Settle();
    SettleCells();
  }
  void SettleCells() {
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] {
          for (const auto& cell : screen_->Cells()) {
            if (!cell->Drawn()) return false;
          }
          return true;
        },
        10));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& cell : screen_->Cells()) ids.push_back(cell->Recipe().Id.value_or("?"));
    return ids;
  }
  Engine::Ref<RecipeListCell> CellOf(const std::string& id) const {
    for (const auto& cell : screen_->Cells()) {
      if (cell->Recipe().Id == id) return cell;
    }
    return {};
  }

  Engine::Ref<RecipeListScreen> screen_;
};

// The six lists in their declared order (the sixth after the fifth); a tab shows one cell per
// recipe; a tab without recipes leaves the container empty behind the empty note; a key that is
// no category keeps the cells.
TEST_F(RecipeListScreenTest, OneCellPerRecipeOfTheTabInTheListsOrder) {
  Serve(Keys::kCraftCategory1, {"g1", "g2", "g3"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Upgrade("g1", Keys::kCraftCategory1)};
  answer.offersE = std::vector{Upgrade("g2", Keys::kCraftCategory1)};
  answer.offersF = std::vector{Upgrade("g3", Keys::kCraftCategory1)};
  AnswerUpgrades(CraftingTexts::kRecipeListId, answer);
  OpenList();
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"g1", "g2", "g3"}));
  EXPECT_EQ(screen_->CellContainer()->GetTransform()->ChildCount(), 3);
  EXPECT_FALSE(screen_->EmptyNote()->ActiveSelf());
  screen_->SelectCategory("no-such-tab");
  EXPECT_EQ(ShownIds().size(), 3u);
  screen_->TabStrip()->OnSelected().Invoke(std::string(Keys::kCraftCategory2));
  SettleCells();
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_EQ(screen_->CellContainer()->GetTransform()->ChildCount(), 0);
  EXPECT_TRUE(screen_->EmptyNote()->ActiveSelf());
}

// A required item whose definition does not load shows no required item, and the craft still
// asks for the item itself; once owned, the craft consumes it, rebuilds the list with the
// product owned and clears the pending recipe.
TEST_F(RecipeListScreenTest, ARequiredItemIsNeededWhetherOrNotItShows) {
  Serve(Keys::kCraftCategory1, {"g1"});
  SetMaterial(kOre, 1);
  Dto::PlayerDataRecord739 answer;
  answer.offersA =
      std::vector{Upgrade("g1", Keys::kCraftCategory1, {{kOre, 1}}, std::string("unseen"))};
  AnswerUpgrades(CraftingTexts::kRecipeListId, answer);
  OpenList();
  Engine::Ref<RecipeListCell> cell = CellOf("g1");
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->RequiredObject()->ActiveSelf());
  cell->OnCraftClicked();
  world_.Step();
  EXPECT_EQ(AlertMessage(), std::string(CraftingTexts::kMissingRequiredMessage));
  CloseAlert();

  state_->Inventory->AddById(std::string("unseen"), Battle::ItemCategoryE, 1);
  cell->OnCraftClicked();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  Settle();
  SettleCells();
  EXPECT_EQ(Sent("POST", PathOf(CraftingTexts::kRecipeListId, "740")), 1u);
  EXPECT_EQ(Material(kOre), 0);
  EXPECT_FALSE(state_->Inventory->Has(std::string("unseen"), Battle::ItemCategoryE));
  EXPECT_TRUE(state_->Inventory->Has(std::string("g1"), Battle::ItemCategoryE));
  ASSERT_TRUE(CellOf("g1"));
  EXPECT_NE(CellOf("g1"), cell) << "the list was rebuilt";
  EXPECT_TRUE(CellOf("g1")->OwnedMarker()->ActiveSelf());
  EXPECT_FALSE(screen_->PendingRecipe().has_value());
}

// An end time that does not load is one plain log line naming why; nothing is shown, the list
// still loads and the overlay goes.
TEST_F(RecipeListScreenTest, AFailedEndTimeIsLoggedWithItsReason) {
  session_.Route("GET", PathOf(CraftingTexts::kRecipeListId, "734"),
                 SessionAnswer::Error(400, "CLOSED", "no end time"));
  Serve(Keys::kCraftCategory1, {"g1"});
  Dto::PlayerDataRecord739 answer;
  answer.offersA = std::vector{Upgrade("g1", Keys::kCraftCategory1, {})};
  AnswerUpgrades(CraftingTexts::kRecipeListId, answer);
  const int notices = NoticeA();
  OpenList();
  EXPECT_EQ(ShownIds(), std::vector<std::string>{"g1"});
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log,
                            std::string(CraftingTexts::kEndTimeFailedLog) + ": " +
                                Engine::Format(Http::ApiTexts::kSendFailedFormat, 400)));
  EXPECT_EQ(NoticeA(), notices);
  EXPECT_FALSE(OverlayOpen());
}

// The offer's end time is UTC: a text without a zone gets one, a text with one keeps it.
TEST(RecipeListEndTimeTest, TheEndTimeIsReadAsUtc) {
  const std::pair<const char*, const char*> cases[] = {
      {"2030-01-01T00:00:00", "2030-01-01T00:00:00Z"},
      {"2030-01-01 08:30:00", "2030-01-01 08:30:00Z"},
      {"2030-01-01T00:00:00Z", "2030-01-01T00:00:00Z"},
      {"2030-01-01T00:00:00+02:00", "2030-01-01T00:00:00+02:00"},
      {"2030-01-01T00:00:00-05:00", "2030-01-01T00:00:00-05:00"},
      {"2030-01-01", "2030-01-01"},
      {"", ""},
  };
  for (const auto& [given, shown] : cases) {
    EXPECT_EQ(RecipeListScreen::EndTimeAsInstant(given), shown) << given;
  }
}

}  // namespace
}  // namespace Tarv::UI
