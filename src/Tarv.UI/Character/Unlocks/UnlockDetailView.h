#pragma once
// One unlock entry's sub-records as cards, one per slot, in the fixed card order of the entry's
// key (UnlockTexts::kSubKeyTable), not in the order the entry lists them; an entry whose key
// is not in the table shows no slot.
// Owned by: its GameObject. Thread: main thread.

#include <memory>
#include <vector>

#include "Tarv.UI/Character/Unlocks/UnlockSubRecordCard.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class UnlockDetailView final : public Engine::Behaviour {
  ENGINE_COMPONENT(UnlockDetailView, Engine::Behaviour)
  ENGINE_FIELDS(slots_)

 public:
  UnlockDetailView() = default;

  void Show(const std::shared_ptr<const UnlockEntry>& entry, bool withUpgradeState);

  // Each holds a card on itself or among its active children.
  std::vector<Engine::Ref<Engine::GameObject>> slots_;
};

}  // namespace Tarv::UI
