#include "Tarv.Core/KeyGroups.h"

#include "Tarv.Core/CoreRecordTexts.h"
#include "engine/runtime/Format.h"

namespace Tarv::Core {

const std::vector<std::string>& KeyGroups::GroupA() {
  static const std::vector<std::string> keys(std::begin(CoreRecordTexts::kGroupA),
                                             std::end(CoreRecordTexts::kGroupA));
  return keys;
}

const std::vector<std::string>& KeyGroups::GroupB() {
  static const std::vector<std::string> keys(std::begin(CoreRecordTexts::kGroupB),
                                             std::end(CoreRecordTexts::kGroupB));
  return keys;
}

const std::string& KeyGroups::SingleKey() {
  static const std::string key(CoreRecordTexts::kSingleKey);
  return key;
}

const std::unordered_set<std::string>& KeyGroups::RangeSet() {
  static const std::unordered_set<std::string> ids = BuildIdSet(10026, 10057);
  return ids;
}

std::unordered_set<std::string> KeyGroups::BuildIdSet(std::int32_t from, std::int32_t to) {
  std::unordered_set<std::string> ids;
  // A 64-bit counter, so a range that ends at the largest int32 ends.
  for (std::int64_t id = from; id <= to; ++id)
    ids.insert(Engine::Format(CoreRecordTexts::kIdFormat, id));
  return ids;
}

}  // namespace Tarv::Core
