#include "Tarv.UI/Battle/Modes/AttemptPurchasePopup.h"

#include <string_view>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyPanelTexts.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

namespace Texts = ModeLobbyPanelTexts;

void AttemptPurchasePopup::Open(std::string modeKey, std::int32_t price) {
  modeKey_ = std::move(modeKey);
  price_ = price;
  armed_ = true;
  // The second variant's attempts are paid in wallet value B, every other in the balance.
  const std::string_view currency = modeKey_ == Config::KeyTexts::kModeKeySecond
                                        ? Texts::kCurrencyWalletB
                                        : Texts::kCurrencyBalance;
  if (titleText_) titleText_->SetText(std::string(Texts::kAttemptTitle));
  if (messageText_) messageText_->SetText(Engine::Format(Texts::kAttemptPriceFormat, price_, currency));
  GetGameObject()->SetActive(true);
  if (panel_) panel_->SetActive(true);
}

void AttemptPurchasePopup::Confirm() {
  // One confirmation buys one attempt, however often the button is pressed.
  const bool armed = armed_;
  armed_ = false;
  Close();
  if (armed && ConfirmAction) ConfirmAction();
}

void AttemptPurchasePopup::Close() { GetGameObject()->SetActive(false); }

bool AttemptPurchasePopup::IsOpen() const { return GetGameObject()->ActiveSelf(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AttemptPurchasePopup)
