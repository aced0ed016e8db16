// The scripted battle stage: the walk over the script's steps, the party merge, the
// announcements, the battle's preparation and start through slot 0, and the finish.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/StageScripts/EnemyDefinition.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.DataGame/StageScripts/StageScriptTypes.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/src/Tarv.Game/Battle/RecordingSeams.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {
namespace {

namespace Keys = Tarv::Config::BattleKeys;
using Tarv::DataGame::BattleUnitList;
using Tarv::DataGame::ChoiceScript;
using Tarv::Game::BattleStageFlow;

// Slot 0: records the sides, the start and the finishing operation; keeps the step-result
// receiver so a test reports results through it.
class StageHost final : public Tarv::DataGame::BattleHost {
 public:
  explicit StageHost(CallLog& log) : log_(log) {}
  const BattleUnitList& GetOpponents() const override { return opponents; }
  Tarv::DataGame::SideState& GetPartySideState() override { return side_; }
  // Both sides share one state object; nothing in these tests tells them apart.
  Tarv::DataGame::SideState& GetOpponentSideState() override { return side_; }
  void SetAnyPartyLossLoses() override {}
  void SetFirstOpponentDecides() override {}
  // Kept and not called, so a test can play the controller and report a result at the moment it
  // chooses.
  void SetFinishCallback(FinishCallback callback) override { finish = std::move(callback); }
  void SetReportSessionId(const std::string&) override {}
  Engine::Task<void> BeginBattleAsync() override {
    log_.push_back("host.Begin");
    return Engine::CompletedTask();
  }
  // Writes the ids in the order received, which makes the merged order readable: p1, x1, p2 gives
  // "host.Party:p1;x1;p2;".
  void SetPlayerParty(BattleUnitList units) override {
    std::string line = "host.Party:";
    for (auto* unit : units) line += unit->GetId() + ";";
    log_.push_back(line);
  }
  void SetOpponents(BattleUnitList units) override {
    opponents = units;
    log_.push_back("host.Opponents:" + std::to_string(units.size()));
  }
  Engine::Task<void> StartBattleAsync() override {
    log_.push_back("host.Start");
    // The failure travels in the returned task, as that of a real asynchronous start would. The
    // lambda captures nothing, so the coroutine does not depend on the temporary lambda object.
    if (startFails)
      return []() -> Engine::Task<void> {
        throw Engine::InvalidOperationError("no content");
        // Not reached, but it makes the lambda a coroutine. Without it the exception would leave
        // StartBattleAsync itself and there would be no faulted task.
        co_return;
      }();
    return Engine::CompletedTask();
  }
  // From here on the answers are neutral: amounts pass through unchanged and the leader has no
  // effect that could hold anything up.
  std::int64_t PreviewUnitIncoming(const std::string&, std::int64_t amount) override {
    return amount;
  }
  std::int64_t PreviewLeaderIncoming(std::int64_t amount) override { return amount; }
  bool HasBlockingDebuff(const std::string&) override { return false; }
  bool LeaderCanAfford(std::int64_t) override { return true; }
  bool LeaderHasChainEnabler() override { return false; }
  bool LeaderIsConfused() override { return false; }
  bool LeaderHasEnergyDrain() override { return false; }
  bool LeaderTurnSkipped() override { return false; }
  bool LeaderIsHeld() override { return false; }
  bool LeaderHasValueTurnsBuff() override { return false; }
  bool LeaderHasSelfDebuff() override { return false; }
  std::shared_ptr<Tarv::Core::StatusEntry> LeaderDebuff(const std::string&) override {
    return nullptr;
  }
  void PauseLeaderTimer() override {}
  void ResumeLeaderTimer() override {}
  void ExecutePlayerCommand(const std::string&,
                            const Tarv::DataGame::BattleCommandPayload&) override {}

  FinishCallback finish;
  BattleUnitList opponents;
  bool startFails = false;

