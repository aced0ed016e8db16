#pragma once
// UpgradeScreen: the item upgrades the backend offers (AccountApi Get418), three to a page.
// An offer turns an owned base item of the upgrade category into a better one, paid with the
// balance or with wallet value B plus materials. The strip above shows the player's five
// material counts (a material no longer held is cleared to "-", not left at its last count).
// An offer whose item has no content definition is left out before paging. A cell checks the
// level, ownership and base item, then the price (balance or wallet value B and materials)
// before the screen confirms; the purchase (Post419) deducts locally, swaps the items, moves
// the equipped base item over to the new one and redraws the page. Each cell shows only its
// newest offer: a slow earlier load no longer writes the cell nor decides its checks.
// Owned by: its GameObject (the cells: theirs). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/Endpoints/AccountRecord418.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct MaterialRequirement {
  std::string Id;
  std::int32_t Amount = 0;
};

struct UpgradeOffer {
  std::optional<std::string> ItemId;
  std::int32_t WalletCost = 0;
  std::int32_t BalanceCost = 0;
  std::optional<std::string> BaseItemId;
  std::vector<MaterialRequirement> Materials;

  // FormatError for a material text that is not "code:amount" with a known code and a
  // 32-bit decimal amount.
  static UpgradeOffer From(const Dto::UpgradeOfferEntry418& entry);
  static MaterialRequirement ParseMaterial(const std::string& text);
};

class UpgradeOfferCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(UpgradeOfferCell, Engine::Behaviour)
  ENGINE_FIELDS(itemCell_, nameLabel_, valueLabel_, descriptionLabel_, walletCostLabel_,
                balanceCostLabel_, baseItemCell_, materialSlots_, balanceButton_,
                materialsButton_, ownedMarker_)

 public:
  using Chosen = std::function<void(const UpgradeOffer&, const std::string&)>;

  UpgradeOfferCell() = default;

  Engine::Task<void> ShowAsync(UpgradeOffer offer);
  bool CanPurchase();
  void OnPayWithBalance();
  void OnPayWithMaterials();

  Chosen onChosen;
  const std::optional<UpgradeOffer>& Offer() const { return offer_; }
  const std::shared_ptr<Data::DataDefinition>& Definition() const { return definition_; }

 protected:
  void Start() override;

 private:
  void ShowAlert(std::string_view title, std::string_view message);

  Engine::Ref<RewardCellView> itemCell_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> valueLabel_;
  Engine::Ref<Engine::Text> descriptionLabel_;
  Engine::Ref<Engine::Text> walletCostLabel_;
  Engine::Ref<Engine::Text> balanceCostLabel_;
  Engine::Ref<RewardCellView> baseItemCell_;
  std::vector<Engine::Ref<Engine::GameObject>> materialSlots_;
  Engine::Ref<Engine::Button> balanceButton_;
  Engine::Ref<Engine::Button> materialsButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;

  std::shared_ptr<Data::DataDefinition> definition_;
  std::optional<UpgradeOffer> offer_;
  std::uint64_t generation_ = 0;
};

class UpgradeScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(UpgradeScreen, Engine::Behaviour)
  ENGINE_FIELDS(backButton_, materialSlots_, pager_, offerSlots_)

 public:
  static constexpr std::int32_t kPageSize = 3;

  UpgradeScreen() = default;

  static void GoBack();
  void Load(std::function<void()> completed = {});
  Engine::Task<void> ShowMaterialsAsync();
  static Engine::Task<std::vector<UpgradeOffer>> FilterAvailableAsync(std::vector<UpgradeOffer> offers);
  void ShowPage(std::int32_t page);
  void OnOfferChosen(const UpgradeOffer& offer, const std::string& kind);
  void ConfirmPurchase();

  static std::int32_t PageCount(std::size_t offers);

  const std::vector<UpgradeOffer>& Offers() const { return offers_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& OfferSlots() const { return offerSlots_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& MaterialSlots() const { return materialSlots_; }

 protected:
  void Awake() override;
  void Start() override { Load(); }

 private:
  Engine::Ref<Engine::Button> backButton_;
  std::vector<Engine::Ref<Engine::GameObject>> materialSlots_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<Engine::GameObject>> offerSlots_;

  std::string chosenKind_;
  std::int32_t currentPage_ = 1;
  std::vector<UpgradeOffer> offers_;
  std::optional<UpgradeOffer> chosenOffer_;
};

}  // namespace Tarv::UI
