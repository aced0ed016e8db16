#pragma once
// The hub's way into the screens its menus open that live in other folders (the loadout editor,
// the roster, the mailbox, the realtime chat panel and the key router's popups): one function
// per target, so the shortcut menu and the key router name each target once. A target that is
// not part of this build logs "<name> is not available" and opens nothing.
// Owned by: free functions. Thread: main thread.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::HubTargets {

void OpenLoadoutEditor();
void OpenRosterScreen();
void OpenMailbox();
// slidePanel: the realtime chat panel's object as the hub's slot placed it (none when missing).
void ShowRealtimeChat(const Engine::Ref<Engine::GameObject>& slidePanel);
void OpenMilestonePopup();
void OpenAppearanceOffer();
void OpenEventEntry();
void ShowBalancePurchase();
void OpenDrawBoard();
void ShowLinkClaim();

}  // namespace Tarv::UI::HubTargets