 private:
  CallLog& log_;
  Tarv::DataGame::SideState side_;
};

// Hands out the three lists a test fills in. The lookups by anchor only log the request and return
// null, so a test sees which places were asked for while the units come from the lists.
class StageSlots final : public Tarv::Game::BattleStageSlots {
 public:
  explicit StageSlots(CallLog& log) : log_(log) {}
  BattleUnitList GetPartyUnits() override { return party; }
  BattleUnitList GetAltOpponentUnits() override { return opponents; }
  BattleUnitList GetExtraPartyUnits() override { return extra; }
  Tarv::DataGame::BattleUnit* GetPartyUnitAt(const std::string& anchor,
                                             std::int32_t index) override {
    log_.push_back("slots.PartyAt:" + anchor + "|" + std::to_string(index));
    return nullptr;
  }
  Tarv::DataGame::BattleUnit* GetOpponentUnitAt(const std::string& anchor,
                                                std::int32_t index) override {
    log_.push_back("slots.OpponentAt:" + anchor + "|" + std::to_string(index));
    return nullptr;
  }
  void ResetOpponentSlots() override { log_.push_back("slots.ResetOpponents"); }
  BattleUnitList party;
  BattleUnitList opponents;
  BattleUnitList extra;

 private:
  CallLog& log_;
};

// Stands in for the preparation and answers each call with a finished task, so the flow runs on
// without waiting. Setting hold is the exception: it leaves the first stage of the preparation
// open.
class StagePrep final : public Tarv::Game::BattlePrep {
 public:
  explicit StagePrep(CallLog& log) : log_(log) {}
  Engine::Task<std::shared_ptr<Tarv::Managers::UnitProfile>> BuildOwnedUnitsAsync() override {
    log_.push_back("prep.BuildOwned");
    // With a held source the task stays pending until the test sets its result, which stops the
    // flow at a known point.
    if (hold) return hold->GetTask();
    return Engine::FromResult(std::make_shared<Tarv::Managers::UnitProfile>());
  }
  std::vector<std::string> GetTeamList() override { return {"own-1", "own-2"}; }
  Engine::Task<void> ShowPartyAsync(Tarv::Game::BattleStageSlots&) override {
    log_.push_back("prep.ShowParty");
    return Engine::CompletedTask();
  }
  Engine::Task<void> ShowFixedPartyAsync(Tarv::Game::BattleStageSlots&,
                                         const std::vector<std::string>& keys) override {
    // Expects at least two keys; at() throws on a shorter list.
    log_.push_back("prep.ShowFixed:" + keys.at(0) + "," + keys.at(1));
    return Engine::CompletedTask();
  }
  Engine::Task<Tarv::Core::ContentKeySet> PrepareEncounterAsync(
      const std::vector<std::shared_ptr<Tarv::Managers::UnitProfile>>& profiles,
      const std::vector<std::string>& teamKeys, const std::vector<std::string>& opponentKeys,
      Engine::CancellationToken) override {
    // Profile count, team key count, then the opponent keys in order: one profile, two own keys
    // and k1 give "prep.Encounter:1|2|k1;".
    std::string line = "prep.Encounter:" + std::to_string(profiles.size()) + "|" +
                       std::to_string(teamKeys.size()) + "|";
    for (const auto& key : opponentKeys) line += key + ";";
    log_.push_back(line);
    return Engine::FromResult(Tarv::Core::ContentKeySet{});
  }
  std::optional<Engine::TaskCompletionSource<std::shared_ptr<Tarv::Managers::UnitProfile>>> hold;

