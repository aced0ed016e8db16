#pragma once
// The content definition of a kind of roster entry: its key and display name, its skills and,
// by skill index, the two prices of each skill and the materials the first price also takes.
// Owned by: the content system (a loaded data asset); everyone else holds Ref<T>.
// Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/TextUtil.h"
#include "Tarv.UI/Kit/Cells/EntryAsset.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

// The five material amounts of one skill price; material n is Amount<n>.
struct MaterialCost {
  ENGINE_STRUCT_FIELDS(Amount1, Amount2, Amount3, Amount4, Amount5)

  std::int64_t Amount1 = 0;
  std::int64_t Amount2 = 0;
  std::int64_t Amount3 = 0;
  std::int64_t Amount4 = 0;
  std::int64_t Amount5 = 0;

  // The n-th amount for n = 1 to 5, 0 for any other n.
  std::int64_t Get(std::int32_t n) const {
    switch (n) {
      case 1: return Amount1;
      case 2: return Amount2;
      case 3: return Amount3;
      case 4: return Amount4;
      case 5: return Amount5;
      default: return 0;
    }
  }
};

struct RosterSkill {
  ENGINE_STRUCT_FIELDS(Number, Name, RequiredLevel, Cell)

  std::int32_t Number = 0;
  std::string Name;
  std::int64_t RequiredLevel = 0;
  // What the skill cell shows (name, icon).
  Engine::Ref<EntryAsset> Cell;

  // The key the backend and the entry's learned list know the skill by.
  std::string Key() const { return Data::TextUtil::PrefixedNumber(Number); }
};

class RosterDefinition final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(RosterDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Key, DisplayName, Skills, BalancePrices, WalletPrices, MaterialCosts)

 public:
  RosterDefinition() = default;

  std::string Key;
  std::string DisplayName;
  std::vector<RosterSkill> Skills;
  std::vector<std::int64_t> BalancePrices;
  std::vector<std::int64_t> WalletPrices;
  std::vector<MaterialCost> MaterialCosts;

  // The index of the first skill whose key equals, or -1.
  std::int32_t FindSkillIndex(std::string_view skillKey) const {
    for (std::size_t i = 0; i < Skills.size(); ++i) {
      if (Skills[i].Key() == skillKey) return static_cast<std::int32_t>(i);
    }
    return -1;
  }
  // A price or material list shorter than the skill list has nothing for the rest: 0, and
  // no material record.
  std::int64_t BalancePrice(std::int32_t index) const { return At(BalancePrices, index); }
  std::int64_t WalletPrice(std::int32_t index) const { return At(WalletPrices, index); }
  const MaterialCost* Materials(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < MaterialCosts.size()
               ? &MaterialCosts[static_cast<std::size_t>(index)]
               : nullptr;
  }

 private:
  static std::int64_t At(const std::vector<std::int64_t>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : 0;
  }
};

}  // namespace Tarv::UI
