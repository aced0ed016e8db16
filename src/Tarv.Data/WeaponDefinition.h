#pragma once
// An item that is a weapon: what the item definition of the weapon slot adds to the effect
// list and id every equipped item carries. The basic attack of its bearer deals its base damage
// before the battle's bonuses, and plays the attack it names.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Data/EffectDefinition.h"

namespace Tarv::Data {

class WeaponDefinition : public EffectSource {
  ENGINE_SCRIPTABLE_OBJECT(WeaponDefinition, EffectSource)
  ENGINE_ASSET_FIELDS(BaseDamage, LevelScaled, RequiredLevel, WeaponKind, HasEffectPrefab,
                      PresentationKey)

 public:
  WeaponDefinition() = default;

  std::int64_t BaseDamage = 0;
  // A bearer below RequiredLevel deals only its level's share of BaseDamage.
  bool LevelScaled = false;
  std::int64_t RequiredLevel = 0;
  // Chooses the bearer's attack animation.
  std::string WeaponKind;
  // The weapon plays an effect prefab of its own (filed under the item's id) instead of the
  // attack animation.
  bool HasEffectPrefab = false;
  std::string PresentationKey;
};

}  // namespace Tarv::Data
