#include "Tarv.Data/TypedSlotSet.h"

namespace Tarv::Data {

Engine::Ref<Engine::Object> TypedSlotSet::Get(std::int32_t slotType) const {
  switch (slotType) {
    case 1:
      return Slot1;
    case 2:
      return Slot2;
    case 3:
      return Slot3;
    case 4:
      return Slot4;
    case 5:
      return Slot5;
    default:
      return nullptr;
  }
}

}  // namespace Tarv::Data
