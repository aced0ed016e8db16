/*
 * Provides short builders for team records, rounds and scripts, and a fixture template that
 * connects a board presenter to fake views and panels. Setup puts the fakes into the global
 * registry, creates the presenter and subscribes to its events, whose values collect in plain
 * vectors for the tests to compare. A test normally calls StartBoard first, since the view lookups
 * need views to exist, then drives the board through the presenter and ends view reactions by id.
 * Teardown empties the registry again.
 */
#pragma once
// A board with two teams on fake views: team A = own unit p1, ally p2 and p1's companion c1;
// team B = opponents e1, e2, e3 (placeholder views). The registry slots hold the fakes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Game/Board/SpectatorBoardPresenter.h"
#include "tests/src/Tarv.Game/Board/Presenter/FakeBoardViews.h"

namespace Orlith::Testing::BoardPresenter {

using Tarv::Core::SceneReferenceRegistry;
namespace Texts = Tarv::Game::BoardTexts;

// An empty name falls back to the id, so Party("p2") displays "p2". The second id is derived by
// adding "-x", giving "p2-x", and so differs from the unit id; mixing the two up shows in a test.
inline BoardTeamRecord Party(std::string id, std::string name = "") {
  BoardTeamRecord record;
  record.unitId = id;
  record.kind = "hero";
  record.displayText = name.empty() ? id : name;
  record.secondId = id + "-x";
  return record;
}

// Builds an ordinary record first and then replaces its kind, so the name fallback and the second
// id work as in Party.
inline BoardTeamRecord Opponent(std::string id, std::string name = "") {
  BoardTeamRecord record = Party(std::move(id), std::move(name));
  record.kind = std::string(Tarv::Game::BattlePrep::BattleSideKeys::OpponentSideKey);
  return record;
}

// The owner is given by unit id: Companion("c1", "p1") belongs to the unit "p1".
inline BoardTeamRecord Companion(std::string id, std::string owner, std::string name = "") {
  BoardTeamRecord record = Party(std::move(id), std::move(name));
  record.kind = std::string(Tarv::Game::BattlePrep::BattleSideKeys::ModelKindKey);
  record.ownerId = std::move(owner);
  return record;
}

// Short form of a result with defaults, so a test writes only the leading fields it needs: {"e1",
// true} is a hit on e1 that does not defeat it and leaves health at 0.5.
struct R {
  std::string id;
  bool hit = false;
  bool defeated = false;
  bool second = false;
  float health = 0.5f;
  std::vector<std::string> statuses = {};
  // Left implicit on purpose of use: Round() pushes these values straight into a list of
  // BoardResult, which would not compile with an explicit conversion.
  operator BoardResult() const {  // NOLINT(google-explicit-constructor)
    BoardResult result;
    result.unitId = id;
    result.hit = hit;
    result.defeated = defeated;
    result.secondReaction = second;
    result.health = health;
    result.statusChanges = statuses;
    return result;
  }
};

inline BoardRound Round(std::string kind, std::string actor, std::string target,
                        std::vector<R> results, std::string skill = "") {
  BoardRound round;
  round.actionKind = std::move(kind);
  round.actorId = std::move(actor);
  round.targetId = std::move(target);
  round.skillKey = std::move(skill);
  for (const R& r : results) round.results.push_back(r);
  return round;
}

inline BoardRoundScript Script(std::vector<BoardRound> rounds, std::string id = "script") {
  BoardRoundScript script;
  script.scriptId = std::move(id);
  script.rounds = std::move(rounds);
  return script;
}

inline BoardState StateFor(std::string acting) {
  BoardState state;
  state.actingUnitId = std::move(acting);
  return state;
}

template <class Presenter>
class BoardFixtureT : public ::testing::Test {
 protected:
  // The registry is filled before the presenter is created, so the fakes are already in place
  // whenever the presenter looks them up.
  void SetUp() override {
    SceneReferenceRegistry::SetSlot2(&popup);
    SceneReferenceRegistry::SetSlot3(&layout);
    SceneReferenceRegistry::SetSlot5(&messages);
    SceneReferenceRegistry::SetSlot12(&panel);
    // Kept by the fixture as well as given to the presenter, because the tests reach the fake
    // views through its maps.
    source = std::make_shared<FakeViewSource>(world);
    presenter = world.CreateWith<Presenter>("Board");
    presenter->SetViewSource(source);
    presenter->SetTargetSender([this](const std::string& id) { sent.push_back(id); });
    presenter->Settled.Add([this] { ++settled; });
    // Keeps the outcome and the number; the text argument is dropped, so a test cannot check it
    // through this list.
    presenter->Ended.Add([this](bool won, std::int32_t value, std::string) {
      ended.push_back({won, value});
    });
    presenter->MessageRaised.Add(
        [this](std::string message) { messagesRaised.push_back(message); });
    // Joined into one string, so kind "a" with value "b" is compared as "a:b".
    presenter->ActionSignal.Add(
        [this](std::string kind, std::string value) { signals.push_back(kind + ":" + value); });
  }
  // The registry is global and holds the addresses of this fixture's members, so they must be
  // taken out before the members are destroyed.
  void TearDown() override {
    SceneReferenceRegistry::SetSlot2(nullptr);
    SceneReferenceRegistry::SetSlot3(nullptr);
    SceneReferenceRegistry::SetSlot5(nullptr);
    SceneReferenceRegistry::SetSlot12(nullptr);
  }

