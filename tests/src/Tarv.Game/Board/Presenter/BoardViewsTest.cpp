// The board presenter's session start, spawning, rebuilding, highlights and target choice.

#include <gtest/gtest.h>

#include <algorithm>

#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "tests/src/Tarv.Game/Board/Presenter/BoardFixture.h"

namespace Orlith::Testing::BoardPresenter {
namespace {

class BoardSpawnTest : public BoardFixture {};

// The companion is second in the list but takes no slot number of its own, so p2 and p3 still get
// 2 and 3. It has to wait for the primaries because its slot is that of its owner.
TEST_F(BoardSpawnTest, PrimariesSpawnTogetherInSlotOrderAndTheCompanionAfterThem) {
  // Keeps each spawn pending until the test releases it, which gives control over the order of
  // completion.
  source->held = true;
  auto task = BattleBoardPresenter::StartSessionAsync(
      presenter, {Party("p1"), Companion("c1", "p1"), Party("p2"), Party("p3")}, {Opponent("e1")},
      "p1");
  world.StepFrames(2);
  // All primaries started at once, numbered in list order; the companion waits.
  std::vector<std::string> started = source->started;
  // Sorted, so the check does not depend on the order in which the parallel spawns were started.
  std::sort(started.begin(), started.end());
  EXPECT_EQ(started,
            (std::vector<std::string>{"e1@right#1", "p1@left#1", "p2@left#2", "p3@left#3"}));
  source->Release("p3");
  source->Release("e1");
  source->Release("p1");
  world.StepFrames(2);
  // Three of the four primaries are ready at this point, its owner p1 among them, and that is
  // still not enough for the companion to start.
  EXPECT_EQ(source->started.size(), 4u) << "the companion waits for every primary";
  source->Release("p2");
  world.StepFrames(2);
  ASSERT_EQ(source->started.size(), 5u);
  EXPECT_EQ(source->started.back(), "c1@left#1") << "in its owner's slot";
  source->Release("c1");
  ASSERT_TRUE(Finish(task));
  ASSERT_FALSE(task.IsFaulted());
  // Its owner p1 is also the id passed as the player's own unit.
  EXPECT_TRUE(source->ownCompanion.at("c1"));
  EXPECT_EQ(presenter->OwnView(), Engine::Ref<SlotUnitView>(source->slotViews.at("p1")));
  EXPECT_EQ(layout.boardMode, 1);
  // Three primaries on the left and one on the right; the companion is not counted.
  EXPECT_EQ(layout.anchors, (std::pair<std::int32_t, std::int32_t>{3, 1}));
  // Views are kept in registration (completion) order.
  std::vector<std::string> order;
  for (const auto& [id, view] : presenter->Views()) order.push_back(id);
  // This is the order of the releases, not that of the team lists, so code that walks the views
  // must not take it for slot order.
  EXPECT_EQ(order, (std::vector<std::string>{"p3", "e1", "p1", "p2", "c1"}));
  EXPECT_EQ(Slot("p1").health, 1.0f);
}

struct BadTeamCase {
  const char* name;
  std::vector<BoardTeamRecord> teamA;
  std::vector<BoardTeamRecord> teamB;
  // Chooses which of the two error types the row expects.
  bool invalidOperation;  // else the duplicate-key error
};

// Each row breaks one rule for companions or ids. A companion needs an owner on its own side that
// is a real slot view and has no companion yet, and unit ids must not repeat.
TEST_F(BoardSpawnTest, BadTeamsFailTheStart) {
  const BadTeamCase cases[] = {
      {"a second companion of one owner",
       {Party("p1"), Companion("c1", "p1"), Companion("c2", "p1")},
       {},
       true},
      {"an owner on the other side", {Party("p1"), Companion("c1", "e1")}, {Opponent("e1")}, true},
      {"an ownerless companion", {Party("p1"), Companion("c1", "")}, {}, true},
      {"an owner that is a placeholder view",
       {Party("p1")},
       {Opponent("e1"), Companion("c1", "e1")},
       true},
      {"a duplicate unit id", {Party("p1"), Party("p1")}, {}, false},
  };
  for (const BadTeamCase& c : cases) {
    // Each row gets its own board and view source, so views left over from a failed start cannot
    // cause the next row's error.
    auto board = world.CreateWith<SpectatorBoardPresenter>("Other");
    auto fresh = std::make_shared<FakeViewSource>(world);
    board->SetViewSource(fresh);
    auto task = BattleBoardPresenter::StartSessionAsync(board, c.teamA, c.teamB, "p1");
    ASSERT_TRUE(Finish(task)) << c.name;
    // The failure is stored in the task, not thrown by the start call; asking for the result
    // throws it again, so that its type can be checked.
    ASSERT_TRUE(task.IsFaulted()) << c.name;
    try {
      task.Result();
      ADD_FAILURE() << c.name;
    } catch (const Engine::InvalidOperationError& error) {
      EXPECT_TRUE(c.invalidOperation) << c.name;
      EXPECT_NE(std::string(error.what()).find(Texts::kErrorOwnerless), std::string::npos)
          << c.name;
    } catch (const Engine::ArgumentError&) {
      EXPECT_FALSE(c.invalidOperation) << c.name;
    }
    Engine::Object::DestroyImmediate(board->GetGameObject());
  }
}

// The owner "zz" does not exist. The message has to end in "c9-x", the record's second identifier,
// and not in the unit id "c9".
TEST_F(BoardSpawnTest, TheCompanionErrorNamesTheRecordsSecondIdentifier) {
  auto task = BattleBoardPresenter::StartSessionAsync(
      presenter, {Party("p1"), Companion("c9", "zz")}, {}, "p1");
  ASSERT_TRUE(Finish(task));
  try {
    task.Result();
    FAIL();
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_EQ(std::string(error.what()), std::string(Texts::kErrorOwnerless) + "c9-x");
  }
}

// Both sides carry a defeat before the rebuild, and only p2's survives, since e1 leaves the board
// with its side. The target e2 leaves too, so the target id must be cleared and not point to a
// unit that is gone.
TEST_F(BoardSpawnTest, RebuildKeepsTheOwnSideAndClearsTheTarget) {
  StartBoard();
  presenter->SetTarget("e2");
  Unit("e1").defeated = true;
  presenter->MarkDefeated("e1");
  presenter->MarkDefeated("p2");
  auto task = presenter->RebuildAsync({Opponent("f1"), Opponent("f2")});
  ASSERT_TRUE(Finish(task));
  ASSERT_FALSE(task.IsFaulted());
  std::vector<std::string> ids;
  for (const auto& [id, view] : presenter->Views()) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"c1", "f1", "f2", "p1", "p2"}));
  EXPECT_TRUE(presenter->TargetId().empty());
  EXPECT_TRUE(presenter->DefeatedIds().count("p2")) << "the own side keeps its defeats";
  EXPECT_FALSE(presenter->DefeatedIds().count("e1"));
  EXPECT_EQ(source->preloads, 1);
  EXPECT_EQ(Unit("f1").side, "right");
  // Two primaries remain on the left and two opponents arrive on the right; c1 is still not
  // counted.
  EXPECT_EQ(layout.anchors, (std::pair<std::int32_t, std::int32_t>{2, 2}));
  // The destruction takes effect only with the next step. The source's map still holds the old
  // reference, which then tests as false.
  world.Step();
  EXPECT_FALSE(source->unitViews.at("e1")) << "the replaced views are destroyed";
}

