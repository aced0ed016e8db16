#include "Tarv.Core/Registry/ShowHideRegistry.h"

#include <unordered_map>

#include "engine/runtime/StaticReset.h"

namespace Tarv::Core {
namespace {

// Keyed by the handle's identity: the engine's equality makes every destroyed object equal,
// which a set key cannot be.
std::unordered_map<const void*, Engine::Ref<Engine::Object>>& Shown() {
  static std::unordered_map<const void*, Engine::Ref<Engine::Object>> shown;
  return shown;
}

}  // namespace

bool ShowHideRegistry::Register(const Engine::Ref<Engine::Object>& object) {
  if (!object) return false;
  return Shown().try_emplace(object.Identity(), object).second;
}

bool ShowHideRegistry::Unregister(const Engine::Ref<Engine::Object>& object) {
  if (!object.IsAssigned()) return false;
  return Shown().erase(object.Identity()) > 0;
}

void ShowHideRegistry::Clear() { Shown().clear(); }

bool ShowHideRegistry::HasAny() {
  auto& shown = Shown();
  std::erase_if(shown, [](const auto& entry) { return !entry.second; });
  return !shown.empty();
}

std::size_t ShowHideRegistry::DropDestroyed() {
  auto& shown = Shown();
  const std::size_t dropped = std::erase_if(shown, [](const auto& entry) { return !entry.second; });
  // A burst of animations can leave thousands of empty buckets behind a handful of entries.
  if (shown.bucket_count() > 4 * (shown.size() + 8)) shown.rehash(0);
  return dropped;
}

std::size_t ShowHideRegistry::Capacity() { return Shown().bucket_count(); }

}  // namespace Tarv::Core

ENGINE_STATIC_RESET("Tarv::Core::ShowHideRegistry", { Tarv::Core::ShowHideRegistry::Clear(); })
