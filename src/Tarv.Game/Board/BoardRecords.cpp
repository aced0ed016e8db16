// The one converter from the realtime wire records to the board's records. Field roles are in
// docs/wire-schema.md ("Board records"); fields the board does not read are left behind.

#include "Tarv.Game/Board/BoardRecords.h"

#include <cmath>

#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionTextLine.h"

namespace Tarv::Game::Board::BoardRecords {
namespace {

// Copies the realtime wire records into the board's own value records, field by field and without
// any shared state. A nil text becomes an empty string and a nil list an empty vector, so readers
// of the board records meet no nil. The larger converters build on the smaller: ToScript runs
// ToRound on each side, and both ToRound and ToState run ToResult on their units. Floats pass
// through Finite on the way, while counters and flags are copied as they are.
std::string Text(const Models::TextOrNil& text) { return text.value_or(std::string()); }

// A nil element stays as an empty string, so positions hold: three texts with a nil in the middle
// still give three. Convert differs, since it drops nil elements.
std::vector<std::string> Texts(const Models::TextList& list) {
  std::vector<std::string> out;
  if (!list) return out;
  out.reserve(list->size());
  for (const auto& text : *list) out.push_back(Text(text));
  return out;
}

// A nil element of a record list is an empty slot: it is left out.
template <class R, class F>
auto Convert(const Models::RecordList<R>& list, F convert) {
  std::vector<decltype(convert(std::declval<const R&>()))> out;
  if (!list) return out;
  for (const auto& entry : *list) {
    if (entry) out.push_back(convert(*entry));
  }
  return out;
}

}  // namespace

// Replaces NaN and the infinities but does not clamp: 1.5 or -0.2 passes unchanged, even for a
// fraction.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

BoardResult ToResult(const Models::BoardUnit& wire) {
  BoardResult result;
  result.unitId = Text(wire.UnitId);
  result.health = Finite(wire.Float1);
  result.hit = wire.Flag2;
  result.defeated = wire.Flag3;
  result.marked = wire.Flag4;
  result.secondReaction = wire.Flag5;
  result.statusChanges = Texts(wire.Texts6);
  result.counterA = wire.Int7;
  result.counterB = wire.Int8;
  return result;
}

BoardState ToState(const Models::BoardSnapshot& wire) {
  BoardState state;
  state.units = Convert(wire.Units, [](const Models::BoardUnit& unit) { return ToResult(unit); });
  state.actingUnitId = Text(wire.Text1);
  state.moves = Convert(wire.Values, [](const Models::BoardValueTriple& move) {
    // Filled by position as unit id, duration, percent. Swapping the two floats in BoardBarEntry
    // would still compile and silently exchange their meaning.
    return BoardBarEntry{Text(move.Name), Finite(move.Float1), Finite(move.Float2)};
  });
  state.defaultTargetId = Text(wire.Text3);
  state.counterA = wire.Int4;
  state.counterB = wire.Int5;
  state.firstPairs = Convert(wire.CountsA, [](const Models::BoardCountA& pair) {
    return std::pair<std::string, std::int32_t>(Text(pair.Name), pair.Count);
  });
  state.secondPairs = Convert(wire.CountsB, [](const Models::BoardCountB& pair) {
    return std::pair<std::string, std::int32_t>(Text(pair.Name), pair.Count);
  });
  state.extraValue = Texts(wire.Texts15);
  // The array counts from zero while BoardState::Flag counts from one: wire Flag7 lands in
  // flags[0] and is read as Flag(1), Flag13 as Flag(7).
  const bool flags[7] = {wire.Flag7,  wire.Flag8,  wire.Flag9, wire.Flag10,
                         wire.Flag11, wire.Flag12, wire.Flag13};
  for (int i = 0; i < 7; ++i) state.flags[i] = flags[i];
  return state;
}

BoardRound ToRound(const Models::BoardSide& wire) {
  BoardRound round;
  round.actionKind = Text(wire.Text0);
  round.skillKey = Text(wire.Text1);
  round.results = Convert(wire.Units, [](const Models::BoardUnit& unit) { return ToResult(unit); });
  round.actorId = Text(wire.Text3);
  round.targetId = Text(wire.Text4);
  return round;
}

BoardRoundScript ToScript(const Models::BoardSidesPayload& wire) {
  BoardRoundScript script;
  script.rounds = Convert(wire.Sides, [](const Models::BoardSide& side) { return ToRound(side); });
  script.scriptId = Text(wire.Text1);
  return script;
}

BoardEndRecord ToEnd(const Models::SessionEndedPayload& wire) {
  // Also filled by position, side before outcome; both are strings, so the compiler would not
  // notice a swap.
  return BoardEndRecord{Text(wire.Text0), Text(wire.Text1), wire.Int2};
}

BoardReactionMessage ToReaction(const Models::SessionTextLine& wire) {
  return BoardReactionMessage{Text(wire.Sender), Text(wire.Line)};
}

}  // namespace Tarv::Game::Board::BoardRecords
