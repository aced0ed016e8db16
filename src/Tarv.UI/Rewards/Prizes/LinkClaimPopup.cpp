/*
 * Runs a popup with two one-time claims, each shown by a LinkClaimCell as claimable, claimed or
 * replaced by a link button. Refresh reads both claim flags and sets the cells up, and the cells
 * call back through actions that the popup assigns in OnEnable and clears in OnDisable. The first
 * claim is posted at once and then plays ClaimEffect, whose completion event credits the balance.
 * The second goes through a notice whose callback posts the claim, adds an item to the inventory
 * and shows an info popup.
 */
#include "Tarv.UI/Rewards/Prizes/LinkClaimPopup.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord711.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/ActionPopupApiB.h"
#include "Tarv.Http/Endpoints/ActionPopupApiE.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Rewards/Prizes/PrizeTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

void ShowClaimPart(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void ShowClaimPart(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}

}  // namespace

// ---- ClaimEffect

void ClaimEffect::OnEnable() {
  // The run number ties a delayed callback to the enable that started it. Enable makes it 1,
  // disable 2, the next enable 3: the callback holding 1 then finds 3 and does nothing, and the
  // one holding 3 completes.
  const std::int64_t run = ++run_;
  Engine::Ref<ClaimEffect> self(this);
  Core::CoroutineHost::RunAfterUnscaled(
      [self, run] {
        // A disable (or a new enable) before the time is up cancels this run's completion.
        if (self && self->run_ == run && self->GetGameObject()->ActiveInHierarchy()) self->completed_.Invoke();
      },
      seconds_);
}

void ClaimEffect::OnDisable() { ++run_; }

// ---- LinkClaimCell

void LinkClaimCell::Start() {
  if (claimButton_) {
    // The listener is added once and looks the action up at each press, so the popup can assign
    // and clear claimAction without touching the button. A press while it is empty does nothing.
    claimButton_->OnClick().AddListener(Engine::Delegate<>([this] {
      if (claimAction) claimAction();
    }));
  }
  if (linkButton_) {
    linkButton_->OnClick().AddListener(Engine::Delegate<>([this] {
      if (linkAction) linkAction();
    }));
  }
}

// The balance key and the mark A key select markA_; every other key, also the empty one a cell
// holds before Setup, selects markB_.
Engine::Ref<Engine::GameObject> LinkClaimCell::KeyMark() const {
  return key_ == Keys::kGrantBalance || key_ == Keys::kLinkClaimMarkAKey ? markA_ : markB_;
}

// Starts from the claimable view and then narrows it, so nothing of an earlier state stays
// visible. A disallowed player gets the link button even when claimed is true, because that test
// comes first. The key is stored before KeyMark reads it, and MarkClaimed later relies on the same
// key.
void LinkClaimCell::Setup(bool claimed, bool allowed, std::string key) {
  key_ = std::move(key);
  ShowClaimPart(claimButton_, true);
  ShowClaimPart(linkButton_, false);
  ShowClaimPart(markA_, false);
  ShowClaimPart(markB_, false);
  if (!allowed) {
    ShowClaimPart(claimButton_, false);
    ShowClaimPart(linkButton_, true);
  } else if (claimed) {
    ShowClaimPart(claimButton_, false);
    ShowClaimPart(KeyMark(), true);
  }
}

void LinkClaimCell::MarkClaimed() {
  ShowClaimPart(KeyMark(), true);
  ShowClaimPart(claimButton_, false);
}

void LinkClaimCell::ResetView() {
  ShowClaimPart(claimButton_, true);
  ShowClaimPart(linkButton_, false);
  ShowClaimPart(markA_, false);
  ShowClaimPart(markB_, false);
}

// ---- LinkClaimPopup

void LinkClaimPopup::OnEnable() {
  Engine::Ref<LinkClaimPopup> self(this);
  if (firstCell_) {
    firstCell_->claimAction = [self] { if (self) self->ClaimFirst(); };
    firstCell_->linkAction = &LinkClaimPopup::OpenLink;
  }
  if (secondCell_) {
    secondCell_->claimAction = [self] { if (self) self->ClaimSecond(); };
    secondCell_->linkAction = &LinkClaimPopup::OpenLink;
  }
  if (effect_) {
    if (Engine::Ref<ClaimEffect> effect = effect_->GetComponent<ClaimEffect>()) {
      // The token is kept because OnDisable needs it to remove this handler; without the removal,
      // each enable would add another one and a single effect would credit the balance several
      // times.
      effectToken_ = effect->Completed().Add([self] { if (self) self->OnEffectDone(); });
    }
  }
}

void LinkClaimPopup::OnDisable() {
  for (const Engine::Ref<LinkClaimCell>& cell : {firstCell_, secondCell_}) {
    if (!cell) continue;
    cell->claimAction = nullptr;
    cell->linkAction = nullptr;
  }
  if (effect_) {
    if (Engine::Ref<ClaimEffect> effect = effect_->GetComponent<ClaimEffect>()) effect->Completed().Remove(effectToken_);
  }
  effectToken_ = {};
}

void LinkClaimPopup::OpenLink() { Engine::Application::OpenURL(PrizeTexts::kLinkAddress); }

void LinkClaimPopup::Show() {
  Core::LoadingOverlay::Instance()->Show();
  GetGameObject()->SetActive(true);
  Refresh();
}

