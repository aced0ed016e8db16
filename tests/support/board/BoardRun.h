#pragma once
// One end-to-end run of the live board: the seeded battle's pushes go out from the scripted
// realtime service over the loopback socket on their frames' schedule, the test driver turns
// the realtime client's events into presenter calls (as the live session views do) and plays
// the player: on each own turn it clicks the opponent the battle's leader attacked. The board
// scene runs 1/60 s frames of virtual time; every frame is sampled into the BoardTrace. A push
// is awaited until the client has handled it before the next frame is stepped, so a frame's
// input never depends on the machine's speed.
// Owned by: plain values. Thread: the test's (main) thread; it builds and tears down its own
// world (call it when no other world exists).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/render/Pipelines.h"

namespace Orlith::Testing::Board {

// Frames the service waits for the player's turn before it sends on.
inline constexpr std::int64_t kOwnTurnWaitFrames = 600;

struct BoardRunOptions {
  std::uint32_t seed = 7;
  // From the frame where the board starts settling state update number freezeAfterState
  // (1 = the first; 0 = never), freezeFrames frames run at time scale 0.
  std::int64_t freezeAfterState = 0;
  std::int64_t freezeFrames = 60;
  // Takes the three camera shots.
  bool capture = false;
  // Frames after the battle's frame 0 before the board stops trying (a hang).
  std::int64_t frameLimit = 30000;
};

struct BoardRunResult {
  BoardBattle battle;
  std::string trace;
  // Every Ended event: won, value.
  std::vector<std::pair<bool, std::int32_t>> ended;
  // The target choices the service received, in order.
  std::vector<std::string> sentTargets;
  // Errors and exceptions, and warnings, logged while the board ran.
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::size_t queuedAtEnd = 0;
  bool idleAtEnd = false;
  std::int64_t frames = 0;
  // The frames that ran at time scale 0: [frozenFrom, frozenTo).
  std::int64_t frozenFrom = -1;
  std::int64_t frozenTo = -1;
  // Own turns the board never opened for the player (the pushes after one wait at most
  // kOwnTurnWaitFrames).
  std::int32_t ownTurnsMissed = 0;
  // The first frame showing a target glow, the first with a hit's text, and the end.
  std::vector<std::uint8_t> targetGlowShot, hitShot, endShot;
  // Each shot in fixed point beside the same frame in the float reference, in shot order.
  std::vector<Orlith::Testing::PixelDifference> shotDifferences;
  // Why the run could not finish (a hang, a failed start); empty when it did.
  std::string failure;
};

BoardRunResult PlayBoardRun(const BoardRunOptions& options);

}  // namespace Orlith::Testing::Board
