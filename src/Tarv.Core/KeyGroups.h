#pragma once
// The item key groups by which screens choose how to handle an item: one single key,
// two lists of keys and a set of numbered ids, tested in that order by the fullest of
// them.
// Owned by: static, built on first use and kept for the run. Thread: main thread.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tarv::Core {

class KeyGroups {
 public:
  KeyGroups() = delete;

  // Six item keys in a fixed order.
  static const std::vector<std::string>& GroupA();
  // Four item keys.
  static const std::vector<std::string>& GroupB();
  static const std::string& SingleKey();
  // BuildIdSet(10026, 10057): 32 ids.
  static const std::unordered_set<std::string>& RangeSet();

  // CoreRecordTexts::kIdFormat filled with each integer from `from` to `to` inclusive;
  // empty when from > to.
  static std::unordered_set<std::string> BuildIdSet(std::int32_t from, std::int32_t to);
};

}  // namespace Tarv::Core
