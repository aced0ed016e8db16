/*
 * Feeds JSON texts to the scenario parser and checks the result: a BattleScenario for good text, a
 * ScenarioError for bad. A full and a minimal document cover the values read and the defaults, a
 * table of rejected texts covers the errors, and the last test covers paths that cannot be loaded.
 * No battle is built here, so a rule belongs in the table only if the parser can decide it from
 * the text; status keys the game does not know fail later, when BattleHarness builds the scene.
 * The tests share only constant texts, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/Application.h"
#include "tests/support/battle/BattleScenario.h"

namespace Orlith::Testing {
namespace {

// Every member the format knows, once, with values unlike the defaults.
constexpr const char* kFullScenario = R"({
  "seed": -7,
  "party": [
    {"name": "Ayla", "level": 12, "maxHp": 900, "maxEnergy": 30, "speed": 140, "power": 55,
     "attributeA": 1, "attributeB": 2, "attributeC": 3, "attributeD": 4, "attributeE": 5,
     "recoveryChance": 2.5, "critChance": 10, "evasionChance": 0.1,
     "categoryBonus3": 3, "categoryBonus4": 4, "categoryBonus5": 5, "categoryBonus6": 6,
     "categoryBonus7": 7, "hp": 450, "energy": 12,
     "skills": [{"id": "S-9", "name": "Flare", "kind": "KindA", "targetKind": "TK",
                 "type": "SkillTypeB", "level": 2, "cost": 8, "cooldown": 3, "targetCount": 3,
                 "kindNumber": 2, "power": 40, "hitCount": 2, "presentation": "fx-flare",
                 "effects": [{"key": "BurnDebuff", "turns": 2, "value": 12.5, "chance": 60,
                              "extraA": 1, "extraB": 2, "params": "A:1", "tag": "t"}]}],
     "weapon": {"baseDamage": 30, "levelScaled": true, "requiredLevel": 4, "kind": "Blade",
                "presentation": "fx-slash"},
     "items": [{"id": "c-potion", "name": "Potion", "useKind": "Heal", "useValue": 5000000000,
                "effects": [{"key": "RegenBuffLarge", "turns": 1}]}],
     "passives": [{"key": "FollowUpId", "value": 30}]},
    {"name": "Bren"}
  ],
  "opponents": [
    {"key": "wolf", "name": "Wolf", "level": 3, "speed": 90, "maxHp": 300, "maxEnergy": 5,
     "baseValue": 20, "recoveryChance": 1, "reflectChance": 2, "critChance": 3,
     "evasionChance": 4, "accuracy": 5, "useRotation": true, "hp": 100,
     "actions": [{"id": 4, "name": "Bite", "animation": "bite", "weight": 3, "order": 1,
                  "cooldown": 2, "remainingCooldown": 1, "flagA": true, "flagB": true,
                  "locked": true, "lowHp": true, "kind": "Self", "value": 70, "maxValue": 90,
                  "scope": "All", "effectLines": [{"key": "BleedDebuff", "value": 5}]}]}
  ],
  "summons": [{"owner": "P2", "id": "imp", "name": "Imp", "level": 4, "maxHp": 80,
               "speed": 70, "attack": 33, "evasionChance": 1.5, "critChance": 2.5, "hp": 60,
               "skills": [{"number": 1, "name": "Jab", "requiredLevel": 1, "cooldown": 2,
                           "multiplier": 0.2, "targetStyle": "", "animation": "jab",
                           "presentation": 3, "effects": []}]}],
  "statuses": [{"unit": "E1", "table": "debuff", "key": "BaneE", "turns": 3, "value": 25},
               {"unit": "S1", "key": "HasteBuff"}],
  "flags": {"keepUnitsAlive": true, "letOpponentsFall": true, "commandTimerOff": true,
            "anyPartyLossLoses": true, "firstOpponentDecides": true},
  "partyAttackPercent": 10,
  "opponentAttackPercent": -5,
  "timings": {"figureHit": 0.25, "figureEnd": 0.5, "figureReaction": 0.35,
              "effects": [{"key": "fx-flare", "hit": 0.2, "end": 0.9}]},
  "leader": [{"do": "skill", "use": "S-9"}, {"do": "item", "use": "c-potion", "delayFrames": 5},
             {"do": "attack", "escapeAfterFrames": 12}, {"do": "timeout"}],
  "battleId": "b-1",
  "frameLimit": 900
})";

// A value equal to its default would pass even if the parser dropped the member, so a new member
// needs a distinctive value in the text and a check here. Parsing tests the spelling as well:
// unknown members are rejected, so a name the parser does not know throws before the first check
// is reached.
TEST(BattleScenarioTest, EveryMemberOfTheFormatIsRead) {
  const BattleScenario s = BattleScenario::Parse(kFullScenario);
  EXPECT_EQ(s.Seed, -7);
  // The size checks are ASSERT, not EXPECT, because the lines after them index into the list;
  // going on with a short list would read past its end instead of reporting a failure.
  ASSERT_EQ(s.Party.size(), 2u);
  const auto& leader = s.Party[0];
  EXPECT_EQ(leader.Name, "Ayla");
  EXPECT_EQ(leader.Level, 12);
  EXPECT_EQ(leader.MaxHp, 900);
  EXPECT_EQ(leader.MaxEnergy, 30);
  EXPECT_EQ(leader.Speed, 140);
  EXPECT_EQ(leader.Power, 55);
  // The five attributes are checked through their sum, 1 + 2 + 3 + 4 + 5 = 15, so a failure says
  // that some attribute is off but not which one.
  EXPECT_EQ(leader.AttributeA + leader.AttributeB + leader.AttributeC + leader.AttributeD +
                leader.AttributeE,
            15);
  // The chances are floats, so the expected values carry the f suffix: 0.1 has no exact binary
  // form, and the float nearest to it differs from the double.
  EXPECT_FLOAT_EQ(leader.RecoveryChance, 2.5f);
  EXPECT_FLOAT_EQ(leader.CritChance, 10.0f);
  EXPECT_FLOAT_EQ(leader.EvasionChance, 0.1f);
  // Each bonus in the text has the number in its own name as its value, so reading one into the
  // field of another shows up as a wrong number.
  EXPECT_EQ(leader.CategoryBonus3, 3);
  EXPECT_EQ(leader.CategoryBonus7, 7);
  // Start values must fit the maxima given for the same unit, or Parse throws: 450 lies between 1
  // and maxHp 900, and 12 between 0 and maxEnergy 30. Lowering a maximum in the text can therefore
  // break the whole test.
  EXPECT_EQ(leader.Hp, 450);
  EXPECT_EQ(leader.Energy, 12);
  ASSERT_EQ(leader.Skills.size(), 1u);
  const auto& skill = leader.Skills[0];
  EXPECT_EQ(skill.Id, "S-9");
  EXPECT_EQ(skill.Type, "SkillTypeB");
  EXPECT_EQ(skill.Cost, 8);
  EXPECT_EQ(skill.TargetCount, 3);
  EXPECT_EQ(skill.HitCount, 2);
  EXPECT_EQ(skill.Presentation, "fx-flare");
  ASSERT_EQ(skill.Effects.size(), 1u);
  EXPECT_EQ(skill.Effects[0].Key, "BurnDebuff");
  EXPECT_FLOAT_EQ(skill.Effects[0].Value, 12.5f);
  EXPECT_EQ(skill.Effects[0].Params, "A:1");
  // Must stop the test when the weapon is absent, since the next lines dereference it.
  ASSERT_TRUE(leader.Weapon);
  EXPECT_TRUE(leader.Weapon->LevelScaled);
  EXPECT_EQ(leader.Weapon->Presentation, "fx-slash");
  ASSERT_EQ(leader.Items.size(), 1u);
  EXPECT_EQ(leader.Items[0].UseValue, 5000000000);  // 64-bit, not truncated
  ASSERT_EQ(leader.Passives.size(), 1u);
  EXPECT_EQ(leader.Passives[0].Key, "FollowUpId");
  // The second unit keeps every default.
  EXPECT_EQ(s.Party[1].MaxHp, 100);
  // A start HP that was left out tests as false. A given one must be at least 1, so this cannot be
  // confused with a value from the file.
  EXPECT_FALSE(s.Party[1].Hp);
  EXPECT_FALSE(s.Party[1].Weapon);

  ASSERT_EQ(s.Opponents.size(), 1u);
  const auto& wolf = s.Opponents[0];
  EXPECT_EQ(wolf.Key, "wolf");
  EXPECT_EQ(wolf.MaxHp, 300);
  EXPECT_EQ(wolf.Accuracy, 5);
  EXPECT_TRUE(wolf.UseRotation);
  ASSERT_EQ(wolf.Actions.size(), 1u);
  const auto& bite = wolf.Actions[0];
  EXPECT_EQ(bite.Weight, 3);
  EXPECT_EQ(bite.RemainingCooldown, 1);
  // One check for four flags: it fails if a single one was not read, without telling which.
  EXPECT_TRUE(bite.FlagA && bite.FlagB && bite.Locked && bite.LowHp);
  EXPECT_EQ(bite.Kind, "Self");
  EXPECT_EQ(bite.MaxValue, 90);
  EXPECT_EQ(bite.Scope, "All");
  ASSERT_EQ(bite.EffectLines.size(), 1u);

  ASSERT_EQ(s.Summons.size(), 1u);
  // Units are named by a side letter and a slot counted from 1, so P2 is the second party unit,
  // s.Party[1]. The text needs that unit: with a party of one, the parser would reject this owner.
  EXPECT_EQ(s.Summons[0].Owner, "P2");
  ASSERT_EQ(s.Summons[0].Skills.size(), 1u);
  EXPECT_FLOAT_EQ(s.Summons[0].Skills[0].Multiplier, 0.2f);
  EXPECT_EQ(s.Summons[0].Skills[0].Presentation, 3);
  EXPECT_EQ(s.Summons[0].Skills[0].Animation, "jab");
  EXPECT_EQ(s.Summons[0].MaxHp, 80);
  EXPECT_EQ(s.Summons[0].Speed, 70);
  EXPECT_EQ(s.Summons[0].Attack, 33);
  EXPECT_FLOAT_EQ(s.Summons[0].EvasionChance, 1.5f);
  EXPECT_FLOAT_EQ(s.Summons[0].CritChance, 2.5f);
  EXPECT_EQ(s.Summons[0].Hp, 60);

  ASSERT_EQ(s.Statuses.size(), 2u);
  // The table name in the text becomes an enum value. The second status gives no table and leaves
  // the member empty instead of falling back to one, which keeps "not given" apart from each real
  // table.
  EXPECT_EQ(s.Statuses[0].Table, StatusTableKind::Debuff);
  EXPECT_FALSE(s.Statuses[1].Table);
  // Turns left out count as 1, the smallest number the parser accepts.
  EXPECT_EQ(s.Statuses[1].Turns, 1);

  EXPECT_TRUE(s.Flags.KeepUnitsAlive && s.Flags.LetOpponentsFall && s.Flags.CommandTimerOff &&
              s.Flags.AnyPartyLossLoses && s.Flags.FirstOpponentDecides);
  EXPECT_EQ(s.PartyAttackPercent, 10);
  EXPECT_EQ(s.OpponentAttackPercent, -5);
  // The timings are compared as doubles, unlike the chances: had 0.35 passed through a float on
  // its way, the lost digits would fail this check.
  EXPECT_DOUBLE_EQ(s.Timings.FigureReaction, 0.35);
  ASSERT_EQ(s.Timings.Effects.size(), 1u);
  // The effect must keep hit <= end, here 0.2 and 0.9; a text with the two the other way round is
  // rejected.
  EXPECT_DOUBLE_EQ(s.Timings.Effects[0].End, 0.9);

  // The leader's steps keep the order of the text, so the index picks the step. The skill and item
  // steps name S-9 and c-potion, which the party in the same text has to hold; renaming either
  // there means renaming it in the step too.
  ASSERT_EQ(s.Leader.size(), 4u);
  EXPECT_EQ(s.Leader[0].Action, LeaderAction::Skill);
  EXPECT_EQ(s.Leader[1].DelayFrames, 5);
  EXPECT_EQ(s.Leader[2].EscapeAfterFrames, 12);
  EXPECT_EQ(s.Leader[3].Action, LeaderAction::Timeout);
  EXPECT_EQ(s.BattleId, "b-1");
  EXPECT_EQ(s.FrameLimit, 900);
}

// The party is the one required member, and a unit in it may be an empty object. Parsing accepts a
// scenario without opponents; it is the start of the battle that fails on it, as the harness tests
// show.
TEST(BattleScenarioTest, TheSmallestScenarioIsALeaderAlone) {
  const BattleScenario s = BattleScenario::Parse(R"({"party": [{}]})");
  EXPECT_EQ(s.Seed, 1);
  ASSERT_EQ(s.Party.size(), 1u);
  EXPECT_TRUE(s.Opponents.empty());
  EXPECT_TRUE(s.Leader.empty());
  EXPECT_FALSE(s.BattleId);
  EXPECT_EQ(s.FrameLimit, 36000);
}

// One rejected text and the error it must give. A row should break one rule only, because Parse
// reports a single error and a second mistake could be the one that is found.
struct BadScenario {
  // Shown in the trace of a failing row; it takes no part in the comparison.
  const char* name;
  const char* json;
  const char* place;
  // Only has to occur somewhere in the message, so the wording around it is free to change. Where
  // it holds a number, that is the limit of the same unit, such as maxHp (600), or the default 100
  // when the text sets none.
  const char* fragment;
};

// Each error names where it is, so a designer can find the line in a long replay file.
const BadScenario kBadScenarios[] = {
    {"not json", "{\n  \"party\": [}\n", "line 2 column 13", "not JSON"},
    {"empty text", "", "line 1 column 1", "not JSON"},
    {"top level not an object", "[1]", "/", "expected an object"},
    {"no party", "{}", "/", "missing member 'party'"},
    {"empty party", R"({"party": []})", "/party", "leader"},
    {"misspelt member", R"({"party": [{"maxhp": 5}]})", "/party/0/maxhp", "unknown member"},
    {"misspelt top member", R"({"party": [{}], "sead": 3})", "/sead", "unknown member"},
    {"text for a number", R"({"party": [{"maxHp": "5"}]})", "/party/0/maxHp", "whole number"},
    {"fraction for a whole number", R"({"party": [{"speed": 1.5}]})", "/party/0/speed",
     "whole number"},
    {"32-bit overflow", R"({"party": [{"speed": 3000000000}]})", "/party/0/speed", "out of range"},
    {"64-bit overflow", R"({"party": [{"maxHp": 18446744073709551615}]})", "/party/0/maxHp",
     "out of range"},
    {"zero maximum", R"({"party": [{"maxHp": 0}]})", "/party/0/maxHp", "at least 1"},
    {"negative enemy maximum", R"({"party": [{}], "opponents": [{}, {"maxHp": -3}]})",
     "/opponents/1/maxHp", "at least 1"},
    {"skill without id", R"({"party": [{"skills": [{"name": "x"}]}]})", "/party/0/skills/0",
     "missing member 'id'"},
    {"duplicate skill", R"({"party": [{"skills": [{"id": "a"}, {"id": "a"}]}]})",
     "/party/0/skills/1/id", "twice"},
    {"skill id of another unit",
     R"({"party": [{"skills": [{"id": "a"}]}, {"skills": [{"id": "a"}]}]})", "/party/1/skills/0/id",
     "twice in the party"},
    {"list expected", R"({"party": [{"skills": {}}]})", "/party/0/skills", "expected a list"},
    {"bool expected", R"({"party": [{}], "flags": {"keepUnitsAlive": 1}})", "/flags/keepUnitsAlive",
     "true or false"},
    {"unknown leader action", R"({"party": [{}], "leader": [{"do": "dance"}]})", "/leader/0/do",
     "unknown leader action 'dance'"},
    {"leader skill unknown",
     R"({"party": [{"skills": [{"id": "a"}]}], "leader": [{"do": "skill", "use": "b"}]})",
     "/leader/0/use", "no skill 'b'"},
    {"leader item unknown", R"({"party": [{}], "leader": [{"do": "item", "use": "x"}]})",
     "/leader/0/use", "no item 'x'"},
    {"attack uses nothing", R"({"party": [{}], "leader": [{"do": "attack", "use": "x"}]})",
     "/leader/0/use", "only a skill or an item"},
    {"delay zero", R"({"party": [{}], "leader": [{"do": "wait", "delayFrames": 0}]})",
     "/leader/0/delayFrames", "at least 1"},
    {"status on a missing unit", R"({"party": [{}], "statuses": [{"unit": "E1", "key": "k"}]})",
     "/statuses/0/unit", "no unit 'E1'"},
    {"status on a malformed name", R"({"party": [{}], "statuses": [{"unit": "P01", "key": "k"}]})",
     "/statuses/0/unit", "no unit 'P01'"},
    {"status for no turn",
     R"({"party": [{}], "statuses": [{"unit": "P1", "key": "k", "turns": 0}]})",
     "/statuses/0/turns", "at least 1"},
    {"unknown status table",
     R"({"party": [{}], "statuses": [{"unit": "P1", "key": "k", "table": "x"}]})",
     "/statuses/0/table", "unknown status table"},
    {"summon of a missing owner", R"({"party": [{}], "summons": [{"owner": "P2"}]})",
     "/summons/0/owner", "no unit 'P2'"},
    {"summon owning a summon", R"({"party": [{}], "summons": [{"owner": "S1"}]})",
     "/summons/0/owner", "no unit 'S1'"},
    {"two summons of one owner",
     R"({"party": [{}], "summons": [{"owner": "P1"}, {"owner": "P1"}]})", "/summons/1/owner",
     "'P1' already has a summon"},
    {"summon without HP", R"({"party": [{}], "summons": [{"owner": "P1", "maxHp": 0}]})",
     "/summons/0/maxHp", "at least 1"},
    {"summon skill number twice",
     R"({"party": [{}], "summons": [{"owner": "P1", "skills": [{"number": 2}, {"number": 2}]}]})",
     "/summons/0/skills/1/number", "appears twice"},
    {"effect timing backwards",
     R"({"party": [{}], "timings": {"effects": [{"key": "a", "hit": 2, "end": 1}]}})",
     "/timings/effects/0/end", "hit <= end"},
    {"effect timing twice",
     R"({"party": [{}], "timings": {"effects": [{"key": "a"}, {"key": "a"}]}})",
     "/timings/effects/1/key", "twice"},
    {"frame limit zero", R"({"party": [{}], "frameLimit": 0})", "/frameLimit", "at least 1"},
    // Start values no unit can hold.
    {"negative party HP", R"({"party": [{"maxHp": 600, "hp": -5}]})", "/party/0/hp",
     "between 1 and maxHp (600)"},
    {"party HP of 0", R"({"party": [{"hp": 0}]})", "/party/0/hp", "between 1 and maxHp (100)"},
    {"party HP above its maximum", R"({"party": [{"maxHp": 600, "hp": 9000}]})", "/party/0/hp",
     "between 1 and maxHp (600)"},
    {"opponent below 1 HP", R"({"party": [{}], "opponents": [{}, {"hp": -5}]})",
     "/opponents/1/hp", "between 1 and maxHp (100)"},
    {"opponent above its maximum", R"({"party": [{}], "opponents": [{"maxHp": 50, "hp": 51}]})",
     "/opponents/0/hp", "between 1 and maxHp (50)"},
    {"summon above its maximum",
     R"({"party": [{}], "summons": [{"owner": "P1", "maxHp": 80, "hp": 81}]})", "/summons/0/hp",
     "between 1 and maxHp (80)"},
    {"energy above the pool", R"({"party": [{"maxEnergy": 10, "energy": 11}]})",
     "/party/0/energy", "between 0 and maxEnergy (10)"},
    {"negative energy", R"({"party": [{"maxEnergy": 10, "energy": -1}]})", "/party/0/energy",
     "between 0 and maxEnergy (10)"},
    {"energy without a pool", R"({"party": [{"energy": 5}]})", "/party/0/energy",
     "between 0 and maxEnergy (0)"},
    {"negative maximum energy", R"({"party": [{"maxEnergy": -1}]})", "/party/0/maxEnergy",
     "at least 0"},
    {"negative opponent energy", R"({"party": [{}], "opponents": [{"maxEnergy": -2}]})",
     "/opponents/0/maxEnergy", "at least 0"},
    {"party level 0", R"({"party": [{"level": 0}]})", "/party/0/level", "at least 1"},
    {"opponent level 0", R"({"party": [{}], "opponents": [{"level": 0}]})", "/opponents/0/level",
     "at least 1"},
    {"summon level 0", R"({"party": [{}], "summons": [{"owner": "P1", "level": 0}]})",
     "/summons/0/level", "at least 1"},
    {"pointer escapes", R"({"party": [{"a/b~": 1}]})", "/party/0/a~1b~0", "unknown member"},
};

// Runs each row through Parse. The checks do not abort, so one wrong row does not hide the rows
// after it; an exception of another type is not caught here and ends the test as a failure.
TEST(BattleScenarioTest, BadScenariosNameThePlaceInTheFile) {
  for (const auto& bad : kBadScenarios) {
    SCOPED_TRACE(bad.name);
    try {
      BattleScenario::Parse(bad.json);
      // Reached only if Parse accepted the text; without it a row that no longer throws would pass
      // unnoticed.
      ADD_FAILURE() << "parsed";
    } catch (const ScenarioError& error) {
      EXPECT_EQ(error.Place(), bad.place);
      const std::string message = error.what();
      // Searching backwards from position 0 can match only at the very start, so this tests that
      // the message begins with the place, a colon and a space.
      EXPECT_EQ(message.rfind(std::string(bad.place) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;
    }
  }
}

// When the file itself cannot be read there is no position inside it to name, so the place of the
// error is the path that was passed in.
TEST(BattleScenarioTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
  const std::string folder = Engine::Application::TemporaryCachePath();
  // The folder has to exist for the second case: a path to nothing would be the first case again,
  // not a folder given where a file is expected. Creating it again is harmless if it is already
  // there.
  std::filesystem::create_directories(folder);
  const struct {
    std::string path;
    const char* what;
  } cases[] = {
      {"/nonexistent-folder/scenario.json", "cannot open the file"},
      {folder, "not a file"},
  };
  // Same pattern as the table of bad texts: the path labels the case, and a load that succeeds is
  // recorded as a failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      BattleScenario::Load(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const ScenarioError& error) {
      EXPECT_EQ(error.Place(), c.path);
      EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Orlith::Testing
