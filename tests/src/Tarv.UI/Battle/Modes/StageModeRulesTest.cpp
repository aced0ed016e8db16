/*
 * Checks the rules behind the stage modes with literal values, without a scene or a backend: stat
 * entries become a table of enemy definitions, a cooldown end and a given now become a text, and
 * camera facts and a challenge key become a zoom factor and a details line. Type assertions ahead
 * of the tests stop the build when one of the checked fields changes its type. The tests call
 * StageModeRules directly and share no state, so their order does not matter.
 */
#include "Tarv.UI/Battle/Modes/StageModeRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuPanelRecord507.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord893.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.Game/BattlePrep/StageDefinitionAsset.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::UI::BattleModes {
namespace {

// The names docs/menu-names.md gives the battle modes' values, where the compiler can check them.
static_assert(std::is_same_v<decltype(Managers::ScreenStateStore::ModeText),
                             std::optional<std::string>>);
// The arrow stands inside decltype and is never evaluated, so no ListNumber object has to exist
// for this check.
static_assert(std::is_same_v<decltype(Managers::ScreenStateStore::ListNumber->Number), std::int32_t>);
static_assert(std::is_same_v<decltype(Game::BattlePrep::StageDefinitionAsset::KindNumber),
                             std::int32_t>);
static_assert(std::is_same_v<decltype(Dto::MenuPanelRecord507::cooldownEnd),
                             std::optional<std::string>>);
// The two fields are compared with each other, not with a named type: they may change together but
// not apart.
static_assert(std::is_same_v<decltype(Dto::MessageLinkRecord893::grantedItems),
                             decltype(Dto::PlayerDataRecord743::grantedItems)>);
static_assert(std::is_same_v<decltype(Dto::PlayerDataRecord770::party),
                             std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>>);

// The fourth number goes to speed and the fifth to value4, so Entry("wolf", 2, 3, 4, 5, 8) has
// speed 5 and value4 8. A nullopt d leaves speed unset.
Dto::OpponentStatEntry Entry(std::optional<std::string> id, int a, int b, int c,
                             std::optional<int> d, int e) {
  Dto::OpponentStatEntry entry;
  entry.id = std::move(id);
  entry.value1 = a;
  entry.value2 = b;
  entry.value3 = c;
  entry.speed = d;
  entry.value4 = e;
  return entry;
}

// Four entries leave two rows: the later wolf with its nineties loses to the first one, and the
// entry without an id is skipped.
TEST(StageModeRulesTest, RunEntriesFillTheirFiveStatsAndTheFirstOfAnIdWins) {
  Dto::PlayerDataRecord742 start;
  start.opponents = std::vector<Dto::OpponentStatEntry>{
      Entry("wolf", 2, 3, 4, 5, 8), Entry("boar", 12, 13, 14, std::nullopt, 18),
      Entry("wolf", 90, 91, 92, 93, 94), Entry(std::nullopt, 1, 1, 1, 1, 1)};
  const auto table = StageModeRules::RunTable(start);
  ASSERT_EQ(table->size(), 2u);

  const DataGame::EnemyDefinition& wolf = *table->at("wolf");
  EXPECT_EQ(wolf.Key, "wolf");
  EXPECT_EQ(wolf.FirstValue, 2);
  EXPECT_EQ(wolf.Speed, 5);
  EXPECT_EQ(wolf.MaxHp, 3);
  EXPECT_EQ(wolf.FurtherA, 4);
  EXPECT_EQ(wolf.FurtherD, 8);
  // An entry has no source for these two, so they stay 0.
  EXPECT_EQ(wolf.FurtherB, 0);
  EXPECT_EQ(wolf.FurtherC, 0);

  // Without d the speed keeps its default.
  const DataGame::EnemyDefinition& boar = *table->at("boar");
  // Compared with a fresh definition instead of a number, so the check follows a changed default.
  EXPECT_EQ(boar.Speed, DataGame::EnemyDefinition().Speed);
  EXPECT_EQ(boar.FirstValue, 12);
  EXPECT_EQ(boar.FurtherD, 18);
}

// Covers both forms of nothing, a list that is not set and a list that is set but empty; each
// gives a table to call, not null.
TEST(StageModeRulesTest, AStartWithoutEntriesGivesAnEmptyTable) {
  EXPECT_TRUE(StageModeRules::RunTable(Dto::PlayerDataRecord742())->empty());
  Dto::PlayerDataRecord742 start;
  start.opponents.emplace();
  EXPECT_TRUE(StageModeRules::RunTable(start)->empty());
}

TEST(StageModeRulesTest, TheStageRecordIsReadLikeARunEntry) {
  Dto::StageStatRecord892 stage;
  stage.id = "wolf";
  stage.a = 2;
  stage.b = 3;
  stage.c = 4;
  stage.e = 8;
  auto table = StageModeRules::StageTable(stage);
  ASSERT_EQ(table->size(), 1u);
  EXPECT_EQ(table->at("wolf")->MaxHp, 3);
  EXPECT_EQ(table->at("wolf")->Speed, DataGame::EnemyDefinition().Speed);
  stage.d = 5;
  EXPECT_EQ(StageModeRules::StageTable(stage)->at("wolf")->Speed, 5);

  EXPECT_TRUE(StageModeRules::StageTable(std::nullopt)->empty());
  // A record whose id was never set adds no row.
  EXPECT_TRUE(StageModeRules::StageTable(Dto::StageStatRecord892())->empty());
}

TEST(StageModeRulesTest, TheCooldownShowsHoursFromAnHourUpAndSecondsBelow) {
  // The end carries its zone and now is the same instant's local form, so the texts do not
  // depend on the machine's zone.
  const Engine::DateTime now =
      Engine::DateTime(2026, 3, 1, 10, 0, 0, Engine::DateTimeKind::Utc).ToLocalTime();
  struct Row {
    const char* end;
    const char* text;
  };
  // From 10:00:00, 12:45:10 is 2 h 45 min 10 s away and loses its seconds, while 10:59:30 stays
  // below the hour and keeps them. The last row has a space in place of the T.
  const Row rows[] = {
      {"2026-03-01T11:00:00Z", "1 h 0 min"},     {"2026-03-01T10:59:30Z", "59 min 30 s"},
      {"2026-03-01T12:45:10Z", "2 h 45 min"},    {"2026-03-01T10:00:05Z", "0 min 5 s"},
      {"2026-03-01 11:30:00Z", "1 h 30 min"},
  };
  for (const Row& row : rows) {
    // Starts as true so that the call itself has to clear it.
    bool unreadable = true;
    EXPECT_EQ(StageModeRules::CooldownText(std::string(row.end), now, &unreadable), row.text)
        << row.end;
    EXPECT_FALSE(unreadable) << row.end;
  }
}

TEST(StageModeRulesTest, NoCooldownTextMeansTheRunCountedAndAnUnreadableOneIsFlagged) {
  const Engine::DateTime now(2026, 3, 1, 10, 0, 0, Engine::DateTimeKind::Local);
  bool unreadable = true;
  EXPECT_EQ(StageModeRules::CooldownText(std::nullopt, now, &unreadable), std::nullopt);
  EXPECT_FALSE(unreadable);
  EXPECT_EQ(StageModeRules::CooldownText(std::string(), now, &unreadable), std::nullopt);
  EXPECT_FALSE(unreadable);
  // The flag is false from the call before, so the true below comes from this text.
  EXPECT_EQ(StageModeRules::CooldownText(std::string("soon"), now, &unreadable), std::nullopt);
  EXPECT_TRUE(unreadable);
}

// The size is divided by 1.6, as in 5 / 1.6 = 3.125. With a flag cleared the factor is 1, even for
// a size of 5.
TEST(StageModeRulesTest, TheBackdropZoomFollowsAnOrthographicMainCamera) {
  EXPECT_FLOAT_EQ(StageModeRules::ZoomFactorFor(true, true, 5.0f), 3.125f);
  EXPECT_FLOAT_EQ(StageModeRules::ZoomFactorFor(true, true, 8.0f), 5.0f);
  EXPECT_FLOAT_EQ(StageModeRules::ZoomFactorFor(true, true, 1.6f), 1.0f);
  EXPECT_FLOAT_EQ(StageModeRules::ZoomFactorFor(true, false, 5.0f), 1.0f);
  EXPECT_FLOAT_EQ(StageModeRules::ZoomFactorFor(false, false, 0.0f), 1.0f);
}

// "spring-2026" has eleven characters; without "-2026" six are left.
TEST(StageModeRulesTest, ChallengeDetailsDropTheKeysLastFiveCharacters) {
  EXPECT_EQ(StageModeRules::ChallengeDetails("Challenge ", "spring-2026"), "Challenge spring");
  EXPECT_EQ(StageModeRules::ChallengeDetails("Challenge ", "abcdef"), "Challenge a");
  // Five characters or fewer: the prefix alone (no failure of the set-up).
  EXPECT_EQ(StageModeRules::ChallengeDetails("Challenge ", "abcde"), "Challenge ");
  EXPECT_EQ(StageModeRules::ChallengeDetails("Challenge ", "ab"), "Challenge ");
  EXPECT_EQ(StageModeRules::ChallengeDetails("Challenge ", ""), "Challenge ");
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
