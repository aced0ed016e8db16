/*
 * Shows a reward track as a row of cells and lets the player claim its steps, in a popup and in a
 * full screen that share the file-local helpers. The popup is handed its status and requests only
 * the steps; the screen requests the status first and the steps after it. Either way the answer
 * becomes entries_, and Fill passes each entry to a cell. A cell's claim signal, hooked once in
 * Awake, leads to ClaimStep, which sends the claim and, on success, applies the reward locally.
 */
#include "Tarv.UI/Rewards/Activities/ClaimTrackScreens.h"

#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = MenuPanelTexts;

using StepList = std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord745>>>;

// Balance and wallets B and C credited without a line; every other kind (the owned kind too)
// is an item added by its definition, and an absent definition adds nothing.
GrantRules TrackRules() {
  GrantRules rules;
  rules.rules = {
      GrantRule{
          std::string(Keys::kGrantBalance), Game::GrantCredit::Balance, GrantShow::Hidden, {}, {}},
      GrantRule{
          std::string(Keys::kGrantWalletB), Game::GrantCredit::WalletB, GrantShow::Hidden, {}, {}},
      GrantRule{
          std::string(Keys::kGrantWalletC), Game::GrantCredit::WalletC, GrantShow::Hidden, {}, {}},
  };
  rules.missing = MissingDefinition::SkipWithWarning;
  // The grant shows no dialog of its own, since ClaimStep ends with an alert that confirms the
  // claim.
  rules.showDialog = false;
  return rules;
}

// An absent status writes progress 0, so the header does not keep the number of an earlier track.
void WriteHeader(const Engine::Ref<Engine::Text>& header, const OptionalStatus& status) {
  if (header)
    header->SetText(Engine::Format(Texts::kTrackHeaderFormat, status ? status->Progress : 0));
}

// The answer as steps; an absent list is a failure the load reports.
std::vector<RewardTrackEntry> Steps(const StepList& answer) {
  // Absent and empty differ: an empty list passes and hides all the cells, while an absent one
  // throws before any cell is touched.
  if (!answer) throw Engine::NullReferenceError("the track answer has no step list");
  std::vector<RewardTrackEntry> steps;
  for (const std::shared_ptr<Dto::PlayerDataRecord745>& record : *answer) {
    // A null record is dropped and the later steps move up: from a, null, c the second cell shows
    // c. Claims are not thrown off, because they send the entry's own claimNumber and not the cell
    // index.
    if (record) steps.push_back(ActivityConversion::TrackEntry(*record));
  }
  return steps;
}

// Cell i shows step i; a cell without a step is hidden rather than left with another track's.
void Fill(const std::vector<Engine::Ref<RewardListView>>& cells,
          const std::vector<RewardTrackEntry>& steps) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Engine::Ref<RewardListView>& cell = cells[i];
    if (!cell) continue;
    const bool shown = i < steps.size();
    cell->GetGameObject()->SetActive(shown);
    // The fill is started but not awaited, so the caller can take the overlay down while cells are
    // still filling.
    if (shown) cell->FillAsync(steps[i]).Forget();
  }
}

// A template because the two owners share no base class that declares OnClaimRequested. It belongs
// in Awake and not in a load: handlers add up, and one added per load would send the same claim
// several times for one click.
template <class Owner>
void HookCells(Owner* owner, const std::vector<Engine::Ref<RewardListView>>& cells) {
  Engine::Ref<Owner> self(owner);
  for (const Engine::Ref<RewardListView>& cell : cells) {
    if (!cell) continue;
    cell->ClaimRequested().Add([self](Engine::Ref<RewardListView> view) {
      if (self) self->OnClaimRequested(std::move(view));
    });
  }
}

// The claim of one step: the cell's look and the credit follow the answer; the alert takes the
// rewards dialog's place.
void ClaimStep(Engine::Ref<Engine::Behaviour> owner, std::string trackId,
               Engine::Ref<RewardListView> view) {
  // A view that is gone or was never filled has no step to name, so no request is sent.
  if (!view || !view->Entry()) return;
  // Copied out now, so that the request needs nothing from the view.
  const std::int32_t step = view->Entry()->claimNumber;
  ScreenAction::Run(
      std::move(owner),
      ScreenActionOptions().Id(std::string(Texts::kTrackClaimId)).HideInline().FailWithBareReport(),
      [trackId = std::move(trackId), step] { return Http::PlayerDataApi::Post747(trackId, step); },
      [view](ScreenActionScope& scope) -> Engine::Task<void> {
        // The overlay goes down before the view test, so the early return cannot leave the screen
        // covered.
        scope.HideOverlay();
        if (!view) co_return;
        view->ShowEmpty();
        const std::optional<RewardTrackEntry> entry = view->Entry();
        // A step without an id grants nothing; the alert still confirms the claim.
        if (entry && entry->HasItemId()) {
          std::vector<GrantEntry> granted;
          granted.push_back(GrantEntry{entry->kind, entry->itemId, entry->amount});
          // Awaited so that the alert appears only after the credit has been applied.
          co_await GrantApplier::ApplyAsync(TrackRules(), std::move(granted));
        }
        if (auto alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(ActivityTexts::kTrackClaimedTitle),
                              std::string(ActivityTexts::kTrackClaimedMessage));
        }
      })
      .Forget();
}

}  // namespace

