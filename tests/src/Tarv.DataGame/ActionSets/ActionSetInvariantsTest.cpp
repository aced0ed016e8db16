// Properties every declared set keeps: it builds, its basic action exists, it speaks only the
// vocabulary, its status lines name registered kinds of the right table, instant lines store
// nothing, sets the tables call identical build identical lists, and exactly its declared
// members answer by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "tests/src/Tarv.DataGame/ActionSets/ActionSetKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Orlith::Testing::TestWorld;

namespace K = Tarv::DataGame::ActionSetKeys;
namespace M = Tarv::DataGame::ActionSetMembers;
namespace Kit = Orlith::Testing::ActionSetKit;
using Tarv::DataGame::ActionSets::ActionSetBase;
using Tarv::DataGame::ActionSets::ActionSetDeclaration;

std::set<std::string_view> Vocabulary() {
  std::set<std::string_view> all(K::kAllKeys.begin(), K::kAllKeys.end());
  all.insert(K::kAddedKeys.begin(), K::kAddedKeys.end());
  return all;
}

TEST(ActionSetInvariants, EveryLabelHasItsOwnText) {
  std::set<std::string_view> seen;
  for (const std::string_view key : K::kAllKeys) EXPECT_TRUE(seen.insert(key).second) << key;
  for (const std::string_view key : K::kAddedKeys) EXPECT_TRUE(seen.insert(key).second) << key;
  std::set<std::string_view> members;
  for (const std::string_view name : M::kAllMembers)
    EXPECT_TRUE(members.insert(name).second) << name;
}

// The status roles by table: each must be a kind the battle's status table registers
// (a label text of its table's catalogue), never an unregistered one.
TEST(ActionSetInvariants, StatusKeysAreRegisteredKindsOfTheirTable) {
  const std::vector<std::string_view> buffs = {
      K::StatusAccuracyUp,   K::StatusAttackUp,     K::StatusBerserk,   K::StatusCounterUp,
      K::StatusCritUp,       K::StatusDebuffResist, K::StatusDefenseUp, K::StatusEvasionUp,
      K::StatusInvulnerable, K::StatusPoolShield,   K::StatusReflect,   K::StatusRegen01,
      K::StatusRegen02,      K::StatusRegenWard,    K::StatusTrueAim};
  const std::vector<std::string_view> debuffs = {
      K::StatusAccuracyDown,  K::StatusAgilityDown, K::StatusAttackDown, K::StatusAttackDown2,
      K::StatusDamageTakenUp, K::StatusDispelDot,   K::StatusDot01,      K::StatusDot02,
      K::StatusDot03,         K::StatusDot04,       K::StatusDot05,      K::StatusDot06,
      K::StatusDotStun,       K::StatusEvasionDown, K::StatusHealBlock,  K::StatusLeechMark,
      K::StatusLifeDrain,     K::StatusSilence,     K::StatusStun,       K::StatusStun2,
      K::StatusStun3,         K::StatusTraitSeal,   K::StatusWeaken};
  const std::regex buff("Buff(0[1-9]|[1-7][0-9]|8[0-7])");
  const std::regex debuff("Debuff(0[1-9]|[1-7][0-9]|8[0-5])");
  for (const std::string_view key : buffs) {
    EXPECT_TRUE(std::regex_match(std::string(key), buff)) << key;
  }
  for (const std::string_view key : debuffs) {
    EXPECT_TRUE(std::regex_match(std::string(key), debuff)) << key;
  }
  // The roles the rules name outright.
  EXPECT_EQ(K::StatusBerserk, Tarv::Config::BattleKeys::Buff31);          // starts at 100
  EXPECT_EQ(K::StatusDamageTakenUp, Tarv::Config::BattleKeys::Debuff09);  // warded by Buff28
  EXPECT_EQ(K::StatusHealBlock, Tarv::Config::BattleKeys::HealBlock);
  EXPECT_EQ(K::StatusDebuffResist, Tarv::Config::BattleKeys::Buff29);  // the undispellable buff
}

