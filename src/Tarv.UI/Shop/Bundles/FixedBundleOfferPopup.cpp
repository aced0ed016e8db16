/*
 * Fills two rows of reward cells from fixed id lists and carries out the purchase of either
 * bundle. Show resets the payment choice, refreshes both offers and starts the cell loads without
 * waiting for them. Purchase turns the chosen payment into a price and an id list, sends the
 * request, and only then loads the items, debits and grants. An id's position in its list decides
 * its category, so the lists and Categories() must keep the same order.
 */
#include "Tarv.UI/Shop/Bundles/FixedBundleOfferPopup.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = BundleOfferTexts;

// The parameter is a reference to an array of exactly kItems texts, so a list of another length
// does not compile.
std::vector<std::string> Ids(const std::string_view (&ids)[FixedBundleOfferPopup::kItems]) {
  return {ids, ids + FixedBundleOfferPopup::kItems};
}

}  // namespace

const std::array<std::string_view, FixedBundleOfferPopup::kItems>&
FixedBundleOfferPopup::Categories() {
  // The two variant categories first, then the outfit and the equipment category.
  static const std::array<std::string_view, kItems> categories = {
      Data::DataTexts::kCategory3, Data::DataTexts::kCategory4, Data::DataTexts::kCategory2,
      Data::DataTexts::kCategory1};
  return categories;
}

FixedBundleOfferPopup::FixedBundleOfferPopup()
    : BundleOfferBase({.walletPrice = kWalletPrice,
                       .balancePrice = kBalancePrice,
                       .statusABalancePrice = kStatusABalancePrice,
                       .title = Texts::kBundleTitle,
                       .boughtMessage = Texts::kBundleBoughtMessage,
                       .linkAddress = Texts::kBundleLinkAddress}),
      walletIds_(Ids(Texts::kBundleWalletIds)),
      balanceIds_(Ids(Texts::kBundleBalanceIds)) {
  chosenPayment_ = std::string(Texts::kBundleNoPayment);
}

std::string FixedBundleOfferPopup::WithVariantSuffix(std::size_t position, const std::string& id) {
  const auto& profile = Managers::PlayerStateManager::Instance()->Profile;
  // Without a loaded profile the player counts as not variant B.
  const bool variantB = profile && profile->IsVariantB();
  // An id that resolves to nothing becomes an empty string, not an error.
  return Services::ContentGetters::ResolveVariantId(Categories()[position], id, variantB)
      .value_or(std::string());
}

void FixedBundleOfferPopup::Show(const OptionalStatus& status) {
  // A choice left from an earlier showing would pass the condition in Purchase, so each showing
  // starts again from "none".
  chosenPayment_ = std::string(Texts::kBundleNoPayment);
  status_ = status;
  statusA_ = Managers::AccountManager::Instance()->HasStatusA();
  RefreshWalletOffer();
  FillCells(walletCells_, walletIds_);
  RefreshBalanceOffer();
  FillCells(balanceCells_, balanceIds_);
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void FixedBundleOfferPopup::FillCells(const std::vector<Engine::Ref<RewardCellView>>& cells,
                                      const std::vector<std::string>& ids) {
  // The shortest list sets the end: with three cells and four ids, the fourth id is not shown.
  for (std::size_t i = 0; i < kItems && i < cells.size() && i < ids.size(); ++i) {
    Engine::Ref<RewardCellView> cell = cells[i];
    if (!cell || ids[i].empty()) continue;
    const std::string category(Categories()[i]);
    // Not awaited: each cell fills when its item arrives; a missing one keeps its look.
    [](Engine::Ref<RewardCellView> cell, std::string category,
       std::string id) -> Engine::Task<void> {
      // Cell, category and id are parameters, not captures: the coroutine keeps its own copies,
      // while the lambda object is gone once this statement ends.
      auto definition = co_await Services::ContentGetters::GetItemAsync(category, id);
      // The cell may have been destroyed during the load, so it is checked again here.
      if (cell && definition) cell->Show(definition, category, 1);
    }(cell, category, WithVariantSuffix(i, ids[i]))
                              .Forget();
  }
}

void FixedBundleOfferPopup::Purchase() {
  // Payment, price and ids are fixed before the request starts, so a later change of choice cannot
  // debit one bundle and grant the other.
  const bool wallet = chosenPayment_ == Keys::kGrantWalletB;
  const std::int64_t price = wallet ? kWalletPrice : BalancePrice();
  const std::vector<std::string> ids = wallet ? walletIds_ : balanceIds_;
  Engine::Ref<FixedBundleOfferPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBundlePurchaseId))
          .When([self] { return self && self->chosenPayment_ != Texts::kBundleNoPayment; })
          .HideInline()
          .FailWithBareReport(),
      [wallet] {
        return Http::PlayerScreenApi::Post1009(
            std::string(wallet ? Texts::kBundleWalletPayment : Texts::kBundleBalancePayment));
      },
      [self, wallet, price, ids,
       terms = OfferTerms()](ScreenActionScope& scope) -> Engine::Task<void> {
        // One by one, in position order; an item without a definition is not granted.
        std::vector<Engine::Ref<Data::DataDefinition>> items;
        // The index pairs id and category: "weekly_badge" at position 2 is looked up in
        // kCategory2.
        for (std::size_t i = 0; i < kItems && i < ids.size(); ++i) {
          if (ids[i].empty()) continue;
          auto definition = co_await Services::ContentGetters::GetItemAsync(
              std::string(Categories()[i]), WithVariantSuffix(i, ids[i]));
          if (definition) items.push_back(definition);
        }
        Debit(wallet, price);
        GrantAndAlert(items, terms);
        // The steps above use captured values and no popup object; only this mark needs the popup,
        // which may be gone by now.
        if (self) self->MarkBought(wallet);
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::FixedBundleOfferPopup)
