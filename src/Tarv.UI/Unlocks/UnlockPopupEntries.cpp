/*
 * Loads the prefab of each unlock popup name and appends those that load to the registry's named
 * entries, in the order of the name list.
 */
#include "Tarv.UI/Unlocks/UnlockPopupEntries.h"

#include <string>

#include "Tarv.UI/PopupNames.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void AddUnlockPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kUnlockPopups) {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(PopupNames::UnlockPath(name));
    if (!prefab) {
      Engine::Debug::LogWarning(
          Engine::Format("PopupRegistry: the unlock popup prefab {0} did not load",
                         std::string(name)),
          &registry);
      // A prefab that fails to load costs only its own entry; later names are still tried.
      continue;
    }
    registry.NamedEntries().push_back({std::string(name), prefab});
  }
}

}  // namespace Tarv::UI
