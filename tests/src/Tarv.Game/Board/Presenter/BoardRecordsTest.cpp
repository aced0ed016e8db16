// The converter from the realtime wire records to the board's records: one table of every
// field the board reads, and the non-finite floats.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "Tarv.Game/Board/BoardRecords.h"
#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionTextLine.h"

namespace Tarv::Game::Board {
namespace {

// Builds a unit whose neighbouring values differ: the flags alternate and the two integers are 11
// and 22, so a converter that reads the field next door fails a row of the table. Text9 is filled
// in, but no row expects it anywhere on the board's side.
Models::BoardUnit WireUnit() {
  Models::BoardUnit unit;
  unit.UnitId = "u1";
  unit.Float1 = 0.75f;
  unit.Flag2 = true;
  unit.Flag3 = false;
  unit.Flag4 = true;
  unit.Flag5 = false;
  // The missing text must stay as an empty string in second place, so the list keeps its length of
  // two.
  unit.Texts6 = std::vector<Models::TextOrNil>{"poison|2", std::nullopt};
  unit.Int7 = 11;
  unit.Int8 = 22;
  unit.Text9 = "unused";
  return unit;
}

// Fills each snapshot field that a row of the table checks. The unit list ends in a null pointer,
// which the converter has to drop, unlike the missing text inside a unit, which it keeps as an
// empty entry.
Models::BoardSnapshot WireSnapshot() {
  Models::BoardSnapshot snapshot;
  snapshot.Units = std::vector<std::shared_ptr<Models::BoardUnit>>{
      std::make_shared<Models::BoardUnit>(WireUnit()), nullptr};
  snapshot.Text1 = "acting";
  // The duration and the percentage are both floats, so a swap would compile; 0.4 and 62.5 make it
  // show.
  snapshot.Values = std::vector<std::shared_ptr<Models::BoardValueTriple>>{
      std::make_shared<Models::BoardValueTriple>(Models::BoardValueTriple{"m1", 0.4f, 62.5f})};
  snapshot.Text3 = "target";
  snapshot.Int4 = 3;
  snapshot.Int5 = 4;
  snapshot.CountsA = std::vector<std::shared_ptr<Models::BoardCountA>>{
      std::make_shared<Models::BoardCountA>(Models::BoardCountA{"a", 1})};
  snapshot.CountsB = std::vector<std::shared_ptr<Models::BoardCountB>>{
      std::make_shared<Models::BoardCountB>(Models::BoardCountB{"b", 2})};
  snapshot.Texts15 = std::vector<Models::TextOrNil>{"x", "y"};
  // Only these three flags are set, and the gaps between them let the table tell a shifted index
  // from the right one.
  snapshot.Flag7 = true;
  snapshot.Flag9 = true;
  snapshot.Flag13 = true;
  return snapshot;
}

// One row of the mapping table. The two names serve only the failure message; the check itself is
// the function.
struct FieldCase {
  const char* role;  // the board's name
  const char* wire;  // the wire field
  // Captures the converted records by reference, so it has to be called while the test body that
  // owns them is still running.
  std::function<bool()> holds;
};

// Converts each kind of wire record once, then checks the results field by field. A new field on
// the board's records needs a wire value in the builders above and a row here, or a wrong mapping
// would go unnoticed.
TEST(BoardRecordsTest, EveryFieldTheBoardReadsComesFromItsWireField) {
  const BoardResult result = BoardRecords::ToResult(WireUnit());
  const BoardState state = BoardRecords::ToState(WireSnapshot());
  Models::BoardSide side;
  side.Text0 = "skill";
  side.Text1 = "fire";
  side.Units = std::vector<std::shared_ptr<Models::BoardUnit>>{
      std::make_shared<Models::BoardUnit>(WireUnit())};
  side.Text3 = "actor";
  side.Text4 = "aim";
  // The round is converted from the side alone, and the same side is then copied into a payload,
  // so the script's first round must carry the same skill key, "fire".
  const BoardRound round = BoardRecords::ToRound(side);
  Models::BoardSidesPayload payload;
  payload.Sides =
      std::vector<std::shared_ptr<Models::BoardSide>>{std::make_shared<Models::BoardSide>(side)};
  payload.Text1 = "script-9";
  const BoardRoundScript script = BoardRecords::ToScript(payload);
  // The wire record is filled by position: side, outcome, value.
  const BoardEndRecord end = BoardRecords::ToEnd(Models::SessionEndedPayload{"left", "win", 5});
  // The key is expected whole, with its colon, so the converter must not split it.
  const BoardReactionMessage reaction =
      BoardRecords::ToReaction(Models::SessionTextLine{"u7", "pack:wave"});

  const FieldCase cases[] = {
      {"result.unitId", "BoardUnit 0", [&] { return result.unitId == "u1"; }},
      {"result.health", "BoardUnit 1", [&] { return result.health == 0.75f; }},
      {"result.hit", "BoardUnit 2", [&] { return result.hit; }},
      {"result.defeated", "BoardUnit 3", [&] { return !result.defeated; }},
      {"result.marked", "BoardUnit 4", [&] { return result.marked; }},
      {"result.secondReaction", "BoardUnit 5", [&] { return !result.secondReaction; }},
      {"result.statusChanges", "BoardUnit 6",
       [&] {
         // The absent second text arrives as an empty string instead of being dropped.
         return result.statusChanges == std::vector<std::string>{"poison|2", ""};
       }},
      {"result.counterA", "BoardUnit 7", [&] { return result.counterA == 11; }},
      {"result.counterB", "BoardUnit 8", [&] { return result.counterB == 22; }},
      {"state.units", "BoardSnapshot 0 (nil slots left out)",
       [&] { return state.units.size() == 1 && state.units[0].unitId == "u1"; }},
      {"state.actingUnitId", "BoardSnapshot 1", [&] { return state.actingUnitId == "acting"; }},
      {"state.moves", "BoardSnapshot 2 (name, duration, percent)",
       [&] {
         // The floats can be compared exactly, because finite values must come through unchanged.
         return state.moves.size() == 1 && state.moves[0].unitId == "m1" &&
                state.moves[0].duration == 0.4f && state.moves[0].percent == 62.5f;
       }},
      {"state.defaultTargetId", "BoardSnapshot 3",
       [&] { return state.defaultTargetId == "target"; }},
      {"state.counterA", "BoardSnapshot 4", [&] { return state.counterA == 3; }},
      {"state.counterB", "BoardSnapshot 5", [&] { return state.counterB == 4; }},
      {"state.firstPairs", "BoardSnapshot 6",
       [&] {
         return state.firstPairs == decltype(state.firstPairs){{"a", 1}};
       }},
      {"state.flags", "BoardSnapshot 7..13",
       [&] {
         // The board's flag n is wire flag n + 6: wire flags 7, 9 and 13 arrive as 1, 3 and 7. The
         // flags checked between them must stay false, which catches an index that is off by one.
         return state.Flag(1) && !state.Flag(2) && state.Flag(3) && !state.Flag(4) &&
                !state.Flag(6) && state.Flag(7);
       }},
      {"state.secondPairs", "BoardSnapshot 14",
       [&] {
         return state.secondPairs == decltype(state.secondPairs){{"b", 2}};
       }},
      {"state.extraValue", "BoardSnapshot 15",
       [&] {
         return state.extraValue == std::vector<std::string>{"x", "y"};
       }},
      {"round.actionKind", "BoardSide 0", [&] { return round.actionKind == "skill"; }},
      {"round.skillKey", "BoardSide 1", [&] { return round.skillKey == "fire"; }},
      {"round.results", "BoardSide 2",
       [&] { return round.results.size() == 1 && round.results[0].unitId == "u1"; }},
      {"round.actorId", "BoardSide 3", [&] { return round.actorId == "actor"; }},
      {"round.targetId", "BoardSide 4", [&] { return round.targetId == "aim"; }},
      {"script.rounds", "BoardSidesPayload 0",
       [&] { return script.rounds.size() == 1 && script.rounds[0].skillKey == "fire"; }},
      {"script.scriptId", "BoardSidesPayload 1", [&] { return script.scriptId == "script-9"; }},
      {"end.side", "SessionEndedPayload 0", [&] { return end.side == "left"; }},
      {"end.outcome", "SessionEndedPayload 1", [&] { return end.outcome == "win"; }},
      {"end.value", "SessionEndedPayload 2", [&] { return end.value == 5; }},
      {"reaction.unitId", "SessionTextLine 0", [&] { return reaction.unitId == "u7"; }},
      {"reaction.key", "SessionTextLine 1", [&] { return reaction.key == "pack:wave"; }},
  };
  // EXPECT goes on after a failure, so one run lists each broken field with its wire source.
  for (const FieldCase& c : cases) EXPECT_TRUE(c.holds()) << c.role << " <- " << c.wire;
}

// A non-finite float would spread through any later arithmetic on health, durations or
// percentages, so the converter replaces it with zero. The record that holds it is kept.
TEST(BoardRecordsTest, NonFiniteNumbersBecomeZeroAndAbsentListsEmpty) {
  const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity()};
  for (float value : bad) {
    Models::BoardUnit unit = WireUnit();
    unit.Float1 = value;
    EXPECT_EQ(BoardRecords::ToResult(unit).health, 0.0f);
    // Built anew for each value, since the list holds shared pointers and the next two lines
    // change the entry in place.
    Models::BoardSnapshot snapshot = WireSnapshot();
    (*snapshot.Values)[0]->Float1 = value;
    (*snapshot.Values)[0]->Float2 = value;
    const BoardState state = BoardRecords::ToState(snapshot);
    // Reading the first move also relies on the entry still being there: a bad number is zeroed,
    // and the move is not thrown away.
    EXPECT_EQ(state.moves[0].duration, 0.0f);
    EXPECT_EQ(state.moves[0].percent, 0.0f);
  }
  // A default snapshot has none of its lists or texts set. The board gets empty containers and
  // strings, so its code needs no separate check for absence.
  const BoardState empty = BoardRecords::ToState(Models::BoardSnapshot{});
  EXPECT_TRUE(empty.units.empty());
  EXPECT_TRUE(empty.moves.empty());
  EXPECT_TRUE(empty.actingUnitId.empty());
  // An absent script id becomes the empty id, which is the form the presenter's queue ignores.
  EXPECT_TRUE(BoardRecords::ToScript(Models::BoardSidesPayload{}).scriptId.empty());
}

}  // namespace
}  // namespace Tarv::Game::Board
