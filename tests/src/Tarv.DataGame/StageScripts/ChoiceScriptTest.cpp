// The stage script base and the declared scripts' particular behaviours: a second Init, the
// sink's absence or death, enemy overrides, the shared texts, the hooks of single scripts,
// the two-plan scripts, the report script, the boost-watching script and bad prefabs.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.DataGame/ActionSets/ActionSetTriggers.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript47.h"
#include "Tarv.DataGame/StageScripts/ReportParamsScript.h"
#include "Tarv.DataGame/StageScripts/StageScriptTexts.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.DataGame/StageScripts/StageScriptFixture.h"
#include "tests/support/battle/RecordingStageRunner.h"

namespace Orlith::Testing {
namespace {

using Tarv::DataGame::AllStageScriptDeclarations;
using Tarv::DataGame::ChoiceScript;
using Tarv::DataGame::EnemyDefinition;
using Tarv::Managers::SessionValues;
namespace Texts = Tarv::DataGame::StageScriptTexts;

// Gives each test its own engine world and a fake battle controller that sits in registry slot 0
// while the test lives. The tests build a stage prefab by script name, often change a field, then
// drive the script through a RecordingStageRunner: Begin runs Init, which fills the option lists
// and the handlers, and Advance runs the handler that CurrentStep points at. What the script asked
// of its sink is read back from the runner, and the rest from the script's own fields.
class ChoiceScriptTest : public ::testing::Test {
 protected:
  ChoiceScriptTest() { Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_); }
  // The slot was given the address of a fixture member, so it has to be emptied here. Otherwise it
  // would still point at a destroyed controller when the next test starts.
  ~ChoiceScriptTest() override { Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr); }

  StagePrefab Prefab(std::string_view name) { return MakeStagePrefab(world_, name); }

  // Every entry text of the script after Init with the plan flag given: "A1", "D1", "B1" ...
  std::map<std::string, std::string> TextsOf(std::string_view name, bool flag) {
    // The flag must be set before Begin, because Init chooses the plan from it. It is session
    // state and is not put back here, so a caller that needs the other plan afterwards has to set
    // it again.
    SessionValues::SetFixedKindLaunch(flag);
    StagePrefab prefab = Prefab(name);
    RecordingStageRunner runner(prefab.script);
    runner.Begin();
    std::map<std::string, std::string> texts;
    const std::pair<char, const Tarv::DataGame::ChoiceOptionList*> lists[] = {
        {'A', prefab.script->OptionsA.get()},
        {'D', prefab.script->OptionsD.get()},
        {'B', prefab.script->OptionsB.get()}};
    for (const auto& [letter, list] : lists) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        // Keys count from 1 while the lists count from 0: the first entry of OptionsA becomes
        // "A1". Only entries present right after Init are collected, so those a later step adds
        // are not in the map.
        texts[letter + std::to_string(i + 1)] = (*list)[i].Text;
      }
    }
    return texts;
  }

  TestWorld world_;
  FakeBattleController controller_;
};

