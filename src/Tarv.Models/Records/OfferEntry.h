#pragma once
// A menu panel's offer with a copy of its cost part.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Dto/OfferRecord.h"

namespace Tarv::Models {

struct OfferCost {
  std::optional<std::string> costA;
  std::int32_t number = 0;
  std::optional<std::string> costB;
  bool flag = false;

  OfferCost() = default;
  explicit OfferCost(const Dto::OfferCostRecord& record)
      : costA(record.costA), number(record.number), costB(record.costB), flag(record.flag) {}
};

struct OfferEntry {
  std::optional<std::string> valueA;
  std::optional<std::string> valueB;
  std::optional<std::string> valueC;
  bool flag = false;
  std::optional<std::string> refA;
  std::optional<std::string> refB;
  std::optional<OfferCost> cost;  // none when the record has no cost part

  OfferEntry() = default;
  explicit OfferEntry(const Dto::OfferRecord& record);
};

}  // namespace Tarv::Models
