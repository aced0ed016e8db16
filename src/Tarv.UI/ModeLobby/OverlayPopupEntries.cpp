/*
 * Loads a prefab for each overlay popup name and appends the pair to the registry. A name whose
 * prefab does not load is logged and skipped, so the rest still register.
 */
#include "Tarv.UI/ModeLobby/OverlayPopupEntries.h"

#include <string>

#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/UiKitTexts.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void AddOverlayPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kOverlayPopups) {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(PopupNames::PrefabPath(name));
    if (!prefab) {
      Engine::Debug::LogWarning(
          Engine::Format(UiKitTexts::kRegistryKitPrefabMissingLog, std::string(name)), &registry);
      continue;
    }
    // Existing entries are not checked, so a second call appends the names again.
    registry.NamedEntries().push_back({std::string(name), prefab});
  }
}

}  // namespace Tarv::UI
