#include "Tarv.UI/Maps/MapPopupEntries.h"

#include <string>

#include "Tarv.UI/PopupNames.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void AddMapPopupEntries(PopupRegistry& registry) {
  for (std::string_view name : PopupNames::kMapPopups) {
    const std::string path = std::string(PopupNames::kMapPopupFolder) + std::string(name);
    Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(path);
    if (!prefab) {
      Engine::Debug::LogWarning(
          Engine::Format("PopupRegistry: the map popup prefab {0} did not load", path), &registry);
      continue;
    }
    registry.NamedEntries().push_back({std::string(name), prefab});
  }
}

}  // namespace Tarv::UI
