/*
 * Runs the step reward screen's two backend actions and the level-up that may follow a claim. Open
 * copies the answer into step_, claimed_ and entries_, has RefreshAsync pass them to the track,
 * and only then activates the screen and schedules PopIn. Claim posts, marks the track claimed,
 * credits the reward and shows it in the dialog. A level-up is parked in pendingAction_ until that
 * dialog closes, and then ApplyLevelUpAsync updates the player state and fills the stat panel.
 */
#include "Tarv.UI/Rewards/Activities/StepRewardScreen.h"

#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Activities/StatResultPanel.h"
#include "Tarv.UI/Kit/Widgets/PlayerStats.h"
#include "Tarv.UI/Rewards/Activities/StepRewardTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::UI::DataScreens {

namespace {

namespace StepKeys = Config::KeyTexts;
namespace Texts = StepRewardTexts;

template <class T>
Engine::Ref<T> Popup(std::string_view name) {
  // A missing registry gives an empty Ref, the same as a result the callers already test for.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<T>(name) : Engine::Ref<T>();
}

}  // namespace

void StepRewardScreen::Awake() { BindTrack(); }

// The hub places the screen inactive, so Awake has not run when its first Open reads: every
// use binds the track itself.
void StepRewardScreen::BindTrack() {
  if (!track_) track_ = GetComponent<StepRewardTrack>();
}

void StepRewardScreen::Open() {
  Engine::Ref<StepRewardScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("step reward").HideInline().FailWithHandle(),
      [] { return Http::AccountApi::Get400(); },
      [self](std::shared_ptr<Dto::AccountRecord400> state, ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // A null answer is read as a default record, and absent entries as an empty list, so the
        // refresh below always has values to work with.
        const Dto::AccountRecord400 kept = state ? *state : Dto::AccountRecord400();
        self->step_ = kept.Step;
        self->claimed_ = kept.Claimed;
        self->entries_ = kept.Entries.value_or(std::vector<std::shared_ptr<StepRewardEntry>>());
        Engine::Task<void> refresh = self->RefreshAsync();
        co_await std::move(refresh);
        if (!self) co_return;
        self->GetGameObject()->SetActive(true);
        // The overlay stays up until the pop-in: one callback per open, each its own. The
        // runner's exit must leave it to that callback.
        scope.KeepOverlay();
        // This callback now owns the overlay. If the screen is destroyed during the delay there is
        // nothing to pop in, but the overlay must still come down or it would stay over the other
        // screens.
        Core::CoroutineHost::RunAfter(
            [self] {
              if (self) {
                self->PopIn();
              } else if (auto overlay = Core::LoadingOverlay::TryGetInstance()) {
                overlay->Hide();
              }
            },
            Texts::kPopInDelaySeconds);
      })
      .Forget();
}

Engine::Task<void> StepRewardScreen::RefreshAsync() {
  Engine::Ref<StepRewardScreen> self(this);
  BindTrack();
  // The throw ends the surrounding Open action, so the screen is never activated without a track.
  if (!track_) throw Engine::NullReferenceError("StepRewardScreen: no track on the screen's object");
  Engine::Task<void> shown = track_->ShowEntriesAsync(entries_);
  co_await std::move(shown);
  // The screen or its track may have been destroyed while the entries loaded, so both are tested
  // again before the step is set.
  if (!self || !track_) co_return;
  track_->SetStep(step_, claimed_);
}

void StepRewardScreen::PopIn() {
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
  UI::PopIn(panelRoot_);
}

void StepRewardScreen::Close() {
  GetGameObject()->SetActive(false);
  if (ClosedCallback) ClosedCallback();
}

void StepRewardScreen::Claim() {
  // Drops a level-up left from an earlier claim; otherwise closing the dialog of this claim would
  // run it again.
  pendingAction_ = nullptr;
  Engine::Ref<StepRewardScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("step reward claim").HideInline().FailWithHandle(),
      [] { return Http::AccountApi::Post401(); },
      [self](std::shared_ptr<Dto::AccountRecord401> result, ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        Engine::Task<void> applied = self->ApplyClaimAsync(std::move(result));
        co_await std::move(applied);
        // Reached only after the reward is applied and the dialog's close listener is attached, so
        // the overlay covers the whole claim.
        scope.HideOverlay();
      })
      .Forget();
}

