#pragma once
// One line of stats as content writes it ("A:5,D:3,T:1e2"): eleven numbers named by
// letters; D is an integer, the others are floats.
// Owned by: a plain value. Thread: any.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarv::Data {

struct StatLine {
  float A = 0.0f;
  float B = 0.0f;
  float C = 0.0f;
  std::int32_t D = 0;
  float E = 0.0f;
  float M = 0.0f;
  float N = 0.0f;
  float P = 0.0f;
  float R = 0.0f;
  float S = 0.0f;
  float T = 0.0f;

  // Never fails: pieces are split at ',', trimmed, and read as "<letter>:<number>";
  // a piece shorter than 3 characters, without ':' as its second character or with an
  // unknown letter is skipped; a number that does not parse sets its field to 0; a
  // later piece overwrites an earlier one of the same letter.
  static StatLine Parse(std::optional<std::string_view> text);

  bool operator==(const StatLine&) const = default;
};

}  // namespace Tarv::Data
