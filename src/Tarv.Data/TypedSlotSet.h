#pragma once
// Five object references, one per slot type 1 to 5.
// Owned by: its holder. Thread: main thread.

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Data {

struct TypedSlotSet {
  // The reference of slot type 1 to 5; none for any other value.
  Engine::Ref<Engine::Object> Get(std::int32_t slotType) const;

  Engine::Ref<Engine::Object> Slot1;
  Engine::Ref<Engine::Object> Slot2;
  Engine::Ref<Engine::Object> Slot3;
  Engine::Ref<Engine::Object> Slot4;
  Engine::Ref<Engine::Object> Slot5;
};

}  // namespace Tarv::Data
