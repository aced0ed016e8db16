#pragma once
// An element of the lists of BootPrefetchApi.Get1180 and Get1181: four texts, which the boot
// screen keeps for the session as they came, and a flag. The title selection screen reads the
// Get1181 list as titles: key = id, title = name, value = kind, detail = description, current =
// the player's current title (the boot screen ignores the flag).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct BootPrefetchRecord1180 {
  std::optional<std::string> key;
  std::optional<std::string> title;
  std::optional<std::string> value;
  std::optional<std::string> detail;
  bool current = false;
};
ENGINE_RECORD(BootPrefetchRecord1180, (key, "a2V5MTE4MA==" /* key1180 */),
              (title, "dGl0bGUxMTgw" /* title1180 */), (value, "dmFsdWUxMTgw" /* value1180 */),
              (detail, "ZGV0YWlsMTE4MA==" /* detail1180 */),
              (current, "Y3VycmVudDExODA=" /* current1180 */));

}  // namespace Tarv::Dto
