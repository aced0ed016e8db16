/*
 * Runs the rename dialog for one roster entry, from opening to the paid result. Show stores the
 * entry's key and the ticket count, and Confirm later works from both. Confirm checks the name
 * first and the tickets second, and only then sends the backend call, whose success handler takes
 * the tickets, raises OnRenamed and hides the window. The spawned visual is cleared when the
 * window closes and when the component is disabled.
 */
#include "Tarv.UI/Character/Roster/RosterRenamePopup.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;
namespace Keys = Config::KeyTexts;

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

// If the registry has no alert popup the message is dropped and the caller carries on.
void Alert(std::string_view message, bool animated) {
  Engine::Ref<AlertPopup> alert =
      PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup);
  if (!alert) return;
  if (animated) {
    alert->ShowAnimated(std::string(Texts::kRenameTitle), std::string(message));
  } else {
    alert->Show(std::string(Texts::kRenameTitle), std::string(message));
  }
}

}  // namespace

// The length is counted in UTF-16 units, not bytes or visible characters: ten emoji of two units
// each just fit the limit of 20, eleven are too long.
RosterRenamePopup::NameCheck RosterRenamePopup::CheckName(std::string_view name) {
  if (name.empty()) return NameCheck::Empty;
  if (Engine::Utf8::Utf16Length(name) > static_cast<std::size_t>(Texts::kNameMaxUnits)) {
    return NameCheck::TooLong;
  }
  return NameCheck::Ok;
}

std::int64_t RosterRenamePopup::Price(bool statusA) {
  return statusA ? Texts::kRenamePriceStatusA : Texts::kRenamePrice;
}

void RosterRenamePopup::Awake() {
  // Show uses window_ without a check, so Awake must have run before the first Show.
  window_ = PopupWindow::HostWindow(*this);
  Engine::Ref<RosterRenamePopup> self(this);
  window_->OnClose().Add([self] {
    if (self) self->ClearVisual();
  });
  // Both confirm buttons lead to the same Confirm; the price comes from the account status read
  // there, not from the button pressed.
  for (const Engine::Ref<Engine::Button>* button : {&confirmButton_, &confirmButtonA_}) {
    if (*button) {
      (*button)->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RosterRenamePopup::Confirm));
    }
  }
  if (linkButton_) {
    linkButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RosterRenamePopup::OpenLink));
  }
  if (shopButton_) {
    shopButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RosterRenamePopup::OpenShop));
  }
}

void RosterRenamePopup::OnDisable() { ClearVisual(); }

void RosterRenamePopup::ClearVisual() {
  if (visual_) visual_->Clear();
}

void RosterRenamePopup::Show(std::string key) {
  key_ = std::move(key);
  if (nameInput_) nameInput_->SetText("");
  GetGameObject()->SetActive(true);
  window_->Show();
  LoadVisual();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // A missing inventory counts as zero tickets, so Confirm then ends at the link popup.
  amount_ = state->Inventory ? state->Inventory->GetAmount(std::string(Keys::kRenameItemId)) : 0;
  if (amountText_) amountText_->SetText(std::to_string(amount_));
  const bool statusA = Managers::AccountManager::Instance()->HasStatusA();
  // Exactly one confirm button is shown, chosen by status A. The link button needs both a missing
  // status A and permission for external links.
  SetShown(confirmButtonA_, statusA);
  SetShown(confirmButton_, !statusA);
  SetShown(linkButton_, !statusA && Config::ConfigValues::ExternalLinksAllowed());
}

void RosterRenamePopup::LoadVisual() {
  // The visual is decoration: a failure is logged and the popup works on without it.
  try {
    // Thrown to reach the catch below, so a missing host is logged like other failures here and
    // Show goes on to the ticket count.
    if (!visualHost_) throw Engine::InvalidOperationError(std::string(Texts::kNoVisualHostLog));
    visual_ = SpawnedVisualView::Require(visualHost_->GetTransform(),
                                         std::string(Texts::kVisualLayer), kVisualOrder);
    visual_->LoadAsync(key_, kVisualScale, Engine::Vector3(0.0f, -100.0f, 0.0f)).Forget();
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, this);
  }
}

std::string RosterRenamePopup::TypedName() const {
  return nameInput_ ? nameInput_->Text() : std::string();
}

// A failed check returns before the backend call and leaves the popup open with the typed text, so
// the player can correct it and confirm again.
void RosterRenamePopup::Confirm() {
  const std::string name = TypedName();
  switch (CheckName(name)) {
    case NameCheck::Empty:
      Alert(Texts::kRenameEmpty, false);
      return;
    case NameCheck::TooLong:
      Alert(Texts::kRenameTooLong, false);
      return;
    case NameCheck::Ok:
      break;
  }
  // With 4 tickets held, a player with status A (price 3) passes, while one without it (price 5)
  // gets the link popup. The success handler captures this price, so the amount taken is the
  // amount checked even if the status changes during the call.
  const std::int64_t price = Price(Managers::AccountManager::Instance()->HasStatusA());
  // The amount read when the popup opened: tickets gained since count from the next opening.
  if (amount_ < price) {
    if (Engine::Ref<LinkPopup> link =
            PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return;
  }
  // The call may outlast the popup's current state: the key is copied because another Show would
  // replace key_, and the handler goes through a Ref that it tests before use.
  Engine::Ref<RosterRenamePopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("roster rename").HideInline().FailWithHandle(),
      [key = key_, name] { return Http::BattleFlowApi::Post1101(key, name); },
      [self, price](ScreenActionScope& scope) {
        // The tickets are taken outside the test of self, because the backend has already accepted
        // the rename even if the popup is gone.
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        if (state->Inventory) state->Inventory->AddStackable(std::string(Keys::kRenameItemId), -price);
        if (self && self->OnRenamed) self->OnRenamed(self->TypedName());
        Alert(Texts::kRenamed, true);
        scope.HideOverlay();
        if (self && self->window_) self->window_->Hide();
      })
      .Forget();
}

// The page where tickets are earned: the links panel's first link.
void RosterRenamePopup::OpenLink() {
  // Checked again at the click, so the page stays closed where links are not allowed, whatever the
  // button's state.
  if (Config::ConfigValues::ExternalLinksAllowed()) {
    Engine::Application::OpenURL(UiKitTexts::kLinkAddresses[0]);
  }
}

void RosterRenamePopup::OpenShop() { Core::ScreenNavigator::OpenLinkOnlyScene2(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RosterRenamePopup)
