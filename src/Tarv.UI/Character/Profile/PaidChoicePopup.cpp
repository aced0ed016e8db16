/*
 * Sells a change of one profile setting to another of a fixed list of choices. Show marks the
 * current choice and clears the pick, Choose records a button, Confirm checks the balance and asks
 * in a dialog, and Purchase posts the key, then updates balance and profile. The server and the
 * opener get the key, while the profile holds a code, with ChoiceCodeMap translating between the
 * two. The opener's callback waits in onDone_ until a purchase succeeds or Cancel drops it.
 */
#include "Tarv.UI/Character/Profile/PaidChoicePopup.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/ChoiceCodeMap.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Profile/HubMailTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace ChoiceTexts = HubMailTexts;

}  // namespace

// The name at index i belongs to the key at index i, so both tables must keep the same order.
std::string PaidChoicePopup::DisplayName(std::string_view key) {
  for (std::size_t i = 0; i < Keys::kPaidChoiceKeys.size(); ++i) {
    if (Keys::kPaidChoiceKeys[i] == key) return std::string(ChoiceTexts::kPaidChoiceNames[i]);
  }
  return std::string(key);
}

void PaidChoicePopup::Awake() {
  PopupScreen::Awake();
  if (canvas_) canvas_->SetSortingLayerName(std::string(ChoiceTexts::kPaidChoiceLayer));
}

void PaidChoicePopup::Start() {
  HookPopupClose();
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PaidChoicePopup::Confirm));
    confirmButton_->SetInteractable(false);
  }
  if (cancelButton_) cancelButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PaidChoicePopup::Cancel));
  // The click handlers hold a Ref and test it, so a click that comes after the popup is destroyed
  // does nothing.
  Engine::Ref<PaidChoicePopup> self(this);
  for (const Engine::Ref<TabButton>& button : choiceButtons_) {
    if (!button) continue;
    button->OnClick().Add([self](Engine::Ref<TabButton> clicked) {
      if (self) self->Choose(clicked);
    });
  }
}

// Works the price out anew at each call; with no account manager the price without status applies.
std::int32_t PaidChoicePopup::GetPrice() const {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  return account && account->HasStatusA() ? priceWithStatus_ : priceWithoutStatus_;
}

void PaidChoicePopup::Show(std::optional<std::string> currentCode, std::function<void(std::string)> onDone) {
  currentCode_ = currentCode.value_or(std::string());
  onDone_ = std::move(onDone);
  chosen_ = {};
  if (confirmButton_) confirmButton_->SetInteractable(false);
  GetGameObject()->SetActive(true);
  // A code the map does not know is compared with the keys as it is.
  const std::string marked(Config::ChoiceCodeMap::ToChoice(currentCode_).value_or(currentCode_));
  // Buttons and keys pair up by position, up to the shorter list: with four buttons and five keys
  // the fifth key is not offered, and a sixth button would be left untouched.
  const std::size_t count = std::min(choiceButtons_.size(), Keys::kPaidChoiceKeys.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Engine::Ref<TabButton>& button = choiceButtons_[i];
    if (!button) continue;
    button->Init(std::string(Keys::kPaidChoiceKeys[i]));
    button->SetHover(false);
    button->SetSelected(Keys::kPaidChoiceKeys[i] == marked);
  }
  popup_->Show();
}

// Hover marks the new pick, while the selected look set in Show stays on the current choice. A
// second click on the picked button changes nothing.
void PaidChoicePopup::Choose(const Engine::Ref<TabButton>& button) {
  if (!button || (chosen_ && chosen_.Get() == button.Get())) return;
  if (chosen_) chosen_->SetHover(false);
  chosen_ = button;
  chosen_->SetHover(true);
  if (confirmButton_) confirmButton_->SetInteractable(true);
}

void PaidChoicePopup::Cancel() {
  onDone_ = nullptr;
  chosen_ = {};
  popup_->Hide();
}

void PaidChoicePopup::Confirm() {
  if (!chosen_) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  const std::int32_t price = GetPrice();
  // With a price of 1000 and a balance of 999 the link popup opens and the purchase ends here; the
  // pick and the callback stay for another try.
  if (Managers::AccountManager::Instance()->Balance < price) {
    if (Engine::Ref<LinkPopup> link = registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)
                                               : Engine::Ref<LinkPopup>()) {
      link->Show();
    }
    return;
  }
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog) : Engine::Ref<MessageDialog>();
  if (!dialog) return;
  // The key is copied for the dialog's callback, so a later change of the pick does not alter what
  // the player confirmed.
  const std::string key = chosen_->Payload();
  Engine::Ref<PaidChoicePopup> self(this);
  dialog->ShowWithConfirm(std::string(ChoiceTexts::kPaidChoiceTitle),
                          Engine::Format(ChoiceTexts::kPaidChoiceMessage, DisplayName(key), price), [self, key] {
                            if (self) self->Purchase(key);
                          });
}

void PaidChoicePopup::Purchase(std::string key) {
  Engine::Ref<PaidChoicePopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("paid choice").FailWithHandle(),
      [key] { return Http::OverlayDetailApi::Post552(key); },
      [self, key] {
        if (!self) return;
        Managers::AccountManager::Instance()->AddBalance(-static_cast<std::int64_t>(self->GetPrice()));
        const std::string code(Config::ChoiceCodeMap::ToCode(key).value_or(key));
        // The profile keeps the choice's code in its text C.
        if (auto state = Managers::PlayerStateManager::TryGetInstance(); state && state->Profile) {
          state->Profile->TextC = code;
        }
        // The callback is moved out and cleared before it runs, so it is called at most once and
        // may itself call Show without its new callback being wiped.
        std::function<void(std::string)> done = std::move(self->onDone_);
        self->onDone_ = nullptr;
        self->popup_->Hide();
        if (done) done(key);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PaidChoicePopup)
