#pragma once
// OfferPreviewCard: one appearance offer as a card: name, description, the price for the
// account's status, the items as OfferItemCells, and either two character previews wearing
// the outfit (one per variant) or a fixed icon layout chosen by the offer key. Its buy button
// hands the offer to the screen when the balance covers the price, else opens the link popup.
// Owned by: its GameObject (made by the screen that lists the cards). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Cells/OfferItemCell.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// An appearance offer as the backend delivers it (read-only here).
struct AppearanceOffer {
  std::optional<std::string> Key;
  std::optional<std::string> Name;
  std::optional<std::string> Description;
  std::optional<std::string> VariantBPart1;
  std::optional<std::string> VariantAPart1;
  std::optional<std::string> VariantBPart2;
  std::optional<std::string> VariantAPart2;
  std::optional<std::string> CommonPart1;
  std::optional<std::string> CommonPart2;
  std::optional<std::string> CommonPart3;  // optional
  std::optional<std::string> CommonPart4;  // optional
  std::int32_t Price = 0;
  std::int32_t StatusPrice = 0;
  bool PreviewFlag = false;
};

class OfferPreviewCard : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferPreviewCard, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, descriptionText_, priceText_, statusPriceText_, buyButton_, ownedMarker_,
                itemCellContainer_, itemCellPrefab_, icon1_, icon2_, icon3_, icon4_, previewA_,
                previewB_)
  ENGINE_INVOKABLE(OnBuyClicked)

 public:
  OfferPreviewCard() = default;

  // Fire-and-forget: texts, owned state and price at once; cells and previews as they load.
  // Each call adds cells; cells of an earlier call stay.
  void Show(const AppearanceOffer& offer, bool owned);
  void SetOwnedState(bool owned);
  void OnBuyClicked();
  // The shown offer's key (empty before the first Show).
  std::string Key() const;
  const std::optional<AppearanceOffer>& Offer() const { return offer_; }

  // Set by the screen; a click with enough balance does nothing while it is unset.
  std::function<void(const AppearanceOffer&)> BuyRequested;

  // ---- Parts (set in the scene) ----
  Engine::Ref<Engine::Text> nameText_, descriptionText_, priceText_, statusPriceText_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<Engine::Transform> itemCellContainer_;
  Engine::Ref<Engine::GameObject> itemCellPrefab_;  // the built-in cell document when unset
  Engine::Ref<Engine::GameObject> icon1_, icon2_, icon3_, icon4_;
  Engine::Ref<DataGame::CharacterAppearance> previewA_, previewB_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> LoadItemsAsync(Engine::Ref<OfferPreviewCard> self,
                                           AppearanceOffer offer);
  static Engine::Task<void> LoadGroupAsync(
      Engine::Ref<OfferPreviewCard> self,
      std::vector<std::pair<std::string_view, std::optional<std::string>>> parts);
  static Engine::Task<void> ApplyPreviewsAsync(Engine::Ref<OfferPreviewCard> self,
                                               AppearanceOffer offer);
  void AddCell(const Engine::Ref<Data::DataDefinition>& item);
  void ShowKeyIcons();

  std::optional<AppearanceOffer> offer_;
};

}  // namespace Tarv::UI
