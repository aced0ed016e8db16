/*
 * Drives the candidate hub: a frame with a list page and a fixed page, of which one is shown at a
 * time, under a loading cover. Open prepares the frame with both pages hidden and the cover up, so
 * a page method must follow it; the page's load then takes the cover down. The list page does this
 * through callbacks set in Awake, the fixed page within its own coroutine. The picked list and the
 * wallet value live in PlayerStateManager, and the labels are redrawn from it on request.
 * CandidateHubLink is the entry from elsewhere and keeps the order of these calls.
 */
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"

#include <optional>
#include <string>

#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/KindShop/ShareCodePopup.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "Tarv.UI/Character/Candidates/FixedCandidateTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/scene/Debug.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = CandidateTexts;

// A list that was never set counts as zero, so the count label and the empty check in CommitList
// need no case of their own for it.
std::size_t PickedCount() {
  const auto& list = Managers::PlayerStateManager::Instance()->PickList;
  return list ? list->size() : 0;
}

// The hub's own loading cover takes the presses while a page loads, as the loading overlay
// does: a step that clicks waits for it, and a picture taken under it is a finding.
void WatchCoverInLayoutChecks() {
  Engine::LayoutCheck::AddBusyProbe([]() -> std::optional<std::string> {
    // Looked up at every probe, because the probe is registered before a scene loads and the panel
    // can come and go with scenes. No panel means not busy.
    const Engine::Ref<CandidateHubPanel> panel = CandidateHubPanel::TryGetInstance();
    if (!panel) return std::nullopt;
    const Engine::Ref<Engine::GameObject>& cover = panel->LoadingCover();
    // The hierarchy state is tested, not the cover's own flag: a cover left switched on under an
    // inactive parent is not on screen and must not hold up the check.
    if (!cover || !cover->ActiveInHierarchy()) return std::nullopt;
    return cover->Name() + " (the candidate hub is still loading)";
  });
}

}  // namespace

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &WatchCoverInLayoutChecks)

void CandidateHubPanel::Awake() {
  Core::SingletonBehaviour<CandidateHubPanel>::Awake();
  animator_ = GetComponent<Engine::Animator>();
  // Buttons are optional: one that is not assigned is skipped, and the others still work.
  auto wire = [this](const Engine::Ref<Engine::Button>& button, void (CandidateHubPanel::*action)()) {
    if (button) button->OnClick().AddListener(Engine::Delegate<>::Bind(this, action));
  };
  wire(hideButton_, &CandidateHubPanel::PlayHideAnimation);
  wire(idEntryButton_, &CandidateHubPanel::OpenIdEntry);
  wire(summaryButton_, &CandidateHubPanel::OpenSummary);
  wire(commitButton_, &CandidateHubPanel::CommitList);
  if (shareCodeButton_) {
    // OpenShareCode is bound without an instance, so it does not fit the member pointer that wire
    // takes.
    shareCodeButton_->OnClick().AddListener(Engine::Delegate<>(&CandidateHubPanel::OpenShareCode));
  }
  BindListEvents();
}

void CandidateHubPanel::BindListEvents() {
  if (!listPanel_) return;
  Engine::Ref<CandidateHubPanel> self(this);
  // The list panel keeps these callbacks for as long as it lives, which may be longer than the
  // hub, so they test a Ref before touching the cover. Assigning them replaces whatever was set
  // before.
  listPanel_->onLoadStarted = [self] {
    if (self && self->loadingCover_) self->loadingCover_->SetActive(true);
  };
  listPanel_->onLoadFinished = [self] {
    if (self && self->loadingCover_) self->loadingCover_->SetActive(false);
  };
}

// Pages go off and the cover goes on before the root is activated, so the frame never appears with
// the page of the last visit. The cover stays up until a page load ends.
void CandidateHubPanel::Open() {
  if (listPage_) listPage_->SetActive(false);
  if (fixedPage_) fixedPage_->SetActive(false);
  if (loadingCover_) loadingCover_->SetActive(true);
  if (root_) root_->SetActive(true);
  // An animator without a controller has no state to play; the frame then simply appears.
  if (animator_ && animator_->RuntimeAnimatorController()) {
    animator_->Play(Texts::kShowState, 0, 0.0f);
  }
  RefreshListCountText();
  RefreshValueText();
}

void CandidateHubPanel::PlayHideAnimation() {
  // Without a hide animation to end in HideRoot the frame goes at once: never a frame without
  // a way out.
  if (animator_ && animator_->RuntimeAnimatorController()) {
    animator_->Play(Texts::kHideState, 0, 0.0f);
  } else {
    HideRoot();
  }
}

void CandidateHubPanel::HideRoot() {
  if (root_) root_->SetActive(false);
}

// The cover is not touched here: the list panel's load callbacks raise and lower it.
void CandidateHubPanel::ShowListPage() {
  if (fixedPage_) fixedPage_->SetActive(false);
  if (listPage_) listPage_->SetActive(true);
  if (listPanel_) listPanel_->Load(true).Forget();
}