// ---- ClaimTrackPopup

void ClaimTrackPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  HookCells(this, cells_);
}

void ClaimTrackPopup::Show(const OptionalEntry& entry, const OptionalStatus& status) {
  // Both records must be stored before Reload, which takes the header from status_ and the track
  // id from entry_.
  status_ = status;
  entry_ = entry;
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
  Reload();
}

void ClaimTrackPopup::Reload() {
  WriteHeader(headerText_, status_);
  Engine::Ref<ClaimTrackPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kTrackLoadId)).HideInline().FailWithBareReport(),
      [id = TrackId()] { return Http::PlayerDataApi::Get745(id); },
      [self](StepList answer, ScreenActionScope& scope) {
        if (!self) return;
        // Cleared before the conversion, so if Steps throws, entries_ is left empty and does not
        // hold the previous track's steps.
        self->entries_.clear();
        self->entries_ = Steps(answer);
        self->FillViews();
        scope.HideOverlay();
      })
      .Forget();
}

void ClaimTrackPopup::FillViews() { Fill(cells_, entries_); }

void ClaimTrackPopup::OnClaimRequested(Engine::Ref<RewardListView> view) {
  ClaimStep(this, TrackId(), std::move(view));
}

// ---- ClaimTrackScreen

void ClaimTrackScreen::Awake() { HookCells(this, cells_); }

// Raises the overlay first and loads last. The two chained loads are told that the overlay is
// already up, and the second one lowers it. The cells were hooked earlier, in Awake.
void ClaimTrackScreen::Start() {
  Core::LoadingOverlay::ShowShared();
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>([] { ClaimTrackScreen::Back(); }));
  }
  if (continueButton_) {
    continueButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &ClaimTrackScreen::Continue));
  }
  Load();
}

// First half of the load: it gets the status, then Refresh gets the steps. The id is read as the
// request is built, so SetTrackId must come before Start to affect the first load.
void ClaimTrackScreen::Load() {
  Engine::Ref<ClaimTrackScreen> self(this);
  // The overlay Start raised stays up until the steps are shown.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kTrackStatusId))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithBareReport(),
      [id = trackId_] { return Http::PlayerDataApi::Get735(id); },
      [self](std::shared_ptr<Dto::PlayerDataRecord735> answer) {
        if (!self) return;
        // Unlike an absent step list, an absent status is no failure: a default record stands in
        // and the steps still load.
        self->status_ = Models::EntryStatus(answer ? *answer : Dto::PlayerDataRecord735());
        self->Refresh();
      })
      .Forget();
}

// Second half of the load, which also redraws the header from status_. It does not raise the
// overlay itself, so a caller other than Load must show it first if the wait is to be covered. The
// success handler takes it down after the cells are filled.
void ClaimTrackScreen::Refresh() {
  WriteHeader(headerText_, status_);
  Engine::Ref<ClaimTrackScreen> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kTrackLoadId))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithBareReport(),
      [id = trackId_] { return Http::PlayerDataApi::Get745(id); },
      [self](StepList answer, ScreenActionScope& scope) {
        if (!self) return;
        self->entries_.clear();
        self->entries_ = Steps(answer);
        self->FillViews();
        scope.HideOverlay();
      })
      .Forget();
}

void ClaimTrackScreen::FillViews() { Fill(cells_, entries_); }

// Sends the claim under the track id held at this moment, which should still be the one the cells
// were loaded with.
void ClaimTrackScreen::OnClaimRequested(Engine::Ref<RewardListView> view) {
  ClaimStep(this, trackId_, std::move(view));
}

void ClaimTrackScreen::Back() { Core::ScreenNavigator::OpenHomeScene(); }

void ClaimTrackScreen::Continue() {
  if (sceneName_.empty()) return Back();
  // Single mode replaces the open scenes, this screen's own included, instead of adding to them.
  Engine::SceneManager::LoadSceneAsync(sceneName_, Engine::LoadSceneMode::Single);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ClaimTrackPopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::ClaimTrackScreen)
