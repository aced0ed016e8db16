#pragma once
// The answer of PooledListApiA.Get994 (the ranking screen's first tab): a ranking block with one
// entry per ranked player (name, rank, score, image key) and the player's own entry; either may
// be missing. The entry is shared with PooledListApiA.Get995's answer.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord994Entry {
  std::optional<std::string> Name;
  std::int32_t Rank = 0;
  std::int32_t Score = 0;
  std::optional<std::string> ImageKey;
};
ENGINE_RECORD(PooledListRecord994Entry, (Name, "bmFtZTk5NA==" /* name994 */), (Rank, "cmFuazk5NA==" /* rank994 */),
              (Score, "c2NvcmU5OTQ=" /* score994 */), (ImageKey, "aW1hZ2VLZXk5OTQ=" /* imageKey994 */));

struct PooledListRecord994Block {
  std::optional<std::vector<PooledListRecord994Entry>> Entries;
  std::optional<PooledListRecord994Entry> Own;
};
ENGINE_RECORD(PooledListRecord994Block, (Entries, "ZW50cmllczk5NA==" /* entries994 */), (Own, "b3duOTk0" /* own994 */));

struct PooledListRecord994 {
  std::optional<PooledListRecord994Block> Ranking;
};
ENGINE_RECORD(PooledListRecord994, (Ranking, "cmFua2luZzk5NA==" /* ranking994 */));

}  // namespace Tarv::Dto
