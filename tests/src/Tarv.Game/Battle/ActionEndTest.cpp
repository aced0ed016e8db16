// The end of an action: the end rules, down bookkeeping, revivals one after another, the
// follow-up strike and what the finish callback receives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/EffectRecord.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.Game/Battle/ControllerTestFixture.h"
#include "tests/src/Tarv.Game/Battle/RecordingSeams.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;

// ---- the end rules, one fresh controller per case (the two rule flags are never cleared)

struct EndCase {
  // Also becomes the generated test's name, so it must be unique and may hold only letters, digits
  // and underscores.
  const char* name;
  int allies;  // party units after the leader
  int opponents;
  bool leaderDown;
  bool leaderRevives;  // a revival is pending for the downed leader
  bool allyDown;       // the first ally
  bool firstOpponentDown;
  bool otherOpponentsDown;
  bool firstOpponentDecides;
  bool anyPartyLossLoses;
  const char* result;  // empty: the battle goes on
};

// The parameter carries the whole battle situation, and GoogleTest builds a new fixture for every
// case, so a rule flag set in one case cannot reach the next.
class EndRulesTest : public ControllerTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndRulesTest, Decides) {
  const EndCase& c = GetParam();
  Tarv::DataGame::PartyUnit& leader = AddLeader();
  std::vector<FakeUnit*> allies;
  for (int i = 0; i < c.allies; ++i) allies.push_back(&AddAlly());
  std::vector<FakeUnit*> opponents;
  for (int i = 0; i < c.opponents; ++i) opponents.push_back(&AddOpponent());
  // Both rules are set before the sides are handed over and before anyone falls, so they are in
  // force when the end is checked.
  if (c.firstOpponentDecides) controller_->SetFirstOpponentDecides();
  if (c.anyPartyLossLoses) controller_->SetAnyPartyLossLoses();
  SetSides();
  if (c.leaderDown) {
    // The leader is a PartyUnit with a setter for its defeat, while allies and opponents are
    // FakeUnits whose flag is written directly.
    leader.SetDefeated(true);
    if (c.leaderRevives) {
      Third(leader, Keys::ReviveStatus, 50.0f);
      // False means that the unit is not counted as down: its revive status has turned the fall
      // into a pending revival. Without this call the status alone would leave nothing pending.
      EXPECT_FALSE(controller_->HandleUnitDown(leader, nullptr, false));
    }
  }
  // front() needs at least one ally, so a case that sets allyDown must also ask for one or more
  // allies.
  if (c.allyDown) allies.front()->Defeated = true;
  for (std::size_t i = 0; i < opponents.size(); ++i) {
    // The first opponent has its own flag because one rule looks at it alone; the rest share the
    // other flag.
    opponents[i]->Defeated = i == 0 ? c.firstOpponentDown : c.otherOpponentsDown;
  }

  // The flags above were set without going through a hit, so this call alone judges the finished
  // situation.
  controller_->CheckBattleEnd();
  EXPECT_EQ(controller_->Finished(), std::string(c.result) != "");
  EXPECT_EQ(controller_->ResultKey(), c.result);
  if (controller_->Finished()) {
    // A decided battle must also stop the timeline. For undecided cases the pause state is left
    // unchecked.
    EXPECT_TRUE(timeline_->Paused());
  }
}

