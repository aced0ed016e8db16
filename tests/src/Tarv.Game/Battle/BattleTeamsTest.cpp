// The controller's sides: unit ids, side membership, lookups, target picks and the speed rule.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/UnitPopupTexts.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "tests/src/Tarv.Game/Battle/ControllerTestFixture.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;

using BattleTeamsTest = ControllerTest;

// The controller signs up in two places, slot 0 of the registry and the timeline's speed provider,
// and its destruction has to undo both. The checks follow DestroyImmediate with no frame stepped
// between, so the cleanup must have happened by the time that call returns.
TEST_F(BattleTeamsTest, RegistersInSlotZeroAndLeavesItOnDestruction) {
  EXPECT_TRUE(Tarv::Core::SceneReferenceRegistry::GetSlot0().Holds(controller_.Get()));
  Engine::Object::DestroyImmediate(controller_->GetGameObject());
  EXPECT_FALSE(Tarv::Core::SceneReferenceRegistry::GetSlot0());
  EXPECT_FALSE(timeline_->HasSpeedProvider()) << "the gauge must not ask a destroyed controller";
}

// The controller hands the rules' popup texts down to the units while it lives.
TEST_F(BattleTeamsTest, TheUnitsGainPopupsTakeTheRulesTextsWhileTheControllerLives) {
  using Texts = Tarv::DataGame::UnitPopupTexts;
  const std::string hpGain(Tarv::Game::EffectKeys::StyleHpGain);
  const std::string poolGain(Tarv::Game::EffectKeys::StylePoolGain);
  const std::string neutral(Tarv::Game::EffectKeys::StyleDefault);
  // The energy amount arrives as finished text and is shown as given, which is why "2.5" keeps its
  // decimals. HP gains are whole numbers, and a gain of 0 takes the neutral style instead of the
  // gain style.
  EXPECT_EQ(Texts::EnergyGain("5"), Texts::Popup("+5 EN", poolGain));
  EXPECT_EQ(Texts::EnergyGain("2.5"), Texts::Popup("+2.5 EN", poolGain));
  EXPECT_EQ(Texts::HpGain(12), Texts::Popup("+12 HP", hpGain));
  EXPECT_EQ(Texts::HpGain(0), Texts::Popup("+0 HP", neutral));
  Engine::Object::DestroyImmediate(controller_->GetGameObject());
  // With the controller gone the text is built from the prefix and suffix in BattleKeys again.
  // Only the text half of the popup is compared; the style is left open here.
  EXPECT_EQ(Texts::EnergyGain("5").first,
            std::string(Keys::EnergyGainPrefix) + "5" + std::string(Keys::EnergyGainSuffix));
}

TEST_F(BattleTeamsTest, UnitIdsAreVersionFourAndNeverRepeat) {
  FakeUnit& ally = AddAlly();
  FakeUnit& opponent = AddOpponent();
  SetSides();
  std::set<std::string> seen;
  for (const FakeUnit* unit : {&ally, &opponent}) {
    const std::string& id = unit->Id;
    // This is an ASSERT because the checks below index into the string. In the 8-4-4-4-12 form the
    // third group starts at 8+1+4+1 = 14, where the version digit sits, and the fourth at 14+4+1 =
    // 19, where the variant digit sits.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(Engine::Guid::Parse(id).ToString(), id) << "lower-case standard form";
    EXPECT_EQ(id[14], '4') << "version 4";
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << "RFC 4122 variant";
    seen.insert(id);
  }
  // The same units in a new battle, from the same seed: new ids, and the old ones are gone.
  const std::string oldId = ally.Id;
  controller_->ResetBattle();
  controller_->SetRandomSeed(20);
  SetSides();
  seen.insert(ally.Id);
  seen.insert(opponent.Id);
  // Two units in two battles make 2 x 2 = 4 ids. The set drops duplicates, so one repeated id
  // would leave fewer than four.
  EXPECT_EQ(seen.size(), 4u);
  // The same unit object is in the battle again, yet its former id must not find it: an id is good
  // for one battle only.
  EXPECT_THROW(controller_->GetUnit(oldId), Engine::KeyNotFoundError);
  EXPECT_EQ(&controller_->GetUnit(ally.Id), &ally);
}

