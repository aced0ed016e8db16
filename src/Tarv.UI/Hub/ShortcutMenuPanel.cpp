/*
 * Binds twelve buttons to their actions by position: the click list in Start and the pointers from
 * Buttons() are parallel arrays, joined by index. Start adds the listeners and OnDestroy clears
 * them over the same pointer list. The badge is separate from the clicks and is read from the
 * player state when the panel is enabled.
 */
#include "Tarv.UI/Hub/ShortcutMenuPanel.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/HubTargets.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Social/Ranking/RankingScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"

namespace Tarv::UI {
namespace {

using HubTargets::Named;

template <class T>
void OpenNamed(std::string_view name) {
  // A name that finds no target makes the click do nothing.
  if (Engine::Ref<T> target = Named<T>(name)) target->Open();
}

}  // namespace

std::array<Engine::Ref<Engine::Button>*, ShortcutMenuPanel::kButtonCount>
ShortcutMenuPanel::Buttons() {
  // Pointers to the members themselves, valid while the panel lives. The order is the binding: a
  // button moved here gets another button's action.
  return {&button1_, &button2_, &button3_, &button4_,  &button5_,  &button6_,
          &button7_, &button8_, &button9_, &button10_, &button11_, &button12_};
}

// A flag that changes while the menu stays enabled shows after the next RefreshBadge call.
void ShortcutMenuPanel::OnEnable() { RefreshBadge(); }

void ShortcutMenuPanel::RefreshBadge() {
  if (!badge_) return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  badge_->SetActive(state && state->StateFlag);
}

void ShortcutMenuPanel::Start() {
  Engine::Ref<ShortcutMenuPanel> self(this);
  // Entry i serves button i + 1, so the chat action at index 10 belongs to button11_. A new button
  // needs its entry here, its pointer in Buttons() and a higher kButtonCount; with too few entries
  // the array ends in empty functions.
  const std::array<std::function<void()>, kButtonCount> clicks = {
      [] { HubTargets::OpenSettings(); },
      [] { HubTargets::OpenCharacterSheet(); },
      [] { HubTargets::OpenRecordListAsync().Forget(); },
      [] { HubTargets::OpenLoadoutEditor(); },
      [] { HubTargets::OpenRosterScreen(); },
      [] { HubTargets::OpenMailbox(); },
      [] { Panels::CandidateHubPanel::Instance()->Open(); },
      [] {
        Core::LoadingOverlay::Instance()->ShowAlias();
        Core::ScreenNavigator::OpenHubLinkScene2();
      },
      [] { OpenNamed<DailyPopup>(PopupNames::kDailyPopup); },
      [] { OpenNamed<FollowUpPopup>(PopupNames::kFollowUpPopup); },
      [self] {
        // The one action that reads a member, hence the captured reference, tested at the click
        // along with the slot.
        if (self && self->slidePanel_) HubTargets::ShowRealtimeChat(self->slidePanel_->Placed());
      },
      [] {
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        if (Engine::Ref<RankingScreen> ranking = registry->Get<RankingScreen>()) ranking->Open();
      },
  };
  std::array<Engine::Ref<Engine::Button>*, kButtonCount> buttons = Buttons();
  for (std::size_t i = 0; i < kButtonCount; ++i) {
    // An unassigned button is skipped but keeps its index, so the others still get their own
    // actions.
    if (*buttons[i]) (*buttons[i])->OnClick().AddListener(Engine::Delegate<>(clicks[i]));
  }
}

void ShortcutMenuPanel::OnDestroy() {
  for (Engine::Ref<Engine::Button>* button : Buttons()) {
    if (*button) (*button)->OnClick().RemoveAllListeners();
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShortcutMenuPanel)
