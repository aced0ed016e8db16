#pragma once
// SeededBoardBattle: a whole battle for the live board, played by the rules' headless
// BattleController (through the battle harness) and heard through the battle observer: three
// party units (the first is the own unit) with one companion against three opponents. What
// the observer hears becomes what a realtime server would push: a state update at every turn,
// a one-round script after every action, other players' reactions now and then, and the end
// record. Each push carries the battle frame it belongs to, so a test can send it on that
// frame's schedule. Same seed, same pushes.
// The battle runs in a world of its own that is gone when the call returns: call it before
// the test builds its own world (it resets the engine's statics, as the test main does).
// Owned by: plain values. Thread: the test's (main) thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Models/Wire/RealtimeReply.h"

namespace Orlith::Testing::Board {

// One push of the server's script.
struct BoardPush {
  // The battle frame it was raised on (0 = the battle's start).
  std::int64_t frame = 0;
  // "state", "script", "reaction" or "end".
  std::string what;
  Tarv::Models::RealtimeReply reply;
  // A state update of the own unit's turn: the server sends nothing more until the player
  // has had the turn.
  bool ownTurn = false;
};

struct BoardBattle {
  std::uint32_t seed = 0;
  std::vector<Tarv::Game::Board::BoardTeamRecord> teamA;
  std::vector<Tarv::Game::Board::BoardTeamRecord> teamB;
  std::string ownUnitId;
  std::vector<BoardPush> pushes;
  // The rules' finish text and outcome.
  std::string result;
  bool won = false;
  // The opponent the own unit attacked at each of its turns, in turn order (empty for a turn
  // without an attack), and the target choices the client must send for them: each one that
  // differs from the turn's default target (every state update names the last living
  // opponent as the default).
  std::vector<std::string> ownTargets;
  std::vector<std::string> expectedSends;
  // Errors the battle logged (a sound battle has none).
  std::vector<std::string> errors;
};

// The reaction key other players send, and the battle the run plays.
inline constexpr const char* kBoardReactionKey = "fun:smile";

BoardBattle SeededBoardBattle(std::uint32_t seed);

// The folder of the board's data files (tests/data/board).
std::string BoardDataDir();

}  // namespace Orlith::Testing::Board