TEST_F(BattleTeamsTest, SidesFollowTheListsAndSummonsTheirOwner) {
  FakeUnit& ally = AddAlly();
  FakeUnit& opponent = AddOpponent();
  SetSides();
  OwnedSummonUnit summon("summon");
  // The owner's id is read after SetSides, once the battle has given out its ids; a value taken
  // earlier could name nobody. The summon joins through AddUnit and not through the opponents'
  // list, so the owner is the only link to its side.
  summon.OwnerId = opponent.Id;
  controller_->AddUnit(summon, 0, Keys::AltUnitKind, true);

  EXPECT_FALSE(controller_->IsOpponentSide(ally.Id));
  EXPECT_TRUE(controller_->IsOpponentSide(opponent.Id));
  EXPECT_TRUE(controller_->IsOpponentSide(summon.Id)) << "in no list, on its owner's side";
  // An unknown id counts as not on the opponent side and does not throw, unlike GetUnit.
  EXPECT_FALSE(controller_->IsOpponentSide("not-in-the-battle"));
  EXPECT_EQ(timeline_->FindEntry(summon.Id), nullptr) << "a summon has no gauge entry";
  EXPECT_NE(timeline_->FindEntry(opponent.Id), nullptr);
}

TEST_F(BattleTeamsTest, LookupsOfUnknownIdsFailClearly) {
  AddAlly();
  SetSides();
  EXPECT_THROW(controller_->GetUnit("missing"), Engine::KeyNotFoundError);
  // No action has aimed yet, so there is no current target to look up, and the call fails the same
  // way as a lookup of an unknown id.
  EXPECT_THROW(controller_->GetCurrentTarget(), Engine::KeyNotFoundError);
  EXPECT_EQ(controller_->GetPlayerLeader(), nullptr) << "a first unit that is no party unit";
  // This direct query throws without a party leader, while CanLeaderAfford on the slot interface
  // answers false in the same situation.
  EXPECT_THROW(controller_->LeaderCanAfford(1), Engine::NullReferenceError);
  controller_->ResetBattle();
  // An empty party is a different case from a first unit of the wrong kind: after the reset there
  // is no first unit to look at, so the call throws where it returned null above.
  EXPECT_THROW(controller_->GetPlayerLeader(), Engine::IndexOutOfRangeError);
}

TEST_F(BattleTeamsTest, MissingAssetNamesItsKey) {
  // The message itself is compared, so the error is caught by hand; EXPECT_THROW would check its
  // type alone.
  try {
    controller_->GetLoadedAsset("Revive-FX", true);
    FAIL() << "no error";
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_EQ(std::string(error.what()), std::string(Keys::MissingAssetMessage) + "Revive-FX");
  }
}