// One Init of this script gives 4, 1 and 1 entries and 3 handlers. Init appends without clearing,
// so the second one doubles these to 8, 2, 2 and 6, while CurrentStep goes back to 0.
TEST_F(ChoiceScriptTest, ASecondInitAppendsASecondCopyOfEverything) {
  StagePrefab prefab = Prefab("ChoiceScript09");
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  runner.Advance();
  ASSERT_EQ(prefab.script->CurrentStep, 1);
  runner.Begin();
  EXPECT_EQ(prefab.script->CurrentStep, 0) << "Init starts the steps again";
  EXPECT_EQ(prefab.script->OptionsA->size(), 8u);
  EXPECT_EQ(prefab.script->OptionsD->size(), 2u);
  EXPECT_EQ(prefab.script->OptionsB->size(), 2u);
  ASSERT_EQ(prefab.script->Handlers.size(), 6u);
  // Counted from 0, the six advances run handlers 0, 1, 2, 3, 1, 2. Handler 3 is the copy of
  // handler 0 and writes 1 into CurrentStep, which sends the walk back. A panel that a step opened
  // is finished before the next advance, so that its continuation has run.
  for (int i = 0; i < 6; ++i) {
    runner.Advance();
    if (runner.PanelShowing()) runner.FinishPanel();
  }
  const std::vector<std::vector<std::string>> twice = {{"enemy_123"}, {"enemy_123"}, {"enemy_122"},
                                                       {"enemy_124"}, {"enemy_123"}, {"enemy_122"},
                                                       {"enemy_124"}};
  EXPECT_EQ(runner.Encounters(), twice)
      << "the first run's step 1, then handlers 1 to 4: the copy of step 1 sets CurrentStep "
         "back to 1, so handlers 2 and 3 run again after it";
  EXPECT_EQ(prefab.script->CurrentStep, 3);
  // CurrentStep is 3, so this runs the copied first step once more and falls back to 1. The walk
  // never gets to 6, the number of handlers, and therefore does not end.
  runner.Advance();
  EXPECT_FALSE(runner.Ended()) << "the copies keep the walk below the handler count";
  EXPECT_EQ(prefab.script->CurrentStep, 1);
}

TEST_F(ChoiceScriptTest, OnlyTheTwoStarredEntriesUseTheSecondLayout) {
  // The names are gathered over all declarations and compared once at the end, so the check fails
  // both when a listed entry loses its layout and when another entry gains it.
  std::set<std::string> second;
  for (const auto* declaration : AllStageScriptDeclarations()) {
    StagePrefab prefab = Prefab(declaration->Name);
    RecordingStageRunner runner(prefab.script);
    runner.Begin();
    const std::pair<char, const Tarv::DataGame::ChoiceOptionList*> lists[] = {
        {'A', prefab.script->OptionsA.get()},
        {'D', prefab.script->OptionsD.get()},
        {'B', prefab.script->OptionsB.get()}};
    for (const auto& [letter, list] : lists) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        // Checked apart from the set below, which only tells zero from non-zero: a layout of 2 on
        // one of the two expected entries would otherwise pass.
        EXPECT_TRUE((*list)[i].Layout == 0 || (*list)[i].Layout == 1);
        if ((*list)[i].Layout != 0) {
          second.insert(std::string(declaration->Name) + " " + letter + std::to_string(i + 1));
        }
      }
    }
  }
  EXPECT_EQ(second, (std::set<std::string>{"ChoiceScript08 D1", "ChoiceScript37 A3"}));
}

TEST_F(ChoiceScriptTest, WithoutASinkAHandlerRaisesAndStartsNothing) {
  StagePrefab prefab = Prefab("ChoiceScript12");
  // Init is called directly because the runner would pass a sink of its own. A null sink does not
  // stop Init from building the handlers; the failure waits until a handler uses the sink.
  prefab.script->Init(nullptr);
  ASSERT_EQ(prefab.script->Handlers.size(), 1u);
  EXPECT_THROW(prefab.script->Handlers[0].Action(), Engine::NullReferenceError);
  EXPECT_FALSE(prefab.script->HasSink());
}

// A sink that is an engine object, as the stage runner is.
class ComponentSink final : public Engine::Behaviour, public Tarv::DataGame::ChoiceSink {
  ENGINE_COMPONENT(ComponentSink, Engine::Behaviour)

 public:
  void StartEncounter(const std::vector<std::string>& keys) override { started.push_back(keys); }
  // The callback is kept rather than run, so a test decides when the continuation happens, for
  // instance after the stage has been destroyed.
  void ShowOptionsThen(std::function<void()> callback) override { pending = std::move(callback); }
  std::vector<std::vector<std::string>> started;
  std::function<void()> pending;
};

