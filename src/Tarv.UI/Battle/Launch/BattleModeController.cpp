/*
 * Drives a battle scene as a chain of continuations: Start delays Begin, RefreshParty leads into
 * Run, and PrepareBattleAsync places the stage and binds its finish to OnKey, which branches into
 * the victory or an ending. The LaunchSteps functions each take the next step as a callback and
 * run it at once when there is nothing to show, so the chain keeps moving. The steps share
 * stageInstance_, battleId_ and contentKey_, which must be set before the stage is bound. Steps
 * that resume after a wait hold a reference to the controller and test it, because the scene can
 * be left in between.
 */
#include "Tarv.UI/Battle/Launch/BattleModeController.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Kit/Decoration/AnimatorEffect.h"
#include "Tarv.UI/Battle/Launch/LaunchStagePrep.h"
#include "Tarv.UI/Battle/Launch/LaunchTexts.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;

// Numbers outside the four lists, kNoList among them, give null, which AnnounceThen treats as
// nothing to announce.
DataGame::ChoiceOptionListPtr ListOf(const DataGame::ChoiceScript& script, int list) {
  switch (list) {
    case LaunchSteps::kOpening:
      return script.OptionsA;
    case LaunchSteps::kFirstEnding:
      return script.OptionsB;
    case LaunchSteps::kSecondEnding:
      return script.OptionsC;
    case LaunchSteps::kVictory:
      return script.OptionsD;
    default:
      return nullptr;
  }
}

// The transition ends only where its animator has the state to play.
bool TransitionPlayable(const Engine::Ref<TransitionEffect>& effect) {
  if (!effect) return false;
  const Engine::Ref<Engine::Animator>& animator = effect->CachedAnimator();
  return animator &&
         animator->HasState(0, Engine::Animator::StringToHash(TransitionEffect::kStateName));
}

}  // namespace

// ---- LaunchSteps ---------------------------------------------------------------------------

void LaunchSteps::AnnounceThen(const DataGame::ChoiceScript* script, int list,
                               std::function<void()> done) {
  const DataGame::ChoiceOptionListPtr entries = script ? ListOf(*script, list) : nullptr;
  auto panel = Core::SceneReferenceRegistry::GetSlot11();
  if (!entries || entries->empty() || !panel) {
    if (done) done();
    return;
  }
  std::vector<std::string> lines;
  lines.reserve(entries->size());
  for (const DataGame::ChoiceOption& entry : *entries) lines.push_back(entry.Text);
  // The panel gets copies of the texts, so emptying the script's list in the callback does not
  // touch the lines handed over. The list is emptied before done runs, so a step started by done
  // already finds it empty.
  panel->Show(lines, [entries, done = std::move(done)] {
    entries->clear();
    if (done) done();
  });
}

void LaunchSteps::PlayEffectThen(const Engine::Ref<Engine::Component>& effect,
                                 std::function<void()> done) {
  AnimatorEffect::PlayDetached(effect.As<AnimatorEffect>(), std::move(done));
}

void LaunchSteps::TransitionThen(std::function<void()> done) {
  Engine::Ref<TransitionEffect> effect = TransitionEffect::TryGetInstance();
  if (TransitionPlayable(effect)) {
    effect->Play(std::move(done));
  } else if (done) {
    done();
  }
}

void LaunchSteps::ShowEndingPopup(std::string_view kind) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    // Without the popup there is nothing to close: the way back is taken at once.
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  // The popup's own way out opens the after-session scene, which this program does not ship:
  // closing leads to the hub instead.
  popup->Show(std::string(), std::string(BattleSceneController::PopupKindFor(kind)), nullptr,
              &Core::ScreenNavigator::OpenHomeScene, true);
}

// ---- BattleModeController ------------------------------------------------------------------

BattleModeController::BattleModeController()
    : loaders_(std::make_unique<BattleLaunchLoaders>(BattleLaunchLoaders::Default())) {}

// Defaulted here and not in the header, which only forward-declares BattleLaunchLoaders: the
// unique_ptr needs the complete type to delete it.
BattleModeController::~BattleModeController() = default;

void BattleModeController::SetLaunchLoaders(BattleLaunchLoaders loaders) {
  *loaders_ = std::move(loaders);
}

// Looks the script up on the current stage at each call, and gives null without a stage. Do not
// keep the pointer across a wait: PrepareBattleAsync destroys the old stage, and the script goes
// with it.
DataGame::ChoiceScript* BattleModeController::StageScript() const {
  if (!stageInstance_) return nullptr;
  return stageInstance_->GetComponent<DataGame::ChoiceScript>().Get();
}

void BattleModeController::Start() {
  BindHudButton();
  Engine::Ref<BattleModeController> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->Begin();
      },
      kBeginDelay);
  // Runs as soon as the delay is scheduled, so a member's exit is wired before Begin starts.
  WireExit();
}

