/*
 * Turns the backend's answer into a plain response struct, draws one cell per tier from it and
 * moves the panel on and off screen. Loading stores the response, fills the cells and only then
 * schedules the slide-in, so the cells are set up before the panel moves. A cell raises its claim
 * event, the panel sends the claim, applies the grant and adds the key to the stored response, and
 * the same cell-building step redraws from that response. Work that resumes after a wait checks
 * its references again, because the objects may be gone by then.
 */
#include "Tarv.UI/Rewards/Picks/GrantTrackPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/GrantClaimApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "Tarv.UI/Rewards/Picks/PickIcons.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "engine/anim/Ease.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = PickTexts;

// Flattens the answer's optional parts into plain values: a missing progress record leaves
// progress 0 and no claimed keys, missing tiers leave an empty list, and an absent text becomes an
// empty string.
GrantTrackResponse ResponseOf(const Dto::GrantClaimRecord704& answer) {
  GrantTrackResponse response;
  if (answer.progressRecord) {
    response.progress = answer.progressRecord->progress;
    // An absent list is an empty one.
    if (answer.progressRecord->claimedKeys)
      response.claimedKeys = *answer.progressRecord->claimedKeys;
  }
  if (answer.tiers) {
    for (const Dto::GrantTierRecord704& tier : *answer.tiers) {
      response.tiers.push_back(GrantTier{tier.kind.value_or(std::string()),
                                         tier.id.value_or(std::string()), tier.amount,
                                         tier.key.value_or(std::string()), tier.threshold});
    }
  }
  return response;
}

Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetTransform().As<Engine::RectTransform>()
                : Engine::Ref<Engine::RectTransform>();
}

// Kinds for which SetupAsync skips the definition lookup.
bool DrawnByKind(std::string_view kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantStatusA;
}

}  // namespace

// ---- GrantTrackCell ------------------------------------------------------------------------

void GrantTrackCell::Awake() {
  // wired_ keeps the click listener single even if this runs again; a second listener would raise
  // the claim event twice per press.
  if (wired_ || !claimButton_) return;
  wired_ = true;
  claimButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &GrantTrackCell::OnClaimClicked));
}

// The cell knows nothing of the claim itself; it only passes the press on to whatever listener
// BuildCellsAsync attached.
void GrantTrackCell::OnClaimClicked() { claimEvent_.Invoke(); }

// Static, with the cell passed as a reference held by value, so the coroutine can notice after a
// wait that the cell is gone. No tier means the whole cell is switched off.
Engine::Task<void> GrantTrackCell::SetupAsync(Engine::Ref<GrantTrackCell> cell,
                                              std::optional<GrantTier> tier, bool claimed,
                                              std::int32_t progress) {
  if (!cell) co_return;
  if (!tier) {
    cell->GetGameObject()->SetActive(false);
    co_return;
  }
  cell->GetGameObject()->SetActive(true);
  if (cell->thresholdLabel_) cell->thresholdLabel_->SetText(std::to_string(tier->threshold));
  // Exactly one of the three states shows. With threshold 50 and unclaimed, progress 50 shows the
  // claim button and 49 the locked marker; once claimed, only the claimed marker shows, whatever
  // the progress.
  const bool reached = progress >= tier->threshold;
  if (cell->claimedMarker_) cell->claimedMarker_->SetActive(claimed);
  if (cell->lockedMarker_) cell->lockedMarker_->SetActive(!claimed && !reached);
  if (cell->claimButton_) cell->claimButton_->GetGameObject()->SetActive(!claimed && reached);
  // An owned grant uses the item cell and every other kind the reward cell. Each branch hides the
  // other one, since the same cell is set up again after a claim.
  if (tier->kind == Keys::kGrantOwned) {
    if (cell->itemCell_) cell->itemCell_->GetGameObject()->SetActive(true);
    if (cell->rewardCell_) cell->rewardCell_->GetGameObject()->SetActive(false);
    Engine::Ref<Engine::ScriptableObject> definition =
        co_await Services::ContentGetters::GetSkillDefinitionAsync(tier->id);
    if (cell && cell->itemCell_) cell->itemCell_->SetItem(definition.As<Data::DataDefinition>());
    co_return;
  }
  if (cell->itemCell_) cell->itemCell_->GetGameObject()->SetActive(false);
  if (!cell->rewardCell_) co_return;
  cell->rewardCell_->GetGameObject()->SetActive(true);
  // Currencies have no item definition: they are drawn by kind.
  if (DrawnByKind(tier->kind)) {
    cell->rewardCell_->ShowByKind(tier->kind, PickIcons::ForKind(tier->kind, {}), {}, tier->amount,
                                  {}, std::nullopt);
    co_return;
  }
  std::shared_ptr<Data::DataDefinition> item =
      co_await Services::ContentGetters::GetItemAsync(tier->kind, tier->id);
  // The lookup may outlast the cell, so both references are tested again before use.
  if (!cell || !cell->rewardCell_) co_return;
  if (!item) {
    Engine::Debug::LogWarning("GrantTrackCell: no definition for kind " + tier->kind + ", id " +
                              tier->id);
    // Only the reward picture goes; the threshold and the state markers set above stay, so the
    // tier can still be claimed.
    cell->rewardCell_->GetGameObject()->SetActive(false);
    co_return;
  }
  cell->rewardCell_->Show(Engine::Ref<Data::DataDefinition>(item.get()), tier->kind, tier->amount);
  // The tier shows what it gives, not what the item is worth.
  cell->rewardCell_->HideValue();
}