TEST_F(ChoiceScriptTest, AContinuationAfterTheStageWentFailsOnlyOnTheDeadSink) {
  StagePrefab prefab = Prefab("ChoiceScript39");
  // The sink is put on the stage object itself, so destroying the stage takes the script and its
  // sink away together.
  Engine::Ref<ComponentSink> sink = prefab.stage->AddComponent<ComponentSink>();
  prefab.script->Init(sink.Get());
  // Set by hand because the second handler is called without the first one having run. The same
  // value is looked for again after the stage is gone.
  prefab.script->CurrentStep = 2;
  prefab.script->Handlers[1].Action();
  ASSERT_TRUE(sink->pending);
  // Moved out while the sink is still alive, since the sink goes with the stage. From here on this
  // function is what keeps the script's memory in place.
  std::function<void()> continuation = std::move(sink->pending);
  // A weak pointer watches the script without owning it. A shared one would keep it alive by
  // itself and make the expired() check below meaningless.
  const std::weak_ptr<Engine::Object> script = prefab.script->shared_from_this();
  Engine::Object::DestroyImmediate(prefab.stage);
  EXPECT_FALSE(script.expired()) << "the continuation keeps its script";
  // The call gets as far as the sink and raises there. Reading the script's own fields on the way
  // does not fail, although its stage has been destroyed.
  EXPECT_THROW(continuation(), Engine::NullReferenceError);
  EXPECT_EQ(std::static_pointer_cast<ChoiceScript>(script.lock())->CurrentStep, 2)
      << "the script's fields stay readable";
}

TEST_F(ChoiceScriptTest, AnEnemyOverrideCopiesTheValuesOfItsRoles) {
  Engine::Ref<ChoiceScript> script = world_.CreateWith<ChoiceScript>("Script");
  // The override is found by the key it is stored under, "wolf", and not by its own Key, "other".
  // Source values 1 to 7 against target values 91 to 97 show where each result came from: 95 and
  // 96 in the outcome are the two that were not copied.
  auto source = std::make_shared<EnemyDefinition>(
      EnemyDefinition{"other", 1, 2, 3, 4, 5, 6, 7, 10, 20, 30, 40, 50,
                      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"x"})});
  (*script->EnemyOverrides)["wolf"] = source;
  auto target = std::make_shared<EnemyDefinition>(
      EnemyDefinition{"wolf", 91, 92, 93, 94, 95, 96, 97, 1, 1, 1, 1, 1,
                      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"own"})});
  // The definition is changed in place and the same pointer comes back, so whoever else holds the
  // target sees the new values too.
  EXPECT_EQ(script->ApplyEnemyOverride(target), target);
  const EnemyDefinition& t = *target;
  EXPECT_EQ(t.Key, "wolf");
  EXPECT_EQ(std::vector<int>(
                {t.FirstValue, t.Speed, t.MaxHp, t.FurtherA, t.FurtherB, t.FurtherC, t.FurtherD}),
            std::vector<int>({1, 2, 3, 4, 95, 96, 7}))
      << "the two middle further values stay";
  EXPECT_EQ(std::vector<std::int64_t>({t.LargeA, t.LargeB, t.LargeC, t.LargeD, t.LargeE}),
            std::vector<std::int64_t>({10, 20, 30, 40, 50}));
  // This compares pointers, not contents: after the call the target and the override share one
  // list, and a later change to it would show in both.
  EXPECT_EQ(t.List, source->List);

  source->List = nullptr;
  auto keepsList = std::make_shared<EnemyDefinition>(EnemyDefinition{"wolf"});
  keepsList->List = std::make_shared<std::vector<std::string>>();
  const auto ownList = keepsList->List;
  script->ApplyEnemyOverride(keepsList);
  EXPECT_EQ(keepsList->List, ownList) << "an override without a list leaves the definition's";

  // No override is stored for "bat", so the definition comes back with its 5 untouched.
  auto unknown = std::make_shared<EnemyDefinition>(EnemyDefinition{"bat", 5});
  EXPECT_EQ(script->ApplyEnemyOverride(unknown)->FirstValue, 5);
  EXPECT_THROW(script->ApplyEnemyOverride(nullptr), Engine::NullReferenceError);
  // Cleared last because the earlier calls need the map. A missing map raises even for a key that
  // has no override, unlike an empty map, which would just find nothing.
  script->EnemyOverrides = nullptr;
  EXPECT_THROW(script->ApplyEnemyOverride(unknown), Engine::NullReferenceError);
}

