#pragma once
// Player data entries with pairs: NamedPairs keeps the pair keys, LabeledPairs replaces
// them by their labels (PairLabelTable). Both apply the name suffix rule, which also
// rewrites the names of the transfer record they convert.
// Owned by: the screen that converted it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/LabeledPairsRecord.h"
#include "Tarv.Dto/NamedPairsRecord.h"

namespace Tarv::Models {

struct KeyValue {
  std::string key;
  std::int32_t value = 0;
};

struct NamedPairs {
  std::optional<std::string> name;
  std::optional<std::string> kind;
  std::optional<std::string> altName;
  std::vector<KeyValue> pairs;

  NamedPairs() = default;
  // The pair rules of ConversionRules::ParsePairs; the pair texts must be present.
  NamedPairs(Dto::NamedPairsRecord& record, bool secondSuffix);
};

struct TableAmount {
  std::string label;
  std::int32_t amount = 0;
};

struct LabeledPairs {
  std::optional<std::string> name;
  std::optional<std::string> kind;
  std::vector<TableAmount> pairs;

  LabeledPairs() = default;
  // As NamedPairs, and KeyNotFoundError for a key outside the pair label table.
  LabeledPairs(Dto::LabeledPairsRecord& record, bool secondSuffix);
};

}  // namespace Tarv::Models