// ---- GrantTrackPanel -----------------------------------------------------------------------

GrantTrackPanel::GrantTrackPanel() : closeEntry_(Texts::kTrackCloseEntry) {}

// Parks the panel one screen width plus the margin to the left: at a width of 1920, x is -1920
// minus the margin.
void GrantTrackPanel::Awake() {
  if (Engine::Ref<Engine::RectTransform> rect = RectOf(panel_)) {
    const float width = static_cast<float>(Engine::Screen::Width());
    rect->SetAnchoredPosition({-width - Texts::kTrackOffScreenMargin, 0.0f});
  }
}

void GrantTrackPanel::Start() {
  if (closeButton_) {
    closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &GrantTrackPanel::SlideOut));
  }
  LoadAsync();
}

// The answer handler hides the overlay itself, after the cells are filled, so the wait covers the
// item lookups as well as the request.
void GrantTrackPanel::LoadAsync() {
  Engine::Ref<GrantTrackPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("grant track").OverlayShownByCaller().HideInline().FailWithHandle(),
      [] { return Http::GrantClaimApi::GetGrants(); },
      [self](std::shared_ptr<Dto::GrantClaimRecord704> answer,
             ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // A null answer is treated as an empty record: the label shows 0, no tier is drawn and the
        // panel still slides in. response_ must be set before BuildCellsAsync, which returns early
        // without it.
        self->response_ = ResponseOf(answer ? *answer : Dto::GrantClaimRecord704());
        if (self->progressLabel_)
          self->progressLabel_->SetText(std::to_string(self->response_->progress));
        co_await self->BuildCellsAsync();
        scope.HideOverlay();
        if (!self) co_return;
        Core::CoroutineHost::RunAfter(
            [self] {
              // The panel can disappear during the delay, hence one more check.
              if (self) self->SlideIn();
            },
            Texts::kTrackSlideInDelaySeconds);
      })
      .Forget();
}