 private:
  CallLog& log_;
};

class Announcements final : public Tarv::Core::IAnnouncementPanelSlot {
 public:
  void Show(const std::vector<std::string>& entries, std::function<void()> done) override {
    // Copied before done runs, because the continuation empties the script's list and the texts
    // must still be there to compare.
    shown = entries;
    // Answers inside Show, so whatever waits for the panel has already run when the caller gets
    // control back.
    if (done) done();
  }
  std::vector<std::string> shown;
};

class Transition final : public Tarv::Core::ITransitionEffectSlot {
 public:
  // Holds the continuation back; the test calls pending to say that the effect is over, and can
  // check what has not happened until then.
  void Play(std::function<void()> done) override { pending = std::move(done); }
  std::function<void()> pending;
};

// A stage prefab in a TestWorld: the flow beside its script, the recording host in slot 0,
// the slots and the preparation.
class BattleStageFlowTest : public ::testing::Test {
 protected:
  BattleStageFlowTest() : host_(log_), slots_(log_), prep_(log_) {
    // Has to be in place before Begin, which throws without a controller in slot 0.
    Tarv::Core::SceneReferenceRegistry::SetSlot0(&host_);
    Engine::Ref<Engine::GameObject> stage = world_.CreateObject("Stage");
    script_ = stage->AddComponent<ChoiceScript>();
    settings_ = Engine::ScriptableObject::CreateInstance<Tarv::DataGame::ScriptSettings>();
    script_->Settings = settings_;
    // Put on the same object as the script; Begin throws for a flow that has no script beside it.
    flow_ = stage->AddComponent<BattleStageFlow>();
    flow_->SetPrep(&prep_);
    flow_->SetFinishCallback([this](const std::string& result, std::int64_t amount) {
      finishes_.emplace_back(result, amount);
    });
  }
  // The registry is static and outlives the fixture, while its slots point at this host and at
  // locals of the test bodies. Clearing them keeps one test's objects out of the next.
  ~BattleStageFlowTest() override {
    Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
    Tarv::Core::SceneReferenceRegistry::SetSlot11(nullptr);
    Tarv::Core::SceneReferenceRegistry::SetSlot13(nullptr);
  }

  // Appends to the handlers and numbers from 1 on each call, so a test that sets up its steps
  // twice clears the handlers first.
  void AddSteps(int count) {
    for (int i = 1; i <= count; ++i) {
      script_->Handlers.push_back({[this, i] { log_.push_back("step " + std::to_string(i)); }});
    }
  }
  FakeUnit& Unit(const std::string& id) {
    FakeUnit& unit = units_.emplace_back(id);
    unit.Id = id;
    return unit;
  }
  std::size_t Count(const std::string& line) const {
    std::size_t n = 0;
    // Compares whole lines, so a count of 0 for a misspelt line also passes; the expected text
    // must match the recorder's format exactly.
    for (const auto& entry : log_) n += entry == line ? 1 : 0;
    return n;
  }

