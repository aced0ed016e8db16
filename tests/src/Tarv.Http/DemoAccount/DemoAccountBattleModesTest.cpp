// The demo account's battle-mode routes over the real client: the duel's registration and its
// opponent's unit, and the group battle's victory report, credited once per battle.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

class DemoAccountBattleModesTest : public DemoAccountFixture {};

TEST_F(DemoAccountBattleModesTest, ADuelTargetIsRegisteredAndAnswersItsUnit) {
  Start();
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(ActionPanelApi::Post942(std::int64_t{4242})), "ok");
  auto rival = Await(AccountApi::Post397(std::int64_t{4242}));
  ASSERT_TRUE(rival);
  EXPECT_EQ(rival->name, std::string(Demo::kDuelOpponentName));
  EXPECT_EQ(rival->level, Demo::kDuelOpponentLevel);
  EXPECT_EQ(rival->largeValue, Demo::kDuelOpponentNumber);
  EXPECT_EQ(OutcomeOf(ActionPanelApi::Post942(std::int64_t{0})), "400 NO_DUEL_TARGET");
  EXPECT_EQ(OutcomeOf(AccountApi::Post397(std::int64_t{0})), "400 NO_DUEL_TARGET");
}

TEST_F(DemoAccountBattleModesTest, AGroupVictoryIsCreditedOncePerBattle) {
  Start();
  EnterFirstEntry();
  const Dto::TextArray texts = std::vector<std::optional<std::string>>{"skill_a"};
  auto result = Await(MenuActionsApi::Post584(std::string("group-event"), std::string("gb-1"),
                                              std::string("part_a"), texts, std::string("part_b"),
                                              std::string("base_c"), std::int64_t{321}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->ownName, std::string(Demo::kGroupBattleOwnName));
  EXPECT_EQ(result->ownValue, Demo::kGroupBattleOwnValue);
  EXPECT_EQ(result->otherName, std::string(Demo::kGroupBattleOtherName));
  EXPECT_EQ(result->otherValue, Demo::kGroupBattleOtherValue);
  EXPECT_EQ(result->extraValue, Demo::kGroupBattleExtraValue);

  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post584(std::string("group-event"), std::string("gb-1"),
                                              std::string(), texts, std::string(), std::string(),
                                              std::int64_t{1})),
            "409 GROUP_BATTLE_REPORTED");
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post584(std::string(""), std::string("gb-2"), std::string(),
                                              texts, std::string(), std::string(),
                                              std::int64_t{1})),
            "400 NO_GROUP_BATTLE");
}

}  // namespace
}  // namespace Tarv::Http::Testing