// Draws the stored response into the cells by position, tier 0 into cell 0 and so on. It runs
// after loading and again after each claim.
Engine::Task<void> GrantTrackPanel::BuildCellsAsync() {
  Engine::Ref<GrantTrackPanel> self(this);
  // Old listeners go first. Without this a redraw would add a second one to each cell, and one
  // press would then send two claims.
  for (const Engine::Ref<GrantTrackCell>& cell : cells_) {
    if (cell) cell->ClaimEvent().RemoveAllListeners();
  }
  if (!response_) co_return;
  const GrantTrackResponse response = *response_;
  if (response.tiers.size() > cells_.size()) {
    Engine::Debug::LogWarning(std::string(Texts::kTrackTiersBeyondCellsLog) +
                              std::to_string(cells_.size()) + " of " +
                              std::to_string(response.tiers.size()));
  }
  std::vector<Engine::Task<void>> tasks;
  for (std::size_t i = 0; i < response.tiers.size() && i < cells_.size(); ++i) {
    const Engine::Ref<GrantTrackCell>& cell = cells_[i];
    if (!cell) continue;
    const GrantTier& tier = response.tiers[i];
    // A tier counts as claimed when its key is in the claimed list; position and threshold play no
    // part.
    const bool claimed = std::find(response.claimedKeys.begin(), response.claimedKeys.end(),
                                   tier.key) != response.claimedKeys.end();
    // The tier is copied into the setup call and into the listener, so neither depends on the
    // local response. The tasks are awaited only after the loop, so every listener is attached
    // before this method waits.
    tasks.push_back(GrantTrackCell::SetupAsync(cell, tier, claimed, response.progress));
    cell->ClaimEvent().AddListener(Engine::Delegate<>([self, tier] {
      if (self) self->ClaimAsync(tier);
    }));
  }
  for (Engine::Task<void>& task : tasks) co_await std::move(task);
}

// Order matters: the backend accepts the claim, then the grant is applied, then the key is
// recorded and the cells redrawn. The tier comes by value because the redraw replaces the listener
// that held it.
void GrantTrackPanel::ClaimAsync(GrantTier tier) {
  Engine::Ref<GrantTrackPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("grant track claim").HideInline().FailWithHandle(),
      [key = tier.key] { return Http::GrantClaimApi::ClaimGrant(key); },
      [self, tier](ScreenActionScope& scope) -> Engine::Task<void> {
        RoutedGrant form;
        form.creditedOnly = {std::string(Keys::kGrantBalance), std::string(Keys::kGrantWalletB)};
        form.sortingLayer = std::string(Texts::kPopupSortingLayer);
        // Made first and then awaited: no temporary lives in the await expression.
        GrantEntry granted{tier.kind, tier.id, tier.amount};
        Engine::Task<void> applied = GrantApplier::ApplyRoutedAsync(granted, std::move(form));
        co_await std::move(applied);
        // The grant has been applied by now even if the panel is gone; only the local record and
        // the redraw are dropped.
        if (!self) co_return;
        // Recorded locally instead of loading again, so progress stays as first loaded. After
        // claiming a tier with key "t2", the list holds "t2" and the redraw swaps that cell's
        // button for the claimed marker.
        if (self->response_) self->response_->claimedKeys.push_back(tier.key);
        co_await self->BuildCellsAsync();
        scope.HideOverlay();
      })
      .Forget();
}

// Position zero is the resting place; without a panel rect there is nothing to move.
void GrantTrackPanel::SlideIn() {
  Engine::Ref<Engine::RectTransform> rect = RectOf(panel_);
  if (!rect) return;
  Engine::UiTweens::AnchoredPositionTo(rect, {0.0f, 0.0f}, Texts::kTrackSlideInSeconds)
      .SetEase(Engine::Ease::OutBack);
}

void GrantTrackPanel::SlideOut() {
  // One way out: a second press while the panel leaves opens nothing twice.
  if (leaving_) return;
  // Nothing resets this flag, so one panel instance leaves once. It is set before the rect check
  // and so covers both ways out below.
  leaving_ = true;
  Engine::Ref<Engine::RectTransform> rect = RectOf(panel_);
  // A copy, so the completion callback needs nothing from the panel.
  const std::string entry = closeEntry_;
  // With no rect to animate, no completion callback would come, so the entry is opened at once.
  if (!rect) {
    HubSceneLink::OpenEntry(entry);
    return;
  }
  const float width = static_cast<float>(Engine::Screen::Width());
  Engine::UiTweens::AnchoredPositionTo(rect, {width + Texts::kTrackOffScreenMargin, 0.0f},
                                       Texts::kTrackSlideOutSeconds)
      .SetEase(Engine::Ease::InBack)
      .OnComplete([entry] { HubSceneLink::OpenEntry(entry); });
}

}  // namespace Tarv::UI

// Outside the namespace, hence the full names. The field lists are in the class declarations;
// wired_, response_ and leaving_ are not among them and hold run-time state only.
ENGINE_DEFINE_FIELDS(Tarv::UI::GrantTrackCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::GrantTrackPanel)