TEST(ActionSetInvariants, EveryDeclarationBuildsWithinTheVocabulary) {
  TestWorld world;
  const std::set<std::string_view> vocabulary = Vocabulary();
  // The keys that store nothing. The bundle is instant too but hands its turns to the four
  // buffs it applies, so its lines carry them.
  const std::set<std::string_view> instant = {K::EffectDispel, K::EffectPoolDrain,
                                              K::EffectHealSelf};
  const auto declarations = ActionSetBase::AllDeclarations();
  EXPECT_GE(declarations.size(), 57u);
  for (const ActionSetDeclaration* decl : declarations) {
    SCOPED_TRACE(std::string(decl->TypeName));
    for (const auto& row : decl->Entries) {
      for (const std::string_view key : {row.Name, row.Kind, row.Anim, row.Target}) {
        EXPECT_TRUE(vocabulary.count(key)) << "entry " << row.Id << ": " << key;
      }
      if (!row.Tag.empty()) {
        EXPECT_TRUE(vocabulary.count(row.Tag)) << row.Tag;
      }
      for (std::size_t i = 0; i < row.Effects.Count; ++i) {
        const auto& line = row.Effects.Items[i];
        EXPECT_TRUE(vocabulary.count(line.Key)) << line.Key;
        if (instant.count(line.Key)) {
          EXPECT_EQ(line.Turns, 0) << line.Key;
        }
      }
    }
    for (const auto& anchor : decl->Anchors) {
      EXPECT_TRUE(vocabulary.count(anchor.Key)) << anchor.Key;
      if (!anchor.Path.empty()) {
        EXPECT_TRUE(vocabulary.count(anchor.Path)) << anchor.Path;
      }
    }
    for (const auto& record : decl->Records)
      EXPECT_TRUE(vocabulary.count(record.Key)) << record.Key;

    Kit::Unit unit = Kit::MakeUnit(world, decl->TypeName);
    ASSERT_TRUE(unit.set);
    unit.set->SetStats(Kit::Stats(100));
    unit.set->BuildEntries();
    ASSERT_FALSE(unit.Entries().empty()) << "no basic action";
    ASSERT_EQ(unit.Entries().size(), decl->Entries.size());
    Engine::Object::DestroyImmediate(unit.object);
  }
}

// A set answers its declared members and no other member name of the prefab contract.
TEST(ActionSetInvariants, ExactlyTheDeclaredMembersAnswer) {
  TestWorld world;
  std::set<std::string_view> universe(M::kAllMembers.begin(), M::kAllMembers.end());
  const auto declarations = ActionSetBase::AllDeclarations();
  for (const ActionSetDeclaration* decl : declarations) {
    for (const auto& member : decl->Members) universe.insert(member.Name);
  }
  for (const ActionSetDeclaration* decl : declarations) {
    SCOPED_TRACE(std::string(decl->TypeName));
    Kit::Unit unit = Kit::MakeUnit(world, decl->TypeName);
    ASSERT_TRUE(unit.set);
    std::set<std::string_view> own;
    for (const auto& member : decl->Members) own.insert(member.Name);
    for (const std::string_view name : universe) {
      EXPECT_EQ(unit.set->DeclaresMember(name), own.count(name) == 1) << name;
    }
    Engine::Object::DestroyImmediate(unit.object);
  }
}

// The tables give these groups as identical: same lists field by field at any base.
TEST(ActionSetInvariants, IdenticalSetsBuildEqualLists) {
  TestWorld world;
  const std::vector<std::vector<std::string>> groups = {
      {"ActionSet004", "ActionSet005", "ActionSet006", "ActionSet007"},
      {"ActionSet014", "ActionSet016", "ActionSet017", "ActionSet019", "ActionSet020"},
      {"ActionSet015", "ActionSet018"},
      {"ActionSet021", "ActionSet022"},
      {"ActionSet027", "ActionSet028"},
      {"ActionSet029", "ActionSet032"},
      {"ActionSet046", "ActionSet048"}};
  for (const auto& group : groups) {
    for (const std::uint32_t base : {0u, 7u, 150u, 4294967295u}) {
      std::vector<std::vector<std::string>> built;
      for (const std::string& type : group) {
        Kit::Unit unit = Kit::MakeUnit(world, type);
        ASSERT_TRUE(unit.set) << type;
        unit.set->SetStats(Kit::Stats(base));
        unit.set->BuildEntries();
        std::vector<std::string> fields;
        for (const auto& e : unit.Entries()) {
          std::string lines;
          for (const auto& line :
               e->Effects.value_or(std::vector<Tarv::DataGame::EntryRequirement>{})) {
            lines += line.Key + "/" + std::to_string(line.Value) + "/" + std::to_string(line.Turns);
          }
          fields.push_back(
              std::to_string(e->Id) + "|" + std::to_string(e->Order) + "|" + e->NameKey + "|" +
              e->KindKey + "|" + e->AnimKey + "|" + e->TargetKey + "|" + std::to_string(e->Value) +
              "|" + std::to_string(e->UpperValue.value_or(-1)) + "|" + std::to_string(e->Weight) +
              "|" + std::to_string(e->Cooldown) + "|" + e->TagKey + "|" +
              std::to_string(e->Restricted) + std::to_string(e->Basic) + std::to_string(e->MarkA) +
              std::to_string(e->MarkB) + std::to_string(e->Locked) + std::to_string(e->LowHealth) +
              "|" + std::to_string(e->Effects.has_value()) + lines);
        }
        built.push_back(fields);
        Engine::Object::DestroyImmediate(unit.object);
      }
      for (std::size_t i = 1; i < built.size(); ++i) {
        EXPECT_EQ(built[i], built[0]) << group[i] << " vs " << group[0] << " at base " << base;
      }
    }
  }
}

}  // namespace