  // Declared first and therefore destroyed last, after the Refs below that point to its objects.
  TestWorld world_;
  // Declared before the recorders, which keep a reference to it from their constructors on.
  CallLog log_;
  StageHost host_;
  StageSlots slots_;
  StagePrep prep_;
  Engine::Ref<ChoiceScript> script_;
  std::shared_ptr<Tarv::DataGame::ScriptSettings> settings_;
  Engine::Ref<BattleStageFlow> flow_;
  // A deque, because Unit returns references that tests keep while adding more units; a growing
  // vector would move the earlier ones.
  std::deque<FakeUnit> units_;
  std::vector<std::pair<std::string, std::int64_t>> finishes_;
};

TEST_F(BattleStageFlowTest, StepsRunInOrderAndTheWalkPastTheLastReportsTheSum) {
  AddSteps(3);
  // A leftover position from an earlier run, to show that Begin does not continue from it.
  script_->CurrentStep = 5;
  int stepResults = 0;
  flow_->SetStepResultCallback([&] { ++stepResults; });
  flow_->Begin(&slots_);
  EXPECT_EQ(script_->CurrentStep, 0) << "the script's Init starts it again";
  // The flow makes itself the script's sink, which is how the steps reach it.
  EXPECT_EQ(&script_->Sink("test"), static_cast<Tarv::DataGame::ChoiceSink*>(flow_.Get()));

  flow_->Advance();
  // Results arrive by two routes, the callback the flow left with the host and a direct call. Each
  // adds its amount and moves on one step: 30 leads to step 2, then 12 to step 3.
  host_.finish(std::string(Keys::WinResult), 30);  // the controller's result, through slot 0
  flow_->OnStepResult(std::string(Keys::WinResult), 12);
  EXPECT_EQ(log_, (CallLog{"step 1", "step 2", "step 3"}));
  // The last step has run but its own result is still to come, so the stage is not finished yet.
  EXPECT_TRUE(finishes_.empty());
  EXPECT_EQ(stepResults, 2);

  // The fourth move finds no handler, and the stage ends with 30 + 12 = 42.
  flow_->Advance();
  ASSERT_EQ(finishes_.size(), 1u);
  EXPECT_EQ(finishes_[0].first, BattleStageFlow::kCompletionText);
  EXPECT_EQ(finishes_[0].second, 42);
}

TEST_F(BattleStageFlowTest, AnEndingTextStopsTheStepsWithZero) {
  for (std::string_view ending : {Keys::LoseResult, Keys::EscapeKind}) {
    log_.clear();
    finishes_.clear();
    // AddSteps appends; without this the second round would walk six handlers.
    script_->Handlers.clear();
    AddSteps(3);
    flow_->Begin(&slots_);
    flow_->Advance();
    flow_->OnStepResult(std::string(Keys::WinResult), 30);
    // Neither the 30 already won nor the 99 sent along with the ending counts, and step 3 is not
    // run.
    flow_->OnStepResult(std::string(ending), 99);
    EXPECT_EQ(log_, (CallLog{"step 1", "step 2"})) << ending;
    ASSERT_EQ(finishes_.size(), 1u) << ending;
    EXPECT_EQ(finishes_[0], std::make_pair(std::string(ending), std::int64_t{0}));
  }
}

TEST_F(BattleStageFlowTest, AStepWithoutACallbackIsPassedOver) {
  script_->Handlers.push_back({});
  AddSteps(1);
  flow_->Begin(&slots_);
  // The empty entry uses up this call. It neither throws nor runs the next step in the same move,
  // so step 1 needs a second Advance.
  flow_->Advance();
  EXPECT_TRUE(log_.empty());
  flow_->Advance();
  EXPECT_EQ(log_, CallLog{"step 1"});
}

TEST_F(BattleStageFlowTest, BeginNeedsTheControllerAndTheScript) {
  Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
  EXPECT_THROW(flow_->Begin(&slots_), Engine::NullReferenceError);
  // Put back first, so that the second throw can only come from the missing script.
  Tarv::Core::SceneReferenceRegistry::SetSlot0(&host_);
  Engine::Ref<BattleStageFlow> bare = world_.CreateWith<BattleStageFlow>("Bare stage");
  EXPECT_THROW(bare->Begin(&slots_), Engine::NullReferenceError);
}

TEST_F(BattleStageFlowTest, TheExtraUnitsJoinTheParty) {
  FakeUnit& p1 = Unit("p1");
  FakeUnit& p2 = Unit("p2");
  FakeUnit& p3 = Unit("p3");
  FakeUnit& x1 = Unit("x1");
  FakeUnit& x2 = Unit("x2");
  struct Case {
    const char* what;
    BattleUnitList party;
    BattleUnitList extra;
    BattleUnitList merged;
  };
  // An extra goes between exactly two units when it is the only one; a single unit is followed by
  // all the extras. In the other combinations the party stays as it is, and an empty one is not
  // filled from the extras.
  const Case cases[] = {
      {"two and one: the extra in the middle", {&p1, &p2}, {&x1}, {&p1, &x1, &p2}},
      {"three and one: the extra ignored", {&p1, &p2, &p3}, {&x1}, {&p1, &p2, &p3}},
      {"one and two: all extras after it", {&p1}, {&x1, &x2}, {&p1, &x1, &x2}},
      {"two and two: extras ignored", {&p1, &p2}, {&x1, &x2}, {&p1, &p2}},
      {"none and one: nothing", {}, {&x1}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleStageFlow::MergeParty(c.party, c.extra), c.merged) << c.what;
  }
}

TEST_F(BattleStageFlowTest, AnnouncementsNeedThePanelOnlyWhenThereAreAny) {
  flow_->Begin(&slots_);
  int done = 0;
  flow_->ShowAnnouncements([&] { ++done; });
  // Checked without stepping a frame: the continuation ran inside the call.
  EXPECT_EQ(done, 1) << "no entries: at once, panel or not";

  ChoiceScript::AddChoice(script_->OptionsA, "Welcome", {}, 0);
  ChoiceScript::AddChoice(script_->OptionsA, "Fight", {}, 0);
  flow_->ShowAnnouncements([&] { ++done; });
  // Half a second of frames, to tell "never" from "later".
  world_.StepFrames(30);
  EXPECT_EQ(done, 1) << "entries without a panel: never";
  EXPECT_EQ(script_->OptionsA->size(), 2u) << "nothing shown: nothing emptied";

  Announcements panel;
  Tarv::Core::SceneReferenceRegistry::SetSlot11(&panel);
  // A second owner of the same list. It lets the continuation look at the contents, and the last
  // check tell an emptied list from a new one.
  const Tarv::DataGame::ChoiceOptionListPtr kept = script_->OptionsA;
  flow_->ShowAnnouncements([&] {
    EXPECT_TRUE(kept->empty()) << "the list is emptied before the continuation runs";
    ++done;
  });
  EXPECT_EQ(panel.shown, (std::vector<std::string>{"Welcome", "Fight"}));
  // One from the call without entries and one from this call; the call without a panel added
  // nothing.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(script_->OptionsA, kept) << "the same list, emptied, never replaced";
}

TEST_F(BattleStageFlowTest, TheTeamKeysAndTheTeamDisplayFollowTheMode) {
  flow_->Begin(&slots_);
  struct Case {
    std::string mode;
    std::vector<std::string> keys;
    std::string shown;
  };
  const Case cases[] = {
      {std::string(BattleStageFlow::kFixedTeamMode),
       {"FixedUnitA", "FixedUnitB"},
       "prep.ShowFixed:FixedUnitA,FixedUnitB"},
      {std::string(BattleStageFlow::kNoTeamModes[1]), {}, ""},
      {"AnyOtherMode", {"own-1", "own-2"}, "prep.ShowParty"},
  };
  for (const Case& c : cases) {
    log_.clear();
    // Changed after Begin, so the mode has to be read from the settings on each call and not
    // remembered.
    settings_->Kind = c.mode;
    EXPECT_EQ(flow_->GetTeamKeys(), c.keys) << c.mode;
    Engine::Task<void> shown = flow_->ShowTeamAsync();
    EXPECT_TRUE(shown.IsCompleted());
    // A mode without a team must not touch the preparation at all, hence the empty log.
    EXPECT_EQ(log_, c.shown.empty() ? CallLog{} : CallLog{c.shown}) << c.mode;
  }
}

// Five keys: three are prepared and loaded; the sides go to slot 0 in the merged order; the
// stage finishes 1.5 s after the transition effect.
TEST_F(BattleStageFlowTest, ABattleStartUsesThreeOpponentsAndFinishesAfterTheTransition) {
  Transition transition;
  Tarv::Core::SceneReferenceRegistry::SetSlot13(&transition);
  slots_.party = {&Unit("p1"), &Unit("p2")};
  slots_.extra = {&Unit("x1")};
  // One unit for three opponent keys. The host is given this list, so "host.Opponents:1" holds
  // although three anchors are asked for.
  slots_.opponents = {&Unit("e1")};
  bool ready = false;
  flow_->SetReadyCallback([&] { ready = true; });
  flow_->Begin(&slots_);
  flow_->StartBattle({"k1", "k2", "k3", "k4", "k5"});
  ASSERT_TRUE(world_.RunUntil([&] { return flow_->BattleTask().IsCompleted(); }, 5.0));
  ASSERT_FALSE(flow_->BattleTask().IsFaulted());
  EXPECT_TRUE(ready);
  // One profile, the two own team keys and the first three opponent keys; k4 and k5 are dropped
  // before the preparation.
  EXPECT_EQ(Count("prep.Encounter:1|2|k1;k2;k3;"), 1u);
  // Anchor indexes start at 1, one for each key that was kept.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Count("slots.OpponentAt:OpponentAnchor|" + std::to_string(i)), 1u) << i;
  }
  EXPECT_EQ(Count("slots.OpponentAt:OpponentAnchor|4"), 0u);
  EXPECT_EQ(Count("host.Party:p1;x1;p2;"), 1u);
  EXPECT_EQ(Count("host.Opponents:1"), 1u);
  EXPECT_EQ(Count("host.Start"), 1u);
  ASSERT_TRUE(transition.pending) << "the transition plays once the battle started";

