/*
 * Shows a wallet bundle and a balance bundle on cells and dressed figures, and runs the purchase
 * of either one. Show stores the entry, the status and the player's status A, then Load starts
 * both previews and opens the popup once both have finished. A buy press reaches Purchase through
 * the base class's confirmation, which has put the payment into chosenPayment_. After the answer
 * the purchase debits, collects the items in order, grants them and marks the bundle bought.
 * Cells, categories and ids share one position index.
 */
#include "Tarv.UI/Shop/Bundles/BundleOfferScreen.h"

#include <memory>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/MenuBar/BundleOfferTable.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"

namespace Tarv::UI {
namespace {

namespace OfferKeys = Config::KeyTexts;
namespace OfferTexts = BundleOfferTexts;
namespace OfferTable = BundleOfferTable;

using Id = std::optional<std::string>;

bool BundleIdPresent(const Id& id) { return id && !id->empty(); }

std::string BundleCategory(std::size_t position) {
  return std::string(OfferTable::kCategories[position]);
}

Id BundleSuffixed(const Id& id, bool variantB) {
  // An absent or empty id comes back as it is, so it stays recognisable as missing.
  if (!BundleIdPresent(id)) return id;
  return BundleOfferScreen::WithVariantSuffix(*id, variantB);
}

Id BundleConcat(const Id& id, std::string_view text) {
  // Only an absent id passes through; the ending is simply appended, without the lookup that
  // BundleSuffixed goes through.
  if (!id) return id;
  return *id + std::string(text);
}

// The ids of the five cells in position order.
std::array<Id, BundleOfferScreen::kItems> BundleCellIds(const BundleContents& bundle) {
  // The order matters: callers give the variant ending to positions 0 and 1, the two outfits, and
  // take each category by position.
  return {bundle.OutfitId, bundle.SecondOutfitId, bundle.ThirdItemId, bundle.FourthItemId,
          bundle.FifthItemId};
}

// One character wearing the bundle: the second outfit as the base visual, the fourth item
// two-sided, the third posed and the first outfit as the body, each outfit with the ending of
// the character's own variant. A preview the document lacks is skipped.
Engine::Task<void> BundleDressAsync(Engine::Ref<DataGame::CharacterAppearance> preview,
                                    bool variantB, const BundleContents& bundle, Id outfit,
                                    std::string_view colours) {
  // A finished task lets callers put the result into their WhenAll list without a test.
  if (!preview) return Engine::CompletedTask();
  const std::string_view ending =
      variantB ? OfferTable::kVariantBEnding : OfferTable::kVariantAEnding;
  return DataGame::AppearanceLoader::ApplyAsync(
      preview, std::string(variantB ? Config::BattleKeys::VariantB : OfferTexts::kVariantAText),
      BundleConcat(bundle.SecondOutfitId, ending), bundle.FourthItemId, bundle.ThirdItemId,
      BundleConcat(outfit, ending), std::string(colours), std::nullopt);
}

}  // namespace

// The terms hold views of the texts, so whatever is passed here has to outlive the screen.
BundleOfferScreen::BundleOfferScreen()
    : BundleOfferBase({.walletPrice = kWalletPrice,
                       .balancePrice = kBalancePrice,
                       .statusABalancePrice = kStatusABalancePrice,
                       .title = OfferTexts::kTitle,
                       .boughtMessage = OfferTexts::kBoughtMessage,
                       .linkAddress = OfferTexts::kLinkAddress}) {}

bool BundleOfferScreen::PlayerIsVariantB() {
  const auto& profile = Managers::PlayerStateManager::Instance()->Profile;
  return profile && profile->IsVariantB();
}

// Category 0 is used for both outfits. When the resolver returns nothing, the result is an empty
// string, which the item loads treat as absent.
std::string BundleOfferScreen::WithVariantSuffix(const std::string& id, bool variantB) {
  // The content getters' variant ids: the same ending the fixed bundle offer gives its outfits.
  return Services::ContentGetters::ResolveVariantId(OfferTable::kCategories[0], id, variantB)
      .value_or(std::string());
}

void BundleOfferScreen::Show(const OptionalEntry& entry, const OptionalStatus& status) {
  status_ = status;
  entry_ = entry;
  // A payment chosen in an earlier showing must not satisfy Purchase's condition in this one.
  chosenPayment_.clear();
  statusA_ = Managers::AccountManager::Instance()->HasStatusA();
  Load();
}

Engine::Task<void> BundleOfferScreen::ShowItemAsync(Engine::Ref<RewardCellView> cell, Id id,
                                                    std::string category, std::int64_t count) {
  if (!BundleIdPresent(id)) co_return;
  auto definition = co_await Services::ContentGetters::GetItemAsync(category, id);
  if (definition && cell) cell->Show(definition, category, count);
}

// The list is shared so that it stays alive for this coroutine across the await. It appends on
// arrival, so the order holds only if callers await one call before the next.
Engine::Task<void> BundleOfferScreen::AddItemAsync(std::shared_ptr<std::vector<Item>> items, Id id,
                                                   std::string category) {
  if (!BundleIdPresent(id)) co_return;
  auto definition = co_await Services::ContentGetters::GetItemAsync(std::move(category), id);
  if (definition) items->push_back(definition);
}

void BundleOfferScreen::Load() {
  Engine::Ref<BundleOfferScreen> self(this);
  // Both previews complete, or neither shows: a failed one hides the overlay, leaves the
  // screen as it was (closed) and is handled; nothing is bought by a preview.
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(OfferTexts::kLoadId)).HideInline().FailWithHandle(),
      [self]() -> Engine::Task<void> {
        // Both calls run their refresh right away and return tasks for the loads, so buttons and
        // markers are set before the popup opens.
        std::vector<Engine::Task<void>> both;
        both.push_back(self->ShowWalletBundleAsync());
        both.push_back(self->ShowBalanceBundleAsync());
        return Engine::WhenAll(std::move(both));
      },
      [self](ScreenActionScope& scope) {
        scope.HideOverlay();
        if (!self) return;
        self->GetGameObject()->SetActive(true);
        if (self->popup_) self->popup_->Show();
      })
      .Forget();
}

