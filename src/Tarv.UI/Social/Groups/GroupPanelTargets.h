#pragma once
// The two panels the group home's record panels open, as the home sees them: the level
// upgrade panel (opened with a facility key and its level) and the energy refill panel
// (asked to refresh its values and its cap line before it is shown). Each is a prefab document
// that a slot places; the home finds the placed panel by these base types (FindPlacedPanel), so
// it depends on neither panel's own type.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <string_view>

#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class GroupLevelUpgradeTarget : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(GroupLevelUpgradeTarget, Engine::Behaviour)

 public:
  // Shows the facility of the key at the level and activates the panel.
  virtual void Open(std::string_view facilityKey, std::int64_t level) = 0;

 protected:
  GroupLevelUpgradeTarget() = default;
};

class GroupEnergyRefillTarget : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(GroupEnergyRefillTarget, Engine::Behaviour)

 public:
  // The refill's price, pass and energy line; the cap and raise line.
  virtual void RefreshCounter() = 0;
  virtual void RefreshCap() = 0;

 protected:
  GroupEnergyRefillTarget() = default;
};

// The panel a reference names: the component itself when it is one, else the first one in the
// copy its slot placed (inactive objects included: a panel may wait hidden). None when the
// reference is empty, the slot placed nothing or no component implements the type.
template <class Target>
Target* FindPlacedPanel(const Engine::Ref<Engine::Behaviour>& reference) {
  if (auto* target = dynamic_cast<Target*>(reference.Get())) return target;
  auto* slot = dynamic_cast<BuiltinPrefabSlot*>(reference.Get());
  if (slot == nullptr || !slot->Placed()) return nullptr;
  return slot->Placed()->GetComponentInChildren<Target>(true).Get();
}

}  // namespace Tarv::UI
