/*
 * These tests drive an AutoSkillPicker through the PartyUnit that owns it. Load fills a map of
 * definitions, which the definition loader reads, and binds a profile to the owner, which in turn
 * loads the picker. ChosenId then asks for one choice and so plays one turn: cooldowns count down
 * and the chosen skill's cooldown starts, which makes the number and order of calls matter. The
 * owner draws from the fixture's random stream, so a test can reseed it or replay a copy. Status
 * effects and energy costs come from the registered doubles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.DataGame/Battle/UnitTestDoubles.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
using Testing::RecordingFigure;
using Testing::RegisteredDoubles;

// A string_view does not convert to std::string implicitly, so the keys pass through here where a
// string is needed.
std::string S(std::string_view text) { return std::string(text); }

// The constructor's defaults let a test write only the columns it cares about, such as {"s1", 2}
// for an id and a cooldown.
struct SkillRow {
  SkillRow(std::string id, std::int64_t cooldown = 0, std::int64_t cost = 0,
           std::string typeKey = "", std::string firstEffect = "")
      : id(std::move(id)),
        cooldown(cooldown),
        cost(cost),
        typeKey(std::move(typeKey)),
        firstEffect(std::move(firstEffect)) {}
  std::string id;
  std::int64_t cooldown;
  std::int64_t cost;
  std::string typeKey;
  std::string firstEffect;
};

class AutoSkillPickerTest : public ::testing::Test {
 protected:
  AutoSkillPickerTest() {
    auto object = world_.CreateObject("Party");
    owner_ = object->AddComponent<PartyUnit>();
    owner_->SetFigure(world_.CreateObject("Figure")->AddComponent<RecordingFigure>());
    picker_ = object->AddComponent<AutoSkillPicker>();
    // Load talks only to the owner, so the picker gets its skills by way of the owner's profile
    // binding.
    owner_->SetSkillPicker(picker_);
    owner_->SetId("party-2");
    // The owner keeps the address, not a copy. Assigning a new stream to random_ therefore reseeds
    // the choices without another call here.
    owner_->SetRandomStream(&random_);
    doubles_.statuses->AddUnit("party-2");
    doubles_.statuses->AddUnit("enemy-1");
    target_ = world_.CreateObject("Target")->AddComponent<PartyUnit>();
    target_->SetId("enemy-1");

    profile_ = std::make_shared<Managers::UnitProfile>();
    profile_->MaxHp = 100;
    profile_->MaxEnergy = 100;
    profile_->SetSourceA(Engine::ScriptableObject::CreateInstance<Data::EffectSource>());
    // The loader is set on the class and not on one picker, so each fixture's constructor puts in
    // its own. It awaits nothing, which lets Load expect a finished task.
    AutoSkillPicker::SetDefinitionLoader(
        [this](const std::string& id) -> Engine::Task<Engine::Ref<Engine::Object>> {
          const auto found = content_.find(id);
          // An id without content gives an empty reference and no exception.
          co_return found == content_.end() ? Engine::Ref<Engine::Object>()
                                            : Engine::Ref<Engine::Object>(found->second);
        });
  }

  // Puts the skills into the content and the profile's id list, then binds the owner.
  void Load(const std::vector<SkillRow>& rows, std::vector<std::string> extraIds = {}) {
    std::vector<std::string> ids;
    for (const SkillRow& row : rows) {
      auto definition = Engine::ScriptableObject::CreateInstance<PartySkillDefinition>();
      definition->SkillId = row.id;
      definition->SkillName = "skill " + row.id;
      definition->Cooldown = row.cooldown;
      definition->Cost = row.cost;
      // With an empty typeKey the definition keeps the TypeKey it was created with.
      if (!row.typeKey.empty()) definition->TypeKey = row.typeKey;
      if (!row.firstEffect.empty()) {
        auto effect = Engine::ScriptableObject::CreateInstance<Data::EffectDefinition>();
        effect->Key = row.firstEffect;
        effects_.push_back(effect);
        definition->Effects.push_back(effect);
      }
      // An entry with the same id is replaced, so a test can load a skill again with another
      // cooldown.
      content_[row.id] = definition;
      ids.push_back(row.id);
    }
    // These ids reach the profile without any content behind them, so the loader finds nothing for
    // them.
    ids.insert(ids.end(), extraIds.begin(), extraIds.end());
    // The list is replaced, not extended: skills from an earlier Load stay in content_ but are no
    // longer the unit's.
    profile_->SkillIds = ids;
    auto task = owner_->SetProfileAsync(profile_);
    ASSERT_TRUE(task.IsCompleted());
    // Result rethrows an exception stored in the task, so a failed load does not pass unnoticed.
    task.Result();
  }

  // Returns the skill's id, or the action kind (attack or guard) when the choice carries no skill.
  // Each call changes the cooldowns, so calling it twice is two turns.
  std::string ChosenId() {
    const auto choice = picker_->ChooseSkill(*target_);
    if (!choice.second) return choice.first;
    return *choice.second->SkillId();
  }

  // Declared first, so it is built before and destroyed after the members that refer to objects
  // created in it.
  Orlith::Testing::TestWorld world_;
  RegisteredDoubles doubles_;
  Engine::RandomStream random_{1234};
  Engine::Ref<PartyUnit> owner_;
  Engine::Ref<PartyUnit> target_;
  Engine::Ref<AutoSkillPicker> picker_;
  std::shared_ptr<Managers::UnitProfile> profile_;
  std::map<std::string, std::shared_ptr<PartySkillDefinition>> content_;
  std::vector<std::shared_ptr<Data::EffectDefinition>> effects_;
};

// ---- loading --------------------------------------------------------------------------------

TEST_F(AutoSkillPickerTest, LoadingSkipsMissingIdsAndTakesUsableItemSkills) {
  auto itemSkill = [](std::string id, std::int64_t level, std::string_view kind) {
    auto skill = std::make_shared<Data::SkillRecord>();
    skill->SetSkillId(std::move(id));
    skill->SetLevel(level);
    skill->Kind = std::string(kind);
    return skill;
  };
  // The item skills must be in the profile before Load, because binding the profile is what reads
  // them.
  profile_->Skills = Managers::UnitProfile::SkillList{
      itemSkill("i1", 1, Keys::SkillKindB), itemSkill("i2", 0, Keys::SkillKindB),
      itemSkill("i3", 2, "OtherKind"), itemSkill("i4", 3, Keys::SkillKindSingle)};
  Load({{"s1", 2}, {"s2", 0}}, {"missing"});
  ASSERT_EQ(picker_->Skills().size(), 2u);
  EXPECT_EQ(*picker_->Skills()[0]->SkillId(), "s1");
  EXPECT_EQ(picker_->Skills()[0]->Cooldown(), 2);
  // i2 drops out because its level is 0 and i3 because of its kind; the order of the others is
  // kept.
  ASSERT_EQ(picker_->ExtraSkills().size(), 2u);
  EXPECT_EQ(*picker_->ExtraSkills()[0]->SkillId(), "i1");
  EXPECT_EQ(*picker_->ExtraSkills()[1]->SkillId(), "i4");
  EXPECT_EQ(picker_->GetDefinitions().size(), 2u);
  // Two profile skills and two item skills share one table of counters. All start at 0, even s1
  // with its cooldown of 2, so each skill is ready on the first turn.
  EXPECT_EQ(picker_->Cooldowns().size(), 4u);
  for (const auto& [id, turns] : picker_->Cooldowns()) EXPECT_EQ(turns, 0) << id;
  // The status view shows the picker's definitions.
  EXPECT_EQ(owner_->GetStatusSkills(), picker_->GetDefinitions());
}

TEST_F(AutoSkillPickerTest, ASkillIdThatComesTwiceFailsTheLoading) {
  // The same id arrives once as an item skill and once through the profile's id list. Both would
  // need the same cooldown counter, so loading fails instead of merging them.
  auto duplicate = std::make_shared<Data::SkillRecord>();
  duplicate->SetSkillId(std::string("s1"));
  duplicate->SetLevel(1);
  duplicate->Kind = std::string(Keys::SkillKindDefault);
  profile_->Skills = Managers::UnitProfile::SkillList{duplicate};
  auto definition = Engine::ScriptableObject::CreateInstance<PartySkillDefinition>();
  definition->SkillId = "s1";
  content_["s1"] = definition;
  profile_->SkillIds = std::vector<std::string>{"s1"};
  owner_->SetProfile(profile_);
  auto task = picker_->InitAsync(owner_.Get());
  // The failure is kept in the finished task and surfaces only when Result is called.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_THROW(task.Result(), Engine::InvalidOperationError);
  EXPECT_THROW(picker_->InitAsync(nullptr).Result(), Engine::ArgumentNullError);
}

// ---- the choice -----------------------------------------------------------------------------

TEST_F(AutoSkillPickerTest, ACooldownOfThreeIsReadyAgainOnTheThirdTurnAfter) {
  Load({{"slow", 3}});
  EXPECT_EQ(ChosenId(), "slow");  // turn t
  // The countdown comes before the search for a ready skill. The counter goes from 3 to 2, then 1,
  // and reaches 0 within the call for t + 3, which can choose the skill again and sets the counter
  // back to 3.
  EXPECT_NE(ChosenId(), "slow");  // t + 1
  EXPECT_NE(ChosenId(), "slow");  // t + 2
  EXPECT_EQ(ChosenId(), "slow");  // t + 3
  EXPECT_EQ(picker_->CooldownOf("slow"), 3);
}

TEST_F(AutoSkillPickerTest, CooldownsOfOneOrZeroAllowConsecutiveTurns) {
  // A cooldown of 1 drops to 0 at the start of the next turn, so it behaves like 0.
  for (const std::int64_t cooldown : {0, 1}) {
    Load({{"quick", cooldown}});
    for (int turn = 0; turn < 4; ++turn) EXPECT_EQ(ChosenId(), "quick") << cooldown << " " << turn;
  }
}

TEST_F(AutoSkillPickerTest, ASkillTheTargetAlreadySuffersGivesWayUnlessItIsTheOnlyOne) {
  Load({{"poison", 0, 0, "", S(Keys::DisablingDebuffA)}});
  doubles_.statuses->SetDebuff("enemy-1", S(Keys::DisablingDebuffA));
  // The rejection is only a preference: with no other ready skill, the rejected one is still used.
  EXPECT_EQ(ChosenId(), "poison");  // rejected, but the only ready one

  Load({{"poison", 0, 0, "", S(Keys::DisablingDebuffA)}, {"strike", 0}});
  // The debuff is still on the target. Many seeds show that strike wins by rule and not by a lucky
  // draw; once the debuff is cleared below, the same seeds produce both skills.
  for (std::int32_t seed = 0; seed < 20; ++seed) {
    random_ = Engine::RandomStream(seed);
    EXPECT_EQ(ChosenId(), "strike") << "seed " << seed;
  }
  doubles_.statuses->Clear("enemy-1", S(Keys::DisablingDebuffA));
  std::set<std::string> seen;
  for (std::int32_t seed = 0; seed < 20; ++seed) {
    random_ = Engine::RandomStream(seed);
    seen.insert(ChosenId());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"poison", "strike"}));
}

TEST_F(AutoSkillPickerTest, ASkillCostingOneAboveTheEnergyIsNotReady) {
  Load({{"costly", 0, 50}});
  // A cost equal to the energy is still affordable; only 51 against 50 is too much.
  owner_->SetEnergy(50);
  EXPECT_EQ(ChosenId(), "costly");
  doubles_.host->costSurcharge = 1;  // the preview raises the cost to 51
  const std::string choice = ChosenId();
  EXPECT_TRUE(choice == Keys::AttackActionKind || choice == Keys::GuardActionKind) << choice;
  ASSERT_FALSE(doubles_.host->previewed.empty());
  // The host is asked with the skill's base cost of 50 and adds the surcharge itself.
  EXPECT_EQ(doubles_.host->previewed.back(), (std::pair<std::string, std::int64_t>{"party-2", 50}));
}

TEST_F(AutoSkillPickerTest, WithoutAReadySkillOneTurnInFourIsAGuardFromTheBattlesStream) {
  Load({});
  // The same seed replays the same turns: guard exactly where the stream's Range(0, 4) is 0.
  Engine::RandomStream replay = random_;
  int guards = 0;
  for (int turn = 0; turn < 200; ++turn) {
    // The copy stays in step only if a turn without a ready skill draws exactly once, so an extra
    // draw in the picker would break this comparison.
    const bool guard = replay.Range(0, 4) == 0;
    guards += guard ? 1 : 0;
    EXPECT_EQ(ChosenId(), S(guard ? Keys::GuardActionKind : Keys::AttackActionKind)) << turn;
  }
  // 200 turns at one in four give about 50 guards; the bounds leave 25 on either side.
  EXPECT_GT(guards, 25);
  EXPECT_LT(guards, 75);

  // Here the debuff is on the acting unit, not on the target, and either key forces the guard.
  for (const auto key : {Keys::DisablingDebuffA, Keys::DisablingDebuffB}) {
    doubles_.statuses->SetDebuff("party-2", S(key));
    const Engine::RandomStream before = random_;
    for (int turn = 0; turn < 10; ++turn) EXPECT_EQ(ChosenId(), S(Keys::GuardActionKind));
    // NextDouble moves a stream on, so it needs a copy that is not const.
    Engine::RandomStream untouched = before;
    EXPECT_EQ(random_.NextDouble(), untouched.NextDouble());  // a forced guard draws nothing
    doubles_.statuses->Clear("party-2", S(key));
  }
}

TEST_F(AutoSkillPickerTest, TheChoiceNeedsTheBattlesServicesAndStream) {
  Load({{"s1", 0}});
  owner_->SetRandomStream(nullptr);
  EXPECT_THROW(picker_->ChooseSkill(*target_), Engine::InvalidOperationError);
  // The stream goes back in first, so that the next exception comes from the emptied registry
  // slot.
  owner_->SetRandomStream(&random_);
  Core::SceneReferenceRegistry::SetSlot1(nullptr);
  EXPECT_THROW(picker_->ChooseSkill(*target_), Engine::NullReferenceError);
  Core::SceneReferenceRegistry::SetSlot0(nullptr);
  EXPECT_THROW(picker_->ChooseSkill(*target_), Engine::NullReferenceError);
  // This picker was never attached to a unit, so it has no owner to ask.
  auto unowned = world_.CreateObject("Loose")->AddComponent<AutoSkillPicker>();
  EXPECT_THROW(unowned->ChooseSkill(*target_), Engine::NullReferenceError);
}

// ---- cooldown effects ---------------------------------------------------------------------------

TEST_F(AutoSkillPickerTest, AddAndReduceCooldownFollowTheirTables) {
  struct Case {
    const char* name;
    bool add;
    std::int32_t amount;
    // 0 means all skills, 3 those of SkillTypeC and -1 a random one when adding. Other codes, such
    // as 9, change nothing.
    std::int32_t code;
    std::int64_t start;
    std::int64_t a, b;  // the SkillTypeA and the SkillTypeC skill afterwards
  };
  // Adding and reducing differ at the lower end: adding -1 to all at 0 leaves -1, while reducing 3
  // by 5 stops at 0.
  const Case cases[] = {
      {"add 2 to all at 0", true, 2, 0, 0, 2, 2},
      {"add 2 to all at 3", true, 2, 0, 3, 5, 5},
      {"add -1 to all at 0 sets -1", true, -1, 0, 0, -1, -1},
      {"add to type C only", true, 2, 3, 3, 3, 5},
      {"add with an unknown code", true, 2, 9, 3, 3, 3},
      {"reduce all", false, 2, 0, 3, 1, 1},
      {"reduce never below 0", false, 5, 0, 3, 0, 0},
      {"reduce type C only", false, 5, 3, 3, 3, 0},
      {"reduce ignores the random code", false, 5, -1, 3, 3, 3},
  };
  auto extra = std::make_shared<Data::SkillRecord>();
  extra->SetSkillId(std::string("item"));
  extra->SetLevel(1);
  extra->Kind = std::string(Keys::SkillKindDefault);
  // The item skill has the type that code 3 selects, so its unchanged counter shows that item
  // skills are left out as a group and not because of their type.
  extra->SetTypeKey(std::string(Keys::SkillTypeC));
  profile_->Skills = Managers::UnitProfile::SkillList{extra};
  Load({{"a", 0, 0, S(Keys::SkillTypeA)}, {"c", 0, 0, S(Keys::SkillTypeC)}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one picker, so each counter is set again before every case.
    picker_->SetCooldown("a", c.start);
    picker_->SetCooldown("c", c.start);
    picker_->SetCooldown("item", 3);
    if (c.add) {
      owner_->ExtendCooldowns(c.amount, c.code);
    } else {
      owner_->ReduceCooldowns(c.amount, c.code);
    }
    EXPECT_EQ(picker_->CooldownOf("a"), c.a);
    EXPECT_EQ(picker_->CooldownOf("c"), c.b);
    EXPECT_EQ(picker_->CooldownOf("item"), 3);  // item skills only count down by turns
  }
}

TEST_F(AutoSkillPickerTest, ARandomCooldownChangeHitsOneSkillAndNeverGoesBelowZero) {
  Load({{"a", 0}, {"b", 0}});
  picker_->SetCooldown("a", 2);
  picker_->SetCooldown("b", 2);
  // 2 - 4 stops at 0 for the skill that is hit, unlike the addition to all skills, which can go
  // below zero. The other skill keeps its 2, and either may be the one.
  picker_->AddCooldown(-4, AutoSkillPicker::RandomSkill);
  const std::int64_t a = *picker_->CooldownOf("a");
  const std::int64_t b = *picker_->CooldownOf("b");
  EXPECT_TRUE((a == 0 && b == 2) || (a == 2 && b == 0)) << a << " " << b;
  std::set<std::string> hit;
  for (std::int32_t seed = 0; seed < 20; ++seed) {
    random_ = Engine::RandomStream(seed);
    // With both counters at 0 beforehand, a 3 marks the skill that was hit.
    picker_->SetCooldown("a", 0);
    picker_->SetCooldown("b", 0);
    picker_->AddCooldown(3, AutoSkillPicker::RandomSkill);
    hit.insert(*picker_->CooldownOf("a") == 3 ? "a" : "b");
  }
  EXPECT_EQ(hit, (std::set<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace Tarv::DataGame