TEST_F(ChoiceScriptTest, SharedLinesAreOneTextAndEveryOtherLineIsItsOwn) {
  // Collected with the plan flag set, so the texts that a flag-clear Init would put into OptionsA
  // early are not counted here.
  std::map<std::string, std::vector<std::string>> users;  // text -> "script letter+n"
  std::set<std::string> commonUsers;
  std::map<std::string, std::set<std::string>> titles;
  for (const auto* declaration : AllStageScriptDeclarations()) {
    const std::string name(declaration->Name);
    for (const auto& [slot, text] : TextsOf(name, true)) {
      users[text].push_back(name + " " + slot);
      if (slot[0] == 'B' && text == Texts::kCommonClosingLine) commonUsers.insert(name);
    }
    if (declaration->TitleKey) titles[std::string(*declaration->TitleKey)].insert(name);
  }
  EXPECT_EQ(commonUsers.size(), 32u);
  // The set above counts scripts that use the line in OptionsB, while this counts its uses in all
  // three lists. Both being 32 means that the line is used once per script and nowhere outside
  // OptionsB.
  EXPECT_EQ(users[std::string(Texts::kCommonClosingLine)].size(), 32u);
  // The users are listed in the order of the declarations, so swapping these two scripts in the
  // catalogue would fail this check as well.
  EXPECT_EQ(users[std::string(Texts::kChoiceScript34D1)],
            (std::vector<std::string>{"ChoiceScript34 D1", "ChoiceScript38 D1"}));
  for (const auto& [text, at] : users) {
    if (text == Texts::kCommonClosingLine || text == Texts::kChoiceScript34D1) continue;
    EXPECT_EQ(at.size(), 1u) << "'" << text << "' is shared by " << at.size() << " entries";
  }
  // T5 and T8 stand in both halves of the catalogue.
  EXPECT_TRUE(titles[std::string(Texts::kTitle5)].count("ChoiceScript06"));
  EXPECT_TRUE(titles[std::string(Texts::kTitle5)].count("ChoiceScript55"));
  EXPECT_TRUE(titles[std::string(Texts::kTitle8)].count("ChoiceScript18"));
  EXPECT_TRUE(titles[std::string(Texts::kTitle8)].count("ChoiceScript91"));
  EXPECT_EQ(titles[std::string(Texts::kTitle9)].size(), 6u);
  EXPECT_FALSE(titles[std::string(Texts::kTitle9)].count("ChoiceScript51"));
}

