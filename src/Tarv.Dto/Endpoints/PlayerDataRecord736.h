#pragma once
// The answer of PlayerDataApi.Get736: the ranked players of one board, best first, as the
// ranking panel lists them.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One ranked player: the rank (1 is the best), the shown name and the score.
struct RankingEntry {
  std::int32_t rank = 0;
  std::optional<std::string> name;
  std::int32_t score = 0;
};
ENGINE_RECORD(RankingEntry, (rank), (name), (score));

struct PlayerDataRecord736 {
  std::optional<std::vector<std::shared_ptr<RankingEntry>>> entries;
  // How many players the board ranks in all (the pages' count follows from it).
  std::int32_t total = 0;
};
ENGINE_RECORD(PlayerDataRecord736, (entries), (total));

}  // namespace Tarv::Dto
