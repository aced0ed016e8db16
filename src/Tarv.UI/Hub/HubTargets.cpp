#include "Tarv.UI/Hub/HubTargets.h"

#include <string>
#include <string_view>

#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::HubTargets {
namespace {

void NotAvailable(std::string_view name) {
  Engine::Debug::LogWarning(Engine::Format(HubMenuTexts::kTargetNotAvailable, std::string(name)));
}

}  // namespace

void OpenLoadoutEditor() { NotAvailable("LoadoutEditor"); }
void OpenRosterScreen() { NotAvailable("RosterScreen"); }
void OpenMailbox() { NotAvailable("MailboxScreen"); }
void ShowRealtimeChat(const Engine::Ref<Engine::GameObject>&) {
  NotAvailable("RealtimeEventSubscriber");
}
void OpenMilestonePopup() { NotAvailable("MilestonePopup"); }
void OpenAppearanceOffer() { NotAvailable("AppearanceOfferPopup"); }
void OpenEventEntry() { NotAvailable("EventEntryPopup"); }
void ShowBalancePurchase() { NotAvailable("BalancePurchasePopup"); }
void OpenDrawBoard() { NotAvailable("DrawBoardPopup"); }
void ShowLinkClaim() { NotAvailable("LinkClaimPopup"); }

}  // namespace Tarv::UI::HubTargets
