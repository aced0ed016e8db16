#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"

#include <algorithm>

namespace Tarv::UI {

bool KindShopItemDefinition::FindEntry(std::string_view key) const {
  return std::find(EntryKeys.begin(), EntryKeys.end(), key) != EntryKeys.end();
}

}  // namespace Tarv::UI
