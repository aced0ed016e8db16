#pragma once
// An offer of a menu panel with its cost part.
// JSON member names are the members' own names. Owned by: the endpoint call that
// receives it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// The cost part of an offer.
struct OfferCostRecord {
  std::optional<std::string> costA;
  std::int32_t number = 0;
  std::optional<std::string> costB;
  bool flag = false;
};
ENGINE_RECORD(OfferCostRecord, (costA), (number), (costB), (flag));

struct OfferRecord {
  std::optional<std::string> valueA;
  std::optional<std::string> valueB;
  std::optional<std::string> valueC;
  bool flag = false;
  std::optional<std::string> refA;
  std::optional<std::string> refB;
  std::optional<OfferCostRecord> cost;
};
ENGINE_RECORD(OfferRecord, (valueA), (valueB), (valueC), (flag), (refA), (refB), (cost));

}  // namespace Tarv::Dto
