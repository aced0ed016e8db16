#pragma once
// The answer of OverlayStateApi.Get928, the reward shop's state: the points balance, the
// progress towards a goal with its banner picture addresses, two counts (the first is quoted
// to a locked entry) and the entries, each a reward with its price and flags.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct RewardShopProgress928 {
  std::int32_t goal = 0;
  std::int32_t current = 0;
  std::optional<std::vector<std::string>> banners;
};
ENGINE_RECORD(RewardShopProgress928, (goal, "Z29hbDkyOA==" /* goal928 */),
              (current, "Y3VycmVudDkyOA==" /* current928 */),
              (banners, "YmFubmVyczkyOA==" /* banners928 */));

struct RewardShopCounts928 {
  std::int32_t first = 0;
  std::int32_t second = 0;
};
ENGINE_RECORD(RewardShopCounts928, (first, "Zmlyc3Q5Mjg=" /* first928 */),
              (second, "c2Vjb25kOTI4" /* second928 */));

struct RewardShopEntry928 {
  std::optional<std::string> id;
  std::optional<std::string> kind;
  std::int32_t amount = 0;
  std::int64_t price = 0;
  bool badge = false;
  bool featured = false;
  std::int32_t requirement = 0;
  bool owned = false;
  bool locked = false;
};
ENGINE_RECORD(RewardShopEntry928, (id, "ZW50cnlJZDkyOA==" /* entryId928 */),
              (kind, "a2luZDkyOA==" /* kind928 */),
              (amount, "YW1vdW50OTI4" /* amount928 */),
              (price, "cHJpY2U5Mjg=" /* price928 */),
              (badge, "YmFkZ2U5Mjg=" /* badge928 */),
              (featured, "ZmVhdHVyZWQ5Mjg=" /* featured928 */),
              (requirement, "cmVxdWlyZW1lbnQ5Mjg=" /* requirement928 */),
              (owned, "b3duZWQ5Mjg=" /* owned928 */),
              (locked, "bG9ja2VkOTI4" /* locked928 */));

struct OverlayStateRecord928 {
  std::int64_t balance = 0;
  std::optional<RewardShopProgress928> progress;
  std::optional<RewardShopCounts928> counts;
  std::optional<std::vector<RewardShopEntry928>> entries;
};
ENGINE_RECORD(OverlayStateRecord928, (balance, "YmFsYW5jZTkyOA==" /* balance928 */),
              (progress, "cHJvZ3Jlc3M5Mjg=" /* progress928 */),
              (counts, "Y291bnRzOTI4" /* counts928 */),
              (entries, "ZW50cmllczkyOA==" /* entries928 */));

}  // namespace Tarv::Dto
