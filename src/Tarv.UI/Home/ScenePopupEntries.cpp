#include "Tarv.UI/Home/ScenePopupEntries.h"

#include "Tarv.UI/ActionPopups/ActionPopupEntries.h"
#include "Tarv.UI/Maps/MapPopupEntries.h"
#include "Tarv.UI/ModeLobby/OverlayPopupEntries.h"
#include "Tarv.UI/Picks/PickPopupEntries.h"
// Stage series screens
#include "Tarv.UI/Panels/Series/SeriesPopupEntries.h"
#include "Tarv.UI/Popups/PopupRegistry.h"
#include "Tarv.UI/Unlocks/UnlockPopupEntries.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

void ScenePopupEntries::Awake() {
  Engine::Ref<PopupRegistry> registry = GetComponent<PopupRegistry>();
  if (!registry) registry = GetGameObject()->AddComponent<PopupRegistry>();
  // A registry that lost to the one already in this scene is gone by now.
  if (!registry) return;
  if (!registry->NamedEntries().empty()) return;
  registry->AddKitEntries();
  AddOverlayPopupEntries(*registry);
  AddActionPopupEntries(*registry);
  AddUnlockPopupEntries(*registry);
  AddMapPopupEntries(*registry);
  AddPickPopupEntries(*registry);
  // Stage series screens
  Panels::AddSeriesPopupEntries(*registry);
}

}  // namespace Tarv::UI
