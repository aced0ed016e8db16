/*
 * Shows a progress track as a list of tier cells and lets the player claim reached tiers. The
 * panel loads the track, copies it into its own record and rebuilds the cells from that before the
 * window is shown. For each cell it works out whether the tier is claimed or claimable; the cell
 * draws the result and stores the claim key. A click sends that key to the backend, and the
 * granted reward is then applied and shown.
 */
#include "Tarv.UI/Rewards/Picks/ProgressRewardPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/UiHierarchy.h"
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "Tarv.UI/Rewards/Picks/PickIcons.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// These two kinds are drawn without a definition; SetupAsync loads one for other kinds.
bool ShownByKind(std::string_view kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB;
}

// Turns the answer's optional fields into plain values: absent lists become empty and absent texts
// become "". Code working on the track needs no further checks for missing values.
ProgressTrackRecord TrackOf(const Dto::PlayerDataRecord753& answer) {
  ProgressTrackRecord track;
  track.progress = answer.progress;
  if (answer.claimedKeys) track.claimedKeys = *answer.claimedKeys;
  if (answer.tiers) {
    for (const Dto::ProgressTierRecord753& tier : *answer.tiers) {
      track.tiers.push_back(ProgressTier{tier.itemId.value_or(std::string()), tier.threshold,
                                         tier.claimKey.value_or(std::string()), tier.amount,
                                         tier.kind.value_or(std::string())});
    }
  }
  return track;
}

}  // namespace

// ---- ProgressRewardTierCell ----------------------------------------------------------------

ProgressRewardTierCell::ProgressRewardTierCell() : trackId_(PickTexts::kTrackId) {}

void ProgressRewardTierCell::Awake() { WireClaim(); }

void ProgressRewardTierCell::WireClaim() {
  // Once per cell, before it can be clicked (a copy wakes once, but a cell's Awake may be
  // called again by a test or a re-enabled template).
  if (wired_ || !claimButton_) return;
  // Set only when a button was found, so a cell without one can still be wired by a later call.
  wired_ = true;
  claimButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &ProgressRewardTierCell::ClaimAsync));
}

// Static with the cell as a Ref, because a rebuild can destroy the cell while its item loads. The
// tier is taken by value, so the coroutine keeps its own copy even if the panel's track is
// replaced meanwhile.
Engine::Task<void> ProgressRewardTierCell::SetupAsync(Engine::Ref<ProgressRewardTierCell> cell,
                                                      std::optional<ProgressTier> tier,
                                                      bool canClaim, bool claimed) {
  if (!cell || !tier) co_return;
  // Stored before the button is shown, since ClaimAsync sends this key. Texts, button and marker
  // are also set before the first wait, so a slow item load delays only the picture.
  cell->claimKey_ = tier->claimKey;
  if (cell->thresholdText_) cell->thresholdText_->SetText(std::to_string(tier->threshold));
  if (cell->claimButton_) cell->claimButton_->GetGameObject()->SetActive(canClaim);
  if (cell->claimedMarker_) cell->claimedMarker_->SetActive(claimed);
  if (!cell->rewardView_) co_return;
  if (ShownByKind(tier->kind)) {
    const Engine::Ref<Engine::Sprite>& own =
        tier->kind == Keys::kGrantBalance ? cell->kindAIcon_ : cell->kindBIcon_;
    cell->rewardView_->ShowByKind(tier->kind, PickIcons::ForKind(tier->kind, own), {}, tier->amount,
                                  {}, std::nullopt);
    co_return;
  }
  std::shared_ptr<Data::DataDefinition> item =
      co_await Services::ContentGetters::GetItemAsync(tier->kind, tier->itemId);
  // The cell went with a rebuild while its item loaded: nothing to draw into.
  if (!cell || !cell->rewardView_) co_return;
  cell->rewardView_->Show(Engine::Ref<Data::DataDefinition>(item.get()), tier->kind, tier->amount);
  // The tier shows what it gives, not what the item is worth.
  cell->rewardView_->HideValue();
}

