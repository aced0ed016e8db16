#include "Tarv.UI/Shop/Exchange/BalanceExchangePanel.h"

#include <limits>
#include <string>

#include "Tarv.Http/Endpoints/MarkerPanelApiA.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Exchange/BalanceExchangeTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = BalanceExchangeTexts;

std::int64_t ExchangeBalance() { return Managers::AccountManager::Instance()->Balance; }

std::string Decimal(std::int64_t value) { return std::to_string(value); }

// Digits only, at least one: a number the parse refused only for its size.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> BalanceExchangePanel::Converted(std::int64_t amount) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / Texts::kExchangeRate;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min() / Texts::kExchangeRate;
  if (amount > kMax || amount < kMin) return std::nullopt;
  return amount * Texts::kExchangeRate;
}

void BalanceExchangePanel::Awake() {
  window_ = PopupWindow::HostWindow(*this);
  if (exchangeButton_) {
    exchangeButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &BalanceExchangePanel::OnExchange));
  }
  if (amountField_) {
    Engine::Ref<BalanceExchangePanel> self(this);
    amountField_->OnValueChanged().AddListener(Engine::Delegate<std::string>([self](std::string) {
      if (self) self->OnAmountChanged();
    }));
  }
}

void BalanceExchangePanel::OnEnable() { Refresh(); }

void BalanceExchangePanel::Open() {
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

void BalanceExchangePanel::Refresh() {
  if (amountField_) amountField_->SetText("");
  if (previewText_) previewText_->SetText("");
  if (balanceText_) balanceText_->SetText(Decimal(ExchangeBalance()));
}

void BalanceExchangePanel::OnAmountChanged() {
  if (!amountField_ || !previewText_) return;
  const std::string text = amountField_->Text();
  if (text.empty()) {
    previewText_->SetText(std::string(Texts::kExchangePreviewEmpty));
    return;
  }
  const std::int64_t balance = ExchangeBalance();
  std::optional<std::int64_t> amount = Engine::NumberFormat::TryParseInt64(text);
  if (!amount && AllDigits(text)) amount = std::numeric_limits<std::int64_t>::max();
  if (!amount) {
    previewText_->SetText(std::string(Texts::kExchangePreviewEmpty));
    return;
  }
  if (balance < *amount) {
    // Raises this handler again with the capped text, which then previews it.
    amountField_->SetText(Decimal(balance));
    return;
  }
  const std::optional<std::int64_t> converted = Converted(*amount);
  previewText_->SetText(converted ? Decimal(*converted) : std::string(Texts::kExchangePreviewEmpty));
}

void BalanceExchangePanel::ShowAlert(std::string_view message) {
  if (Engine::Ref<AlertPopup> alert =
          PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kExchangeAlertTitle), std::string(message));
  }
}

void BalanceExchangePanel::OnExchange() {
  const std::string text = amountField_ ? amountField_->Text() : std::string();
  if (text.empty()) return ShowAlert(Texts::kExchangeEmpty);
  const std::optional<std::int64_t> amount = Engine::NumberFormat::TryParseInt64(text);
  if (!amount) return ShowAlert(Texts::kExchangeInvalid);
  if (ExchangeBalance() < *amount) return ShowAlert(Texts::kExchangeInsufficient);
  if (*amount <= 0) return ShowAlert(Texts::kExchangeInvalid);
  const std::optional<std::int64_t> converted = Converted(*amount);
  if (!converted) return ShowAlert(Texts::kExchangeInvalid);
  Engine::Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  std::string message = std::string(Texts::kExchangeConfirmL1) +
                        Libs::TextUtil::WrapStyleA(Decimal(*amount)) +
                        std::string(Texts::kExchangeConfirmL2) +
                        Libs::TextUtil::WrapStyleB(Decimal(*converted)) +
                        std::string(Texts::kExchangeConfirmL3);
  Engine::Ref<BalanceExchangePanel> self(this);
  const std::int64_t captured = *amount;
  dialog->ShowWithConfirm(std::string(Texts::kExchangeConfirmTitle), std::move(message),
                          [self, captured] {
                            if (self) self->ExchangeAsync(captured);
                          });
}

void BalanceExchangePanel::ExchangeAsync(std::int64_t amount) {
  const std::optional<std::int64_t> converted = Converted(amount);
  if (!converted) return;
  Engine::Ref<BalanceExchangePanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kExchangeId)).HideInline(),
      [amount] { return Http::MarkerPanelApiA::Post917(amount); },
      [self, amount, converted = *converted](ScreenActionScope& scope) {
        Managers::AccountManager::Instance()->AddBalance(-amount);
        Managers::PlayerStateManager::Instance()->AddWalletValueB(converted);
        if (Engine::Ref<AlertPopup> alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kExchangeDoneTitle),
                              std::string(Texts::kExchangeDone));
        }
        if (self) self->Refresh();
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::BalanceExchangePanel)
