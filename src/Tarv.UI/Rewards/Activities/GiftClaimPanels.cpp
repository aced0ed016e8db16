/*
 * Carries a one-time gift from the claim request through the reveal and the local credit to the
 * claimed look. Control moves by callbacks: a click sends the request, its answer stores the
 * reward in status_ and plays the reveal, the reveal's event starts ClaimAsync, and a delayed call
 * ends in OnClaimFinished. All steps share status_, and its Reward must be set before the reveal
 * fires, as ClaimAsync returns without one. The popup is handed its status while the screen loads
 * it, and both call Reset before ShowState so that listeners do not pile up.
 */
#include "Tarv.UI/Rewards/Activities/GiftClaimPanels.h"

#include <memory>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = MenuPanelTexts;

// The two kinds drawn from a sprite and an amount alone; ShowReward looks any other kind up by
// kind and id.
bool IsCurrency(const std::string& kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- GiftClaimBase

void GiftClaimBase::Reset() {
  // ShowState adds the click listener anew each time; without this a second Show would make one
  // click send two requests.
  if (claimButton_) claimButton_->OnClick().RemoveAllListeners();
  // Both groups go dark here because ShowState only turns one on and never turns the other off.
  SetActive(claimedGroup_, false);
  SetActive(claimGroup_, false);
  // A reveal still running for the previous gift must not grant.
  if (reveal_) reveal_->Revealed = nullptr;
}

void GiftClaimBase::ShowState() {
  // With no status the check falls through to the unclaimed look.
  if (status_ && status_->Claimed) {
    ShowReward().Forget();
    SetActive(claimedGroup_, true);
    return;
  }
  if (claimButton_) {
    // Undoes the hiding done by OnClaimClicked, since the same button serves the next gift.
    claimButton_->GetGameObject()->SetActive(true);
    claimButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GiftClaimBase::OnClaimClicked));
  }
  SetActive(claimGroup_, true);
  if (reveal_) {
    // The callback can fire after the panel is destroyed, so it holds a Ref and tests it instead
    // of using this.
    Engine::Ref<GiftClaimBase> self(this);
    reveal_->Revealed = [self] {
      if (self) self->ClaimAsync().Forget();
    };
  }
}

void GiftClaimBase::OnClaimClicked() {
  // Hidden until the panel opens again, also when the request fails.
  if (claimButton_) claimButton_->GetGameObject()->SetActive(false);
  Engine::Ref<GiftClaimBase> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kGiftClaimId)).HideInline().FailWithBareReport(),
      [id = GiftId()] { return Http::PlayerDataApi::Get738(id); },
      [self](std::shared_ptr<Dto::PlayerDataRecord738> answer, ScreenActionScope& scope) {
        if (!self) return;
        // The popup can be opened without a status; a blank one gives the reward a place to be
        // stored.
        if (!self->status_) self->status_ = Models::EntryStatus();
        self->status_->Reward = Models::EntryReward(answer ? *answer : Dto::PlayerDataRecord738());
        // The overlay goes first so that it does not cover the reveal.
        scope.HideOverlay();
        if (self->reveal_) self->reveal_->Play();
      })
      .Forget();
}

Engine::Task<void> GiftClaimBase::ClaimAsync() {
  Engine::Ref<GiftClaimBase> self(this);
  if (!status_ || !status_->Reward) co_return;
  // One grant per claim: a clip with a second event, or an event fired again, grants nothing.
  if (reveal_) reveal_->Revealed = nullptr;
  const Models::EntryReward reward = *status_->Reward;
  GrantRules rules;
  // Each rule pairs a wallet with its icon: kindAIcon_ for the balance, kindBIcon_ for wallet B.
  // ShowReward uses the same pairing, so change both together.
  rules.rules = {
      GrantRule{std::string(Keys::kGrantBalance),
                Game::GrantCredit::Balance,
                GrantShow::ByKind,
                kindAIcon_,
                {}},
      GrantRule{std::string(Keys::kGrantWalletB),
                Game::GrantCredit::WalletB,
                GrantShow::ByKind,
                kindBIcon_,
                {}},
  };
  // An absent definition ends the claim before the dialog: the next load shows the truth.
  rules.missing = MissingDefinition::FailAction;
  std::vector<GrantEntry> granted;
  granted.push_back(GrantEntry{reward.Kind, reward.Id, reward.Amount});
  std::vector<Services::RewardDisplayEntry> lines =
      co_await GrantApplier::ApplyAsync(std::move(rules), std::move(granted));
  // The dialog keeps its own sorting: the gift's panels sit below it.
  Engine::Ref<RewardListDialog> dialog =
      PopupRegistry::Instance()->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
  if (!dialog) co_return;
  co_await RewardListDialog::ShowAsync(dialog, std::move(lines), nullptr);
  // The panel may be destroyed while the dialog is awaited; members are touched again only after
  // this check.
  if (!self) co_return;
  if (self->status_) self->status_->Claimed = true;
  // Called before the delay, so the popup already remembers the gift if it is opened again within
  // that time.
  self->OnClaimed();
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->OnClaimFinished();
      },
      Texts::kGiftClaimedDelay);
}

