#pragma once
// The answer of PooledListApiA.Get995 (the ranking screen's season tab): a ranking block with the
// season (its end time), one entry per ranked player and the player's own entry; each may be
// missing. Entries are PooledListRecord994Entry.
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PooledListRecord994.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord995Season {
  // The season's end, a date-time text (UTC when it says so, else local time).
  std::optional<std::string> End;
};
ENGINE_RECORD(PooledListRecord995Season, (End, "ZW5kOTk1" /* end995 */));

struct PooledListRecord995Block {
  std::optional<PooledListRecord995Season> Season;
  std::optional<std::vector<PooledListRecord994Entry>> Entries;
  std::optional<PooledListRecord994Entry> Own;
};
ENGINE_RECORD(PooledListRecord995Block, (Season, "c2Vhc29uOTk1" /* season995 */), (Entries, "ZW50cmllczk5NQ==" /* entries995 */),
              (Own, "b3duOTk1" /* own995 */));

struct PooledListRecord995 {
  std::optional<PooledListRecord995Block> Ranking;
};
ENGINE_RECORD(PooledListRecord995, (Ranking, "cmFua2luZzk5NQ==" /* ranking995 */));

}  // namespace Tarv::Dto