// Several cases form pairs that differ in what decides: with the first-opponent rule, a fallen
// first of three wins, while two fallen others do not. The leader's loss outranks a win, since the
// case with both sides out expects LoseResult.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndRulesTest,
    testing::Values(EndCase{"no_opponents_is_a_win", 0, 0, false, false, false, false, false, false,
                            false, "WinResult"},
                    EndCase{"all_opponents_out", 0, 2, false, false, false, true, true, false,
                            false, "WinResult"},
                    EndCase{"one_opponent_stands", 0, 2, false, false, false, true, false, false,
                            false, ""},
                    EndCase{"leader_out_loses_even_when_all_opponents_are", 1, 1, true, false,
                            false, true, false, false, false, "LoseResult"},
                    EndCase{"downed_leader_awaiting_revival_is_not_out", 0, 1, true, true, false,
                            false, false, false, false, ""},
                    EndCase{"first_opponent_decides", 0, 3, false, false, false, true, false, true,
                            false, "WinResult"},
                    EndCase{"first_opponent_decides_only_for_the_first", 0, 3, false, false, false,
                            false, true, true, false, ""},
                    EndCase{"any_party_loss_loses", 1, 1, false, false, true, false, false, false,
                            true, "LoseResult"},
                    EndCase{"a_lost_ally_without_the_rule", 1, 1, false, false, true, false, false,
                            false, false, ""},
                    EndCase{"one_unit_party_loses_only_by_its_leader", 0, 1, false, false, false,
                            false, false, false, true, ""}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// ---- downs, revivals and the finish

class ActionEndTest : public ControllerTest {
 protected:
  // A revival effect: hit after 0.5 s, end after 1.0 s.
  void LoadReviveEffect() {
    // Tests that play a revival must call this first; EndAction throws when a revival is pending
    // and no effect is loaded.
    Engine::Ref<Engine::GameObject> prefab = world_.CreateObject("Revive effect");
    prefab->AddComponent<Tarv::Game::EffectDriver>()->SetDelays(0.5f, 1.0f);
    controller_->AddLoadedAsset(std::string(Keys::ReviveAssetKeyText), true, prefab);
  }
};

TEST_F(ActionEndTest, AfterHitSettlesTheTarget) {
  AddLeader();
  FakeUnit& standing = AddOpponent();
  FakeUnit& falls = AddOpponent();
  FakeUnit& next = AddOpponent();
  SetSides();
  controller_->AfterHit(*leader_, standing);
  EXPECT_EQ(standing.Calls.back(), "PlayHurt");

  falls.Defeated = true;
  // This unit is marked defeated without passing through AfterHit. It therefore never enters the
  // downed list, but the new selection has to skip it and choose the third opponent.
  standing.Defeated = true;
  controller_->AfterHit(*leader_, falls);
  EXPECT_EQ(falls.Calls.back(), "HideTargetHighlight") << "the selection moved on";
  // The defeat pose is searched for in the whole record because hiding the highlight comes after
  // it.
  EXPECT_NE(std::find(falls.Calls.begin(), falls.Calls.end(), "PlayDefeat"), falls.Calls.end());
  EXPECT_EQ(controller_->SelectedTargetId(), next.Id) << "the first standing opponent";
  EXPECT_EQ(controller_->DownedUnits(), (Tarv::DataGame::BattleUnitList{&falls}));
  // A repeated report still answers true, but neither plays the defeat again nor changes the list;
  // the count of one below confirms the first part.
  EXPECT_TRUE(controller_->HandleUnitDown(falls, nullptr, true)) << "counted once";
  EXPECT_EQ(std::count(falls.Calls.begin(), falls.Calls.end(), "PlayDefeat"), 1);
}

TEST_F(ActionEndTest, ARevivalStatusKeepsTheUnitIn) {
  AddLeader();
  FakeUnit& ally = AddAlly();
  AddOpponent();
  SetSides();
  Third(ally, Keys::ReviveStatus, 40.0f);
  ally.Defeated = true;
  // The status must be in place before the hit is settled, since AfterHit decides here between a
  // revival and a real defeat.
  controller_->AfterHit(*leader_, ally);
  EXPECT_EQ(ally.Calls.back(), "PlayHurt") << "it will come back: only hurt";
  ASSERT_EQ(controller_->PendingRevivals().size(), 1u);
  EXPECT_EQ(controller_->PendingRevivals().front().unit, &ally);
  // The pending entry keeps the attacker as its source, here the leader who struck the ally.
  EXPECT_EQ(controller_->PendingRevivals().front().source, leader_.Get());
  EXPECT_FALSE(controller_->IsPartyMemberOut(ally));
  // The return value tells only whether the unit was downed. The call has an effect even when it
  // answers false, because it also drops the pending revival.
  EXPECT_FALSE(controller_->ClearDownState(ally)) << "it was pending, not downed";
  EXPECT_TRUE(controller_->PendingRevivals().empty());
}

TEST_F(ActionEndTest, RevivedWithTheStatusPercentOfHpAndEnergy) {
  struct Case {
    float percent;
    std::int64_t maxHp;
    std::int64_t maxEnergy;
    std::int64_t hp;
    std::int64_t energy;
  };
  const Case cases[] = {
      {50.0f, 999, 99, 499, 50},    // HP truncated, energy rounded up
      {25.0f, 1000, 100, 250, 25},  // exact
      {150.0f, 800, 60, 800, 60},   // never above the maxima
  };
  AddLeader();
  AddOpponent();
  // All allies are added in a loop of their own because SetSides has to come after the last of
  // them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    FakeUnit& ally = AddAlly();
    ally.MaxHp = c.maxHp;
    ally.MaxEnergy = c.maxEnergy;
  }
  SetSides();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.percent);
    // Index 0 of the party is the leader, hence the offset of one. The cast holds because the
    // other members were all made by AddAlly.
    FakeUnit& ally = *static_cast<FakeUnit*>(party_[i + 1]);
    Third(ally, Keys::ReviveStatus, c.percent);
    Debuff(ally, Keys::BaneE, 10.0f);
    ally.Hp = 0;
    // The leftover 7 shows that energy is set and not added to: 25 percent of 100 must give 25,
    // not 32.
    ally.Energy = 7;
    ally.Defeated = true;
    // Half of 999 is 499.5 and gives 499 HP, while half of 99 is 49.5 and gives 50 energy. At 150
    // percent both stop at their maxima of 800 and 60.
    controller_->Revive(ally);
    EXPECT_FALSE(ally.Defeated);
    EXPECT_EQ(ally.Hp, c.hp);
    EXPECT_EQ(ally.Energy, c.energy);
    EXPECT_EQ(table_->FindThird(ally.Id, std::string(Keys::ReviveStatus)), nullptr)
        << "the status is spent";
    EXPECT_EQ(table_->FindDebuff(ally.Id, std::string(Keys::BaneE)), nullptr) << "cleansed";
  }
}

