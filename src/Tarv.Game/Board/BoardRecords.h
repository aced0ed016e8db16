#pragma once
// The board's own records and the one converter from the realtime wire records to them. The
// wire records number their fields; these name them (docs/wire-schema.md, "Board records"):
//   BoardSnapshot -> BoardState, BoardUnit -> BoardResult, BoardSidesPayload ->
//   BoardRoundScript, BoardSide -> BoardRound, SessionEndedPayload -> BoardEndRecord,
//   SessionTextLine -> BoardReactionMessage.
// Non-finite health fractions, durations and percents become 0, so they never reach a
// transform. The wire headers stay out of this header.
// Owned by: plain values. Thread: any.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarv::Models {
struct BoardSnapshot;
struct BoardUnit;
struct BoardSidesPayload;
struct BoardSide;
struct SessionEndedPayload;
struct SessionTextLine;
}  // namespace Tarv::Models

namespace Tarv::Game::Board {

// The result of a round on one unit; also one unit's entry in a state update.
struct BoardResult {
  std::string unitId;
  float health = 0.0f;  // fraction of the maximum
  bool hit = false;
  bool defeated = false;
  bool marked = false;
  bool secondReaction = false;
  std::vector<std::string> statusChanges;  // "<kind>|<value>[|...]"
  std::int32_t counterA = 0;               // matter only for the own unit
  std::int32_t counterB = 0;
};

// One turn-order move: the unit's marker slides to percent over duration seconds.
struct BoardBarEntry {
  std::string unitId;
  float duration = 0.0f;
  float percent = 0.0f;
};

struct BoardState {
  std::vector<BoardResult> units;
  std::string actingUnitId;
  std::vector<BoardBarEntry> moves;
  std::string defaultTargetId;
  std::int32_t counterA = 0;
  std::int32_t counterB = 0;
  std::vector<std::pair<std::string, std::int32_t>> firstPairs;
  std::vector<std::pair<std::string, std::int32_t>> secondPairs;
  std::vector<std::string> extraValue;
  // The seven flags in wire order: input locks 1 and 2, then restrictions 3 to 7.
  bool flags[7] = {false, false, false, false, false, false, false};
  bool Flag(int number) const { return number >= 1 && number <= 7 && flags[number - 1]; }
};

struct BoardRound {
  std::string actionKind;
  std::string skillKey;
  std::string actorId;
  std::string targetId;
  std::vector<BoardResult> results;
};

struct BoardRoundScript {
  std::string scriptId;
  std::vector<BoardRound> rounds;
};

struct BoardEndRecord {
  std::string side;
  std::string outcome;
  std::int32_t value = 0;
};

struct BoardReactionMessage {
  std::string unitId;
  std::string key;
};

// The converter. A finite float passes unchanged; NaN and the infinities give 0.
namespace BoardRecords {
float Finite(float value);
BoardResult ToResult(const Models::BoardUnit& wire);
BoardState ToState(const Models::BoardSnapshot& wire);
BoardRound ToRound(const Models::BoardSide& wire);
BoardRoundScript ToScript(const Models::BoardSidesPayload& wire);
BoardEndRecord ToEnd(const Models::SessionEndedPayload& wire);
BoardReactionMessage ToReaction(const Models::SessionTextLine& wire);
}  // namespace BoardRecords

}  // namespace Tarv::Game::Board