Engine::Task<void> BundleOfferScreen::ShowWalletBundleAsync() {
  RefreshWalletOffer();
  const BundleContents bundle = bundles_.WalletBundle;
  const bool variantB = PlayerIsVariantB();
  std::vector<Engine::Task<void>> loads;
  const auto ids = BundleCellIds(bundle);
  for (std::size_t i = 0; i < kItems; ++i) {
    // A position without an id or without a cell is passed over: with three cells, positions 3 and
    // 4 load nothing.
    if (!ids[i] || i >= walletCells_.size()) continue;
    loads.push_back(ShowItemAsync(
        walletCells_[i], i < 2 ? BundleSuffixed(ids[i], variantB) : ids[i], BundleCategory(i), 1));
  }
  loads.push_back(BundleDressAsync(walletPreviewB_, true, bundle, bundle.OutfitId,
                                   OfferTexts::kWalletPreviewColours));
  loads.push_back(BundleDressAsync(walletPreviewA_, false, bundle, bundle.OutfitId,
                                   OfferTexts::kWalletPreviewColours));
  return Engine::WhenAll(std::move(loads));
}

Engine::Task<void> BundleOfferScreen::ShowBalanceBundleAsync() {
  RefreshBalanceOffer();
  const BundleContents bundle = bundles_.BalanceBundle;
  const bool variantB = PlayerIsVariantB();
  // Stays empty unless the bundle has an alternate bundle and that one names an outfit.
  const Id alternate = bundle.AlternateBundle && bundle.AlternateBundle->OutfitId
                           ? bundle.AlternateBundle->OutfitId
                           : Id();
  std::vector<Engine::Task<void>> loads;
  auto ids = BundleCellIds(bundle);
  // A player of variant A sees the alternate outfit where the bundle has one.
  if (!variantB && alternate) ids[0] = alternate;
  for (std::size_t i = 0; i < kItems; ++i) {
    if (!ids[i] || i >= balanceCells_.size()) continue;
    loads.push_back(ShowItemAsync(
        balanceCells_[i], i < 2 ? BundleSuffixed(ids[i], variantB) : ids[i], BundleCategory(i), 1));
  }
  loads.push_back(BundleDressAsync(balancePreviewB_, true, bundle, bundle.OutfitId,
                                   OfferTexts::kBalancePreviewColours));
  // The variant A figure wears the alternate outfit whatever the player's variant. A variant B
  // player therefore sees it on this figure, while cell 0 still shows the bundle's own outfit.
  loads.push_back(BundleDressAsync(balancePreviewA_, false, bundle,
                                   alternate ? alternate : bundle.OutfitId,
                                   OfferTexts::kBalancePreviewColours));
  Engine::Ref<InventoryItemCell> ownedCell = ownedContentCell_;
  const Id owned = bundle.OwnedContentId;
  // The owned content loads after the rest. The lambda captures nothing and takes all it needs as
  // parameters, because the coroutine outlives the lambda object.
  return [](std::vector<Engine::Task<void>> loads, Engine::Ref<InventoryItemCell> cell,
            Id owned) -> Engine::Task<void> {
    co_await Engine::WhenAll(std::move(loads));
    if (!BundleIdPresent(owned)) co_return;
    auto definition =
        co_await Services::ContentGetters::GetItemAsync(std::string(OfferKeys::kGrantOwned), owned);
    if (definition && cell) cell->SetItem(definition);
  }(std::move(loads), ownedCell, owned);
}

