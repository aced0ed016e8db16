#pragma once
// The answer of PooledListApi.Get1204: the token exchange's end time and its entries, each with
// the kind, id and amount it grants and its price in tokens (the id is sent back by Post1205).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1204Entry {
  std::optional<std::string> Kind;
  std::optional<std::string> Id;
  std::int32_t Amount = 0;
  std::int32_t Price = 0;
};
ENGINE_RECORD(PooledListRecord1204Entry, (Kind, "ZW50cnlLaW5kMTIwNA==" /* entryKind1204 */),
              (Id, "ZW50cnlJZDEyMDQ=" /* entryId1204 */),
              (Amount, "ZW50cnlBbW91bnQxMjA0" /* entryAmount1204 */),
              (Price, "ZW50cnlQcmljZTEyMDQ=" /* entryPrice1204 */));

struct PooledListRecord1204 {
  std::optional<std::string> EndTime;
  std::optional<std::vector<std::shared_ptr<PooledListRecord1204Entry>>> Entries;
};
ENGINE_RECORD(PooledListRecord1204, (EndTime, "ZW5kVGltZTEyMDQ=" /* endTime1204 */),
              (Entries, "ZW50cmllczEyMDQ=" /* entries1204 */));

}  // namespace Tarv::Dto
