// The rotating stage: its Init order, the 60 s rotation of its objects on scaled time, the
// re-deal of three section keys over the battle's sectioned units (draws fixed through the
// script's random seam), and how the rotation ends or survives bad content.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/StageScripts/RotatingSectionScript.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.DataGame/ActionSets/Sets058_141Kit.h"
#include "tests/src/Tarv.DataGame/StageScripts/StageScriptFixture.h"
#include "tests/support/battle/RecordingStageRunner.h"
#include "tests/support/random/ScriptedRandomStream.h"

namespace Orlith::Testing {
namespace {

using Tarv::DataGame::RotatingSectionScript;

// Stands in for a battle unit in the controller's list. It gives back the object and the inactive
// flag it was made with, which is all the deal needs to pick or skip a unit.
class UnitHandle final : public Tarv::Core::IBattleUnitHandle {
 public:
  UnitHandle(Engine::Ref<Engine::GameObject> object, bool inactive)
      : object_(std::move(object)), inactive_(inactive) {}
  bool IsInactive() const override { return inactive_; }
  Engine::Ref<Engine::GameObject> GetObject() const override { return object_; }

 private:
  Engine::Ref<Engine::GameObject> object_;
  bool inactive_;
};

// A unit whose action set has five sections (all shown until one is opened).
std::string SectionedUnit() {
  std::string fields;
  std::string children;
  for (int i = 1; i <= 5; ++i) {
    // The same id goes into the field's reference and into the child, and this is what ties the
    // two together: section 1 gets 11 and section 5 gets 15.
    const std::string id = std::to_string(10 + i);
    fields += std::string(i > 1 ? ", " : "") + "\"Section" + std::to_string(i) +
              "\": {\"ref\": " + id + "}";
    children += std::string(i > 1 ? ", " : "") + "{\"name\": \"Section" + std::to_string(i) +
                "\", \"id\": " + id + "}";
  }
  return R"({"objects": [{"name": "Unit", "components": [{"type": "ActionSet139", "fields": {)" +
         fields + "}}], \"children\": [" + children + "]}]}";
}

// Adds a list of fake units and a scripted random source to the world and controller. A deal can
// be run directly through the static RerollSections, or by stepping the world past the rotation's
// wait after a stage has begun. Results are read from the objects that are shown and from
// controller_.listed, which goes up by one with each deal.
class RotatingSectionScriptTest : public ::testing::Test {
 protected:
  RotatingSectionScriptTest() { Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_); }
  ~RotatingSectionScriptTest() override {
    Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
    // The random source is static and may point at this fixture's random_, so it is cleared before
    // that member is destroyed.
    RotatingSectionScript::SetRandomSourceForTests(nullptr);
  }

