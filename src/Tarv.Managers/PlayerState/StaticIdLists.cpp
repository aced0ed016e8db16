#include "Tarv.Managers/PlayerState/StaticIdLists.h"

#include <algorithm>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::Managers {

namespace K = Config::BattleKeys;

const std::array<std::string_view, 16>& StaticIdLists::ListA() {
  static constexpr std::array<std::string_view, 16> list{
      K::IncludedIdA01, K::IncludedIdA02, K::IncludedIdA03, K::IncludedIdA04,
      K::IncludedIdA05, K::IncludedIdA06, K::IncludedIdA07, K::IncludedIdA08,
      K::IncludedIdA09, K::IncludedIdA10, K::IncludedIdA11, K::IncludedIdA12,
      K::IncludedIdA13, K::IncludedIdA14, K::IncludedIdA15, K::IncludedIdA16};
  return list;
}

const std::array<std::string_view, 16>& StaticIdLists::ListB() {
  static constexpr std::array<std::string_view, 16> list{
      K::IncludedIdB01, K::IncludedIdB02, K::IncludedIdB03, K::IncludedIdB04,
      K::IncludedIdB05, K::IncludedIdB06, K::IncludedIdB07, K::IncludedIdB08,
      K::IncludedIdB09, K::IncludedIdB10, K::IncludedIdB11, K::IncludedIdB12,
      K::IncludedIdB13, K::IncludedIdB14, K::IncludedIdB15, K::IncludedIdB16};
  return list;
}

bool StaticIdLists::Contains(std::optional<std::string_view> id) {
  if (!id) return false;
  const auto has = [&](const std::array<std::string_view, 16>& list) {
    return std::find(list.begin(), list.end(), *id) != list.end();
  };
  return has(ListA()) || has(ListB());
}

}  // namespace Tarv::Managers
