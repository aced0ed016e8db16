#include "Tarv.UI/Kit/Popups/ScenePopupEntries.h"

#include <string>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/UiKitTexts.h"

#include "Tarv.UI/Kit/Popups/ActionPopupEntries.h"
#include "Tarv.UI/Kit/Popups/MapPopupEntries.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PickPopupEntries.h"
// Stage series screens
#include "Tarv.UI/Kit/Popups/SeriesPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/UnlockPopupEntries.h"
// The small menus
#include "Tarv.UI/Kit/Popups/MenuPopupEntries.h"
// Pooled list screens
#include "Tarv.UI/Kit/Popups/PooledListPopupEntries.h"
// Overlay panels and shops
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "engine/scene/GameObject.h"
// The live session road
#include "Tarv.UI/Kit/Popups/LivePopupEntries.h"
// The hub's screens and popups
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"

namespace Tarv::UI {

namespace {

// A button whose scene is not in the build tells the player so, where it used to do nothing.
void ShowUnavailableScene(const std::string& scene) {
  (void)scene;  // the scene manager's error line names it
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  if (!registry) return;
  if (Engine::Ref<AlertPopup> alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(UiKitTexts::kUnavailableSceneTitle),
                std::string(UiKitTexts::kUnavailableSceneMessage));
  }
}

}  // namespace

void ScenePopupEntries::Awake() {
  Core::ScreenNavigator::SetUnavailableSceneHandler(ShowUnavailableScene);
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
  // The small menus
  AddMenuPopupEntries(*registry);
  // Pooled list screens
  AddPooledListPopupEntries(*registry);
  // Overlay panels and shops
  AddOverlayShopPopupEntries(*registry);
  // The live session road
  AddLivePopupEntries(*registry);
  // The hub's screens and popups
  AddHubPopupEntries(*registry);
  // The settings and data screens
  DataScreens::AddDataScreenPopupEntries(*registry);
}

}  // namespace Tarv::UI