TEST_F(ActionEndTest, RevivalsPlayInFallOrderApartThenTheGaugeResumes) {
  AddLeader();
  FakeUnit& a = AddAlly();
  FakeUnit& b = AddAlly();
  FakeUnit& c = AddAlly();
  AddOpponent();
  SetSides();
  LoadReviveEffect();
  // Paused by hand, so that the resume at the end can only come from the chain of revivals.
  timeline_->Pause();
  // They fall in the order b, c, a.
  for (FakeUnit* unit : {&b, &c, &a}) {
    Third(*unit, Keys::ReviveStatus, 50.0f);
    unit->Defeated = true;
    controller_->AfterHit(*leader_, *unit);
  }
  controller_->EndAction();
  EXPECT_TRUE(timeline_->Paused());

  // Each call counts from the moment the previous one stopped, not from the start of the chain.
  // That makes the first result the hit delay of 0.5 s alone.
  const double first = SecondsUntil([&] { return !b.Defeated; });
  EXPECT_TRUE(c.Defeated && a.Defeated) << "one after another";
  const double second = SecondsUntil([&] { return !c.Defeated; });
  EXPECT_TRUE(a.Defeated);
  const double third = SecondsUntil([&] { return !a.Defeated; });
  // Each wait ends on the first frame past it, so a chain of three waits may lag by a frame
  // each.
  constexpr double kChain = kFrame * 3.5;
  EXPECT_NEAR(first, 0.5, kChain);
  // The next revival starts 0.4 s after the previous effect's end (1.0 s): its hit 0.9 s later.
  EXPECT_NEAR(second, 1.4, kChain);
  EXPECT_NEAR(third, 1.4, kChain);
  EXPECT_TRUE(timeline_->Paused()) << "the gauge waits for the last revival's end";
  // At the third hit the effect still has 0.5 s to run, and the gap of 0.4 s follows it, which
  // gives 0.9.
  const double resume = SecondsUntil([&] { return !timeline_->Paused(); });
  EXPECT_NEAR(resume, 0.9, kChain);
  EXPECT_TRUE(controller_->PendingRevivals().empty());
  EXPECT_FALSE(controller_->Finished());
}

// LoadReviveEffect is left out on purpose. Settling the hit still works without the effect; the
// exception comes only when EndAction starts the revival.
TEST_F(ActionEndTest, ARevivalWithoutItsEffectFailsClearly) {
  AddLeader();
  FakeUnit& ally = AddAlly();
  AddOpponent();
  SetSides();
  Third(ally, Keys::ReviveStatus, 50.0f);
  ally.Defeated = true;
  controller_->AfterHit(*leader_, ally);
  EXPECT_THROW(controller_->EndAction(), Engine::InvalidOperationError);
}