// Sends the key that SetupAsync stored. The request holds copies of the track id and key, and the
// answer handler holds the button and rules but not the cell, so a rebuild in the meantime does
// not stop the reward from being applied.
void ProgressRewardTierCell::ClaimAsync() {
  GrantIcons icons;
  icons.balance = PickIcons::ForKind(Keys::kGrantBalance, kindAIcon_);
  icons.walletB = PickIcons::ForKind(Keys::kGrantWalletB, kindBIcon_);
  // Wallet C is credited and also added as an item; an item without a definition fails the
  // claim before anything is shown or added.
  GrantRules rules = GrantPresets::PlayerInline(icons, true, false);
  rules.missing = MissingDefinition::FailAction;
  Engine::Ref<Engine::Button> button = claimButton_;
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("progress track claim")
          .HideInline()
          // The runner's error line is all: a failed claim tells the player nothing.
          .FailWith([](std::exception_ptr) {}),
      [trackId = trackId_, key = claimKey_] { return Http::PlayerDataApi::Post754(trackId, key); },
      [button, rules = std::move(rules)](std::shared_ptr<Dto::PlayerDataRecord751> granted,
                                         ScreenActionScope& scope) -> Engine::Task<void> {
        scope.HideOverlay();
        // The button goes away only once the backend has answered; after a failed request it
        // stays, and the player can try again.
        if (button) button->GetGameObject()->SetActive(false);
        std::vector<GrantEntry> entries;
        // Without a granted record the list stays empty, and the same call still runs with nothing
        // in it.
        if (granted) {
          entries.push_back(GrantEntry{granted->Kind.value_or(std::string()),
                                       granted->Id.value_or(std::string()), granted->Amount});
        }
        Engine::Task<void> applied = GrantApplier::ApplyAndShowAsync(rules, std::move(entries));
        co_await std::move(applied);
      })
      .Forget();
}

// ---- ProgressRewardPanel -------------------------------------------------------------------

ProgressRewardPanel::ProgressRewardPanel() : trackId_(PickTexts::kTrackId) {}

// The close listener is attached before the optional Open. It holds a copy of the entry text, so
// it does not depend on the panel still existing.
void ProgressRewardPanel::Start() {
  if (popupWindow_ && !closeEntry_.empty()) {
    popupWindow_->OnClose().Add([entry = closeEntry_] { HubSceneLink::OpenEntry(entry); });
  }
  if (openOnStart_) Open();
}

// Puts the overlay up before LoadAsync, which tells the runner that its caller has already done
// so.
void ProgressRewardPanel::Open() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  LoadAsync();
}

void ProgressRewardPanel::LoadAsync() {
  Engine::Ref<ProgressRewardPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("progress track").OverlayShownByCaller().FailWithReport(),
      [trackId = trackId_] { return Http::PlayerDataApi::Get753(trackId); },
      [self](std::shared_ptr<Dto::PlayerDataRecord753> answer, ScreenActionScope& scope) {
        // The panel may have been destroyed while the request ran.
        if (!self) return;
        // A missing answer becomes a default record, so the panel still opens. The track must be
        // stored before Rebuild, which returns early without one.
        self->track_ = TrackOf(answer ? *answer : Dto::PlayerDataRecord753());
        if (self->progressText_)
          self->progressText_->SetText(std::to_string(self->track_->progress));
        self->Rebuild();
        scope.HideOverlay();
        self->GetGameObject()->SetActive(true);
        if (self->popupWindow_) self->popupWindow_->Show();
      })
      .Forget();
}

// The objects and the Refs to them are dropped together; otherwise cells_ would keep pointing at
// destroyed cells and the names given in Rebuild would not start at Tier1 again.
void ProgressRewardPanel::ClearTiers() {
  if (tierContainer_) UiHierarchy::DestroyChildrenByPrefix(tierContainer_->GetTransform(), "");
  cells_.clear();
}

void ProgressRewardPanel::Rebuild() {
  if (!track_) return;
  ClearTiers();
  if (!tierContainer_ || !tierPrefab_) return;
  const ProgressTrackRecord& track = *track_;
  for (const ProgressTier& tier : track.tiers) {
    Engine::Ref<Engine::GameObject> copy =
        Engine::Object::Instantiate(tierPrefab_, tierContainer_->GetTransform());
    // Named by place, so a step file can name a tier; the template waits inactive in the
    // document.
    copy->SetName("Tier" + std::to_string(cells_.size() + 1));
    copy->SetActive(true);
    Engine::Ref<ProgressRewardTierCell> cell = copy->GetComponent<ProgressRewardTierCell>();
    // Added even when the copy has no such component, so the numbering in the names goes on.
    // SetupAsync returns at once for an empty Ref.
    cells_.push_back(cell);
    const bool claimed = std::find(track.claimedKeys.begin(), track.claimedKeys.end(),
                                   tier.claimKey) != track.claimedKeys.end();
    // Reaching the threshold exactly is enough. With progress 50, an unclaimed tier at 50 can be
    // claimed and one at 60 cannot; a claimed tier cannot be claimed again at any progress.
    const bool canClaim = !claimed && track.progress >= tier.threshold;
    // Started without waiting, so the items load side by side and one slow item does not hold up
    // the other tiers or the window.
    ProgressRewardTierCell::SetupAsync(cell, tier, canClaim, claimed).Forget();
  }
}

}  // namespace Tarv::UI

// One line is needed for each of the two components in this namespace.
ENGINE_DEFINE_FIELDS(Tarv::UI::ProgressRewardTierCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::ProgressRewardPanel)