// The entries the flag-set plan adds in its last step are, with the flag clear, in OptionsA
// from Init on, after its first entry: the same texts, the same visuals.
TEST_F(ChoiceScriptTest, TheTwoPlansShareTheirLateLines) {
  struct Case {
    std::string_view name;
    // How many entries the flag-set plan shows in its late panel, which is also how many the
    // flag-clear plan holds beyond its first.
    std::size_t late;
  };
  for (const Case& c :
       {Case{"ChoiceScript21", 2}, Case{"ChoiceScript22", 1}, Case{"ChoiceScript23", 3}}) {
    // Each plan needs its own prefab, with the flag set before Begin. Using one script twice would
    // append the second plan's entries to the first's.
    SessionValues::SetFixedKindLaunch(true);
    StagePrefab set = Prefab(c.name);
    RecordingStageRunner setRunner(set.script);
    setRunner.Begin();
    ASSERT_EQ(set.script->OptionsA->size(), 1u) << c.name;
    const std::string firstText = (*set.script->OptionsA)[0].Text;
    while (!setRunner.Ended() && !setRunner.PanelShowing()) setRunner.Advance();
    // The loop above stops at the first panel or at the end of the stage. This tells the two apart
    // before the panel's list is read.
    ASSERT_TRUE(setRunner.PanelShowing()) << c.name;
    const Tarv::DataGame::ChoiceOptionList late = *setRunner.PanelList();
    ASSERT_EQ(late.size(), c.late) << c.name;

    SessionValues::SetFixedKindLaunch(false);
    StagePrefab clear = Prefab(c.name);
    RecordingStageRunner clearRunner(clear.script);
    clearRunner.Begin();
    const Tarv::DataGame::ChoiceOptionList& held = *clear.script->OptionsA;
    // The first entry is common to both plans, so ChoiceScript23 with 3 late entries holds 4 here,
    // and late entry i is compared with held entry 1 + i.
    ASSERT_EQ(held.size(), 1 + c.late) << c.name;
    for (std::size_t i = 0; i < c.late; ++i) {
      EXPECT_EQ(held[1 + i].Text, late[i].Text) << c.name << " " << i;
      // The visuals belong to two separate prefabs, so each prefab describes its own entry and the
      // descriptions are compared instead of the objects.
      EXPECT_EQ(clear.Describe(held[1 + i]), set.Describe(late[i])) << c.name << " " << i;
    }
    EXPECT_EQ(held[0].Text, firstText) << c.name;
  }
}

TEST_F(ChoiceScriptTest, TheGuardedStageSetsBothGuardFlags) {
  // Set to true beforehand so that the false seen after Begin must have been written by Init.
  SessionValues::SetGuardReleased(true);
  StagePrefab prefab = Prefab("ChoiceScript01");
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  EXPECT_TRUE(SessionValues::GuardedBattle());
  EXPECT_FALSE(SessionValues::GuardReleased());
  SessionValues::Reset();
  EXPECT_FALSE(SessionValues::GuardedBattle()) << "the session's reset clears them";
}

TEST_F(ChoiceScriptTest, StageHookBComesAfterStepCountAndBeforeTheEntries) {
  StagePrefab prefab = Prefab("ChoiceScript10");
  // 99 and -1 are values the checks below never expect, so a hook that is not called fails them
  // instead of passing on a default.
  std::size_t entriesAtHook = 99;
  std::int32_t stepCountAtHook = -1;
  // The hook runs inside Begin, in the middle of Init, and takes a snapshot of the script at that
  // moment. After Init OptionsD has 12 entries, so the 0 seen here places the hook before they are
  // added.
  controller_.onHook = [&] {
    entriesAtHook = prefab.script->OptionsA->size() + prefab.script->OptionsD->size();
    stepCountAtHook = prefab.script->StepCount;
  };
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  EXPECT_EQ(controller_.calls, std::vector<std::string>{"hookB"});
  EXPECT_EQ(entriesAtHook, 0u);
  EXPECT_EQ(stepCountAtHook, 1);
  EXPECT_EQ(prefab.script->OptionsD->size(), 12u);

  // With the slot empty the hook call raises inside Init. What is set and what is still empty
  // afterwards shows on which side of the hook each part is done.
  Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
  StagePrefab alone = Prefab("ChoiceScript10");
  RecordingStageRunner aloneRunner(alone.script);
  EXPECT_THROW(aloneRunner.Begin(), Engine::NullReferenceError);
  EXPECT_TRUE(alone.script->HasSink()) << "the sink is set before the hook";
  EXPECT_TRUE(alone.script->OptionsA->empty());
  EXPECT_TRUE(alone.script->Handlers.empty());
}

