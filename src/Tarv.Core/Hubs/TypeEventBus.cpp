#include "Tarv.Core/Hubs/TypeEventBus.h"

#include "engine/runtime/StaticReset.h"

namespace Tarv::Core {

std::unordered_map<std::type_index, std::shared_ptr<const void>>& TypeEventBus::Entries() {
  static std::unordered_map<std::type_index, std::shared_ptr<const void>> entries;
  return entries;
}

ENGINE_STATIC_RESET("Tarv::Core::TypeEventBus", { Tarv::Core::TypeEventBus::Clear(); })

}  // namespace Tarv::Core