TEST_F(ActionEndTest, AWinHandsOverTheOpponentDamageALossZero) {
  AddLeader();
  FakeUnit& opponent = AddOpponent(120);
  SetSides();
  // 10 % of 1000 over time, counted for the win; then the opponent falls.
  Debuff(opponent, Keys::AfflictionB, 10.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(opponent.Id);
  // The check before the end shows that damage over time is counted as soon as it is applied, so
  // the win only has to pass the total on.
  EXPECT_EQ(controller_->OpponentDamage(), 100);
  opponent.Defeated = true;
  controller_->EndAction();
  ASSERT_EQ(Finishes.size(), 1u);
  // A finish is recorded as the result key and the damage total, here 100 from the turn start.
  EXPECT_EQ(Finishes[0], std::make_pair(std::string(Keys::WinResult), std::int64_t{100}));
}

TEST_F(ActionEndTest, ALossHandsOverZero) {
  AddLeader();
  FakeUnit& opponent = AddOpponent();
  SetSides();
  Debuff(opponent, Keys::AfflictionB, 10.0f, 3, "", Keys::PercentMode);
  controller_->ApplyTurnStartEffects(opponent.Id);
  // The opponent has already lost 100 as in the win above, so the zero below comes from the loss
  // and not from missing damage.
  leader_->SetDefeated(true);
  controller_->EndAction();
  ASSERT_EQ(Finishes.size(), 1u);
  EXPECT_EQ(Finishes[0], std::make_pair(std::string(Keys::LoseResult), std::int64_t{0}));
  // Ending a further action after the battle is decided must not call the finish callback again.
  controller_->EndAction();
  EXPECT_EQ(Finishes.size(), 1u) << "one finish per battle";
}

// ---- the follow-up strike

class FollowUpTest : public ControllerTest {
 protected:
  // Prepares everything a strike needs except the buff and the passive, which each test grants or
  // withholds. The effect is stored under the follow-up's own id, hits after 0.5 s and ends after
  // 1.0 s.
  FollowUpTest() {
    AddLeader();
    actor_ = &AddAlly();
    target_ = &AddOpponent();
    SetSides();
    Engine::Ref<Engine::GameObject> prefab = world_.CreateObject("Follow-up effect");
    prefab->AddComponent<Tarv::Game::EffectDriver>()->SetDelays(0.5f, 1.0f);
    controller_->AddLoadedAsset(std::string(Tarv::Game::BattleController::FollowUpId), true,
                                prefab);
  }
  // Defines the passive on the actor, with the damage in the amount and the stun percentage in the
  // chance. Each call replaces the whole definition list, so a loop can change the chance from
  // case to case.
  void GivePassive(float amount, float chance) {
    actor_->FindsEffects = true;
    actor_->EffectDefinitions =
        Tarv::Data::EffectRecordList{std::make_shared<Tarv::Data::EffectRecord>(
            std::string(Tarv::Game::BattleController::FollowUpId), 0, amount, chance, 0, 0, "",
            "")};
  }
  FakeUnit* actor_ = nullptr;
  FakeUnit* target_ = nullptr;
  int turnEnds_ = 0;
};

TEST_F(FollowUpTest, TheBuffStrikesWithThePassiveAmount) {
  Buff(*actor_, Keys::ActorBuff);
  GivePassive(150.0f, 100.0f);
  controller_->TryFollowUp(*actor_, *target_, [this] { ++turnEnds_; });
  // The turn must still be open here: the strike plays first and calls back only once it is over.
  EXPECT_EQ(turnEnds_, 0);
  ASSERT_GT(SecondsUntil([&] { return target_->Hp < 1000; }), 0.0);
  // The passive's amount of 150 is the damage itself, so 1000 falls to 850, and the same 150 goes
  // into the opponent damage total.
  EXPECT_EQ(target_->Hp, 850);
  EXPECT_NE(table_->FindDebuff(target_->Id, std::string(Keys::Debuff03)), nullptr)
      << "a chance of 100 always stuns";
  EXPECT_NE(std::find(target_->Calls.begin(), target_->Calls.end(), "ShowDamageNumber:150"),
            target_->Calls.end());
  EXPECT_EQ(controller_->OpponentDamage(), 150);
  ASSERT_GT(SecondsUntil([&] { return turnEnds_ == 1; }), 0.0);
}

TEST_F(FollowUpTest, NoStrikeWithoutTheBuffOrWithoutThePassive) {
  struct Case {
    const char* name;
    bool buff;
    bool passive;
  };
  for (const Case& c : {Case{"no buff", false, true}, Case{"buff without passive", true, false}}) {
    SCOPED_TRACE(c.name);
    turnEnds_ = 0;
    // Both conditions are cleared before each case. The first case leaves a passive behind, so
    // without the reset the second would really strike.
    table_->RemoveBuff(actor_->Id, std::string(Keys::ActorBuff));
    actor_->EffectDefinitions.reset();
    if (c.buff) Buff(*actor_, Keys::ActorBuff);
    if (c.passive) GivePassive(150.0f, 0.0f);
    controller_->TryFollowUp(*actor_, *target_, [this] { ++turnEnds_; });
    EXPECT_EQ(turnEnds_, 1) << "the turn ends at once";
    // Long enough for a wrongly started effect to hit; the checks after it rule out a late strike
    // and a second turn end.
    world_.StepFrames(120);
    EXPECT_EQ(target_->Hp, 1000);
    EXPECT_EQ(turnEnds_, 1);
  }
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

// The follow-up's stun is the rules' percent roll of the passive's chance: a chance c of 1 to
// 99 stuns on the draws 0 to c; 0 and 100 decide without a draw; a chance outside 0 to 100
// still takes its draw. Each case reseeds the battle's stream so that its one draw is the roll
// of the case, then replays the stream to check where the strike left it.
TEST_F(FollowUpTest, TheStunIsThePercentRollOfTheChanceAndEveryRolledChanceTakesOneDraw) {
  // Searches upwards for a seed whose first draw is the wanted roll. The roll must be one that
  // Range(0, 100) can return, otherwise the loop finds no match.
  const auto seedWhoseFirstRollIs = [](std::int32_t roll) {
    for (std::int32_t seed = 1;; ++seed) {
      Engine::RandomStream probe(seed);
      if (probe.Range(0, 100) == roll) return seed;
    }
  };
  struct Case {
    float chance;
    std::int32_t roll;
    bool stun;
    bool draws;
  };
  // The edges sit on both sides of each chance: 50 stuns on a roll of 50 but not on 51, and 1
  // stuns on 1 but not on 2. 150 and -5 always and never stun like 100 and 0, yet they still use
  // up a draw.
  const Case cases[] = {
      {0.0f, 0, false, false},  {1.0f, 1, true, true},   {1.0f, 2, false, true},
      {50.0f, 50, true, true},  {50.0f, 51, false, true}, {99.0f, 99, true, true},
      {100.0f, 99, true, false}, {150.0f, 99, true, true}, {-5.0f, 0, false, true},
  };
  Buff(*actor_, Keys::ActorBuff);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance << " roll " << c.roll);
    // The stun and the HP loss of the previous case would distort the checks, so both are undone
    // along with the turn count.
    table_->RemoveDebuff(target_->Id, std::string(Keys::Debuff03));
    target_->Hp = 1000;
    turnEnds_ = 0;
    GivePassive(10.0f, c.chance);
    const std::int32_t seed = seedWhoseFirstRollIs(c.roll);
    // Seeded right before the strike, because a draw in between would use up the roll that was
    // searched for.
    controller_->SetRandomSeed(seed);
    controller_->TryFollowUp(*actor_, *target_, [this] { ++turnEnds_; });
    ASSERT_GT(SecondsUntil([&] { return turnEnds_ == 1; }), 0.0);
    EXPECT_EQ(target_->Hp, 990);
    EXPECT_EQ(table_->FindDebuff(target_->Id, std::string(Keys::Debuff03)) != nullptr, c.stun);
    Engine::RandomStream replay(seed);
    if (c.draws) replay.Range(0, 100);
    // Both streams give their next number. They agree only if the strike took exactly the expected
    // draws, and the wide range makes a chance match very unlikely.
    EXPECT_EQ(controller_->Random().Range(0, 1 << 30), replay.Range(0, 1 << 30))
        << "the strike left the stream elsewhere";
  }
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
}

