/*
 * Carries one grant from the claim click to the claimed look, in steps that each start the next.
 * Show arms the button and the animation callback, OnClaimClicked stores the fetched entry in the
 * record and plays the animation, the callback applies the entry, and a delayed AfterGrant swaps
 * the two looks. The record is shared with whoever passed it to Show, so the entry written into it
 * outlives a reopening of the popup. Show empties granted_, so an owner step must be set after it.
 */
#include "Tarv.UI/Rewards/Prizes/ClaimGrantPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/SmallPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = SmallPanelTexts;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ClaimGrantPopup::Awake() {
  PopupScreen::Awake();
  // Closing the window hides the whole popup.
  popup_ = PopupWindow::HostWindow(*this);
}

// Removes every listener of the button, so repeated Shows do not stack up claims on one click.
void ClaimGrantPopup::Reset() {
  if (claimButton_) claimButton_->OnClick().RemoveAllListeners();
  SetShown(claimedObject_, false);
  SetShown(unclaimedObject_, false);
  if (relay_) relay_->Revealed = nullptr;
}

void ClaimGrantPopup::Show(std::shared_ptr<ClaimGrantRecord> record) {
  record_ = std::move(record);
  granted_ = nullptr;
  Reset();
  // A null record takes the unclaimed branch; ApplyHeldGrantAsync then returns without granting
  // anything.
  if (record_ && record_->Claimed) {
    RefreshAsync().Forget();
    SetShown(claimedObject_, true);
  } else {
    if (claimButton_) {
      // OnClaimClicked hides the button, so a new Show has to bring it back.
      claimButton_->GetGameObject()->SetActive(true);
      claimButton_->OnClick().AddListener(
          Engine::Delegate<>::Bind(this, &ClaimGrantPopup::OnClaimClicked));
    }
    SetShown(unclaimedObject_, true);
    if (relay_) {
      Engine::Ref<ClaimGrantPopup> self(this);
      // The callback holds a Ref and tests it, as the animation may end after the popup is
      // destroyed.
      relay_->Revealed = [self] {
        if (self) self->ApplyHeldGrantAsync().Forget();
      };
    }
  }
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void ClaimGrantPopup::Open() {
  GetGameObject()->SetActive(true);
  // Made once and kept, so after a successful claim the next Open finds Claimed set and shows the
  // claimed look.
  if (!launcherRecord_) launcherRecord_ = std::make_shared<ClaimGrantRecord>();
  std::shared_ptr<ClaimGrantRecord> record = launcherRecord_;
  Show(record);
  // Set after Show, which would have emptied it. It captures the record itself, so it marks the
  // one this opening showed.
  granted_ = [record] { record->Claimed = true; };
}

void ClaimGrantPopup::OnClaimClicked() {
  // Hidden before the request starts, so a second click cannot send another claim.
  if (claimButton_) claimButton_->GetGameObject()->SetActive(false);
  Engine::Ref<ClaimGrantPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kClaimGrantId)).HideInline().FailWithReport(),
      [] { return Http::PlayerScreenApi::Get1003(); },
      [self](std::shared_ptr<Dto::PlayerScreenRecord1003> answer, ScreenActionScope& scope) {
        if (self && self->record_) {
          const Dto::PlayerScreenRecord1003 entry = answer ? *answer : Dto::PlayerScreenRecord1003();
          self->record_->Entry = GrantEntry{entry.kind.value_or(std::string()),
                                            entry.id.value_or(std::string()), entry.amount};
        }
        // The overlay goes before the animation starts, otherwise it would cover it. Nothing is
        // credited here; that waits for the callback.
        scope.HideOverlay();
        if (self && self->relay_) self->relay_->Play();
      })
      .Forget();
}

Engine::Task<void> ClaimGrantPopup::ApplyHeldGrantAsync() {
  Engine::Ref<ClaimGrantPopup> self(this);
  if (!record_) co_return;
  // One grant per claim: a second event of the clip grants nothing.
  if (relay_) relay_->Revealed = nullptr;
  // Copied before the first wait, since a Show in the meantime may put another record in place.
  const GrantEntry entry = record_->Entry;
  GrantRules rules;
  rules.rules = {
      GrantRule{std::string(Keys::kGrantBalance), Game::GrantCredit::Balance, GrantShow::ByKind,
                kindALabel_, {}},
      GrantRule{std::string(Keys::kGrantWalletB), Game::GrantCredit::WalletB, GrantShow::ByKind,
                kindBLabel_, {}},
  };
  rules.missing = MissingDefinition::FailAction;
  std::vector<GrantEntry> entries;
  entries.push_back(entry);
  std::vector<Services::RewardDisplayEntry> lines =
      co_await GrantApplier::ApplyAsync(std::move(rules), std::move(entries));
  // Comes before the test of self: the grant is already applied, so its lines are shown even if
  // the popup is gone.
  if (Engine::Ref<RewardListDialog> dialog =
          PopupRegistry::Instance()->GetByName<RewardListDialog>(PopupNames::kRewardListDialog)) {
    // Not awaited, and the dialog keeps its own sorting order.
    RewardListDialog::ShowAsync(dialog, std::move(lines), nullptr).Forget();
  }
  if (!self) co_return;
  if (self->granted_) {
    // Moved out and emptied before the call, so it runs once and a new step set during the call is
    // not wiped afterwards.
    std::function<void()> granted = std::move(self->granted_);
    self->granted_ = nullptr;
    granted();
  }
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->AfterGrant();
      },
      Texts::kClaimedDelay);
}

void ClaimGrantPopup::AfterGrant() {
  SetShown(unclaimedObject_, false);
  // A currency entry needs no lookup, while an item may fill the cell only after the claimed look
  // is visible.
  if (record_) RefreshAsync().Forget();
  SetShown(claimedObject_, true);
}

Engine::Task<void> ClaimGrantPopup::RefreshAsync() {
  Engine::Ref<ClaimGrantPopup> self(this);
  if (!record_ || !rewardCell_) co_return;
  const GrantEntry entry = record_->Entry;
  if (entry.Kind == Keys::kGrantBalance || entry.Kind == Keys::kGrantWalletB) {
    // Only two kinds get this far, so whatever is not the balance is wallet B and takes
    // kindBLabel_.
    rewardCell_->ShowByKind(entry.Kind, entry.Kind == Keys::kGrantBalance ? kindALabel_ : kindBLabel_,
                            {}, entry.Amount, {}, std::nullopt);
    co_return;
  }
  auto definition = co_await Services::ContentGetters::GetItemAsync(entry.Kind, entry.Id);
  // Without a definition the cell keeps what it showed before. The popup and the cell are tested
  // again because the lookup may outlast them.
  if (!self || !self->rewardCell_ || !definition) co_return;
  self->rewardCell_->Show(definition, entry.Kind, entry.Amount);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::ClaimGrantPopup)