void GiftClaimBase::OnClaimFinished() {
  SetActive(claimGroup_, false);
  ShowReward().Forget();
  SetActive(claimedGroup_, true);
}

Engine::Task<void> GiftClaimBase::ShowReward() {
  Engine::Ref<GiftClaimBase> self(this);
  if (!status_ || !status_->Reward || !rewardCell_) co_return;
  // A copy, because status_ may be replaced while the definition loads and the reward is still
  // needed afterwards.
  const Models::EntryReward reward = *status_->Reward;
  if (IsCurrency(reward.Kind)) {
    // For example, kGrantWalletB with amount 30 is not kGrantBalance, so the cell gets kindBIcon_
    // and 30 without any load.
    rewardCell_->ShowByKind(reward.Kind,
                            reward.Kind == Keys::kGrantBalance ? kindAIcon_ : kindBIcon_, {},
                            reward.Amount, {}, std::nullopt);
    co_return;
  }
  auto definition = co_await Services::ContentGetters::GetItemAsync(reward.Kind, reward.Id);
  // When the definition is missing, the cell keeps what it showed before.
  if (!self || !self->rewardCell_ || !definition) co_return;
  self->rewardCell_->Show(definition, reward.Kind, reward.Amount);
}

// ---- GiftClaimPopup

void GiftClaimPopup::Awake() { popup_ = PopupWindow::HostWindow(*this); }

void GiftClaimPopup::Show(const OptionalEntry& entry, const OptionalStatus& status) {
  Reset();
  status_ = status;
  entry_ = entry;
  // If gift "g1" was claimed here and the bar hands over "g1" as unclaimed again, it is turned to
  // claimed before ShowState picks the look; "g2" does not match and stays claimable.
  if (status_ && !status_->Claimed && claimedId_ && entry_ && *claimedId_ == entry_->Id) {
    status_->Claimed = true;
    // A reward that came with the status wins; the remembered one only fills a gap so that
    // ShowReward has something to draw.
    if (!status_->Reward) status_->Reward = claimedReward_;
  }
  ShowState();
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

// Overwrites the previous pair, so only the latest claimed gift is remembered.
void GiftClaimPopup::OnClaimed() {
  claimedId_ = GiftId();
  claimedReward_ = status_ ? status_->Reward : std::nullopt;
}

// ---- GiftClaimScreen

void GiftClaimScreen::Start() {
  // Raised here because Load declares the overlay as shown by its caller; the answer handler takes
  // it down.
  Core::LoadingOverlay::ShowShared();
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>([] { GiftClaimScreen::Back(); }));
  }
  if (continueButton_) {
    continueButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &GiftClaimScreen::Continue));
  }
  Load();
}

void GiftClaimScreen::Load() {
  Engine::Ref<GiftClaimScreen> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kGiftStatusId))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithBareReport(),
      [id = giftId_] { return Http::PlayerDataApi::Get735(id); },
      [self](std::shared_ptr<Dto::PlayerDataRecord735> answer, ScreenActionScope& scope) {
        if (!self) return;
        self->status_ = Models::EntryStatus(answer ? *answer : Dto::PlayerDataRecord735());
        // Refresh runs under the overlay, so the player does not see the groups switch.
        self->Refresh();
        scope.HideOverlay();
      })
      .Forget();
}

void GiftClaimScreen::Refresh() {
  Reset();
  const bool claimed = status_ && status_->Claimed;
  SetActive(unclaimedObject_, !claimed);
  SetActive(claimedObject_, claimed);
  // ShowState leaves the button alone for a claimed gift, so it is hidden here.
  if (claimed && claimButton_) claimButton_->GetGameObject()->SetActive(false);
  ShowState();
}

// Replaces the base version without calling it: the group and reward steps are repeated here, with
// the swap of the screen's two objects between them.
void GiftClaimScreen::OnClaimFinished() {
  SetActive(claimGroup_, false);
  SetActive(unclaimedObject_, false);
  SetActive(claimedObject_, true);
  ShowReward().Forget();
  SetActive(claimedGroup_, true);
}

void GiftClaimScreen::Back() { Core::ScreenNavigator::OpenHomeScene(); }

void GiftClaimScreen::Continue() {
  if (sceneName_.empty()) return Back();
  Engine::SceneManager::LoadSceneAsync(sceneName_, Engine::LoadSceneMode::Single);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GiftClaimBase)
ENGINE_DEFINE_FIELDS(Tarv::UI::GiftClaimScreen)