Engine::Task<void> StepRewardScreen::ApplyClaimAsync(std::shared_ptr<Dto::AccountRecord401> result) {
  Engine::Ref<StepRewardScreen> self(this);
  const Dto::AccountRecord401 claim = result ? *result : Dto::AccountRecord401();
  // Set before the reward is credited, because the backend has already accepted the claim; a later
  // failure must not show the step as open.
  claimed_ = true;
  BindTrack();
  if (!track_) throw Engine::NullReferenceError("StepRewardScreen: no track on the screen's object");
  track_->SetStep(step_, true);

  const std::string kind = claim.Kind.value_or(std::string());
  // Both conditions are needed: a percent reward that does not complete the level, or a level flag
  // on another kind, leaves no pending action. The action holds its own copy of the record, so it
  // does not depend on the request's result.
  if (kind == StepKeys::kStepRewardPercentKind && claim.LevelUp) {
    auto kept = std::make_shared<Dto::AccountRecord401>(claim);
    pendingAction_ = [kept] { ApplyLevelUpAsync(kept).Forget(); };
  }
  GrantIcons icons;
  icons.balance = track_->BalanceIcon();
  icons.walletB = track_->WalletBIcon();
  GrantRules rules = GrantPresets::StepReward(icons, track_->PercentIcon());
  std::vector<GrantEntry> entries{
      GrantEntry{kind, claim.Id.value_or(std::string()), static_cast<std::int64_t>(claim.Amount)}};
  Engine::Task<void> shown = GrantApplier::ApplyAndShowAsync(std::move(rules), std::move(entries));
  co_await std::move(shown);
  if (!self) co_return;

  // The level-up waits for the dialog: its close event runs the pending action once and then
  // drops its listeners.
  Engine::Ref<RewardListDialog> dialog = Popup<RewardListDialog>(PopupNames::kRewardListDialog);
  // Without a dialog there is no close event, so the pending action stays parked until the next
  // Claim clears it.
  if (!dialog) co_return;
  dialog->OnClose().AddListener(Engine::Delegate<>([self, dialog] {
    if (self && self->pendingAction_) self->pendingAction_();
    if (dialog) dialog->OnClose().RemoveAllListeners();
  }));
}

Engine::Task<void> StepRewardScreen::ApplyLevelUpAsync(std::shared_ptr<Dto::AccountRecord401> result) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Profile) throw Engine::NullReferenceError("StepRewardScreen: no player profile for the level-up");
  // The new level and experience go in before the stats are computed, since the calculations below
  // receive this same player state.
  state->SetWalletValueE(result->NewLevel);
  state->Profile->ValueI = result->NewExperienceNeeded;
  state->SetWalletValueA(result->NewExperience);

  // The stats the player's unit will have in its next battle: the three equipped sources and
  // the passive effects, in the battle's pairing.
  const PlayerStats::Inputs inputs = co_await PlayerStats::LoadAsync();
  // Fetched and tested again, because the manager or its profile may have gone while the inputs
  // loaded.
  state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Profile) throw Engine::NullReferenceError("StepRewardScreen: no player profile for the level-up");
  const std::int64_t stat2 = PlayerStats::MaxPool(*state, inputs);
  const std::int64_t stat5 = PlayerStats::MaxHp(*state, inputs);
  const std::int64_t stat1 = PlayerStats::Speed(*state, inputs);

  // The hub's own copy of the panel (a battle scene has its own); made hidden, it takes its
  // place as the single instance when it wakes.
  Engine::Ref<StatResultPanel> panel = Popup<StatResultPanel>(PopupNames::kStepLevelUpPanel);
  // The registry's panel is preferred; an instance that is already live serves only when the
  // registry has none.
  if (!panel) panel = StatResultPanel::TryGetInstance();
  if (!panel) co_return;
  // Activated before Show, because a panel that has never woken has no animator or canvas yet, and
  // Show would write the numbers without playing the state. The root needs its own activation:
  // Continue hides only the root, so it would still be hidden at a second level-up.
  panel->GetGameObject()->SetActive(true);
  if (panel->Root()) panel->Root()->SetActive(true);
  // The order matches Announce: level, pool A (stat5, the maximum HP), pool B (stat2, the maximum
  // pool), speed (stat1). All four are 64-bit integers, so a swapped pair would compile and show
  // wrong numbers.
  panel->Show(result->NewLevel, stat5, stat2, stat1);
  panel->SetSortingOrder(UiKitTexts::kRewardDialogSortingOrder);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StepRewardScreen)
