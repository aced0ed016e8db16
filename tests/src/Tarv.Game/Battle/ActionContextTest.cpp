#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Game/Battle/ActionContext.h"

namespace Tarv::Game {
namespace {
namespace Keys = Config::BattleKeys;

std::shared_ptr<Data::SkillRecord> FlaggedSkill() {
  auto skill = std::make_shared<Data::SkillRecord>();
  skill->SetSkillId(std::string(Keys::FixedDamageSkillId));
  return skill;
}

TEST(ActionContextTest, PeakOnlyRises) {
  ActionContext context;
  context.RaisePeak(-5);
  EXPECT_EQ(context.peak, 0);
  context.RaisePeak(40);
  context.RaisePeak(40);
  context.RaisePeak(12);
  EXPECT_EQ(context.peak, 40);
  context.AddAmount(40);
  context.AddAmount(-15);
  EXPECT_EQ(context.amount, 25);
}

TEST(ActionContextTest, EachKindSetterSetsItsTextAndOnlyTheSkillKindKeepsASkill) {
  using Setter = void (ActionContext::*)();
  using Test = bool (ActionContext::*)() const;
  struct Case {
    const char* name;
    Setter set;
    std::string_view text;
  };
  const Case cases[] = {
      {"attack", &ActionContext::SetAttackAction, Keys::AttackActionKind},
      {"fallback", &ActionContext::SetFallbackAction, Keys::GuardActionKind},
      {"pass", &ActionContext::SetPassAction, Keys::WaitState},
      {"leader command", &ActionContext::SetLeaderCommandAction, Keys::EscapeKind},
      {"item", &ActionContext::SetItemAction, Keys::ItemKind},
      {"enemy", &ActionContext::SetEnemyAction, Keys::EnemyActionKind},
  };
  const Test tests[] = {&ActionContext::IsAttackAction, &ActionContext::IsFallbackAction,
                        &ActionContext::IsPassAction,   &ActionContext::IsLeaderCommandAction,
                        &ActionContext::IsItemAction,   &ActionContext::IsEnemyAction};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ActionContext context;
    context.SetSkillAction(FlaggedSkill());
    EXPECT_TRUE(context.IsSkillAction());
    EXPECT_TRUE(context.HasSkillFlag());
    (context.*cases[i].set)();
    EXPECT_EQ(context.kind, cases[i].text);
    EXPECT_EQ(context.skill, nullptr);
    EXPECT_FALSE(context.HasSkillFlag());
    EXPECT_FALSE(context.IsSkillAction());
    for (std::size_t j = 0; j < std::size(tests); ++j)
      EXPECT_EQ((context.*tests[j])(), i == j) << j;
  }
}

TEST(ActionContextTest, KindTestsAreExactText) {
  ActionContext context;
  std::string lower(Keys::AttackActionKind);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  context.kind = lower;
  EXPECT_FALSE(context.IsAttackAction());
  context.kind = std::string(Keys::AttackActionKind) + " ";
  EXPECT_FALSE(context.IsAttackAction());
  // The skill kind is the default target-kind text of a skill record.
  context.kind = std::string(Data::SkillRecord().TargetKind);
  EXPECT_TRUE(context.IsSkillAction());
}

TEST(ActionContextTest, SkillFlagNeedsTheFlaggedSkill) {
  ActionContext context;
  EXPECT_FALSE(context.HasSkillFlag());
  context.SetSkillAction(std::make_shared<Data::SkillRecord>());
  EXPECT_FALSE(context.HasSkillFlag());
  context.SetSkillAction(nullptr);
  EXPECT_TRUE(context.IsSkillAction());
  EXPECT_FALSE(context.HasSkillFlag());
}

TEST(ActionContextTest, ResetEmptiesEveryField) {
  ActionContext context;
  context.actorId = "actor";
  context.targetId = "target";
  context.opponentSide = true;
  context.SetSkillAction(FlaggedSkill());
  context.AddAmount(9);
  context.RaisePeak(9);
  context.Reset();
  EXPECT_EQ(context.actorId, "");
  EXPECT_EQ(context.targetId, "");
  EXPECT_EQ(context.kind, "");
  EXPECT_FALSE(context.opponentSide);
  EXPECT_EQ(context.skill, nullptr);
  EXPECT_EQ(context.amount, 0);
  EXPECT_EQ(context.peak, 0);
}

}  // namespace
}  // namespace Tarv::Game