void CandidateHubPanel::ReopenListPage() { ShowListPage(); }

Engine::Task<void> CandidateHubPanel::ShowFixedPageAsync() {
  if (listPage_) listPage_->SetActive(false);
  if (fixedPage_) fixedPage_->SetActive(true);
  if (loadingCover_) loadingCover_->SetActive(true);
  // The hub may be destroyed while the load runs, so the cover is reached through a tested Ref
  // after the wait. The load works on its own copy of the panel reference and does not read the
  // hub's member later.
  Engine::Ref<CandidateHubPanel> self(this);
  Engine::Ref<FixedCandidatePanel> fixed = fixedPanel_;
  // A failed load is reported like the page's other reads; the cover goes down either way,
  // so the hub never stays covered without a message.
  Engine::Task<void> load = ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(FixedCandidateTexts::kLoadAction)).NoOverlay()
          .FailWithReport(),
      [fixed]() -> Engine::Task<void> {
        if (fixed) co_await fixed->LoadAsync();
      });
  co_await std::move(load);
  if (self && self->loadingCover_) self->loadingCover_->SetActive(false);
}

void CandidateHubPanel::RefreshTexts() {
  RefreshListCountText();
  RefreshValueText();
}

void CandidateHubPanel::RefreshListCountText() {
  if (!countLabel_) return;
  std::string text(Texts::kCountFormat);
  // Only the first marker is replaced, and 3 is its length. With 4 picks, a format such as "Picked
  // {0}" becomes "Picked 4"; a format without the marker is shown unchanged.
  const auto marker = text.find("{0}");
  if (marker != std::string::npos) text.replace(marker, 3, std::to_string(PickedCount()));
  countLabel_->SetText(text);
}

void CandidateHubPanel::RefreshValueText() {
  if (!valueLabel_) return;
  valueLabel_->SetText(std::string(Texts::kValuePrefix) +
                       std::to_string(Managers::PlayerStateManager::Instance()->WalletValueF()));
}

void CandidateHubPanel::OpenIdEntry() {
  if (idEntryPopup_) idEntryPopup_->Open();
}

void CandidateHubPanel::OpenSummary() {
  if (summaryPopup_) summaryPopup_->Open();
}

void CandidateHubPanel::OpenShareCode() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  // A missing registry and a missing popup end in the same empty reference, so one check and one
  // log line cover both.
  Engine::Ref<ShareCodePopup> popup = registry ? registry->Get<ShareCodePopup>() : Engine::Ref<ShareCodePopup>();
  if (!popup) {
    Engine::Debug::LogError(std::string(Texts::kNoShareCodePopup));
    return;
  }
  popup->Show();
}

void CandidateHubPanel::CommitList() {
  // An empty list is stopped here with an alert, and no request is sent.
  if (PickedCount() == 0) {
    if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(Texts::kCommitTitle), std::string(Texts::kCommitEmptyMessage));
    }
    return;
  }
  Engine::Ref<CandidateHubPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kCommitAction)).HideInline().FailWithHandle(),
      [] { return Http::ActionPanelApi::Post947(); },
      [self](ScreenActionScope& scope) -> Engine::Task<void> {
        // The overlay goes down first, so the banner and the possible reload of the fixed page
        // below are not hidden behind it.
        scope.HideOverlay();
        // The list is emptied only after the request has succeeded, so a failed commit keeps the
        // picks. The reset does not depend on the hub; only the redraws do.
        Managers::PlayerStateManager::Instance()->ResetList();
        if (self) self->RefreshListCountText();
        if (auto banner = AnimatedPanel::TryGetInstance()) {
          banner->ShowTimed(std::string(Texts::kCommitBanner), Texts::kBannerSeconds);
        }
        // The fixed page, when it is the page shown, redraws with the emptied list (opening
        // it loads it anyway).
        if (self && self->fixedPanel_ && self->fixedPage_ && self->fixedPage_->ActiveSelf()) {
          co_await self->fixedPanel_->LoadAsync();
        }
      })
      .Forget();
}

void CandidateHubLink::Open() {
  Engine::Ref<CandidateHubPanel> hub = CandidateHubPanel::TryGetInstance();
  if (!hub) {
    Engine::Debug::LogWarning(std::string(Texts::kNoHubPanel));
    return;
  }
  // Open has to come first: it hides both pages and raises the cover, so called second it would
  // hide the page just shown.
  hub->Open();
  hub->ShowListPage();
}

void CandidateHubLink::OpenFixed() {
  Engine::Ref<CandidateHubPanel> hub = CandidateHubPanel::TryGetInstance();
  if (!hub) {
    Engine::Debug::LogWarning(std::string(Texts::kNoHubPanel));
    return;
  }
  // Same order as in the list link, for the same reason; only the page differs.
  hub->Open();
  hub->ShowFixedPage();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CandidateHubPanel)
