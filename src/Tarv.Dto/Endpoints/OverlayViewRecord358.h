#pragma once
// The answer of OverlayViewApi.Get358: the kind shop's catalogue, item ids only (the seven kinds'
// arrays in the order 4, 2, 7, 5, 6, 3, 1) and the ids the shop treats as owned.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct OverlayViewKindIds358 {
  std::optional<std::vector<std::string>> kind4;
  std::optional<std::vector<std::string>> kind2;
  std::optional<std::vector<std::string>> kind7;
  std::optional<std::vector<std::string>> kind5;
  std::optional<std::vector<std::string>> kind6;
  std::optional<std::vector<std::string>> kind3;
  std::optional<std::vector<std::string>> kind1;
};
ENGINE_RECORD(OverlayViewKindIds358,
              (kind4, "a2luZDRJZHMzNTg=" /* kind4Ids358 */),
              (kind2, "a2luZDJJZHMzNTg=" /* kind2Ids358 */),
              (kind7, "a2luZDdJZHMzNTg=" /* kind7Ids358 */),
              (kind5, "a2luZDVJZHMzNTg=" /* kind5Ids358 */),
              (kind6, "a2luZDZJZHMzNTg=" /* kind6Ids358 */),
              (kind3, "a2luZDNJZHMzNTg=" /* kind3Ids358 */),
              (kind1, "a2luZDFJZHMzNTg=" /* kind1Ids358 */));

struct OverlayViewRecord358 {
  std::optional<OverlayViewKindIds358> kindIds;
  std::optional<std::vector<std::string>> flaggedIds;
};
ENGINE_RECORD(OverlayViewRecord358,
              (kindIds, "a2luZElkczM1OA==" /* kindIds358 */),
              (flaggedIds, "ZmxhZ2dlZElkczM1OA==" /* flaggedIds358 */));

}  // namespace Tarv::Dto