TEST_F(BattleTeamsTest, SpeedRule) {
  struct Case {
    const char* name;
    std::int32_t base;
    float bane;   // 0: none
    float haste;  // 0: none
    std::int32_t expected;
  };
  // Bane comes off first and haste works on what is left: 120 less 25% is 90, and 90 plus 50% is
  // 135, where adding the two percentages up would give 150. Haste on speed 1 adds 0.5, which
  // truncates to 0. A base below 1 is raised to 1 before haste applies, so -40 with 100% haste
  // gives 1 + 1 = 2.
  const Case cases[] = {
      {"bane then haste", 120, 25.0f, 50.0f, 135},
      {"bane 100 leaves nothing for haste", 120, 100.0f, 50.0f, 1},
      {"haste on speed 1 truncates to 0", 1, 0.0f, 50.0f, 1},
      {"no status", 120, 0.0f, 0.0f, 120},
      {"zero base counts as 1", 0, 0.0f, 0.0f, 1},
      {"negative base counts as 1", -40, 0.0f, 100.0f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller_->ResetBattle();
    // The lists are emptied along with the controller; otherwise the units of earlier cases would
    // enter the battle again.
    party_.clear();
    opponents_.clear();
    FakeUnit& unit = AddAlly(1000, c.base);
    SetSides();
    // Statuses are stored under the unit's id, so they are given only after SetSides has settled
    // it.
    if (c.bane > 0.0f) Debuff(unit, Keys::BaneE, c.bane);
    if (c.haste > 0.0f) Buff(unit, Keys::HasteBuff, c.haste);
    EXPECT_EQ(controller_->GetUnitSpeed(unit.Id), c.expected);
  }
  // A unit that is not in the battle gets the lowest speed, 1, instead of an error.
  EXPECT_EQ(controller_->GetUnitSpeed("not-in-the-battle"), 1);
}

TEST_F(BattleTeamsTest, RandomTargetIsAStandingUnit) {
  FakeUnit& first = AddOpponent();
  FakeUnit& second = AddOpponent();
  FakeUnit& third = AddOpponent();
  SetSides();
  first.Defeated = true;
  // A picker that ignored the defeat and drew evenly from all three would pass 50 draws with a
  // chance of (2/3)^50, well under one in a million.
  for (int i = 0; i < 50; ++i) {
    const std::string id = controller_->PickRandomTargetId(opponents_);
    EXPECT_TRUE(id == second.Id || id == third.Id) << id;
  }
  second.Defeated = true;
  EXPECT_EQ(controller_->PickRandomTargetId(opponents_), third.Id);
  third.Defeated = true;
  EXPECT_EQ(controller_->PickRandomTargetId(opponents_), "") << "everyone down";
}

TEST_F(BattleTeamsTest, SameSeedSameTargets) {
  for (int i = 0; i < 4; ++i) AddOpponent();
  SetSides();
  // Twelve picks among four opponents allow 4^12, about 16.8 million sequences, so two equal runs
  // are hardly luck. No reset happens between the runs, so the ids stay the same and the strings
  // can be compared.
  const auto draw = [&] {
    std::string ids;
    for (int i = 0; i < 12; ++i) ids += controller_->PickRandomTargetId(opponents_) + ";";
    return ids;
  };
  controller_->SetRandomSeed(7);
  const std::string first = draw();
  controller_->SetRandomSeed(7);
  EXPECT_EQ(draw(), first);
}

TEST_F(BattleTeamsTest, FrontOpponentAndLivingLists) {
  FakeUnit& ally = AddAlly();
  FakeUnit& back = AddOpponent();
  FakeUnit& front = AddOpponent();
  FakeUnit& down = AddOpponent();
  SetSides();
  // The slots run against the list order on purpose: the unit added first stands further back, and
  // the lowest slot belongs to the defeated one. The front opponent is therefore the standing unit
  // with the lowest slot, not the first in the list.
  back.SlotIndex = 2;
  front.SlotIndex = 1;
  down.SlotIndex = 0;
  down.Defeated = true;
  EXPECT_EQ(controller_->GetFrontOpponent(ally.Id), &front);
  // "Opponent" is relative to the unit asked about, so an opponent's id yields the party's front
  // unit.
  EXPECT_EQ(controller_->GetFrontOpponent(front.Id), &ally);
  // The list includes the unit asked about and keeps the order of the side's list, not that of the
  // slots.
  EXPECT_EQ(controller_->GetLivingAllies(back.Id), (Tarv::DataGame::BattleUnitList{&back, &front}));
  front.Defeated = true;
  back.Defeated = true;
  EXPECT_EQ(controller_->GetFrontOpponent(ally.Id), nullptr);
}

TEST_F(BattleTeamsTest, EndRuleFlagsOutliveAReset) {
  controller_->SetFirstOpponentDecides();
  AddLeader();
  FakeUnit& first = AddOpponent();
  AddOpponent();
  SetSides();
  controller_->ResetBattle();
  party_.clear();
  opponents_.clear();
  fakes_.clear();
  AddLeader();
  FakeUnit& newFirst = AddOpponent();
  AddOpponent();
  SetSides();
  (void)first;
  // The second new opponent still stands, which would normally keep the battle going. The win can
  // only come from the flag set before the reset.
  newFirst.Defeated = true;
  controller_->CheckBattleEnd();
  EXPECT_TRUE(controller_->Finished());
  EXPECT_EQ(controller_->ResultKey(), Keys::WinResult);
}

// The command panel's leader queries (slot 0): each names the leader's status that decides
// it; without a party leader they answer as no battle would (nothing held, nothing
// affordable, the base cost) instead of failing.
TEST_F(BattleTeamsTest, TheCommandPanelsLeaderQueriesFollowTheLeadersStatuses) {
  Tarv::Core::IBattleControllerSlot& slot = *controller_;
  AddAlly();
  SetSides();
  EXPECT_EQ(slot.GetLeaderActionCost(30), 30);
  // Without a party leader even a cost of 0 is not affordable.
  EXPECT_FALSE(slot.CanLeaderAfford(0));
  EXPECT_EQ(slot.FindLeaderDebuff(std::string(Keys::SkillLockDebuff)), nullptr);
  EXPECT_FALSE(slot.IsLeaderSkillLocked());
  slot.PerformLeaderAction(std::string(Keys::WaitState), nullptr);  // nothing to act: no error

  controller_->ResetBattle();
  party_.clear();
  AddLeader();
  SetSides();
  leader_->SetEnergy(40);
  struct Case {
    const char* name;
    std::string_view key;
    bool buff;
    bool (Tarv::Core::IBattleControllerSlot::*query)();
  };
  using I = Tarv::Core::IBattleControllerSlot;
  const Case cases[] = {
      {"attack held A", Keys::DisablingDebuffA, false, &I::IsCommandABlocked},
      {"attack held B", Keys::DisablingDebuffB, false, &I::IsCommandABlocked},
      {"guard blocked", Keys::SelfDebuff, false, &I::IsCommandBBlocked},
      {"guard held", Keys::ValueTurnsBuff, true, &I::IsCommandBHeld},
      {"equipment enabled", Keys::ChainEnabler, true, &I::IsEquipmentActionEnabled},
      {"restricted", Keys::FrenzyDebuff, false, &I::IsLeaderRestricted},
      {"sealed", Keys::EnergyDrainPercent, false, &I::IsLeaderSealed},
      {"skills locked", Keys::SkillLockDebuff, false, &I::IsLeaderSkillLocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each query must be false before its status is given and true after it, so the table also
    // proves that no status of an earlier case lingers. The removal below matters most for the two
    // attack cases, which share one query: a leftover A would make B fail here.
    EXPECT_FALSE((slot.*c.query)());
    if (c.buff) {
      Buff(*leader_, c.key);
    } else {
      Debuff(*leader_, c.key);
    }
    EXPECT_TRUE((slot.*c.query)());
    if (c.buff) {
      table_->RemoveBuff(leader_->GetId(), std::string(c.key));
    } else {
      table_->RemoveDebuff(leader_->GetId(), std::string(c.key));
    }
  }
  // The limit is inclusive: 40 energy pays for 40 but not for 41.
  EXPECT_TRUE(slot.CanLeaderAfford(40));
  EXPECT_FALSE(slot.CanLeaderAfford(41));
  EXPECT_EQ(slot.GetLeaderActionCost(30), 30);
  Debuff(*leader_, Keys::ChainedDebuff);  // doubles what the leader pays
  EXPECT_EQ(slot.GetLeaderActionCost(30), 60);
  EXPECT_NE(slot.FindLeaderDebuff(std::string(Keys::ChainedDebuff)), nullptr);
}

}  // namespace
}  // namespace Orlith::Testing
