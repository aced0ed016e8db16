// The round flows: effect moments, the fixed-delay fallbacks, group retargeting, failures,
// status texts.

#include <gtest/gtest.h>

#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Board/BoardRoundFlows.h"
#include "tests/src/Tarv.Game/Board/Presenter/BoardFixture.h"

namespace Orlith::Testing::BoardPresenter {
namespace {

class BoardRoundFlowsTest : public BoardFixture {
 protected:
  // The view source keeps slot views and unit views in separate maps, so the lookup must first
  // find out which kind the id belongs to. This lets one table mix targets of both kinds.
  float health(const std::string& id) {
    return source->slotViews.count(id) ? Slot(id).health : Unit(id).health;
  }
};

struct FallbackCase {
  const char* name;
  BoardRound round;
  // Seconds from the start of the script until the results are applied; the next field counts from
  // the same start.
  double resultsAt;
  double doneAt;
};

// Each delay is bracketed by three frames on either side at 60 frames per second. For the skill,
// the health is unchanged at frame 57 and set at frame 63, and the script is open at frame 87 and
// finished at frame 93. For the basic attack the four points are 27, 33, 57 and 63.
TEST_F(BoardRoundFlowsTest, RoundsWithoutAnEffectPrefabCompleteAfterFixedDelays) {
  StartBoard();
  const FallbackCase cases[] = {
      // A skill whose definition exists but whose prefab does not: results 1.0 s, done 1.5 s.
      {"skill without prefab",
       Round("skill", "p2", "e1", {{"e1", false, false, false, 0.25f}}, "fire"), 1.0, 1.5},
      // A slot view's basic attack with an effect prefab key that loads nothing: 0.5 / 1.0 s.
      {"basic with a missing prefab",
       Round("attack", "p1", "e2", {{"e2", false, false, false, 0.25f}}), 0.5, 1.0},
  };
  // The definition supplies the message text although no prefab is stored under the key.
  source->definitions["fire"] = BoardSkillDefinition{"Fire", "blast", 0};
  Slot("p1").attack = BoardAttackSettings{true, "missing", "melee"};
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    presenter->EnqueueViewAction(Script({c.round}, c.name));
    const std::string target = c.round.targetId;
    world.StepFrames(static_cast<int>(c.resultsAt * 60.0) - 3);
    EXPECT_NE(health(target), 0.25f);
    world.StepFrames(6);
    EXPECT_EQ(health(target), 0.25f);
    world.StepFrames(static_cast<int>((c.doneAt - c.resultsAt) * 60.0) - 6);
    EXPECT_FALSE(presenter->ScriptFinished());
    world.StepFrames(6);
    EXPECT_TRUE(presenter->ScriptFinished());
  }
  // The basic attack announces nothing, so the skill's name is the only message of the two
  // scripts.
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Fire"});
}

// With no effect to wait for, the animation starts within the enqueue call. A kind the mapping
// does not know falls back to "Attack".
TEST_F(BoardRoundFlowsTest, ASlotViewsBasicAttackWithoutPrefabPlaysTheMappedAnimation) {
  StartBoard();
  const std::pair<const char*, const char*> cases[] = {
      {"melee", "Attack"}, {"ranged", "Shoot"}, {"claw", "Claw"}, {"unknown", "Attack"}};
  for (const auto& [kind, animation] : cases) {
    Slot("p1").attack = BoardAttackSettings{false, "", kind};
    // Cleared for each kind, because "melee" and "unknown" both map to "Attack" and an older entry
    // would spoil the count of one.
    Slot("p1").log.calls.clear();
    presenter->EnqueueViewAction(Script({Round("attack", "p1", "e1", {})}, kind));
    EXPECT_EQ(Slot("p1").log.Count(std::string("Animation(") + animation + ")"), 1u) << kind;
    EXPECT_EQ(Slot("p1").log.Count("BeginAction"), 0u) << kind;
    // Completes the script so that the next kind is not left waiting in the queue.
    Slot("p1").Done();
  }
}

// Here the timing comes from the effect's own delays, not from the fixed fallback. Prefab and
// definition must share the key "bolt": with the definition alone, the skill would take the 1.0 s
// and 1.5 s path.
TEST_F(BoardRoundFlowsTest, AnEffectReportsTheHitAndTheEnd) {
  StartBoard();
  auto prefab = world.CreateObject("effect prefab");
  auto driver = prefab->AddComponent<Tarv::Game::EffectDriver>();
  driver->SetDelays(0.2f, 0.4f);
  prefab->SetActive(false);
  source->prefabs["bolt"] = prefab;
  source->definitions["bolt"] = BoardSkillDefinition{"Bolt", "beam", 0};
  presenter->EnqueueViewAction(
      Script({Round("skill", "p2", "e1", {{"e1", false, false, false, 0.3f}}, "bolt")}));
  ASSERT_TRUE(presenter->ActionEffect());
  EXPECT_EQ(Slot("p2").log.Count("BeginAction"), 1u);
  ASSERT_TRUE(world.RunUntil([&] { return presenter->ScriptFinished(); }, 3.0));
  EXPECT_EQ(Unit("e1").health, 0.3f);
  EXPECT_GE(Slot("p2").log.Count("ResetPose"), 1u);
}

// The round names p1, but p1 is defeated, so a group skill moves the focus to p2. e1 is defeated
// as well, but it stands on e3's own side and has no part in the choice.
TEST_F(BoardRoundFlowsTest, AGroupSkillRetargetsToTheLowestLivingSlot) {
  StartBoard();
  Unit("e1").defeated = true;
  UnitActionEntry group{"Storm", "Storm", "wide", std::string(Texts::kGroupTargetKindA), ""};
  Unit("e3").actions["storm"] = group;
  // e3 is an opponent UnitView; it aims at team A, whose slot-1 unit p1 is defeated.
  Slot("p1").defeated = true;
  presenter->EnqueueViewAction(Script({Round("skill", "e3", "p1", {}, "storm")}));
  EXPECT_EQ(layout.focusTarget, Engine::Ref<Engine::GameObject>(Slot("p2").GetGameObject()));
  EXPECT_EQ(Unit("e3").log.Count("SkillAnimation(Storm)"), 1u);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Storm"});
}

TEST_F(BoardRoundFlowsTest, AFailedSkillRoundCompletesOnceAndALateFailureIsNotCountedAgain) {
  StartBoard();
  // A target id without a view fails the flow; the fallback applies and counts the actor.
  presenter->EnqueueViewAction(Script({Round("skill", "p2", "nobody", {}, "fire")}, "one"));
  world.StepFrames(2);
  EXPECT_TRUE(presenter->ScriptFinished());
  EXPECT_EQ(settled, 1);

  // A skill whose load fails after the script has moved on to its next round.
  source->heldKeys.insert("late");
  presenter->EnqueueViewAction(
      Script({Round("skill", "p2", "e1", {}, "late"), Round("attack", "p1", "e2", {})}, "two"));
  presenter->NotifyUnitDone("p2");  // the round completes by other means
  world.StepFrames(40);             // the next round starts after 0.5 s
  ASSERT_EQ(presenter->RoundIndex(), 1);
  // Taken just before the failure. Round two expects only p1's completion, so if the late failure
  // of round one were counted, the script would finish before p1 had acted.
  const std::int32_t completed = presenter->CompletedTotal();
  source->heldLoads["late"].SetException(
      std::make_exception_ptr(Engine::InvalidOperationError("late load failed")));
  world.StepFrames(3);
  EXPECT_EQ(presenter->CompletedTotal(), completed) << "the failure is not counted again";
  EXPECT_FALSE(presenter->ScriptFinished());
  Slot("p1").Done();
  EXPECT_TRUE(presenter->ScriptFinished());
}

// The text is split at the bar, and a third part does not become part of the value. The tag
// depends on the entry: "poison|3" gets the second tag, while "stance|up" gets the first although
// it also has two parts.
TEST(BoardStatusChangeTest, ParsesKindValueAndTag) {
  struct Case {
    const char* text;
    const char* kind;
    const char* value;
    std::string_view tag;
  } cases[] = {
      {"poison|3", "poison", "3", Texts::kSecondStatusTag},
      {"shield|10|extra", "shield", "10", Texts::kFirstStatusTag},
      {"stance|up", "stance", "up", Texts::kFirstStatusTag},
      {"|", "", "", Texts::kSecondStatusTag},
  };
  for (const Case& c : cases) {
    const StatusChange change = StatusChange::Parse(c.text);
    EXPECT_EQ(change.kind, c.kind) << c.text;
    EXPECT_EQ(change.value, c.value) << c.text;
    EXPECT_EQ(change.tag, c.tag) << c.text;
  }
  // Text without a bar throws here; the presenter turns that into a warning and skips the entry,
  // as the queue test with "broken" shows.
  EXPECT_THROW(StatusChange::Parse("no separator"), Engine::IndexOutOfRangeError);
  EXPECT_THROW(StatusChange::Parse(""), Engine::IndexOutOfRangeError);
}

}  // namespace
}  // namespace Orlith::Testing::BoardPresenter
