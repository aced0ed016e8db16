/*
 * Lets the player pick some of the profile's part ids and pay with an inventory item to have the
 * parts replaced. Show resets the popup and hooks one toggle per part, the toggles feed Pick and
 * Unpick, and these keep chosen_ and redraw the slots from it. Pay checks the pick and the item
 * count, then hands over to the confirmation popup, which leads to Submit. Submit posts the ids,
 * stores the answer, spends the item and closes. Closing plays the close state first and
 * deactivates the object after a delay.
 */
#include "Tarv.UI/Character/Profile/PartChangePopup.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/Endpoints/OverlayViewRecord357.h"
#include "Tarv.Http/Endpoints/OverlayViewApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Profile/HubMailTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace PartTexts = HubMailTexts;

// Buttons are optional here: one that the prefab leaves unset is skipped.
void ShowPartButton(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}

bool PartStatusA() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  return account && account->HasStatusA();
}

// Without a player state or inventory the count is 0, which is below either price, so Pay then
// leads to the link popup.
std::int64_t PartPriceItems() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Inventory) return 0;
  return state->Inventory->GetAmount(std::string(Keys::kPartChangeItemId));
}

}  // namespace

std::int64_t PartChangePopup::Price(bool statusA) {
  return statusA ? PartTexts::kPartChangeStatusPrice : PartTexts::kPartChangePrice;
}

// The window is found by its child name and the animator on this same object, so neither is a
// prefab field. Both may be missing, and later uses check for that.
void PartChangePopup::Awake() {
  if (Engine::Ref<Engine::Transform> window = GetTransform()->Find(PopupNames::kWindow)) {
    window_ = window->GetComponent<PopupWindow>();
  }
  animator_ = GetComponent<Engine::Animator>();
  // The window stays active when hidden, so the close state can play before the popup goes.
  if (window_) window_->SetKeepActive(true);
}

void PartChangePopup::Start() {
  Engine::Ref<PartChangePopup> self(this);
  if (window_) {
    window_->OnClose().Add([self] {
      if (self) self->Closing();
    });
  }
  // Both pay buttons run the same Pay. The price comes from the status at that moment, not from
  // the button pressed.
  for (const Engine::Ref<Engine::Button>& pay : {payButton_, statusPayButton_}) {
    if (pay) pay->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PartChangePopup::Pay));
  }
  if (linkButton_) linkButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PartChangePopup::OpenLink));
  if (contentButton_) {
    contentButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PartChangePopup::OpenContent));
  }
}

void PartChangePopup::Show() {
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
  PlayOpenAnimation();
  // Reset must come before the loop below: it sizes tokens_ to the toggles, unhooks the handlers
  // of the previous Show and hides the toggles that the loop may turn on again.
  Reset();
  if (countLabel_) countLabel_->SetText(std::to_string(PartPriceItems()));
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // Without a profile the toggles stay hidden as Reset left them, so nothing can be picked.
  if (!state || !state->Profile) return;
  const std::optional<std::string> parts[] = {state->Profile->SelectedA, state->Profile->SelectedB,
                                              state->Profile->SelectedC};
  Engine::Ref<PartChangePopup> self(this);
  // Toggle i stands for part i, and a part without an id leaves its toggle hidden. With ids only
  // in the first and third part, toggles 0 and 2 show and toggle 1 does not.
  for (std::size_t i = 0; i < toggles_.size() && i < std::size(parts); ++i) {
    const Engine::Ref<KeyedToggleButton>& toggle = toggles_[i];
    if (!toggle || !parts[i]) continue;
    toggle->GetGameObject()->SetActive(true);
    toggle->SetKey(*parts[i]);
    tokens_[i][0] = toggle->OnSelected().Add([self](Engine::Ref<KeyedToggleButton> picked) {
      if (self) self->Pick(picked);
    });
    tokens_[i][1] = toggle->OnDeselected().Add([self](Engine::Ref<KeyedToggleButton> unpicked) {
      if (self) self->Unpick(unpicked);
    });
  }
}

void PartChangePopup::Reset() {
  chosen_.clear();
  for (const Engine::Ref<ImageSwitcher>& slot : slots_) {
    if (slot) slot->GetGameObject()->SetActive(false);
  }
  for (const Engine::Ref<KeyedToggleButton>& toggle : toggles_) {
    if (toggle) toggle->GetGameObject()->SetActive(false);
  }
  if (extra_) extra_->SetActive(false);
  const bool statusA = PartStatusA();
  ShowPartButton(linkButton_, !statusA);
  ShowPartButton(statusPayButton_, statusA);
  ShowPartButton(payButton_, !statusA);
  // Gives each toggle a token pair before the loop reads it; on the first Show these are default
  // tokens, as nothing has been hooked yet.
  tokens_.resize(toggles_.size());
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    const Engine::Ref<KeyedToggleButton>& toggle = toggles_[i];
    if (!toggle) continue;
    toggle->OnSelected().Remove(tokens_[i][0]);
    toggle->OnDeselected().Remove(tokens_[i][1]);
    tokens_[i] = {};
    // Deselected only after its handlers are removed, so clearing the toggle cannot call Unpick.
    toggle->Deselect();
  }
}