void BundleOfferScreen::Purchase() {
  // Any text other than the wallet B one counts as balance; an empty choice is stopped by the
  // condition below.
  const bool wallet = chosenPayment_ == OfferKeys::kGrantWalletB;
  // Fixed before the request, so the debit after the answer uses the amount that held at the
  // purchase, even if Show changes statusA_ meanwhile.
  const std::int64_t price = wallet ? kWalletPrice : BalancePrice();
  const std::string entryId = entry_ ? entry_->Id : std::string();
  Engine::Ref<BundleOfferScreen> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(OfferTexts::kPurchaseId))
          // Without a price check there is no payment, and without the bar's entry no offer
          // to name: nothing is sent.
          .When([self] {
            return self && !self->chosenPayment_.empty() && self->entry_ &&
                   !self->entry_->Id.empty();
          })
          .HideInline()
          .FailWithBareReport(),
      [entryId, wallet] {
        return Http::PlayerDataApi::Post744(
            entryId, std::string(wallet ? BundleOfferTexts::kBundleWalletPayment
                                        : BundleOfferTexts::kBundleBalancePayment));
      },
      [self, wallet, price, terms = OfferTerms()](ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // Copied here, as are the terms in the capture, so that the steps up to the alert need no
        // screen; MarkBought is the one that does and has its own check.
        const BundleContents bundle =
            wallet ? self->bundles_.WalletBundle : self->bundles_.BalanceBundle;
        Debit(wallet, price);
        // One by one, in position order: the bundle's own outfit (never the alternate one the
        // preview of variant A showed) with the player's variant ending.
        const bool variantB = PlayerIsVariantB();
        // An id that is absent or yields no definition adds nothing, so the list may end up
        // shorter than the bundle.
        auto items = std::make_shared<std::vector<Item>>();
        const auto ids = BundleCellIds(bundle);
        for (std::size_t i = 0; i < kItems; ++i) {
          // Named before the await: the compiler mishandles temporaries in an awaited call.
          Id id = i < 2 ? BundleSuffixed(ids[i], variantB) : ids[i];
          std::string category = BundleCategory(i);
          Engine::Task<void> add = AddItemAsync(items, std::move(id), std::move(category));
          co_await std::move(add);
        }
        // This content is marked by its id in the player state and is not part of the item list.
        if (BundleIdPresent(bundle.OwnedContentId)) {
          Managers::PlayerStateManager::Instance()->MarkOwned(*bundle.OwnedContentId);
        }
        GrantAndAlert(*items, terms);
        if (self) self->MarkBought(wallet);
        // Hidden last, so the overlay stays up during the item loads.
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BundleOfferScreen)