  // The delay runs from this call, not from the battle's start. After 84 frames 1.4 s have passed
  // and nothing may happen; 12 more make 1.6 s, past the 1.5 s mark.
  transition.pending();
  world_.StepFrames(84);  // 1.4 s
  EXPECT_EQ(Count("host.Begin"), 0u);
  world_.StepFrames(12);
  EXPECT_EQ(Count("host.Begin"), 1u);
}

TEST_F(BattleStageFlowTest, DestroyedWhilePreparingEndsWithACancellationAndNoBattle) {
  // Stops the flow inside BuildOwnedUnitsAsync, its first wait on the preparation.
  prep_.hold.emplace();
  flow_->Begin(&slots_);
  // The task is kept by the test, since the flow that started it is about to be destroyed.
  Engine::Task<void> battle = flow_->PlayBattleAsync({"k1"});
  EXPECT_FALSE(battle.IsCompleted());
  auto held = *prep_.hold;
  Engine::Object::DestroyImmediate(flow_->GetGameObject());
  // The awaited work succeeds after the owner is gone. The flow has to notice that itself on
  // resuming, or it would go on to prepare the encounter.
  held.SetResult(std::make_shared<Tarv::Managers::UnitProfile>());
  ASSERT_TRUE(world_.RunUntil([&] { return battle.IsCompleted(); }, 5.0));
  // Canceled and not faulted: losing the stage is an ordinary end, not an error.
  EXPECT_TRUE(battle.IsCanceled());
  EXPECT_EQ(Count("host.Start"), 0u);
  EXPECT_EQ(Count("prep.Encounter:1|2|k1;"), 0u);
}