void LinkClaimPopup::Refresh() {
  ShowClaimPart(effect_, false);
  Engine::Ref<LinkClaimPopup> self(this);
  const bool allowed = Managers::AccountManager::Instance()->HasStatusA();
  ScreenAction::Run(
      this, ScreenActionOptions().Id("link claim state").OverlayShownByCaller().HideInline().FailWithHandle(),
      [] { return Http::ActionPopupApiB::Get711(); },
      [self, allowed](std::shared_ptr<Dto::ActionPopupRecord711> state, ScreenActionScope& scope) {
        // A null answer is replaced by a default-built record instead of failing, so both cells
        // are still set up and the window still opens.
        const Dto::ActionPopupRecord711 flags = state ? *state : Dto::ActionPopupRecord711{};
        if (self && self->firstCell_) self->firstCell_->Setup(flags.ClaimedA, allowed, std::string(Keys::kGrantBalance));
        if (self && self->secondCell_) {
          self->secondCell_->Setup(flags.ClaimedB, allowed, std::string(Keys::kLinkClaimSecondKey));
        }
        if (self && self->window_) self->window_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

void LinkClaimPopup::ClaimFirst() {
  // The claim is awaited: only a claim the backend accepted marks the cell and plays the
  // effect, whose completion credits the balance.
  Engine::Ref<LinkClaimPopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("link claim first").FailWithHandle(),
      [] { return Http::ActionPopupApiB::Post712(std::string(Keys::kGrantBalance)); },
      [self] {
        if (!self) return;
        // Switching the object on runs ClaimEffect::OnEnable, which starts the timer that ends in
        // OnEffectDone. OnEffectDone switches it off again, so that a later activation counts as a
        // new enable.
        ShowClaimPart(self->effect_, true);
        if (self->firstCell_) self->firstCell_->MarkClaimed();
      })
      .Forget();
}

void LinkClaimPopup::OnEffectDone() {
  ShowClaimPart(effect_, false);
  Managers::AccountManager::Instance()->AddBalance(PrizeTexts::kLinkEffectCredit);
}

// Sends nothing itself: the claim is posted by ConfirmSecond, reached through the notice's
// callback. Without a registry or a notice the press ends here, so no claim goes out unconfirmed.
void LinkClaimPopup::ClaimSecond() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<NoticePopup> notice = registry ? registry->Get<NoticePopup>() : Engine::Ref<NoticePopup>();
  if (!notice) return;
  Engine::Ref<LinkClaimPopup> self(this);
  notice->ShowWithCallback(std::string(PrizeTexts::kLinkNoticeMessage), [self] {
    if (self) self->ConfirmSecond();
  });
  if (secondCell_) notice->SetReference(secondCell_->GetTransform());
  notice->UseSortingLayerA();
  notice->SetTitle(std::string(PrizeTexts::kLinkNoticeTitle));
  notice->SetButtonText(std::string(PrizeTexts::kLinkNoticeButton));
}

void LinkClaimPopup::ConfirmSecond() {
  Engine::Ref<LinkClaimPopup> self(this);
  auto failed = [](std::exception_ptr failure) {
    // Rethrown only to pick out an ApiException, whose status, error code and response text are
    // logged; a missing error body logs an empty code. The empty catch keeps other exceptions
    // inside the lambda, so they too reach Handle below.
    try {
      std::rethrow_exception(failure);
    } catch (const Http::ApiException& e) {
      Engine::Debug::LogErrorFormat(PrizeTexts::kLinkClaimFailedLog, e.StatusCode(),
                                    e.ErrorBody() ? e.ErrorBody()->Code.value_or(std::string()) : std::string(),
                                    e.ResponseText());
    } catch (...) {
    }
    Game::ApiErrorHandler::Handle(failure);
  };
  ScreenAction::Run(
      this, ScreenActionOptions().Id("link claim second").FailWithOwnLog(failed),
      [] { return Http::ActionPopupApiE::Post1194(); },
      [self]() -> Engine::Task<void> {
        // Marked before the item lookup because the backend has accepted the claim by now; a
        // lookup that throws leaves the cell marked.
        if (self && self->secondCell_) self->secondCell_->MarkClaimed();
        Engine::Task<Services::ContentGetters::Item> lookup = Services::ContentGetters::GetItemAsync(
            std::string(Config::BattleKeys::StackableCategory), std::string(Keys::kLinkClaimItemId));
        Services::ContentGetters::Item definition = co_await std::move(lookup);
        // Comes before the self test, so the item is added even when the popup was destroyed
        // during the lookup; only the info popup needs it alive.
        if (auto state = Managers::PlayerStateManager::TryGetInstance(); state && state->Inventory) {
          state->Inventory->Add(definition, PrizeTexts::kLinkItemAmount);
        }
        if (!self) co_return;
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
          info->ShowFor(self->GetTransform(), std::string(PrizeTexts::kLinkInfoTitle), std::string(PrizeTexts::kLinkInfoMessage));
        }
      })
      .Forget();
}

void LinkClaimPopup::Close() {
  // Deactivated first, so the closed callback finds the popup already off.
  GetGameObject()->SetActive(false);
  if (closed) closed();
}

void LinkClaimPopup::HideEffect() { ShowClaimPart(effect_, false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ClaimEffect)
ENGINE_DEFINE_FIELDS(Tarv::UI::LinkClaimCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::LinkClaimPopup)
