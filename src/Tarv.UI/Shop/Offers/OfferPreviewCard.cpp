/*
 * Fills a card from one appearance offer. Show stores the offer and sets texts, owned state and
 * price in the same call, while the item cells, and the previews if the offer asks for them, come
 * from tasks nobody awaits. Those tasks work on their own copy of the offer; the icon layout and
 * the buy click read the stored one. The account's status chooses both the price displayed and the
 * price checked at the click.
 */
#include "Tarv.UI/Shop/Offers/OfferPreviewCard.h"

#include <utility>
#include <vector>

#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Offers/OffersTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::UI {
namespace {

namespace Texts = OffersTexts;
using Part = std::pair<std::string_view, std::optional<std::string>>;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

bool HasStatusA() { return Managers::AccountManager::Instance()->HasStatusA(); }

}  // namespace

void OfferPreviewCard::Awake() {
  if (!itemCellPrefab_) {
    itemCellPrefab_ = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferItemCellPrefab);
  }
  if (buyButton_) {
    buyButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &OfferPreviewCard::OnBuyClicked));
  }
}

void OfferPreviewCard::OnDestroy() {
  // Names the same object and method as Awake did, so the listener added there is the one removed.
  if (buyButton_) {
    buyButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &OfferPreviewCard::OnBuyClicked));
  }
}

std::string OfferPreviewCard::Key() const {
  return offer_ ? offer_->Key.value_or(std::string()) : std::string();
}

void OfferPreviewCard::Show(const AppearanceOffer& offer, bool owned) {
  // Stored before anything else, because ShowKeyIcons takes its key from here and a later click
  // takes its price from here.
  offer_ = offer;
  if (nameText_)
    nameText_->SetText(Engine::Utf8::ToUpperInvariant(offer.Name.value_or(std::string())));
  if (descriptionText_) descriptionText_->SetText(offer.Description.value_or(std::string()));
  SetOwnedState(owned);
  Engine::Ref<OfferPreviewCard> self(this);
  LoadItemsAsync(self, offer).Forget();
  // Read once for both labels, so exactly one price is active. With Price 100 and StatusPrice 80,
  // an account with the status sees 80 in its own label and the other label is hidden.
  const bool status = HasStatusA();
  if (priceText_) priceText_->GetGameObject()->SetActive(!status);
  if (statusPriceText_) statusPriceText_->GetGameObject()->SetActive(status);
  if (status) {
    if (statusPriceText_) statusPriceText_->SetText(std::to_string(offer.StatusPrice));
  } else if (priceText_) {
    priceText_->SetText(std::to_string(offer.Price));
  }
  if (offer.PreviewFlag) {
    ApplyPreviewsAsync(self, offer).Forget();
  } else {
    ShowKeyIcons();
  }
}

void OfferPreviewCard::SetOwnedState(bool owned) {
  SetActive(ownedMarker_, owned);
  if (buyButton_) buyButton_->GetGameObject()->SetActive(!owned);
}

Engine::Task<void> OfferPreviewCard::LoadItemsAsync(Engine::Ref<OfferPreviewCard> self,
                                                    AppearanceOffer offer) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without a profile this is false and the variant A parts are listed.
  const bool variantB = state->Profile && state->Profile->IsVariantB();
  // The variant group runs beside the common group, as two independent chains.
  // Named lists: g++ 12 rejects braced lists passed inside a coroutine.
  std::vector<Part> variantParts;
  variantParts.push_back(
      Part{Texts::kPreviewCategoryP, variantB ? offer.VariantBPart1 : offer.VariantAPart1});
  variantParts.push_back(
      Part{Texts::kPreviewCategoryQ, variantB ? offer.VariantBPart2 : offer.VariantAPart2});
  // Not awaited, so cells of the two groups can interleave in the container, depending on which
  // item loads first.
  LoadGroupAsync(self, std::move(variantParts)).Forget();
  std::vector<Part> commonParts;
  commonParts.push_back(Part{Texts::kPreviewCategoryR, offer.CommonPart1});
  commonParts.push_back(Part{Texts::kPreviewCategoryS, offer.CommonPart2});
  // Cells are added in list order, so part 4 comes before part 3.
  commonParts.push_back(Part{Texts::kPreviewCategoryU, offer.CommonPart4});
  commonParts.push_back(Part{Texts::kPreviewCategoryT, offer.CommonPart3});
  co_await LoadGroupAsync(self, std::move(commonParts));
}

