/*
 * Gates a purchase on the price: a shortfall ends at a link popup, and a price that is met goes to
 * a confirm dialog.
 */
#include "Tarv.UI/Shop/Bundles/BundlePurchaseQuestion.h"

#include <utility>

#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"

namespace Tarv::UI::BundlePurchaseQuestion {

bool Ask(std::int64_t held, std::int64_t price, bool wallet, std::string title,
         std::function<void()> confirmed) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // Holding exactly the price is enough: 3500 held for 3500 asks the question, 3499 opens the link
  // popup.
  if (held < price) {
    if (wallet) {
      if (auto link = registry->GetByName<LinkPopupBase>(PopupNames::kContentLinkPopupB)) {
        link->Show();
      }
    } else if (auto link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return false;
  }
  if (auto dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
    dialog->ShowWithConfirm(
        std::move(title),
        std::string(BundleOfferTexts::kOfferPricePrefix) + std::to_string(price) +
            std::string(wallet ? BundleOfferTexts::kWalletSuffix : BundleOfferTexts::kBalanceSuffix),
        std::move(confirmed));
  }
  // True says that the price is met, not that the player agreed: the answer arrives later through
  // confirmed, which does not run if no dialog is registered.
  return true;
}

}  // namespace Tarv::UI::BundlePurchaseQuestion
