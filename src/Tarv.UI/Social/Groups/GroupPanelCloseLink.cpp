#include "Tarv.UI/Social/Groups/GroupPanelCloseLink.h"

#include "Tarv.UI/Social/Groups/GroupPanel.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void GroupPanelCloseLink::Start() {
  Engine::Ref<BuiltinPrefabSlot> slot = GetGameObject()->GetComponent<BuiltinPrefabSlot>();
  Engine::Ref<Engine::GameObject> placed =
      slot ? slot->Placed() : Engine::Ref<Engine::GameObject>();
  Engine::Ref<GroupPanel> panel =
      placed ? placed->GetComponent<GroupPanel>() : Engine::Ref<GroupPanel>();
  if (!panel) {
    Engine::Debug::LogError(std::string(GroupTexts::kCloseLinkWithoutPanel), this);
    return;
  }
  // The entry is checked when the close is pressed, as a home button checks its own.
  panel->CloseAction = [entry = entry_] { HubSceneLink::OpenEntry(entry); };
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupPanelCloseLink)
