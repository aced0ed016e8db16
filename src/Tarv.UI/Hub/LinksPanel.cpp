/*
 * A click on a link button opens that link's address, sets its used flag and starts a claim that
 * the click does not await. The claim waits, posts its key and, once that succeeds, waits again
 * before it refreshes the panel, hides the overlay and adds the reward. The flags live in the
 * account manager, and Refresh reads them from there each time. Buttons, used marks, addresses,
 * claim keys and FlagOf all share one index order, so a change to one must be made in all.
 */
#include "Tarv.UI/Hub/LinksPanel.h"

#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

// Waits on unscaled time, so a claim goes on while the game's time scale is 0.
Engine::Task<void> WaitUnscaled(float seconds) {
  // Wraps the callback timer in a task: the callback holds its own copy of the source and
  // completes it when the delay ends.
  Engine::TaskCompletionSource<void> done;
  Core::CoroutineHost::RunAfterUnscaled([done] { done.TrySetResult(); }, seconds);
  Engine::Task<void> wait = done.GetTask();
  co_await std::move(wait);
}

// Points into the account manager, or is null without one. Callers fetch it anew at each use and
// do not hold it across a wait.
Managers::AccountLinkFlags* AccountFlags() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  return account ? &account->LinkFlags : nullptr;
}

}  // namespace

// The order is B, A, D, C, not alphabetical. Any index outside 0 to 2 gives LinkC, so callers keep
// theirs within kLinkCount.
bool& LinksPanel::FlagOf(Managers::AccountLinkFlags& flags, std::int32_t index) {
  switch (index) {
    case 0: return flags.LinkB;
    case 1: return flags.LinkA;
    case 2: return flags.LinkD;
    default: return flags.LinkC;
  }
}

// Example: a key equal to kLinkClaimKeys[2] gives the address of LinkD; a key that matches none
// gives null.
bool* LinksPanel::FlagForClaimKey(Managers::AccountLinkFlags& flags, const std::string& claimKey) {
  for (std::int32_t i = 0; i < kLinkCount; ++i) {
    if (claimKey == Config::KeyTexts::kLinkClaimKeys[static_cast<std::size_t>(i)]) {
      return &FlagOf(flags, i);
    }
  }
  return nullptr;
}

void LinksPanel::Awake() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &LinksPanel::Close));
  Engine::Ref<LinksPanel> self(this);
  for (std::size_t i = 0; i < linkButtons_.size() && i < kLinkCount; ++i) {
    // An empty slot is skipped but keeps its place, so the buttons after it still open the link of
    // their own index.
    if (!linkButtons_[i]) continue;
    linkButtons_[i]->OnClick().AddListener(Engine::Delegate<>([self, i] {
      if (self) self->OpenLink(static_cast<std::int32_t>(i));
    }));
  }
}

void LinksPanel::Show() {
  // Runs before the activation, so the panel comes up with its marks and buttons already set.
  Refresh();
  GetGameObject()->SetActive(true);
  if (!panelRoot_) return;
  // A second Show while the first still pops in starts over, never two tweens at once.
  Engine::Tweens::Kill(panelRoot_->GetTransform());
  PopIn(panelRoot_);
}

void LinksPanel::Close() { GetGameObject()->SetActive(false); }

void LinksPanel::Refresh() {
  Managers::AccountLinkFlags* flags = AccountFlags();
  for (std::int32_t i = 0; i < kLinkCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    // Without an account manager no link counts as used: the buttons show and the marks stay
    // hidden.
    const bool used = flags && FlagOf(*flags, i);
    if (at < usedMarks_.size() && usedMarks_[at]) usedMarks_[at]->SetActive(used);
    if (at < linkButtons_.size() && linkButtons_[at]) linkButtons_[at]->GetGameObject()->SetActive(!used);
  }
}

void LinksPanel::OpenUrl(const std::string& address) { Engine::Application::OpenURL(address); }

void LinksPanel::OpenLink(std::int32_t index) {
  if (index < 0 || index >= kLinkCount) return;
  const std::size_t at = static_cast<std::size_t>(index);
  OpenUrl(std::string(UiKitTexts::kLinkAddresses[at]));
  // Set as soon as the address is opened, without waiting for the claim's result.
  if (Managers::AccountLinkFlags* flags = AccountFlags()) FlagOf(*flags, index) = true;
  ClaimAsync(std::string(Config::KeyTexts::kLinkClaimKeys[at])).Forget();
}

Engine::Task<void> LinksPanel::ClaimAsync(std::string claimKey) {
  Engine::Ref<LinksPanel> self(this);
  Engine::Task<void> action = ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(claimKey)
          .FailWith(
              [self](std::exception_ptr error) {
                if (self) self->ShowClaimRefusal(error);
              },
              ActionFailure::ReportAndShow)
          .FailWithOnly(400),
      [claimKey]() -> Engine::Task<void> {
        // The first of two equal waits: this one delays the post, the second delays the reward
        // after it.
        Engine::Task<void> before = WaitUnscaled(kClaimDelaySeconds);
        co_await std::move(before);
        Engine::Task<void> post = Http::AccountApi::Post407(claimKey);
        co_await std::move(post);
      },
      [self, claimKey](ScreenActionScope& scope) {
        // The hide goes to the second wait: the reward lands as the overlay goes down.
        scope.KeepOverlay();
        Core::CoroutineHost::RunAfterUnscaled(
            [self, claimKey] {
              // The flag is looked up again by key and does not depend on self, so it is set and
              // the balance raised even if the panel is gone by then; only the refresh needs the
              // panel.
              if (Managers::AccountLinkFlags* flags = AccountFlags()) {
                if (bool* flag = FlagForClaimKey(*flags, claimKey)) *flag = true;
              }
              if (self) self->Refresh();
              if (auto overlay = Core::LoadingOverlay::Instance()) overlay->Hide();
              Managers::AccountManager::Instance()->AddBalance(kRewardAmount);
            },
            kClaimDelaySeconds);
      });
  co_await std::move(action);
}

void LinksPanel::ShowClaimRefusal(std::exception_ptr error) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  // The alert is for the already claimed code alone; an error with no body or another code ends
  // here without one.
  if (!found.body || found.body->Code != std::string(Config::KeyTexts::kLinkClaimedCode)) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
  if (alert) {
    alert->Show(std::string(HubMenuTexts::kLinkClaimedTitle), std::string(HubMenuTexts::kLinkClaimedText));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LinksPanel)
