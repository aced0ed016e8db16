#pragma once
// The answer of MessageScreenApi.Get857, the opponent lobby's state: a status code, attempts
// left, the current opponent and the find requirement (shown only under the matching status),
// the pending session (an id when one waits), the counters, the special item's unit price,
// the claimable candidates, three numbers of the player's panel and the cost list by key.
// The find, item-use, purchase and claim answers reuse its opponent, requirement, counts and
// candidate shapes.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerCounts857.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct LobbyOpponent857 {
  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::int32_t Level = 0;
  std::optional<std::string> Colour;
};
ENGINE_RECORD(LobbyOpponent857, (Id, "aWQ4NTc=" /* id857 */),
              (Name, "bmFtZTg1Nw==" /* name857 */),
              (Level, "bGV2ZWw4NTc=" /* level857 */),
              (Colour, "Y29sb3VyODU3" /* colour857 */));

struct LobbyRequirement857 {
  std::int32_t Level = 0;
  std::int32_t Needed = 0;
};
ENGINE_RECORD(LobbyRequirement857, (Level, "bGV2ZWw4NTc=" /* level857 */),
              (Needed, "bmVlZGVkODU3" /* needed857 */));

struct LobbySession857 {
  std::optional<std::string> Id;
};
ENGINE_RECORD(LobbySession857, (Id, "aWQ4NTc=" /* id857 */));

struct LobbyPrice857 {
  std::int32_t Value = 0;
};
ENGINE_RECORD(LobbyPrice857, (Value, "dmFsdWU4NTc=" /* value857 */));

struct LobbyCandidates857 {
  std::int32_t Count = 0;
};
ENGINE_RECORD(LobbyCandidates857, (Count, "Y291bnQ4NTc=" /* count857 */));

struct LobbyCost857 {
  std::int32_t Key = 0;
  std::int32_t Value = 0;
};
ENGINE_RECORD(LobbyCost857, (Key, "a2V5ODU3" /* key857 */),
              (Value, "dmFsdWU4NTc=" /* value857 */));

struct MessageScreenRecord857 {
  std::optional<std::string> StatusCode;
  std::int32_t AttemptsLeft = 0;
  std::shared_ptr<LobbyOpponent857> Opponent;
  std::shared_ptr<LobbyRequirement857> Requirement;
  std::shared_ptr<LobbySession857> PendingSession;
  std::shared_ptr<PlayerCounts857> Counts;
  std::shared_ptr<LobbyPrice857> Price;
  std::shared_ptr<LobbyCandidates857> Candidates;
  std::int32_t Wins = 0;
  std::int32_t Losses = 0;
  std::int32_t Rating = 0;
  std::optional<std::vector<std::shared_ptr<LobbyCost857>>> Costs;
};
ENGINE_RECORD(MessageScreenRecord857, (StatusCode, "c3RhdHVzQ29kZTg1Nw==" /* statusCode857 */),
              (AttemptsLeft, "YXR0ZW1wdHNMZWZ0ODU3" /* attemptsLeft857 */),
              (Opponent, "b3Bwb25lbnQ4NTc=" /* opponent857 */),
              (Requirement, "cmVxdWlyZW1lbnQ4NTc=" /* requirement857 */),
              (PendingSession, "cGVuZGluZ1Nlc3Npb244NTc=" /* pendingSession857 */),
              (Counts, "Y291bnRzODU3" /* counts857 */),
              (Price, "cHJpY2U4NTc=" /* price857 */),
              (Candidates, "Y2FuZGlkYXRlczg1Nw==" /* candidates857 */),
              (Wins, "d2luczg1Nw==" /* wins857 */),
              (Losses, "bG9zc2VzODU3" /* losses857 */),
              (Rating, "cmF0aW5nODU3" /* rating857 */),
              (Costs, "Y29zdHM4NTc=" /* costs857 */));

}  // namespace Tarv::Dto
