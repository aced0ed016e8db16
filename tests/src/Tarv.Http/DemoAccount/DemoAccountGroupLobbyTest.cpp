// The demo account's battle lobby, member list and leaving routes through the real endpoint
// calls: the list with its banner strip and key, the candidates, a settled battle changing
// what the group state answers next, a started battle with both sides and the eight levels, the
// refusals (stale key, unknown group, too little energy, not the owner), removing and handing
// over, leaving and dissolving.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/MenuActionsEntry.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Libs/TextUtil.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Texts = TestSupport::DemoTexts;

std::vector<Dto::MenuActionsEntry> OneSample() { return {Dto::MenuActionsEntry{}}; }

class DemoAccountGroupLobbyTest : public DemoAccountFixture {
 protected:
  void SetUp() override {
    TestSupport::DemoAccountSettings settings;
    settings.StartInGroup = true;
    Start(settings);
    EnterFirstEntry();
  }
  std::string Key() { return Await(MenuActionsApi::Post580(OneSample()))->Id.value_or(""); }
  std::int64_t Energy() { return Await(MenuActionsApi::Get573())->capacity->current; }
};

// The list, the candidates, a battle settled at once: the group state read afterwards agrees
// with the answer (slot E, number 1, slot F, energy).
TEST_F(DemoAccountGroupLobbyTest, ASettledBattleChangesTheGroup) {
  const auto list = Await(MenuActionsApi::Post580(OneSample()));
  ASSERT_TRUE(list && list->groups && list->banner);
  EXPECT_EQ(list->groups->size(), Texts::kListedGroups.size());
  EXPECT_EQ(list->groups->front().name, std::string(Texts::kListedGroups[0].name));
  EXPECT_EQ(list->Id, std::string(Texts::kGroupBattleEventKey));
  EXPECT_FALSE(Libs::TextUtil::FromBase64Utf8(list->banner->image.value_or("")).empty());

  const auto candidates = Await(MenuActionsApi::Post581(list->Id, OneSample()));
  ASSERT_TRUE(candidates);
  EXPECT_EQ(candidates->size(), Texts::kGroupMembers.size());

  const std::int64_t energy = Energy();
  const auto result =
      Await(MenuActionsApi::Post582(list->Id, list->groups->front().id, OneSample()));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, std::string(Texts::kGroupBattleFinishedKind));
  EXPECT_EQ(result->otherName, std::string(Texts::kListedGroups[0].name));
  EXPECT_EQ(result->energy, energy - Texts::kGroupBattleEnergy);
  const auto state = Await(MenuActionsApi::Get573());
  EXPECT_EQ(state->status->counter1, result->otherValue);
  EXPECT_EQ(state->status->small1, result->number1);
  EXPECT_EQ(state->status->counter6, result->slotF);
  EXPECT_EQ(state->capacity->current, result->energy);
}

// A started battle: the two chosen fighters, four opponents and the eight levels.
TEST_F(DemoAccountGroupLobbyTest, AStartedBattleCarriesBothSides) {
  const std::string key = Key();
  const auto result = Await(MenuActionsApi::Post583(
      key, Texts::kListedGroups[0].id,
      std::vector<std::int64_t>{Texts::kGroupMembers[0].id, Texts::kGroupMembers[1].id}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, std::string(Texts::kGroupBattleStartedKind));
  EXPECT_FALSE(result->battleId.value_or("").empty());
  ASSERT_EQ(result->party.size(), 2u);
  EXPECT_EQ(result->party[0].name, std::string(Texts::kGroupMembers[0].name));
  EXPECT_EQ(result->opponents.size(), Texts::kGroupBattleOpponents.size());
  EXPECT_EQ(result->facilityLevels.size(), 8u);
}

// What a challenge is refused for, and the banner frame pick.
TEST_F(DemoAccountGroupLobbyTest, Refusals) {
  const std::string key = Key();
  const std::int64_t target = Texts::kListedGroups[0].id;
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post582("old-key", target, OneSample())),
            "400 " + std::string(Texts::kGroupBattleStaleCode));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post582(key, 1, OneSample())),
            "400 " + std::string(Texts::kGroupBattleUnknownCode));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post583(key, target, std::vector<std::int64_t>{999})),
            "400 " + std::string(Texts::kGroupBattleUnknownCode));
  while (Energy() >= Texts::kGroupBattleEnergy) {
    ASSERT_EQ(OutcomeOf(MenuActionsApi::Post582(key, target, OneSample())), "ok");
  }
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post582(key, target, OneSample())),
            "400 " + std::string(Texts::kGroupBattleEnergyCode));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post600("3")), "ok");
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post600("9")),
            "400 " + std::string(Texts::kGroupBattleUnknownCode));
}

// The owner removes a member and hands the group to another; the new owner shows in the state,
// and the former owner may no longer remove anyone.
TEST_F(DemoAccountGroupLobbyTest, RemovingAndHandingOver) {
  auto members = Await(MenuActionsApi::Get596());
  ASSERT_TRUE(members);
  EXPECT_EQ(members->size(), Texts::kGroupMembers.size() + 1);
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post597(Texts::kGroupMembers[0].id)), "ok");
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post597(Texts::kGroupMembers[0].id)),
            "400 " + std::string(Texts::kGroupMemberUnknownCode));
  members = Await(MenuActionsApi::Get596());
  EXPECT_EQ(members->size(), Texts::kGroupMembers.size());

  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post601(Texts::kGroupMembers[1].id)), "ok");
  const auto state = Await(MenuActionsApi::Get573());
  EXPECT_EQ(state->status->value2, Texts::kGroupMembers[1].id);
  EXPECT_EQ(state->status->text2, std::string(Texts::kGroupMembers[1].name));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post597(Texts::kGroupMembers[2].id)),
            "400 " + std::string(Texts::kGroupNotOwnerCode));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post595()), "400 " + std::string(Texts::kGroupNotOwnerCode));
}

// Leaving drops the group: the state answers the no-group code, and so do the group's routes.
TEST_F(DemoAccountGroupLobbyTest, LeavingAndDissolvingDropTheGroup) {
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post595()), "ok");
  const std::string noGroup = "400 " + std::string(Config::KeyTexts::kGroupHomeCode1);
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Get573()), noGroup);
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Get596()), noGroup);
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post594()), noGroup);
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post580(OneSample())), noGroup);
}

}  // namespace
}  // namespace Tarv::Http::Testing