void BattleModeController::Begin() {
  Managers::ScreenSelection& pending = *Managers::ScreenStateStore::Selection;
  // Read before it is cleared: the victory needs the course the entry screen chose.
  secondCourse_ = pending.Flag;
  if (ClearsSecondCourse()) pending.Flag = false;
  Core::LoadingOverlay::ShowShared();
  PresenceHelper::SetTexts(PresenceText(), PresenceText());
  // Both are copied before RefreshParty, which passes contentKey_ to SkipsRefresh. Later steps
  // read these copies and no longer depend on the pending selection.
  battleId_ = pending.TextA;
  contentKey_ = pending.TextC;
  Engine::Ref<BattleModeController> self(this);
  RefreshParty([self] {
    if (self) self->Run();
  });
}

void BattleModeController::RefreshParty(std::function<void()> onDone) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (SkipsRefresh(contentKey_) || !state || !state->PickList || state->PickList->empty()) {
    if (onDone) onDone();
    return;
  }
  // Shared between two callbacks: the answer handler sets it once the team is stored, the exit
  // handler reads it. After a failed fetch or rebuild it is still false, so the exit handler
  // returns without scheduling onDone.
  auto refreshed = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("battle team refresh")
          .OverlayShownByCaller()
          .FailWithHandle()
          .AfterExit([refreshed, onDone = std::move(onDone)] {
            if (!*refreshed) return;
            // Up again in the same call chain: the run that follows still covers the scene.
            Core::LoadingOverlay::ShowShared();
            Core::CoroutineHost::RunAfter(onDone, kRefreshDelay);
          }),
      [] { return Http::AccountApi::GetEntries(); },
      [refreshed](std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>> answer)
          -> Engine::Task<void> {
        const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
            Game::BattlePrep::UnitEntriesFromWire(answer);
        // BuildUnitsAsync gets a pointer to entries across the wait. That holds because entries is
        // a local of this coroutine and lives in its frame until the handler ends.
        Game::BattlePrep::BattlePrep::ProfileList units =
            co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
        Managers::PlayerStateManager::Instance()->RefreshFrom(&units);
        *refreshed = true;
      })
      .Forget();
}

void BattleModeController::Run() {
  Engine::Ref<BattleModeController> self(this);
  ScreenAction::Run(this,
                    ScreenActionOptions().Id("battle stage").OverlayShownByCaller().FailWithHandle(),
                    [self] { return self->RunStageAsync(); })
      .Forget();
}

Engine::Task<void> BattleModeController::RunStageAsync() {
  Engine::Ref<BattleModeController> self(this);
  co_await PrepareBattleAsync();
  // The controller may have been destroyed during the preparation; AwaitStageLoading reads its
  // stageInstance_, so the test has to come first.
  if (!self) co_return;
  co_await AwaitStageLoading();
}

Engine::Task<void> BattleModeController::AwaitStageLoading() {
  return LaunchStageLoading(stageInstance_);
}

Engine::Task<void> BattleModeController::PreloadStageAsync() {
  BattleLaunchLoaders::OpponentIds opponents;
  // Without a table the id list stays empty and the stage's own content is still preloaded.
  if (const std::shared_ptr<OpponentTable> table = StageOpponents()) {
    for (const auto& [key, definition] : *table) opponents.emplace_back(key);
  }
  // The destroy token ties the preload to this object's life, so leaving the scene cancels it.
  return loaders_->Preload(contentKey_, std::move(opponents), DestroyCancellationToken());
}

std::shared_ptr<BattleModeController::OpponentTable> BattleModeController::StageOpponents() {
  return OpponentTables::Pending();
}

int BattleModeController::EndingListFor(std::string_view) const {
  return LaunchSteps::kFirstEnding;
}

Engine::Task<void> BattleModeController::PrepareBattleAsync() {
  // The old stage goes before the first wait, and the reference is cleared with it. Until the new
  // one is placed, StageScript gives null and AdvanceSteps does nothing.
  if (stageInstance_) Engine::Object::Destroy(stageInstance_);
  stageInstance_ = Engine::Ref<Engine::GameObject>();
  Engine::Ref<BattleModeController> self(this);
  co_await PreloadStageAsync();
  if (!self) co_return;
  // Held as a local because it is needed again after the load, for the error text.
  const std::string key = StageKey();
  Engine::Ref<Engine::GameObject> prefab = co_await loaders_->LoadStage(key, GetGameObject());
  if (!self) co_return;
  // Travels through RunStageAsync into the action started by Run, which handles it as a failed
  // stage.
  if (!prefab) throw Engine::InvalidOperationError(std::string(LaunchTexts::kNoStageLog) + key);
  stageInstance_ = Engine::Object::Instantiate(prefab, StageParent(stageRoot_));

  // The finish callback is bound before the opening starts, since that chain ends in AdvanceSteps,
  // which sets the flow going.
  BindLaunchStage(stageInstance_, [self](const std::string& kind, std::int64_t value) {
    if (self) self->OnKey(kind, value);
  });
  if (Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get()) {
    controller->TakeRunIdentifier(battleId_);
  }
  // Set before the announcements for the same reason: the fights may begin as soon as that chain
  // runs through.
  if (DataGame::ChoiceScript* script = StageScript()) script->EnemyOverrides = StageOpponents();
  AfterStageBound();
  // Not awaited: the task ends while the lines are still showing, and RunStageAsync goes on to the
  // stage's loading. With no lines and no intro effect, AdvanceSteps runs inside this very call,
  // before AwaitStageLoading is reached.
  LaunchSteps::AnnounceThen(StageScript(), LaunchSteps::kOpening, [self] {
    if (self) self->PlayIntro();
  });
}