Engine::Task<void> OfferPreviewCard::LoadGroupAsync(Engine::Ref<OfferPreviewCard> self,
                                                    std::vector<Part> parts) {
  // One item at a time: each load finishes before the next begins, which keeps the group's cells
  // in list order. Absent parts are skipped without a load.
  for (const Part& part : parts) {
    if (!part.second) continue;
    Services::ContentGetters::Item item =
        co_await Services::ContentGetters::GetItemAsync(std::string(part.first), part.second);
    // The card may have been destroyed during the wait; the remaining parts are then dropped.
    if (!self) co_return;
    if (item && item->IsAlive()) self->AddCell(Engine::Ref<Data::DataDefinition>(item));
  }
}

void OfferPreviewCard::AddCell(const Engine::Ref<Data::DataDefinition>& item) {
  if (!itemCellPrefab_ || !itemCellContainer_) return;
  Engine::Ref<Engine::GameObject> object =
      Engine::Object::Instantiate(itemCellPrefab_, itemCellContainer_);
  if (Engine::Ref<OfferItemCell> cell = object->GetComponent<OfferItemCell>()) {
    cell->SetDefinition(item);
  }
}

Engine::Task<void> OfferPreviewCard::ApplyPreviewsAsync(Engine::Ref<OfferPreviewCard> self,
                                                        AppearanceOffer offer) {
  // ShowKeyIcons switches the previews off, so a card that showed an icon layout before needs them
  // switched on again here.
  if (self->previewA_) self->previewA_->GetGameObject()->SetActive(true);
  if (self->previewB_) self->previewB_->GetGameObject()->SetActive(true);
  std::vector<Engine::Task<void>> applies;
  const std::optional<std::string> colours{std::string(Texts::kPreviewColours)};
  if (self->previewA_) {
    // Mind the crossed letters: previewA_ wears the variant B parts and previewB_ the variant A
    // parts, whatever the player's own variant is. The common parts 1 and 2 go to both; parts 3
    // and 4 appear as cells but not on the figures.
    applies.push_back(DataGame::AppearanceLoader::ApplyAsync(
        self->previewA_, std::string(Texts::kPreviewVariantB), offer.VariantBPart2,
        offer.CommonPart2, offer.CommonPart1, offer.VariantBPart1, colours, std::nullopt));
  }
  if (self->previewB_) {
    applies.push_back(DataGame::AppearanceLoader::ApplyAsync(
        self->previewB_, std::string(Texts::kPreviewVariantA), offer.VariantAPart2,
        offer.CommonPart2, offer.CommonPart1, offer.VariantAPart1, colours, std::nullopt));
  }
  // Both figures are dressed side by side, and the task ends when the last one is done.
  co_await Engine::WhenAll(std::move(applies));
}

void OfferPreviewCard::ShowKeyIcons() {
  if (previewA_) previewA_->GetGameObject()->SetActive(false);
  if (previewB_) previewB_->GetGameObject()->SetActive(false);
  const std::string key = Key();
  // Icons 1 to 4 on or off, by the layout the key names.
  struct Layout {
    bool icon1, icon2, icon3, icon4;
  };
  // Icons 1 and 4 are the fallback for a key not named below, including an offer without a key.
  // The first two layout keys give icons 1 and 3, the third gives 2 and 4.
  Layout layout{true, false, false, true};
  if (key == Texts::kLayoutKey1 || key == Texts::kLayoutKey2) {
    layout = {true, false, true, false};
  } else if (key == Texts::kLayoutKey3) {
    layout = {false, true, false, true};
  }
  SetActive(icon1_, layout.icon1);
  SetActive(icon2_, layout.icon2);
  SetActive(icon3_, layout.icon3);
  SetActive(icon4_, layout.icon4);
}

void OfferPreviewCard::OnBuyClicked() {
  if (!offer_) return;
  const std::int64_t balance = Managers::AccountManager::Instance()->Balance;
  // The status is asked again at the click, so a change since Show alters the price checked here
  // but not the label.
  const std::int64_t price = HasStatusA() ? offer_->StatusPrice : offer_->Price;
  // An exact match is enough: with a price of 100, a balance of 100 raises the request and 99
  // opens the popup. Nothing is deducted here.
  if (balance >= price) {
    if (BuyRequested) BuyRequested(*offer_);
    return;
  }
  if (auto link = PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
    link->Show();
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferPreviewCard)