// An id already in chosen_ is not added again, so two parts with the same id send it once. New ids
// go to the end, which keeps the order of picking.
void PartChangePopup::Pick(const Engine::Ref<KeyedToggleButton>& toggle) {
  if (!toggle || std::find(chosen_.begin(), chosen_.end(), toggle->Key()) != chosen_.end()) return;
  chosen_.push_back(toggle->Key());
  RedrawSlots();
}

void PartChangePopup::Unpick(const Engine::Ref<KeyedToggleButton>& toggle) {
  if (!toggle) return;
  auto found = std::find(chosen_.begin(), chosen_.end(), toggle->Key());
  if (found == chosen_.end()) return;
  chosen_.erase(found);
  RedrawSlots();
}

// Slot i shows the pick at index i, and slots past the last pick are hidden. After picking x, y
// and z, unpicking x moves y and z to slots 0 and 1 and hides slot 2.
void PartChangePopup::RedrawSlots() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Engine::Ref<ImageSwitcher>& slot = slots_[i];
    if (!slot) continue;
    slot->GetGameObject()->SetActive(i < chosen_.size());
    if (i < chosen_.size()) slot->SetByKey(chosen_[i]);
  }
}

void PartChangePopup::Pay() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (chosen_.empty()) {
    if (Engine::Ref<AlertPopup> alert = registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                                                 : Engine::Ref<AlertPopup>()) {
      alert->Show(std::string(PartTexts::kPartChangeNoneTitle), std::string(PartTexts::kPartChangeNoneMessage));
    }
    return;
  }
  // With one item in the inventory, status A passes (1 is not below 1), while without it 1 is
  // below 5 and the link popup opens instead.
  if (PartPriceItems() < Price(PartStatusA())) {
    if (Engine::Ref<LinkPopup> link = registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)
                                               : Engine::Ref<LinkPopup>()) {
      link->Show();
    }
    return;
  }
  if (!confirm_) return;
  Engine::Ref<PartChangePopup> self(this);
  // Nothing is sent or spent yet; Submit runs when the confirmation popup calls back, and only if
  // this popup still exists.
  confirm_->Show([self] {
    if (self) self->Submit();
  });
}

void PartChangePopup::Submit() {
  std::string joined;
  // The separator goes only between ids: x and y become x, separator, y, and a single id is sent
  // bare. The text is built before the request, so later changes to chosen_ do not affect it.
  for (const std::string& id : chosen_) {
    if (!joined.empty()) joined += Keys::kPartChangeSeparator;
    joined += id;
  }
  Engine::Ref<PartChangePopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("part change").HideInline().FailWithHandle(),
      [joined] { return Http::OverlayViewApi::Post357(joined); },
      [self](std::shared_ptr<Dto::OverlayViewRecord357> answer, ScreenActionScope& scope) {
        const Dto::OverlayViewRecord357 parts = answer ? *answer : Dto::OverlayViewRecord357{};
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        // Parts and price are booked before the check of self, because the server has already made
        // the change even if the popup has been destroyed meanwhile.
        state->SetPartIds(parts.PartA, parts.PartB, parts.PartC);
        // The status is asked again: it may have changed while the request was out.
        state->Inventory->AddStackable(std::string(Keys::kPartChangeItemId), -Price(PartStatusA()));
        scope.HideOverlay();
        if (!self) return;
        // The opener is told before the close animation starts, when the new part ids are already
        // in the player state.
        if (self->done) self->done();
        self->Closing();
      })
      .Forget();
}

void PartChangePopup::Closing() {
  PlayCloseAnimation();
  Engine::Ref<PartChangePopup> self(this);
  // The delay gives the close state time to play, since deactivating the object at once would cut
  // it off. The popup may be destroyed during the wait, hence the check of the Ref.
  Core::CoroutineHost::RunAfterUnscaled(
      [self] {
        if (self) self->GetGameObject()->SetActive(false);
      },
      PartTexts::kPartChangeCloseSeconds);
}

void PartChangePopup::PlayOpenAnimation() {
  if (animator_) animator_->Play(PartTexts::kPartChangeOpenState);
}

void PartChangePopup::PlayCloseAnimation() {
  if (animator_) animator_->Play(PartTexts::kPartChangeCloseState);
}

void PartChangePopup::OpenLink() { Engine::Application::OpenURL(PartTexts::kPartChangeAddress); }

// The content shortcut is the same scene the roster rename popup's shop button opens.
void PartChangePopup::OpenContent() { Core::ScreenNavigator::OpenLinkOnlyScene2(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PartChangePopup)
