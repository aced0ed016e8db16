#include "Tarv.Core/SharedIcons.h"

#include <array>

#include "engine/runtime/StaticReset.h"

namespace Tarv::Core {
namespace {

std::array<Engine::Ref<Engine::Sprite>, SharedIcons::kCount>& Icons() {
  static std::array<Engine::Ref<Engine::Sprite>, SharedIcons::kCount> icons;
  return icons;
}

}  // namespace

const Engine::Ref<Engine::Sprite>& SharedIcons::Get(std::size_t slot) { return Icons().at(slot); }

void SharedIcons::Set(std::size_t slot, Engine::Ref<Engine::Sprite> sprite) {
  Icons().at(slot) = std::move(sprite);
}

void SharedIcons::ResetStatics() { Icons() = {}; }

}  // namespace Tarv::Core

ENGINE_STATIC_RESET("Tarv::Core::SharedIcons", { Tarv::Core::SharedIcons::ResetStatics(); })
