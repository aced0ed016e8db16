#pragma once
// AppearanceOfferPopup offers the first appearance set of MenuListApi.Get530 for the account
// balance: five part cells with the parts of the player's own body variant, the extra item cell
// and two preview characters dressed in the set, one per variant. Open shows the overlay and
// loads; a load that fails in any way (or an answer without a set) hides the overlay, reports
// and leaves the popup hidden. The buy button (hidden once the set is owned) checks the balance
// (the balance link popup when short), asks for confirmation and buys (Post531); the set is then
// marked owned without a new request, the price taken off the local balance and the set's parts
// added to the inventory one by one. A failure mid-purchase keeps what was already applied.
// BuyButton is its buy button with the owned mark.
// Owned by: its prefab (the popup registry's instance). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class BuyButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(BuyButton, Engine::Behaviour)
  ENGINE_FIELDS(button_, ownedMark_)

 public:
  // Every listener of the button goes; the action is the one left.
  void SetOnClick(std::function<void()> action);
  void SetButtonActive(bool active);
  void SetMarkActive(bool active);
  void Click();

  bool ButtonActive() const { return button_ && button_->GetGameObject()->ActiveSelf(); }
  bool MarkActive() const { return ownedMark_ && ownedMark_->ActiveSelf(); }

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::GameObject> ownedMark_;
  std::function<void()> action_;
};

class AppearanceOfferPopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(AppearanceOfferPopup, OverlayPopupBase)
  ENGINE_FIELDS(buyButton_, partCells_, extraCell_, previewB_, previewA_)
  ENGINE_INVOKABLE(Open, Close, OnBuyClicked)

 public:
  // The part keys of a set in cell order (first and second of the player's variant, then the
  // three shared ones) and the categories they are shown in.
  static std::array<std::string, 5> PartKeys(const Dto::BundleOfferEntry& set, bool variantB);
  static std::array<std::string_view, 5> PartCategories();
  // The ids a purchase adds, in order: fourth, third, the extra item, the fifth, then the second
  // and first of the player's variant; empty keys are left out.
  static std::vector<std::string> PurchaseIds(const Dto::BundleOfferEntry& set, bool variantB);
  // The player's own body colours, the text the appearance loader dresses every preview of the
  // player's look with (the loadout's third label, as the character sheet and the battle use
  // it); none without a loadout, which leaves a preview's colours as they are.
  static std::optional<std::string> PlayerLookText();

  // The overlay, then the load (started, not awaited).
  void Open();
  void Close();
  void ResetBuyState();
  Engine::Task<void> ShowSetAsync(Dto::BundleOfferEntry set);
  static Engine::Task<void> LoadPartAsync(Engine::Ref<RewardCellView> cell, std::string id,
                                          std::string category, std::int64_t count);
  void OnBuyClicked();
  void Buy();

  const std::shared_ptr<Dto::MenuListRecord525>& Answer() const { return answer_; }
  bool FirstSetOwned() const;
  const Engine::Ref<BuyButton>& Buttons() const { return buyButton_; }
  const Engine::Ref<DataGame::CharacterAppearance>& PreviewB() const { return previewB_; }
  const Engine::Ref<DataGame::CharacterAppearance>& PreviewA() const { return previewA_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BindParts();
  const Dto::BundleOfferEntry* FirstSet() const;
  void ShowOwned(bool owned);

  Engine::Ref<BuyButton> buyButton_;
  std::vector<Engine::Ref<RewardCellView>> partCells_;
  Engine::Ref<RewardCellView> extraCell_;
  Engine::Ref<DataGame::CharacterAppearance> previewB_;
  Engine::Ref<DataGame::CharacterAppearance> previewA_;
  Engine::Ref<AnimatedShowHide> showHide_;
  std::shared_ptr<Dto::MenuListRecord525> answer_;
};

}  // namespace Tarv::UI
