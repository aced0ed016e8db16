#include "Tarv.Core/Singletons/StaticResetRegistry.h"

#include <utility>
#include <vector>

#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Core {
namespace {

// Function-local: component types register from their first use, which may come from
// another translation unit's static initialisation.
std::vector<std::function<void()>>& Callbacks() {
  static std::vector<std::function<void()>> callbacks;
  return callbacks;
}

}  // namespace

void StaticResetRegistry::Register(std::function<void()> callback) {
  Callbacks().push_back(std::move(callback));
}

void StaticResetRegistry::ResetAll() {
  // A copy: the walk must not see the list change under it.
  const std::vector<std::function<void()>> callbacks = Callbacks();
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

std::size_t StaticResetRegistry::Count() { return Callbacks().size(); }

}  // namespace Tarv::Core

// The program resets at start-up; tests get the same before every test.
ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration,
                    &Tarv::Core::StaticResetRegistry::ResetAll)
ENGINE_STATIC_RESET("Tarv::Core::StaticResetRegistry",
                    { Tarv::Core::StaticResetRegistry::ResetAll(); })
