#pragma once
// AppearanceShopScreen sells appearance sets, one at a time in a carousel: the shown set's name,
// price and owned state, the set dressed on two previews (one per body variant, once its parts'
// content is prepared) and cells for the parts of the player's own variant. Open fetches the
// sets (MenuListApi.Get526) under the overlay; buying checks the balance (an info popup when
// short), confirms, buys (Post527), takes the price off the local balance, adds the set's parts
// to the inventory one by one and fetches the list again, keeping the shown index (the first set
// when the list got shorter). Only the newest set reaches the previews and cells: a raised
// generation drops an older set's slow loads; a failing preview is logged and leaves the name,
// price and owned state shown.
// Owned by: its GameObject (placed hidden by the hub's slot). Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class AppearanceShopView final : public Engine::Behaviour {
  ENGINE_COMPONENT(AppearanceShopView, Engine::Behaviour)
  ENGINE_FIELDS(previewB_, previewA_, nextButton_, previousButton_, buyButton_, nameText_, priceText_,
                cells_, contentRoot_, emptyState_, buyGroup_, ownedMarker_)
  ENGINE_INVOKABLE(Next, Previous, OnBuyClicked)

 public:
  using Set = Dto::BundleOfferEntry;

  // The content keys a set's previews need: the P1 keys of the two first keys, the P4 key of
  // the fourth, the P2 keys of the two second keys and the P3 key of the third when present.
  static std::vector<std::string> BuildContentKeys(const Set& set, const std::string& firstB,
                                                   const std::string& firstA, const std::string& fourth);
  // The index kept across a reload: the first set when it is out of range.
  static std::int32_t ClampIndex(std::int32_t index, std::size_t count);

  Engine::Task<void> LoadAsync(std::vector<Set> sets, std::vector<std::string> ownedIds);
  Engine::Task<void> RefreshAsync();
  void Next();
  void Previous();
  void OnBuyClicked();
  void SetBuyable(bool buyable);
  void ShowEmpty();

  std::function<void(const Set&)> buy;

  const std::optional<Set>& Current() const { return current_; }
  std::int32_t Index() const { return index_; }
  std::int32_t Generation() const { return generation_; }
  const Engine::Ref<DataGame::CharacterAppearance>& PreviewB() const { return previewB_; }
  const Engine::Ref<DataGame::CharacterAppearance>& PreviewA() const { return previewA_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task<void> PreviewAsync(Set set, std::int32_t generation);
  Engine::Task<void> ShowCellsAsync(std::array<std::string, 5> keys, std::int32_t generation);
  bool IsCurrent(std::int32_t generation) const { return generation_ == generation; }

  Engine::Ref<DataGame::CharacterAppearance> previewB_;
  Engine::Ref<DataGame::CharacterAppearance> previewA_;
  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> priceText_;
  std::vector<Engine::Ref<RewardCellView>> cells_;
  Engine::Ref<Engine::GameObject> contentRoot_;
  Engine::Ref<Engine::GameObject> emptyState_;
  Engine::Ref<Engine::GameObject> buyGroup_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  std::optional<Set> current_;
  std::int32_t index_ = 0;
  std::int32_t generation_ = 0;
  std::vector<Set> sets_;
  std::vector<std::string> ownedIds_;
};

class AppearanceShopScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(AppearanceShopScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  void Show();
  void Open(bool show);
  void Hide();
  void OnBuy(const AppearanceShopView::Set& set);
  const Engine::Ref<AppearanceShopView>& View() const { return view_; }

 protected:
  void Awake() override { BindParts(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<AppearanceShopView> view_;
};

}  // namespace Tarv::UI