TEST_F(BattleStageFlowTest, AFailedStartIsLoggedAndPassedOn) {
  host_.startFails = true;
  slots_.party = {&Unit("p1")};
  slots_.opponents = {&Unit("e1")};
  flow_->Begin(&slots_);
  flow_->StartBattle({"k1"});
  ASSERT_TRUE(world_.RunUntil([&] { return flow_->BattleTask().IsCompleted(); }, 5.0));
  // StartBattle hands no task to its caller, so a failure is found in BattleTask and in the log.
  EXPECT_TRUE(flow_->BattleTask().IsFaulted());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no content"));
  world_.ClearLog();
}

// A declared stage script under the real flow: Begin initialises it, an encounter step
// starts its battle at once, a dialogue step shows its line on the panel, which empties the
// script's list before the battle starts; past the last handler the stage is complete.
TEST_F(BattleStageFlowTest, ADeclaredScriptRunsItsStepsThroughTheFlow) {
  // A second stage with a flow of its own. It shares the fixture's host, slots, preparation and
  // log, so Count works for it too.
  Engine::Ref<Engine::GameObject> stage = world_.CreateObject("Declared stage");
  auto script = stage->AddComponent<Tarv::DataGame::ChoiceScript39>();
  script->Visual1 = world_.CreateObject("Visual1");
  auto flow = stage->AddComponent<BattleStageFlow>();
  flow->SetPrep(&prep_);
  flow->SetFinishCallback([this](const std::string& result, std::int64_t amount) {
    finishes_.emplace_back(result, amount);
  });
  Announcements panel;
  Tarv::Core::SceneReferenceRegistry::SetSlot11(&panel);
  flow->Begin(&slots_);
  EXPECT_EQ(script->Handlers.size(), 2u);
  EXPECT_EQ(script->OptionsA->size(), 4u);

  flow->Advance();
  ASSERT_TRUE(world_.RunUntil([&] { return flow->BattleTask().IsCompleted(); }, 5.0));
  // A key that occurs several times is passed on as often as it is listed, one opponent each.
  EXPECT_EQ(Count("prep.Encounter:1|2|enemy_071;enemy_071;enemy_071;"), 1u);
  EXPECT_TRUE(panel.shown.empty()) << "an encounter step shows nothing";

  // The panel answers at once, so this call shows the line, empties the list and starts the second
  // battle before it returns; the wait below is for that battle.
  flow->OnStepResult(std::string(Keys::WinResult), 5);
  EXPECT_EQ(panel.shown.size(), 1u) << "the step's one new line, not the opening";
  EXPECT_TRUE(script->OptionsA->empty());
  ASSERT_TRUE(world_.RunUntil([&] { return flow->BattleTask().IsCompleted(); }, 5.0));
  EXPECT_EQ(Count("prep.Encounter:1|2|enemy_064;enemy_063;enemy_063;"), 1u);

  // The second result moves past the last handler, and the stage ends with 5 + 7 = 12.
  flow->OnStepResult(std::string(Keys::WinResult), 7);
  ASSERT_EQ(finishes_.size(), 1u) << "two handlers although StepCount is 1";
  EXPECT_EQ(finishes_[0],
            std::make_pair(std::string(BattleStageFlow::kCompletionText), std::int64_t{12}));
  world_.ClearLog();
}


