#include "Tarv.UI/ActionPopups/ActionPopupEntries.h"

#include <string>
#include <vector>

#include "Tarv.UI/PopupNames.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void AddActionPopupEntries(PopupRegistry& registry) {
  std::vector<std::string_view> names(PopupNames::kActionPopups.begin(),
                                      PopupNames::kActionPopups.end());
  names.insert(names.end(), PopupNames::kPictureStripPopups.begin(),
               PopupNames::kPictureStripPopups.end());
  for (std::string_view name : names) {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(PopupNames::ActionPopupPath(name));
    if (!prefab) {
      Engine::Debug::LogWarning(
          Engine::Format("PopupRegistry: the action popup prefab {0} did not load",
                         std::string(name)),
          &registry);
      continue;
    }
    registry.NamedEntries().push_back({std::string(name), prefab});
  }
}

}  // namespace Tarv::UI