// Replacing the opponents while p2's attack is open would take e1 away in the middle of a round,
// so the rebuild waits. Once the end has begun it is refused, and again the error arrives through
// the task.
TEST_F(BoardSpawnTest, RebuildWaitsForTheBoardAndRefusesWhileEnding) {
  StartBoard();
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {})}));
  auto task = presenter->RebuildAsync({Opponent("f1")});
  world.StepFrames(30);
  EXPECT_FALSE(task.IsCompleted());
  Slot("p2").Done();
  ASSERT_TRUE(Finish(task));
  EXPECT_FALSE(task.IsFaulted());

  presenter->BeginEnd(BoardEndRecord{"left", "win", 0});
  auto refused = presenter->RebuildAsync({Opponent("g1")});
  ASSERT_TRUE(Finish(refused));
  EXPECT_THROW(refused.Result(), Engine::InvalidOperationError);
}

// The script never completes here, so without the cancellation the task would stay open for good.
// The single step lets the rebuild begin to wait before its presenter goes.
TEST_F(BoardSpawnTest, DestroyingThePresenterCancelsAWaitingRebuild) {
  StartBoard();
  presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {})}));
  auto task = presenter->RebuildAsync({Opponent("f1")});
  world.Step();
  Engine::Object::Destroy(presenter->GetGameObject());
  ASSERT_TRUE(Finish(task));
  EXPECT_TRUE(task.IsCanceled());
}

// ---- target choice ----

struct ChoiceCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* acting;
  bool inputEnabled;
  // Before the click: 0 nothing, 1 the clicked view is defeated, 2 it is the current target,
  // 3 a script plays.
  int twist;
  const char* clicked;
  bool sent;
};

class BoardChoiceTest : public BoardFixture, public ::testing::WithParamInterface<ChoiceCase> {};