// What the start answer says of an opponent kind replaces the figure's own stats; what it
// leaves out (0) keeps them, and a kind it does not name is untouched.
TEST_F(BattleStageFlowTest, TheStartAnswersOpponentValuesReplaceTheFiguresStats) {
  using Tarv::DataGame::EnemyDefinition;
  using Tarv::DataGame::EnemyStats;
  // Builds new stats on each call, so no case sees values replaced by an earlier one.
  const auto figure = [](const std::string& key) {
    auto stats = std::make_shared<EnemyStats>();
    stats->Key = key;
    stats->Level = 2;
    stats->Speed = 12;
    stats->MaxHp = 45;
    stats->MaxEnergy = 50;
    stats->ExtraB = 7;
    stats->CritChance = 5;
    stats->Accuracy = 100;
    return stats;
  };
  // FirstValue ends up as the level and FurtherA as the maximum energy; the names do not show it,
  // but the expected rows do.
  const auto entry = [](const std::string& key, std::int32_t speed) {
    auto definition = std::make_shared<EnemyDefinition>();
    definition->Key = key;
    definition->FirstValue = 4;
    definition->MaxHp = 120;
    definition->FurtherA = 90;
    definition->FurtherB = 99;  // not one of the values an override carries
    definition->Speed = speed;
    return definition;
  };
  script_->EnemyOverrides->emplace("wolf", entry("wolf", 30));
  script_->EnemyOverrides->emplace("boar", entry("boar", 0));

  struct Case {
    const char* key;
    std::int32_t level, speed, maxHp, maxEnergy;
  };
  // The wolf's level goes from 2 to 4, speed from 12 to 30, health from 45 to 120 and energy from
  // 50 to 90. The boar differs only in its speed of 0, which counts as not given and leaves 12.
  const Case cases[] = {
      {"wolf", 4, 30, 120, 90},
      {"boar", 4, 12, 120, 90},  // no speed in the answer: the figure's own
      {"bear", 2, 12, 45, 50},   // not named: untouched
  };
  for (const Case& c : cases) {
    const std::shared_ptr<EnemyStats> stats =
        BattleStageFlow::ApplyOpponentOverride(*script_, figure(c.key));
    ASSERT_NE(stats, nullptr) << c.key;
    EXPECT_EQ(stats->Key, c.key);
    EXPECT_EQ(stats->Level, c.level) << c.key;
    EXPECT_EQ(stats->Speed, c.speed) << c.key;
    EXPECT_EQ(stats->MaxHp, c.maxHp) << c.key;
    EXPECT_EQ(stats->MaxEnergy, c.maxEnergy) << c.key;
    // Still the figure's 7 and not the 99 of FurtherB, so that value does not slip in here.
    EXPECT_EQ(stats->ExtraB, 7) << c.key;
    EXPECT_EQ(stats->CritChance, 5) << c.key << ": the answer carries no chances";
    EXPECT_EQ(stats->Accuracy, 100) << c.key;
  }
}

}  // namespace
}  // namespace Orlith::Testing