// A unit that logs its follow-up pose and the number shown on it into the shared log.
class PosedUnit final : public FakeUnit {
 public:
  // Keeps only a reference, so the log has to be declared before the unit and outlive it. The
  // overridden methods do not call the base, so these events go to the shared log alone.
  PosedUnit(std::string id, CallLog& log) : FakeUnit(std::move(id)), log_(log) {}
  void EnterFollowUp() override { log_.push_back(Id + ".EnterFollowUp"); }
  void ExitFollowUp() override { log_.push_back(Id + ".ExitFollowUp"); }
  void ShowDamageNumber(const std::string& number) override {
    log_.push_back(Id + ".ShowDamageNumber:" + number);
  }

 private:
  CallLog& log_;
};

// An effect driver that logs how it was started, then plays as the base does.
class LoggedEffectDriver final : public Tarv::Game::EffectDriver {
  ENGINE_COMPONENT(LoggedEffectDriver, Tarv::Game::EffectDriver)

 public:
  // The driver is created by type through AddComponent, which passes it no log, so the log is
  // reached through this static pointer. It is null outside the test that sets it, and Play then
  // logs nothing.
  static CallLog*& Log() {
    static CallLog* log = nullptr;
    return log;
  }
  void Play(const std::string& presentationKind, Tarv::DataGame::BattleUnit* actor,
            Tarv::DataGame::BattleUnit* target, const std::string& placementTag,
            const Engine::Ref<Engine::GameObject>& anchor) override {
    if (Log() != nullptr) Log()->push_back("effect.Play:" + presentationKind + "|" + placementTag);
    // The base call has to stay: it plays the effect whose hit and end the strike waits for.
    EffectDriver::Play(presentationKind, actor, target, placementTag, anchor);
  }
};

