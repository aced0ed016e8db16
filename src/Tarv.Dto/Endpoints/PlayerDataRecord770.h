#pragma once
// The answer of PlayerDataApi.Post770 and PooledListApi.Post1209 (a challenge): the opposing
// units in slot order, the party the player fights with, the battle's key and the names shown
// for the two sides (none: the screen's own defaults).
// Owned by: the call that builds or decodes it. Thread: any.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDataRecord770 {
  std::optional<std::vector<std::shared_ptr<AccountRecord395>>> opponents;
  std::optional<std::vector<std::shared_ptr<AccountRecord395>>> party;
  std::optional<std::string> battleKey;
  std::optional<std::string> playerSideName;
  std::optional<std::string> opponentSideName;
};
ENGINE_RECORD(PlayerDataRecord770, (opponents, "b3Bwb25lbnRzNzcw" /* opponents770 */),
              (party, "cGFydHk3NzA=" /* party770 */),
              (battleKey, "YmF0dGxlS2V5Nzcw" /* battleKey770 */),
              (playerSideName, "cGxheWVyU2lkZU5hbWU3NzA=" /* playerSideName770 */),
              (opponentSideName, "b3Bwb25lbnRTaWRlTmFtZTc3MA==" /* opponentSideName770 */));

}  // namespace Tarv::Dto
