// The demo account's crafting routes over the real client: the recipe list, and crafts in an
// order that meets each refusal once, each checked against a re-read of the entry's state.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"

namespace Tarv::Http::Testing {
namespace {

namespace Battle = Config::BattleKeys;

std::int64_t Held(const Dto::InventoryPartRecord::Entries& array, std::string_view id) {
  if (!array) return 0;
  for (const auto& entry : *array) {
    if (entry.id == id) return entry.amount;
  }
  return 0;
}

class DemoAccountCraftingTest : public DemoAccountFixture {};

TEST_F(DemoAccountCraftingTest, CraftsTakeTheMaterialsAndAddTheProductOnce) {
  Start();
  EnterFirstEntry();
  auto recipes = Await(PlayerScreenApi::Get1004());
  ASSERT_TRUE(recipes && recipes->recipesA);
  std::vector<std::string> ids;
  for (const auto& recipe : *recipes->recipesA) ids.push_back(recipe.id.value_or("?"));
  EXPECT_EQ(ids, (std::vector<std::string>{"twosided_30", "twosided_32", "twosided_31",
                                           "twosided_33", "tinted_05"}));

  struct Step {
    const char* id;
    const char* outcome;
    std::int64_t ore, wood, dust;  // held after the step
  };
  const std::vector<Step> steps = {
      {"twosided_31", "409 NOT_ENOUGH_ITEMS", 6, 4, 2},  // three star dust, two held
      {"twosided_30", "ok", 3, 2, 2},
      {"twosided_30", "409 ALREADY_OWNED", 3, 2, 2},
      {"tinted_05", "ok", 3, 0, 1},                      // the exact rest of the timber
      {"twosided_32", "409 NOT_ENOUGH_ITEMS", 3, 0, 1},  // no timber left
      {"no_such_recipe", "404 OFFER_NOT_FOUND", 3, 0, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.id);
    EXPECT_EQ(OutcomeOf(PlayerScreenApi::Post1005(std::string(step.id))), step.outcome);
    auto state = Await(AccountApi::GetState());
    ASSERT_TRUE(state && state->inventory);
    EXPECT_EQ(Held(state->inventory->stackables, Battle::StackGroupB1), step.ore);
    EXPECT_EQ(Held(state->inventory->stackables, Battle::StackGroupB2), step.wood);
    EXPECT_EQ(Held(state->inventory->stackables, Battle::StackGroupB3), step.dust);
  }
  auto state = Await(AccountApi::GetState());
  EXPECT_EQ(Held(state->inventory->categoryE, "twosided_30"), 1);
  EXPECT_EQ(Held(state->inventory->categoryB, "tinted_05"), 1) << "under the grant category";
  EXPECT_EQ(Held(state->inventory->categoryE, "twosided_31"), 0);
}

}  // namespace
}  // namespace Tarv::Http::Testing
