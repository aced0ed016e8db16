/*
 * Shows an activity's reward as unclaimed or claimed and leads the player through the reveal in
 * between. LoadAsync fills state_ and ApplyState picks the look from it. A press runs RevealAsync,
 * which stores the reward in state_ and plays the animation; its Revealed callback starts
 * ClaimAsync, which credits the reward, marks state_ claimed and schedules ShowClaimedLayout. The
 * reward must be in state_ before the animation reports, or the claim does nothing.
 */
#include "Tarv.UI/Rewards/Activities/RewardRevealPanel.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = ActivityTexts;

// Seconds between the end of the awaited grant and the claimed layout.
constexpr float kClaimedLayoutDelay = 0.2f;

// Kinds that ShowRewardAsync can draw without loading a definition.
bool IsCurrency(const std::string& kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB;
}

}  // namespace

void RewardRevealPanel::Start() {
  // The scene buttons are wired without waiting for the load, so the player can leave while it
  // runs.
  if (mainSceneButton_) {
    mainSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardRevealPanel::OpenMainScene));
  }
  if (secondSceneButton_) {
    secondSceneButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardRevealPanel::OpenSecondScene));
  }
  LoadAsync();
}

void RewardRevealPanel::OpenMainScene() { MenuTexts::OpenMainScene(); }
void RewardRevealPanel::OpenSecondScene() { Texts::OpenSecondScene(); }

void RewardRevealPanel::LoadAsync() {
  Engine::Ref<RewardRevealPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("reward reveal state").FailWithReport(),
      [key = activityKey_] { return Http::PlayerDataApi::Get735(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord735> answer) {
        if (!self) return;
        // A null answer is read as an empty record, so state_ is set in either case and ApplyState
        // goes on to pick a look.
        self->state_ = ActivityConversion::State(answer ? *answer : Dto::PlayerDataRecord735());
        self->ApplyState();
      })
      .Forget();
}

// Takes back the listener, callback and objects that ApplyState sets. The claimed and unclaimed
// objects are left out because both branches there set them.
void RewardRevealPanel::ResetView() {
  if (revealButton_) revealButton_->OnClick().RemoveAllListeners();
  if (resultObject_) resultObject_->SetActive(false);
  if (revealObject_) revealObject_->SetActive(false);
  // An animation still running from before a reload must not start a claim.
  if (revealAnimation_) revealAnimation_->Revealed = nullptr;
}

void RewardRevealPanel::ApplyState() {
  ResetView();
  if (!state_) return;
  if (state_->claimed) {
    if (unclaimedObject_) unclaimedObject_->SetActive(false);
    if (claimedObject_) claimedObject_->SetActive(true);
    ShowRewardAsync().Forget();
    if (revealButton_) revealButton_->GetGameObject()->SetActive(false);
    if (resultObject_) resultObject_->SetActive(true);
    return;
  }
  if (unclaimedObject_) unclaimedObject_->SetActive(true);
  if (claimedObject_) claimedObject_->SetActive(false);
  if (revealButton_) {
    // RevealAsync hides the button, so a fresh unclaimed state has to bring it back.
    revealButton_->GetGameObject()->SetActive(true);
    revealButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardRevealPanel::RevealAsync));
  }
  if (revealObject_) revealObject_->SetActive(true);
  if (revealAnimation_) {
    Engine::Ref<RewardRevealPanel> self(this);
    revealAnimation_->Revealed = [self] {
      if (self) self->ClaimAsync().Forget();
    };
  }
}

// Asks for the reward first and plays the animation only once the answer is stored, so ClaimAsync
// finds a reward. It returns nothing, unlike the Task methods, and can be bound as a click
// listener.
void RewardRevealPanel::RevealAsync() {
  // Hidden before the request starts, so a second click cannot send another one.
  if (revealButton_) revealButton_->GetGameObject()->SetActive(false);
  Engine::Ref<RewardRevealPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("reward reveal").HideInline().FailWithReport(),
      [key = activityKey_] { return Http::PlayerDataApi::Get738(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord738> answer, ScreenActionScope& scope) {
        if (!self) return;
        if (!self->state_) self->state_ = ActivityStateRecord();
        self->state_->reward =
            ActivityConversion::Reward(answer ? *answer : Dto::PlayerDataRecord738());
        scope.HideOverlay();
        if (self->revealAnimation_) self->revealAnimation_->Play();
      })
      .Forget();
}

Engine::Task<void> RewardRevealPanel::ClaimAsync() {
  Engine::Ref<RewardRevealPanel> self(this);
  // This return comes before the callback is cleared, so a report without a reward does not use up
  // the claim.
  if (!state_ || !state_->reward) co_return;
  // One claim per reveal: a second finish report of the animation grants nothing more.
  if (revealAnimation_) revealAnimation_->Revealed = nullptr;
  const RewardEntryRecord reward = *state_->reward;
  // Only the two currencies have a rule of their own, each with the sprite that ShowRewardAsync
  // also picks for it.
  GrantRules rules;
  rules.rules = {
      GrantRule{std::string(Keys::kGrantBalance),
                Game::GrantCredit::Balance,
                GrantShow::ByKind,
                kindASprite_,
                {}},
      GrantRule{std::string(Keys::kGrantWalletB),
                Game::GrantCredit::WalletB,
                GrantShow::ByKind,
                kindBSprite_,
                {}},
  };
  rules.missing = MissingDefinition::FailAction;
  std::vector<GrantEntry> granted;
  granted.push_back(GrantEntry{reward.kind, reward.id, reward.amount});
  co_await GrantApplier::ApplyAndShowAsync(std::move(rules), std::move(granted));
  if (!self) co_return;
  // Set before the delay, so an ApplyState call in that time already takes the claimed branch.
  if (self->state_) self->state_->claimed = true;
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->ShowClaimedLayout();
      },
      kClaimedLayoutDelay);
}

// The reveal button is not touched, because RevealAsync has already hidden it on the way here.
void RewardRevealPanel::ShowClaimedLayout() {
  if (revealObject_) revealObject_->SetActive(false);
  if (unclaimedObject_) unclaimedObject_->SetActive(false);
  if (claimedObject_) claimedObject_->SetActive(true);
  ShowRewardAsync().Forget();
  if (resultObject_) resultObject_->SetActive(true);
}

Engine::Task<void> RewardRevealPanel::ShowRewardAsync() {
  Engine::Ref<RewardRevealPanel> self(this);
  if (!state_ || !state_->reward || !rewardCell_) co_return;
  // Copied because a reload may replace state_ during the await below, while kind and amount are
  // still used after it.
  const RewardEntryRecord reward = *state_->reward;
  if (IsCurrency(reward.kind)) {
    // With kGrantBalance and amount 100 the cell shows kindASprite_ and 100 at once; kGrantWalletB
    // takes kindBSprite_.
    rewardCell_->ShowByKind(reward.kind,
                            reward.kind == Keys::kGrantBalance ? kindASprite_ : kindBSprite_, {},
                            reward.amount, {}, std::nullopt);
    co_return;
  }
  auto definition = co_await Services::ContentGetters::GetItemAsync(reward.kind, reward.id);
  // The panel or its cell may be gone once the load ends, and a missing definition leaves the cell
  // as it was.
  if (!self || !self->rewardCell_ || !definition) co_return;
  self->rewardCell_->Show(definition, reward.kind, reward.amount);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardRevealPanel)