// A choice is sent only if all conditions hold together. LivingOpponent is the one accepted row,
// and each of the others changes a single condition of it, so a failing row points to the check
// that was lost.
TEST_P(BoardChoiceTest, ChoosingATargetSendsOnlyALivingOpponentOnTheOwnTurn) {
  const ChoiceCase& c = GetParam();
  StartBoard();
  presenter->EnqueueStateUpdate(StateFor(c.acting));
  if (c.twist == 3) presenter->EnqueueViewAction(Script({Round("attack", "p2", "e1", {})}));
  presenter->SetInputEnabled(c.inputEnabled);
  if (c.twist == 1) presenter->GetView(c.clicked)->SetDefeated(true);
  // Sets the current target beforehand, so that the click repeats it; choosing the same target
  // again must send nothing.
  if (c.twist == 2) presenter->SetTargetIdField(c.clicked);
  presenter->ChooseTarget(c.clicked);
  EXPECT_EQ(!sent.empty(), c.sent);
  if (c.sent) {
    // Exactly one message goes out, and the presenter takes the new target itself without waiting
    // for a state update.
    EXPECT_EQ(sent, std::vector<std::string>{c.clicked});
    EXPECT_EQ(presenter->TargetId(), c.clicked);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardChoiceTest,
    ::testing::Values(ChoiceCase{"LivingOpponent", "p1", true, 0, "e2", true},
                      ChoiceCase{"Ally", "p1", true, 0, "p2", false},
                      ChoiceCase{"OwnUnit", "p1", true, 0, "p1", false},
                      ChoiceCase{"DefeatedOpponent", "p1", true, 1, "e2", false},
                      ChoiceCase{"CurrentTarget", "p1", true, 2, "e2", false},
                      ChoiceCase{"OffTurn", "e1", true, 0, "e2", false},
                      ChoiceCase{"InputDisabled", "p1", false, 0, "e2", false},
                      ChoiceCase{"ScriptPlaying", "p1", true, 3, "e2", false},
                      ChoiceCase{"UnknownId", "p1", true, 0, "nobody", false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

class BoardTargetTest : public BoardFixture {};

// Goes through the view's own click handler, not through a direct call to the presenter. One
// handler per opponent matters, since a second would run the choice twice for a single click.
TEST_F(BoardTargetTest, AClickOnAnOpponentViewChoosesIt) {
  StartBoard();
  OwnTurn();
  Unit("e3").Click();
  EXPECT_EQ(sent, std::vector<std::string>{"e3"});
  EXPECT_TRUE(Unit("e3").clicks.size() == 1u);
  EXPECT_TRUE(Slot("p2").clicks.empty()) << "allies get no click handler";
  EXPECT_TRUE(Unit("c1").clicks.empty());
}

// The own unit lights the primary glow and the target the secondary one. Only opponents are marked
// targetable, so neither the ally p2 nor the companion c1 is.
TEST_F(BoardTargetTest, HighlightsShowTheOwnUnitTheTargetAndTheTargetableOpponents) {
  StartBoard();
  for (const std::string id : {"p1", "e2"}) {
    auto glowObject = world.CreateObject("glow " + id);
    glowObject->AddComponent<Tarv::Core::SpriteGlowHighlight>();
    if (source->slotViews.count(id))
      Slot(id).highlight = glowObject;
    else
      Unit(id).highlight = glowObject;
  }
  OwnTurn();
  presenter->SetTarget("e2");
  // Fetches the glow through the view's highlight object, the same object that was attached above,
  // for either kind of view.
  auto glowOf = [this](const std::string& id) {
    BoardUnitView& view = View(id);
    return view.HighlightObject()->GetComponent<Tarv::Core::SpriteGlowHighlight>();
  };
  EXPECT_TRUE(glowOf("p1")->PrimaryActive());
  EXPECT_FALSE(glowOf("p1")->SecondaryActive());
  EXPECT_TRUE(glowOf("e2")->SecondaryActive());
  EXPECT_TRUE(Unit("e1").targetable);
  EXPECT_FALSE(Slot("p2").targetable);
  EXPECT_FALSE(Unit("c1").targetable);
  EXPECT_GE(Unit("e2").log.Count("ShowAsTarget"), 1u);

  presenter->SetSpectating(true);
  // Called explicitly to bring the glows and marks in line with the new mode; a spectator must see
  // none of them, on either side.
  presenter->RefreshHighlights();
  EXPECT_FALSE(glowOf("p1")->PrimaryActive());
  EXPECT_FALSE(glowOf("e2")->SecondaryActive());
  for (const auto& [id, view] : presenter->Views()) {
    const bool targetable = source->slotViews.count(id) ? Slot(id).targetable : Unit(id).targetable;
    EXPECT_FALSE(targetable) << id;
  }
}

// The first state's default, e3, is taken. With spectating on, the same state with e1 as its
// default leaves the target at e3.
TEST_F(BoardTargetTest, TheDefaultTargetOfAStateIsTakenUnlessSpectating) {
  StartBoard();
  BoardState state = StateFor("p1");
  state.defaultTargetId = "e3";
  presenter->EnqueueStateUpdate(state);
  EXPECT_EQ(presenter->TargetId(), "e3");
  presenter->SetSpectating(true);
  state.defaultTargetId = "e1";
  presenter->EnqueueStateUpdate(state);
  EXPECT_EQ(presenter->TargetId(), "e3");
}

}  // namespace
}  // namespace Orlith::Testing::BoardPresenter
