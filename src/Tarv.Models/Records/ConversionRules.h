#pragma once
// The rules the model conversions share: pair texts ("key:value", the value an invariant
// 32-bit integer), date texts (ISO 8601 and the invariant forms, never the machine's
// locale) and the name suffix of the two suffix kinds.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/DateTime.h"

namespace Tarv::Models {

// The pair texts of a transfer record: may be absent; an element may be absent too.
using PairTexts = std::optional<std::vector<std::optional<std::string>>>;

class ConversionRules {
 public:
  ConversionRules() = delete;

  // One (key, value) per text, in order: each text split at every colon, part 0 the key,
  // part 1 the value (parts after it ignored). Absent array: ArgumentNullError; absent
  // text: NullReferenceError; no colon: IndexOutOfRangeError; a value that is not an
  // invariant integer (empty included): FormatError; beyond 32 bits: ArgumentOutOfRangeError.
  // The first failing text stops the conversion.
  static std::vector<std::pair<std::string, std::int32_t>> ParsePairs(const PairTexts& texts);

  // The date-and-time a text holds (invariant culture, ISO 8601 with 'T', an optional
  // fraction and zone); a text with a zone is converted to local time, one without stays
  // unspecified. Absent: ArgumentNullError; anything else unparsable: FormatError.
  static Engine::DateTime ParseDate(const std::optional<std::string>& text);

  // The suffix rule: when `kind` is one of the two suffix kinds, the suffix chosen by
  // `second` is appended to `name` and, when present, to `altName` (both in place, so the
  // transfer record carries the suffixed names).
  static void ApplyNameSuffix(const std::optional<std::string>& kind, bool second,
                              std::optional<std::string>& name,
                              std::optional<std::string>* altName);
};

}  // namespace Tarv::Models
