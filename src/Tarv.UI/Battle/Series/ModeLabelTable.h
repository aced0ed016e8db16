#pragma once
// The title and subtitle of each stage of the stage series' second mode, by stage number
// (1 to 4); the mode's entry panels show them.
// Owned by: static storage. Thread: any (read-only after first use).

#include <cstdint>
#include <string_view>

namespace Tarv::UI {

struct LabelPair {
  std::string_view title;
  std::string_view subtitle;
};

class ModeLabelTable {
 public:
  ModeLabelTable() = delete;

  // KeyNotFoundError for a stage number other than 1 to 4.
  static const LabelPair& Get(std::int32_t stage);
  static bool Contains(std::int32_t stage);
};

}  // namespace Tarv::UI
