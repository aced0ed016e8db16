#pragma once
// The answer of MarkerPanelApiD.Get1054: the unlock shop's catalogue, each entry a key with its
// price for ordinary accounts, its price for accounts with status A and the key it requires
// (empty for none).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct UnlockEntryRecord1054 {
  std::optional<std::string> key;
  std::int64_t price = 0;
  std::int64_t statusPrice = 0;
  std::optional<std::string> requiredKey;
};
ENGINE_RECORD(UnlockEntryRecord1054, (key, "a2V5MTA1NA==" /* key1054 */),
              (price, "cHJpY2UxMDU0" /* price1054 */),
              (statusPrice, "c3RhdHVzUHJpY2UxMDU0" /* statusPrice1054 */),
              (requiredKey, "cmVxdWlyZWRLZXkxMDU0" /* requiredKey1054 */));

struct MarkerPanelRecord1054 {
  std::optional<std::vector<UnlockEntryRecord1054>> entries;
};
ENGINE_RECORD(MarkerPanelRecord1054, (entries, "ZW50cmllczEwNTQ=" /* entries1054 */));

}  // namespace Tarv::Dto
