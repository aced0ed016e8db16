#pragma once
// A menu panel's set of labeled amounts: the amounts come from pair texts whose keys are
// replaced by their labels (AmountLabelTable).
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/AmountSetRecord.h"

namespace Tarv::Models {

struct LabeledAmount {
  std::string label;
  std::int32_t amount = 0;
};

struct AmountSetEntry {
  std::optional<std::string> name;
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::optional<std::string> extra;
  std::vector<LabeledAmount> amounts;

  AmountSetEntry() = default;
  // The pair rules of ConversionRules::ParsePairs, and KeyNotFoundError for a key
  // outside the label table; nothing is converted from the pairs when one fails.
  explicit AmountSetEntry(const Dto::AmountSetRecord& record);
};

}  // namespace Tarv::Models