TEST_F(ChoiceScriptTest, StageHookAFollowsTheControllerFlag) {
  for (std::string_view name :
       {"ChoiceScript61", "ChoiceScript62", "ChoiceScript63", "ChoiceScript64"}) {
    for (bool flag : {false, true}) {
      // The controller is shared by all rounds of the loops, so its recorded calls have to be
      // emptied before each one.
      controller_.calls.clear();
      StagePrefab prefab = Prefab(name);
      // Set between building the prefab and Begin, because Init reads the flag from the settings.
      prefab.settings->ControllerFlag = flag;
      std::size_t handlersAtHook = 0;
      controller_.onHook = [&] { handlersAtHook = prefab.script->Handlers.size(); };
      RecordingStageRunner runner(prefab.script);
      runner.Begin();
      EXPECT_EQ(controller_.calls,
                flag ? std::vector<std::string>{"hookA"} : std::vector<std::string>{})
          << name << " " << flag;
      if (flag) {
        EXPECT_EQ(handlersAtHook, 1u) << "at the end of Init";
      }
    }
    StagePrefab bare = Prefab(name);
    // Init reads the settings even when no hook would follow, so a missing one raises. The handler
    // is added earlier and therefore remains.
    bare.script->Settings = nullptr;
    RecordingStageRunner runner(bare.script);
    EXPECT_THROW(runner.Begin(), Engine::NullReferenceError) << name;
    EXPECT_TRUE(bare.script->HasSink());
    EXPECT_EQ(bare.script->Handlers.size(), 1u) << "the step is in place";
  }
  // The last hook refers to locals of a loop round that has ended, so it is dropped before another
  // stage starts.
  controller_.onHook = nullptr;
  Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
  StagePrefab flagged = Prefab("ChoiceScript61");
  flagged.settings->ControllerFlag = true;
  RecordingStageRunner runner(flagged.script);
  EXPECT_THROW(runner.Begin(), Engine::NullReferenceError);
}

TEST_F(ChoiceScriptTest, AnUnwrittenStepCountKeepsItsValue) {
  StagePrefab prefab = Prefab("ChoiceScript75");
  // Any value that Init would not write by itself will do. The 7 is still there afterwards, and
  // the single step runs all the same, so the walk does not depend on this field.
  prefab.script->StepCount = 7;
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  EXPECT_EQ(prefab.script->StepCount, 7);
  runner.Advance();
  EXPECT_EQ(runner.Encounters(), (std::vector<std::vector<std::string>>{{"enemy_020"}}));
}

TEST_F(ChoiceScriptTest, TheReportScriptReportsNewRecordsAndAlwaysTheSameThreeKeys) {
  Engine::Ref<Tarv::DataGame::ReportParamsScript> script =
      world_.CreateWith<Tarv::DataGame::ReportParamsScript>("Report stage");
  const auto first = script->ReportValue();
  const auto second = script->ReportValue();
  ASSERT_TRUE(first && second);
  // The two pointers differ while the loop below finds equal contents: each call builds a new
  // record, and changing one cannot affect the next.
  EXPECT_NE(first, second);
  for (const auto& report : {first, second}) {
    EXPECT_EQ(report->Key, Texts::kReportParamsDefaultKey);
    EXPECT_FLOAT_EQ(report->ValueA, 0.465f);
    EXPECT_FLOAT_EQ(report->ValueB, 25.0f);
    EXPECT_FLOAT_EQ(report->ValueC, 74.0f);
  }
  EXPECT_EQ(world_.CreateWith<ChoiceScript>("Plain")->ReportValue(), nullptr);

  RecordingStageRunner runner(script);
  runner.Begin();
  // The second Init adds a second copy of the step, so two advances start the same encounter
  // twice. The key table still has 3 entries afterwards, as Init does not add to it.
  runner.Begin();
  runner.Advance();
  runner.Advance();
  const std::vector<std::string> keys = {"enemy_054", "enemy_052", "enemy_053"};
  EXPECT_EQ(runner.Encounters(), (std::vector<std::vector<std::string>>{keys, keys}));
  ASSERT_EQ(Tarv::DataGame::ReportParamsScript::KeyTable().size(), 3u);
  EXPECT_EQ(Tarv::DataGame::ReportParamsScript::KeyTable()[0], "enemy_054");
}

