#pragma once
// BundleOfferPanel: sells appearance bundles for the account balance, one offer at a time. Open
// binds next, previous and buy, shows the overlay and loads the catalogue of the pair the scene
// selects (MenuListApi Get525/Post524, or Get526/Post527 with the second catalogue), then shows
// offer 0 or the empty state. An offer shows its name, the bundle on both body variants, four
// item cells (slots 1 and 2, and slots 3 and 4 of the player's variant), the price, the end date
// ("Ends 1st March 2027"; a date not in the exact yyyy-MM-dd form as received) and whether it is
// owned. Next and previous wrap; without offers they and buy do nothing. Buying refuses a
// balance below the price with an alert, else confirms, buys, marks the offer owned, takes the
// price off the balance and adds the bundle's items (slots 1 and 2, the extra item, then slots
// 3 and 4 of the player's variant) one by one. Only the newest display writes the labels and
// cells: an earlier offer's slow loads no longer land under the current offer.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class BundleOfferPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(BundleOfferPanel, Engine::Behaviour)
  ENGINE_FIELDS(secondCatalogue_, nextButton_, previousButton_, buyButton_, exitButton_, nameLabel_,
                endDateLabel_, previewB_, previewA_, cell4_, cell3_, cell2_, cell1_, priceLabel_,
                dialog_, alert_, buyGroup_, ownedMarker_, contentRoot_, emptyState_)

 public:
  BundleOfferPanel() = default;

  void BindExitButton();
  void Open();
  void UnbindButtons();
  void ShowNext();
  void ShowPrevious();
  void OnBuyClicked();
  void ShowEmptyState();
  void SetBuyable(bool buyable);
  static void ReturnToHub();
  void SetSecondCatalogue(bool second) { secondCatalogue_ = second; }

  // "1st March 2027" for 2027-03-01; the text unchanged when it is not an exact yyyy-MM-dd date.
  static std::string FormatEndDate(const std::string& text);
  static std::string_view OrdinalSuffix(std::int32_t day);
  // The ids a purchase grants, in order; empty and absent ids are left out.
  static std::vector<std::string> GrantIds(const Dto::BundleOfferEntry& offer, bool variantB);

  const std::vector<Dto::BundleOfferEntry>& Offers() const { return offers_; }
  const std::vector<std::string>& OwnedIds() const { return ownedIds_; }
  std::int32_t Index() const { return index_; }
  const std::optional<Dto::BundleOfferEntry>& CurrentOffer() const { return current_; }

 protected:
  void Awake() override { BindExitButton(); }
  void Start() override { Open(); }
  void OnDestroy() override { UnbindButtons(); }

 private:
  void LoadAsync();
  Engine::Task<void> ShowCurrentAsync();
  static Engine::Task<void> ShowItemCellAsync(Engine::Ref<RewardCellView> cell,
                                              std::optional<std::string> id, std::string category,
                                              std::int64_t count);
  void PurchaseAsync();
  void Display();

  bool secondCatalogue_ = false;
  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> endDateLabel_;
  Engine::Ref<DataGame::CharacterAppearance> previewB_;
  Engine::Ref<DataGame::CharacterAppearance> previewA_;
  Engine::Ref<RewardCellView> cell4_;
  Engine::Ref<RewardCellView> cell3_;
  Engine::Ref<RewardCellView> cell2_;
  Engine::Ref<RewardCellView> cell1_;
  Engine::Ref<Engine::Text> priceLabel_;
  Engine::Ref<MessageDialog> dialog_;
  Engine::Ref<AlertPopup> alert_;
  Engine::Ref<Engine::GameObject> buyGroup_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<Engine::GameObject> contentRoot_;
  Engine::Ref<Engine::GameObject> emptyState_;

  std::optional<Dto::BundleOfferEntry> current_;
  std::int32_t index_ = 0;
  std::vector<Dto::BundleOfferEntry> offers_;
  std::vector<std::string> ownedIds_;
  std::uint64_t displayGeneration_ = 0;
};

}  // namespace Tarv::UI