  std::vector<BoardTeamRecord> TeamA() {
    return {Party("p1", "Ann"), Party("p2", "Bob"), Companion("c1", "p1", "Cat")};
  }
  std::vector<BoardTeamRecord> TeamB() {
    return {Opponent("e1", "Eve"), Opponent("e2", "Fay"), Opponent("e3", "Gus")};
  }

  // Runs a task to its end by stepping frames; false when it did not end.
  template <class T>
  bool Finish(Engine::Task<T>& task, double seconds = 2.0) {
    // Gives up once the time limit is reached, so a task that hangs fails the test instead of
    // blocking it.
    return world.RunUntil([&] { return task.IsCompleted(); }, seconds);
  }

  // A failed ASSERT in a helper leaves only the helper; the test body carries on unless it checks
  // for a fatal failure itself.
  void StartBoard() {
    auto task = BattleBoardPresenter::StartSessionAsync(presenter, TeamA(), TeamB(), "p1");
    ASSERT_TRUE(Finish(task));
    ASSERT_FALSE(task.IsFaulted());
  }

  // Slot views and unit views are kept in separate maps, and at() throws for an id that is not in
  // the one asked.
  PresenterSlotView& Slot(const std::string& id) { return *source->slotViews.at(id); }
  PresenterUnitView& Unit(const std::string& id) { return *source->unitViews.at(id); }
  BoardUnitView& View(const std::string& id) { return *presenter->GetView(id); }
  void DoneOf(const std::string& id) {
    // Looks among the slot views first and otherwise assumes a unit view, so an id found in
    // neither map ends in the exception from at().
    if (source->slotViews.count(id))
      Slot(id).Done();
    else
      Unit(id).Done();
  }
  // Changes the views that exist at this moment; views created later keep their own setting, so
  // call it after the board has started.
  void AutoDone(bool on) {
    for (auto& [id, v] : source->slotViews) v->autoDone = on;
    for (auto& [id, v] : source->unitViews) v->autoDone = on;
  }

  // The own unit's turn, settled, input enabled.
  void OwnTurn() {
    // The state comes first, so that it is already the turn of p1, the unit StartBoard names as
    // the own one, when input is enabled.
    presenter->EnqueueStateUpdate(StateFor("p1"));
    presenter->SetInputEnabled(true);
  }

  // Declared first, so it exists before the other members are built and is destroyed after them.
  // The view source is constructed with it.
  TestWorld world;
  FakePopup popup;
  FakeLayout layout;
  FakeMessagePanel messages;
  FakePanel panel;
  std::shared_ptr<FakeViewSource> source;
  Engine::Ref<Presenter> presenter;
  std::vector<std::string> sent;
  int settled = 0;
  std::vector<std::pair<bool, std::int32_t>> ended;
  std::vector<std::string> messagesRaised;
  std::vector<std::string> signals;
};

using BoardFixture = BoardFixtureT<PlayerBoardPresenter>;

}  // namespace Orlith::Testing::BoardPresenter
