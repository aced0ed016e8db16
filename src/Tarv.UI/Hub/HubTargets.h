#pragma once
// The hub's way into the screens its menus open that live in other folders (the loadout editor,
// the roster, the mailbox, the realtime chat panel and the key router's popups): one function
// per target, so the shortcut menu and the key router name each target once. A target that is
// not part of this build logs "<name> is not available" and opens nothing.
// Owned by: free functions. Thread: main thread.

#include <functional>
#include <string_view>

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::HubTargets {

// The registry's entry of that name (the registry logs a name without one; none then).
template <class T>
Engine::Ref<T> Named(std::string_view name) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<T>(name) : Engine::Ref<T>();
}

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

// The settings and data screens the shortcut menu's first three buttons and the key router's
// account notice open (HubDataTargets.cpp).
void OpenSettings();
void OpenCharacterSheet();
// Raises the loading overlay and opens the record list; the list takes the overlay down.
Engine::Task<void> OpenRecordListAsync();
// onClosed runs each time the notice closes after this opening (none: nothing runs).
void OpenAccountNotice(std::function<void()> onClosed = {});

}  // namespace Tarv::UI::HubTargets