  // A battle unit: sectioned (its set built), without sections, or with no set at all.
  enum class Kind { Sectioned, Plain, NoSet };
  void AddUnit(Kind kind, bool inactive = false) {
    Engine::Ref<Engine::GameObject> object;
    if (kind == Kind::Sectioned) {
      object = world_.InstantiateJson(SectionedUnit());
      auto set = object->GetComponent<Tarv::DataGame::ActionSets::ActionSetBase>();
      stats_.push_back(Tarv::DataGame::ActionSets::Testing::MakeStats(100));
      // The stats are given before the entries are built, and stats_ holds on to them for as long
      // as the fixture lives.
      set->SetStats(stats_.back());
      set->BuildEntries();
    } else if (kind == Kind::Plain) {
      object = world_.InstantiateJson(
          R"({"objects": [{"name": "Plain unit", "components": [{"type": "ActionSet001"}]}]})");
    } else {
      object = world_.CreateObject("Bare unit");
    }
    // Units of each kind are stored, skipped ones too, so an index passed to OpenSection is the
    // position in the order of the AddUnit calls.
    units_.push_back(object);
    controller_.units.push_back(std::make_shared<UnitHandle>(object, inactive));
  }
  // The open section of unit i (1 to 5), 0 when none or all are shown.
  int OpenSection(std::size_t i) const {
    int open = 0;
    int shown = 0;
    for (int s = 1; s <= 5; ++s) {
      // Meant for sectioned units only, since the other kinds have no children with these names to
      // look at.
      auto child = units_[i]->GetTransform()->Find("Section" + std::to_string(s));
      if (child->GetGameObject()->ActiveSelf()) {
        open = s;
        ++shown;
      }
    }
    // A unit that was never dealt to still shows all five sections, so shown is 5 and the answer
    // is 0 rather than the last one seen.
    return shown == 1 ? open : 0;
  }
  // Five draws, one per key in the script's order (section keys 1, 5, 2, 4, 3).
  void QueueDraws(std::initializer_list<double> draws) {
    for (double d : draws) random_.QueueFloat(d);
  }
  StagePrefab Stage(int rotationObjects = 2) {
    StagePrefab prefab = MakeStagePrefab(world_, "RotatingSectionScript");
    auto script = prefab.script.As<RotatingSectionScript>();
    // The prefab's own objects are replaced by new ones made in the world, outside the stage, so a
    // test can still look at them after the stage is destroyed.
    script->RotationObjects.clear();
    for (int i = 0; i < rotationObjects; ++i) {
      script->RotationObjects.push_back(world_.CreateObject("Rotation " + std::to_string(i)));
    }
    return prefab;
  }
  static std::vector<bool> Shown(const RotatingSectionScript& script) {
    std::vector<bool> shown;
    for (const auto& object : script.RotationObjects) shown.push_back(object->ActiveSelf());
    return shown;
  }