TEST_F(ChoiceScriptTest, TheBoostWatcherPlaysItsStateWhileEnabled) {
  StagePrefab prefab = Prefab("ChoiceScript47");
  auto watcher = prefab.script.As<Tarv::DataGame::ChoiceScript47>();
  ASSERT_TRUE(watcher);
  // Without a controller the animator says which state it was asked for.
  watcher->BoostAnimator = world_.CreateWith<Engine::Animator>("Boost visual");
  const std::string state(Texts::kChoiceScript47BoostState);
  // Two events in a row show that the state is asked for on each one, not just the first time. The
  // log is emptied in between so that an old warning cannot satisfy the check.
  for (int i = 0; i < 2; ++i) {
    world_.ClearLog();
    Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::ActionSets::LowHpBoostEvent{"ignored"});
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, state)) << "event " << i;
  }
  // Disabling takes the script's subscription off the bus. As it was the only one for this event,
  // the bus has no entry left for the type.
  watcher->SetEnabled(false);
  world_.ClearLog();
  Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::ActionSets::LowHpBoostEvent{});
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, state));
  EXPECT_FALSE(Tarv::Core::TypeEventBus::HasEntry<Tarv::DataGame::ActionSets::LowHpBoostEvent>());
  // Enabling subscribes again, which the raise below proves: the event reaches the script, whose
  // animator is now missing, and the error passes through Publish to the caller.
  watcher->SetEnabled(true);
  watcher->BoostAnimator = nullptr;
  EXPECT_THROW(Tarv::Core::TypeEventBus::Publish(Tarv::DataGame::ActionSets::LowHpBoostEvent{}),
               Engine::NullReferenceError);
  world_.ClearLog();
}

// Bad prefabs fail where the field is first used and keep what was done before.
TEST_F(ChoiceScriptTest, AnEmptyFieldFailsAtItsFirstUse) {
  StagePrefab early = Prefab("ChoiceScript09");
  // Switched off first, so that finding it active after the failed Begin proves that Init had
  // already reached it.
  early.markers[0]->SetActive(false);
  early.script->Marker2 = nullptr;
  RecordingStageRunner earlyRunner(early.script);
  EXPECT_THROW(earlyRunner.Begin(), Engine::NullReferenceError);
  EXPECT_FALSE(early.script->HasSink()) << "a marker toggled before the base Init";
  EXPECT_TRUE(early.markers[0]->ActiveSelf()) << "M1 was switched on before M2 failed";

  StagePrefab middle = Prefab("ChoiceScript28");
  middle.script->Visual6 = nullptr;  // the second entry of OptionsD
  RecordingStageRunner middleRunner(middle.script);
  EXPECT_THROW(middleRunner.Begin(), Engine::NullReferenceError);
  EXPECT_TRUE(middle.script->HasSink());
  // Init fills OptionsA, then OptionsD, and adds the handlers later. A failure at the second entry
  // of OptionsD thus leaves 9 entries, 1 entry and no handler; nothing is rolled back.
  EXPECT_EQ(middle.script->OptionsA->size(), 9u);
  EXPECT_EQ(middle.script->OptionsD->size(), 1u);
  EXPECT_TRUE(middle.script->Handlers.empty());

  StagePrefab late = Prefab("ChoiceScript30");
  RecordingStageRunner lateRunner(late.script);
  lateRunner.Begin();
  lateRunner.Advance();
  // Removed only after the first step, because this script does not touch the marker until its
  // second one. Begin and the first advance therefore succeed.
  late.script->Marker2 = nullptr;
  EXPECT_THROW(lateRunner.Advance(), Engine::NullReferenceError);
  EXPECT_FALSE(late.markers[0]->ActiveSelf()) << "M1 went off before M2 failed";
  // The one encounter is from the first step. The second switches its markers before it starts
  // anything, so the failure comes too early for another.
  EXPECT_EQ(lateRunner.Encounters().size(), 1u) << "the failed step started nothing";
}

}  // namespace
}  // namespace Orlith::Testing