void BattleModeController::PlayIntro() {
  DataGame::ChoiceScript* script = StageScript();
  Engine::Ref<Engine::Component> intro =
      script ? script->GetHiddenOnInitA() : Engine::Ref<Engine::Component>();
  // Only an intro effect silences the music here; without one it plays on until AdvanceSteps calls
  // PlayMusic.
  if (intro && Core::AudioPlayer::TryGetInstance()) StopMusic();
  Engine::Ref<BattleModeController> self(this);
  LaunchSteps::PlayEffectThen(intro, [self] {
    if (self) self->AdvanceSteps();
  });
}

void BattleModeController::AdvanceSteps() {
  // The stage can be gone by the time the intro effect ends.
  if (!stageInstance_) return;
  // The scene's music carries the fights (an intro effect stopped the lobby's).
  if (Core::AudioPlayer::TryGetInstance()) PlayMusic();
  AdvanceLaunchStage(stageInstance_);
}

void BattleModeController::OnKey(const std::string& kind, std::int64_t value) {
  if (Engine::Ref<Core::AudioPlayer> player = Core::AudioPlayer::TryGetInstance()) {
    player->StopMusic();
  }
  if (kind == Keys::kBattleOutcomeWon) {
    OnVictory(value);
  } else if (kind == Keys::kBattleOutcomeLost || kind == Keys::kBattleOutcomeLeft) {
    ShowEnding(kind);
  }
}

void BattleModeController::OnVictory(std::int64_t value) { ReportVictory(value); }

void BattleModeController::ReportVictory(std::int64_t value) {
  // Read now and copied into the call, so the request does not need the stage again.
  const LaunchReportIds ids = ReportIdsOfStage(stageInstance_);
  Engine::Ref<BattleModeController> self(this);
  auto reported = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("battle result").FailWithHandle().AfterExit([self, reported] {
        // The exit handler does nothing more unless the result call was answered, so a failed
        // report leads to no transition and no rewards.
        if (!*reported || !self) return;
        LaunchSteps::TransitionThen([self] {
          if (self) self->ShowVictoryRewards();
        });
      }),
      [self, ids, value] { return self->ReportResultCall(self->battleId_, ids, value); },
      [reported](ResultAnswer) { *reported = true; })
      .Forget();
}

void BattleModeController::ShowVictoryRewards() {
  if (Engine::Ref<Managers::PlayerStateManager> state =
          Managers::PlayerStateManager::TryGetInstance()) {
    state->ResetList();
  }
  // Taken down before the finish effect, which it would otherwise cover.
  Core::LoadingOverlay::HideShared();
  DataGame::ChoiceScript* script = StageScript();
  Engine::Ref<Engine::Component> finish =
      script ? script->GetHiddenOnInitB() : Engine::Ref<Engine::Component>();
  Engine::Ref<BattleModeController> self(this);
  LaunchSteps::PlayEffectThen(finish, [self] {
    if (!self) return;
    // The script is looked up again, not carried over from above, because the stage may have
    // changed while the effect played.
    LaunchSteps::AnnounceThen(self->StageScript(), LaunchSteps::kVictory, [self] {
      if (self) self->ShowVictoryPopup();
    });
  });
}

void BattleModeController::ShowVictoryPopup() {
  RewardResultRecord values;
  std::function<void()> close = &Core::ScreenNavigator::OpenHomeScene;
  if (contentKey_ == SpecialContentKey()) {
    // The member's special step runs now, before the popup appears; only the callback it returns
    // waits for the closing. An empty one leaves the way home in place.
    if (std::function<void()> special = OnSpecialVictory()) close = std::move(special);
  }
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    // With no popup to close, the close step is taken directly, so a special victory still gets
    // its callback.
    close();
    return;
  }
  popup->Show(std::string(), std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)),
              &values, std::move(close), true);
}

void BattleModeController::ShowEnding(const std::string& kind) {
  // The callback owns a copy of the kind, because the announcements can outlast the caller's
  // string. It does not capture the controller, so the popup can still open if the controller is
  // gone by then.
  const std::string shown = kind;
  LaunchSteps::AnnounceThen(StageScript(), EndingListFor(kind),
                            [shown] { LaunchSteps::ShowEndingPopup(shown); });
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::BattleModeController)