  TestWorld world_;
  FakeBattleController controller_;
  ScriptedRandomStream random_;
  std::vector<Engine::Ref<Engine::GameObject>> units_;
  std::vector<std::shared_ptr<Tarv::DataGame::EnemyStats>> stats_;
};

TEST_F(RotatingSectionScriptTest, TheFirstThreeKeysOfTheDrawOrderAreDealtInTurn) {
  RotatingSectionScript::SetRandomSourceForTests(&random_);
  for (int i = 0; i < 4; ++i) AddUnit(Kind::Sectioned);
  QueueDraws({0.5, 0.1, 0.9, 0.3, 0.7});
  RotatingSectionScript::RerollSections();
  EXPECT_TRUE(random_.AllUsed());
  // Keys 1, 5, 2, 4, 3 drew 0.5, 0.1, 0.9, 0.3, 0.7: kept 5, 4, 1; unit 4 gets the first again.
  EXPECT_EQ((std::vector<int>{OpenSection(0), OpenSection(1), OpenSection(2), OpenSection(3)}),
            (std::vector<int>{5, 4, 1, 5}));

  // Key 4 drew 0.1 and comes first. The other four tie at 0.2 and stay in the order 1, 5, 2, 3, of
  // which 1 and 5 are kept. Unit 4 starts over with 4. This second deal also has to close the
  // sections opened by the first, or OpenSection would give 0.
  QueueDraws({0.2, 0.2, 0.2, 0.1, 0.2});
  RotatingSectionScript::RerollSections();
  EXPECT_EQ((std::vector<int>{OpenSection(0), OpenSection(1), OpenSection(2), OpenSection(3)}),
            (std::vector<int>{4, 1, 5, 4}))
      << "equal draws keep the keys' order";
}

TEST_F(RotatingSectionScriptTest, SkippedUnitsDoNotAdvanceTheDeal) {
  RotatingSectionScript::SetRandomSourceForTests(&random_);
  AddUnit(Kind::Sectioned);
  AddUnit(Kind::Sectioned, /*inactive=*/true);
  AddUnit(Kind::Plain);
  AddUnit(Kind::NoSet);
  AddUnit(Kind::Sectioned);
  AddUnit(Kind::Sectioned);
  // These draws keep keys 5, 4 and 1. The three active sectioned units, at positions 0, 4 and 5,
  // receive them in that order.
  QueueDraws({0.5, 0.1, 0.9, 0.3, 0.7});
  EXPECT_NO_THROW(RotatingSectionScript::RerollSections());
  EXPECT_EQ(OpenSection(0), 5);
  EXPECT_EQ(OpenSection(1), 0) << "the inactive unit keeps its sections";
  EXPECT_EQ(OpenSection(4), 4);
  EXPECT_EQ(OpenSection(5), 1);
}

TEST_F(RotatingSectionScriptTest, ADealNeverUsesMoreThanThreeKeysNorOneKeyTwiceInARow) {
  // Seven units make two full rounds of three and one more, so both the change between neighbours
  // and the repeat after three are seen. No scripted source is set here, so the draws come from
  // the engine's random generator.
  for (int i = 0; i < 7; ++i) AddUnit(Kind::Sectioned);
  for (int seed = 1; seed <= 25; ++seed) {
    Engine::Random::InitState(seed);
    RotatingSectionScript::RerollSections();
    std::set<int> keys;
    for (std::size_t u = 0; u < units_.size(); ++u) {
      keys.insert(OpenSection(u));
      if (u > 0) {
        EXPECT_NE(OpenSection(u), OpenSection(u - 1)) << "seed " << seed;
      }
      if (u >= 3) {
        EXPECT_EQ(OpenSection(u), OpenSection(u - 3)) << "seed " << seed;
      }
    }
    EXPECT_EQ(keys.size(), 3u) << "seed " << seed;
    // 0 would mean a unit without exactly one open section, so with this check the three values
    // counted above are real section keys.
    EXPECT_EQ(keys.count(0), 0u) << "seed " << seed;
  }
}

TEST_F(RotatingSectionScriptTest, InitShowsTheFirstObjectCallsTheHookAndDealsNothingYet) {
  StagePrefab prefab = Stage(3);
  auto& script = *prefab.script.As<RotatingSectionScript>();
  // Moved off 0 beforehand so that the 0 found after Begin is known to come from Init.
  script.CurrentIndex = 2;
  std::vector<bool> shownAtHook;
  controller_.onHook = [&] {
    shownAtHook = Shown(script);
    EXPECT_FALSE(script.HasSink()) << "the hook comes before the base Init";
  };
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  EXPECT_EQ(shownAtHook, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(controller_.calls, std::vector<std::string>{"hookA"});
  EXPECT_EQ(script.CurrentIndex, 0);
  EXPECT_EQ(script.StepCount, 1);
  EXPECT_EQ(controller_.listed, 0) << "no deal at Init";
  ASSERT_TRUE(script.OnRotate);
  // Called by hand to show that the callback alone does the deal, without waiting for the
  // rotation.
  script.OnRotate();
  EXPECT_EQ(controller_.listed, 1) << "OnRotate deals";
  runner.Advance();
  EXPECT_EQ(runner.Encounters(),
            (std::vector<std::vector<std::string>>{{"enemy_125", "enemy_125", "enemy_125"}}));
}

TEST_F(RotatingSectionScriptTest, TwoObjectsAlternateEverySixtySecondsOfScaledTime) {
  StagePrefab prefab = Stage(2);
  auto& script = *prefab.script.As<RotatingSectionScript>();
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  // Stopping at 59.5 s puts each later check half a second before the next switch is due. The
  // first 60 s step ends at 119.5 s, past the switch at 60 s but short of the one at 120 s, so
  // each step contains exactly one.
  world_.Step(59.5);
  EXPECT_EQ(Shown(script), (std::vector<bool>{true, false})) << "none before 60 s";
  EXPECT_EQ(controller_.listed, 0);
  for (int turn = 1; turn <= 6; ++turn) {
    world_.Step(60.0);
    const bool second = turn % 2 == 1;
    EXPECT_EQ(Shown(script), (std::vector<bool>{!second, second})) << "turn " << turn;
    EXPECT_EQ(script.CurrentIndex, second ? 1 : 0) << "turn " << turn;
    EXPECT_EQ(controller_.listed, turn) << "each switch deals again";
  }
  // 300 s would be enough for five more switches if the wait ran on unscaled time. The scale is
  // global, so it is set back to 1 at the end.
  Engine::Time::SetTimeScale(0.0f);
  world_.Step(300.0);
  EXPECT_EQ(controller_.listed, 6) << "time scale 0 holds the rotation";
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(RotatingSectionScriptTest, DeactivatingOrDestroyingTheStageEndsTheRotation) {
  for (bool destroy : {false, true}) {
    controller_.listed = 0;
    StagePrefab prefab = Stage(2);
    auto script = prefab.script.As<RotatingSectionScript>();
    // Copied out of the script because in the second round the script is destroyed before the
    // objects are checked.
    const std::vector<Engine::Ref<Engine::GameObject>> objects = script->RotationObjects;
    RecordingStageRunner runner(prefab.script);
    runner.Begin();
    if (destroy) {
      Engine::Object::DestroyImmediate(prefab.stage);
    } else {
      prefab.stage->SetActive(false);
      world_.Step(120.0);
      // Switching the stage on again does not restart the rotation: the 180 s that follow would
      // have room for three switches, yet nothing is dealt.
      prefab.stage->SetActive(true);
    }
    world_.Step(180.0);
    EXPECT_EQ(controller_.listed, 0) << (destroy ? "destroyed" : "deactivated");
    EXPECT_TRUE(objects[0]->ActiveSelf());
    EXPECT_FALSE(objects[1]->ActiveSelf());
  }
}

TEST_F(RotatingSectionScriptTest, OneObjectStaysShownAndTheDealStillRuns) {
  StagePrefab prefab = Stage(1);
  auto& script = *prefab.script.As<RotatingSectionScript>();
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  // With a single object no other index exists, so the current one is returned. Drawing again
  // until the index differs would never finish here.
  EXPECT_EQ(script.PickOtherIndex(0), 0) << "nothing else to draw: no wait";
  world_.Step(61.0);
  EXPECT_EQ(Shown(script), std::vector<bool>{true});
  EXPECT_EQ(script.CurrentIndex, 0);
  EXPECT_EQ(controller_.listed, 1);
  world_.Step(60.0);
  EXPECT_EQ(controller_.listed, 2);
}

TEST_F(RotatingSectionScriptTest, BadContentFailsInitOrEndsOnlyTheRotation) {
  StagePrefab empty = Stage(0);
  RecordingStageRunner emptyRunner(empty.script);
  // Init shows the object at index 0 first, so an empty list raises before the hook and before the
  // base Init. That is why there is no sink, no handler and no recorded call.
  EXPECT_THROW(emptyRunner.Begin(), Engine::IndexOutOfRangeError);
  EXPECT_FALSE(empty.script->HasSink());
  EXPECT_TRUE(empty.script->Handlers.empty());
  EXPECT_TRUE(controller_.calls.empty());

  Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
  StagePrefab noController = Stage(2);
  auto& unbound = *noController.script.As<RotatingSectionScript>();
  RecordingStageRunner unboundRunner(noController.script);
  EXPECT_THROW(unboundRunner.Begin(), Engine::NullReferenceError);
  EXPECT_EQ(Shown(unbound), (std::vector<bool>{true, false})) << "switched before the hook";
  EXPECT_FALSE(unbound.HasSink());
  EXPECT_TRUE(unbound.OptionsA->empty());
  EXPECT_THROW(RotatingSectionScript::RerollSections(), Engine::NullReferenceError);

  // The controller goes away mid-stage: the next deal fails and ends the rotation.
  Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_);
  StagePrefab prefab = Stage(2);
  auto& script = *prefab.script.As<RotatingSectionScript>();
  RecordingStageRunner runner(prefab.script);
  runner.Begin();
  // Taken away after Init, so only the rotation meets the missing controller. At 60 s it switches
  // the objects first and then fails in the deal, which leaves the second object shown.
  Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr);
  world_.Step(61.0);
  EXPECT_EQ(Shown(script), (std::vector<bool>{false, true})) << "the switch before the deal stays";
  world_.ClearLog();
  // The controller is back, but the rotation ended with the failed deal and is not started again.
  // Three more minutes change neither the shown object nor the count of deals.
  Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_);
  world_.Step(180.0);
  EXPECT_EQ(controller_.listed, 0);
  EXPECT_EQ(Shown(script), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Orlith::Testing