// The strike's order: the actor takes its pose, moves, the effect (started with the actor's
// visual key) hits, the pose is left when the effect ends, and only then does the turn end.
TEST_F(ControllerTest, TheFollowUpStrikePosesMovesHitsAndLeavesThePoseBeforeTheTurnEnds) {
  CallLog log;
  RecordingStagePresenter stage(log);
  // The seams and the driver's log point at this test's locals only while it runs.
  struct Hooked {
    // Declared after the log and the stage, so it is destroyed before them and clears both
    // pointers while their targets still exist. The destructor also runs when an ASSERT leaves the
    // test early.
    Tarv::Game::BattleController& controller;
    ~Hooked() {
      controller.Seams().SetStage(nullptr);
      LoggedEffectDriver::Log() = nullptr;
    }
  } hooked{*controller_};
  LoggedEffectDriver::Log() = &log;
  controller_->Seams().SetStage(&stage);
  AddLeader();
  PosedUnit actor("actor", log);
  // This key is expected twice in the log, in the stage's move and as the placement tag of the
  // effect.
  actor.SideKey = "side-left";
  actor.FindsEffects = true;
  // Amount 25 is the number shown on the target, and chance 0 keeps the stun out of this test.
  actor.EffectDefinitions = Tarv::Data::EffectRecordList{std::make_shared<Tarv::Data::EffectRecord>(
      std::string(Tarv::Game::BattleController::FollowUpId), 0, 25.0f, 0.0f, 0, 0, "", "")};
  PosedUnit target("target", log);
  party_.push_back(&actor);
  opponents_.push_back(&target);
  SetSides();
  Engine::Ref<Engine::GameObject> prefab = world_.CreateObject("Follow-up effect");
  prefab->AddComponent<LoggedEffectDriver>()->SetDelays(0.5f, 1.0f);
  controller_->AddLoadedAsset(std::string(Tarv::Game::BattleController::FollowUpId), true, prefab);
  Buff(actor, Keys::ActorBuff);

  bool ended = false;
  controller_->TryFollowUp(actor, target, [&] {
    log.push_back("turn end");
    ended = true;
  });
  ASSERT_GT(SecondsUntil([&] { return ended; }), 0.0);
  const std::string id(Tarv::Game::BattleController::FollowUpId);
  // The complete log is compared, so an extra, missing or swapped step fails. The number 25 stands
  // between the effect's start and the end of the pose.
  EXPECT_EQ(log, (CallLog{actor.Id + ".EnterFollowUp", "stage.PlayMove:" + id + "|side-left|0",
                          "effect.Play:" + id + "|side-left", target.Id + ".ShowDamageNumber:25",
                          actor.Id + ".ExitFollowUp", "turn end"}));
}

}  // namespace
}  // namespace Orlith::Testing
