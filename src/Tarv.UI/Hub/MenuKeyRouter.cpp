/*
 * Turns a menu button's key into one action, by position: Route looks for the key in
 * KeyTexts::kMenuKeys and runs the entry of Actions() at the same index. The actions hold no state
 * of the router; they go through the navigator, HubTargets, the named popups or the web address.
 * Apart from that, the router keeps a badge in step with the account's link flags each time it is
 * enabled.
 */
#include "Tarv.UI/Hub/MenuKeyRouter.h"

#include <array>
#include <functional>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/HubTargets.h"
#include "Tarv.UI/Hub/LinksPanel.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

using HubTargets::Named;

void OpenKind(std::int32_t kind) { Core::ScreenNavigator::OpenSceneByKind(kind); }

// Key i + 1's action; the keys themselves are KeyTexts::kMenuKeys.
const std::array<std::function<void()>, Config::KeyTexts::kMenuKeys.size()>& Actions() {
  // Order is the contract here: the entry at index i belongs to kMenuKeys[i], so a key inserted in
  // the middle of that table needs its action inserted at the same place. A key without an entry
  // would get an empty std::function, which throws when called.
  static const std::array<std::function<void()>, Config::KeyTexts::kMenuKeys.size()> actions = {
      [] { HubTargets::OpenMilestonePopup(); },
      [] { HubTargets::OpenAppearanceOffer(); },
      [] { Core::ScreenNavigator::OpenListSideScene(); },
      [] { Core::ScreenNavigator::OpenFocusTargetScene(); },
      [] { Core::ScreenNavigator::OpenHubSectionScene1(); },
      [] {
        // Set before the scene opens, so the request is already there for it; the later entry that
        // opens the same scene leaves the request alone.
        Managers::SessionValues::SetOpenRequest(true);
        Core::ScreenNavigator::OpenLinkOnlyScene1();
      },
      [] { Core::ScreenNavigator::OpenHubLinkScene1(); },
      [] {
        if (auto notice = Named<RouterNoticePopup>(PopupNames::kRouterNoticePopup)) {
          notice->GetGameObject()->SetActive(true);
        }
      },
      [] { Core::ScreenNavigator::OpenHubSectionScene5(); },
      [] { HubTargets::OpenEventEntry(); },
      [] { Core::ScreenNavigator::OpenMenuItemScene2(); },
      [] { HubTargets::ShowBalancePurchase(); },
      [] { Core::ScreenNavigator::OpenPooledListScene(); },
      [] { Core::ScreenNavigator::OpenPooledListScene(); },
      [] { OpenKind(1); },
      [] { OpenKind(2); },
      [] { OpenKind(3); },
      [] { OpenKind(4); },
      [] { OpenKind(5); },
      [] {
        if (auto panel = Named<LinksPanel>(PopupNames::kLinksPanel)) panel->Show();
      },
      [] {
        if (Config::ConfigValues::ExternalLinksAllowed()) {
          Engine::Application::OpenURL(HubMenuTexts::kMenuWebAddress);
        }
      },
      [] { Core::ScreenNavigator::OpenLinkOnlyScene1(); },
      [] { HubTargets::OpenDrawBoard(); },
      [] { HubTargets::OpenAccountNotice(); },
      [] { HubTargets::ShowLinkClaim(); },
  };
  return actions;
}

}  // namespace

void MenuKeyRouter::OnEnable() { RefreshBadge(); }

void MenuKeyRouter::RefreshBadge() {
  if (!linkRewardsBadge_) return;
  linkRewardsBadge_->SetActive(false);
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  const Managers::AccountLinkFlags flags = account ? account->LinkFlags : Managers::AccountLinkFlags{};
  // One missing flag is enough: with A, B and C set and D not, allClaimed is false and the badge
  // comes back on.
  const bool allClaimed = flags.LinkA && flags.LinkB && flags.LinkC && flags.LinkD;
  if (!allClaimed) linkRewardsBadge_->SetActive(true);
}

void MenuKeyRouter::Route(std::string key) {
  const auto& keys = Config::KeyTexts::kMenuKeys;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) {
      Actions()[i]();
      return;
    }
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MenuKeyRouter)
