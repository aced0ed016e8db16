/*
 * Each function here looks up one screen and opens it, and does nothing more than that when the
 * lookup gives none. Some targets are fetched from the popup registry by name through Named,
 * others by their type through Typed, and the chat panel is searched for under an object the
 * caller passes in. No reference is kept between calls, so every opening asks again.
 */
#include "Tarv.UI/Hub/HubTargets.h"

#include <string>
#include <string_view>

#include "Tarv.UI/Social/Chat/RealtimeEventSubscriber.h"
#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "Tarv.UI/Rewards/Prizes/DrawBoardPopup.h"
#include "Tarv.UI/Rewards/Prizes/EventEntryPopup.h"
#include "Tarv.UI/Rewards/Prizes/LinkClaimPopup.h"
#include "Tarv.UI/Social/Mail/MailboxScreen.h"
#include "Tarv.UI/Rewards/Prizes/MilestonePopup.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditor.h"
#include "Tarv.UI/Shop/Lists/AppearanceOfferPopup.h"
#include "Tarv.UI/Character/Roster/RosterScreen.h"
#include "Tarv.UI/Shop/Lists/BalancePurchasePopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::HubTargets {
namespace {

// Serves ShowRealtimeChat, whose lookup does not go through the registry and so gets none of the
// registry's own logging.
void NotAvailable(std::string_view name) {
  Engine::Debug::LogWarning(Engine::Format(HubMenuTexts::kTargetNotAvailable, std::string(name)));
}

// The popups the key router fetches by their type.
template <class T>
Engine::Ref<T> Typed() {
  // Without a registry the result is an empty Ref, which the callers' if turns into no action.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->Get<T>() : Engine::Ref<T>();
}

}  // namespace

void OpenLoadoutEditor() {
  if (Engine::Ref<LoadoutEditor> editor = Named<LoadoutEditor>(PopupNames::kLoadoutEditor))
    editor->Open();
}
void OpenRosterScreen() {
  if (Engine::Ref<RosterScreen> screen = Named<RosterScreen>(PopupNames::kRosterScreen))
    screen->Open();
}
void OpenMailbox() {
  if (Engine::Ref<MailboxScreen> screen = Named<MailboxScreen>(PopupNames::kMailboxScreen))
    screen->Open();
}
void ShowRealtimeChat(const Engine::Ref<Engine::GameObject>& slidePanel) {
  // The panel sits inside the document the hub's slot placed.
  Engine::Ref<RealtimeEventSubscriber> panel =
      slidePanel ? slidePanel->GetComponentInChildren<RealtimeEventSubscriber>(true)
                 : Engine::Ref<RealtimeEventSubscriber>();
  // A missing slidePanel and one without the component both arrive here as an empty Ref, so one
  // warning covers the two cases.
  if (!panel) {
    NotAvailable("RealtimeEventSubscriber");
    return;
  }
  panel->Show();
}
void OpenMilestonePopup() {
  if (Engine::Ref<MilestonePopup> popup = Named<MilestonePopup>(PopupNames::kMilestonePopup))
    popup->Open();
}
void OpenAppearanceOffer() {
  if (Engine::Ref<AppearanceOfferPopup> popup = Typed<AppearanceOfferPopup>()) popup->Open();
}
void OpenEventEntry() {
  // Calls OpenWithOverlay where the other openers call Open or Show; this function neither raises
  // nor hides an overlay itself.
  if (Engine::Ref<EventEntryPopup> popup = Named<EventEntryPopup>(PopupNames::kEventEntryPopup))
    popup->OpenWithOverlay();
}
void ShowBalancePurchase() {
  if (Engine::Ref<BalancePurchasePopup> popup = Typed<BalancePurchasePopup>()) popup->Show();
}
void OpenDrawBoard() {
  if (Engine::Ref<DrawBoardPopup> popup = Named<DrawBoardPopup>(PopupNames::kDrawBoardPopup))
    popup->Open();
}
void ShowLinkClaim() {
  if (Engine::Ref<LinkClaimPopup> popup = Named<LinkClaimPopup>(PopupNames::kLinkClaimPopup))
    popup->Show();
}

}  // namespace Tarv::UI::HubTargets
