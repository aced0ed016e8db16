#pragma once
// What the crafting screens' tests share: the screens from their shipped prefab documents over
// the loopback backend (real session envelopes), the recipe lists answered from the same records
// the client reads, product definitions of the categories served by the content system, the
// three crafting materials on the player's inventory, and (for the screens that consume a
// required item) a loadout.
// Owned by: each test. Thread: main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1004.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Crafting/CraftingScreen.h"
#include "Tarv.UI/Crafting/CraftingTexts.h"
#include "Tarv.UI/Crafting/UpgradeCraftingScreen.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"

namespace Tarv::UI::CraftingTesting {

namespace Keys = Config::KeyTexts;
using TestSupport::SessionAnswer;

inline const std::string kOre(Config::BattleKeys::StackGroupB1);
inline const std::string kWood(Config::BattleKeys::StackGroupB2);
inline const std::string kDust(Config::BattleKeys::StackGroupB3);
inline constexpr const char* kListPath = "player-screen/1004";
inline constexpr const char* kCraftPath = "player-screen/1005";

// One recipe as the backend sends it.
inline Dto::RecipeRecord1004 Recipe(std::string id, std::string_view category,
                                    std::vector<std::pair<std::string, std::int32_t>> needs = {}) {
  Dto::RecipeRecord1004 recipe;
  recipe.id = std::move(id);
  recipe.category = std::string(category);
  std::vector<Dto::RecipeIngredientRecord1004> list;
  for (auto& [material, count] : needs) list.push_back({material, count});
  recipe.ingredients = std::move(list);
  return recipe;
}

class CraftingFixture : public Testing::ActionPopupFixture {
 protected:
  // Where the content serves each category's definitions (class, family prefix).
  struct Family {
    std::string_view category;
    const char* type;
    const char* prefix;
  };
  static constexpr Family kFamilies[] = {
      {Keys::kCraftCategory1, "DefinitionKind1", "Items/EquipmentE/"},
      {Keys::kCraftCategory2, "DefinitionKind3", "Items/EquipmentC/"},
      {Keys::kCraftCategory3, "DefinitionKind2", "Items/EquipmentB/"},
      {Keys::kCraftCategory4, "DefinitionKind4", "Items/EquipmentD/"},
  };

  CraftingFixture() {
    content_.Serve({kOre, kWood, kDust});
    session_.Route("POST", kCraftPath, SessionAnswer::Json("[]"));
    world_.ClearLog();
  }

  void Serve(std::string_view category, const std::vector<std::string>& ids) {
    for (const Family& family : kFamilies) {
      if (family.category == category) content_.Serve(ids, family.type, family.prefix);
    }
  }
  void AnswerList(const Dto::PlayerScreenRecord1004& answer) {
    session_.Route("GET", kListPath, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  // All recipes in the first list.
  void AnswerRecipes(std::vector<Dto::RecipeRecord1004> recipes) {
    Dto::PlayerScreenRecord1004 answer;
    answer.recipesA = std::move(recipes);
    AnswerList(answer);
  }

  void SetMaterial(const std::string& id, std::int64_t amount) {
    state_->Inventory->AddStackable(id, amount - state_->Inventory->GetAmount(id));
  }
  std::int64_t Material(const std::string& id) const { return state_->Inventory->GetAmount(id); }
  void ResetInventory() {
    const Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
  }

  // Makes the screen (its Start loads the recipes) and runs until the page is drawn.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(CraftingTexts::kScreenPrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<CraftingScreen>();
    ASSERT_TRUE(screen_);
    Settle();
    SettlePage();
  }
  void Close() {
    CloseAlert();
    Dialog()->Close();
    if (screen_) Engine::Object::Destroy(screen_->GetGameObject());
    world_.Step();
  }
  void SettlePage() {
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return screen_->PageDrawn(); }, 10));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  void ShowPage(std::int32_t page) {
    screen_->ShowPage(page);
    SettlePage();
  }
  // The ids the active slots show, in slot order.
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& slot : screen_->Slots()) {
      if (slot->GetGameObject()->ActiveSelf()) ids.push_back(slot->Recipe().Id.value_or("?"));
    }
    return ids;
  }
  Engine::Ref<RecipeView> SlotOf(const std::string& id) const {
    for (const auto& slot : screen_->Slots()) {
      if (slot->GetGameObject()->ActiveSelf() && slot->Recipe().Id == id) return slot;
    }
    return {};
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() { return Dialog()->GetGameObject()->ActiveSelf(); }
  // Clicks the slot's craft button and, when the dialog opened, confirms it and waits.
  void CraftAndConfirm(const std::string& id) {
    Engine::Ref<RecipeView> slot = SlotOf(id);
    ASSERT_TRUE(slot);
    slot->OnCraftClicked();
    ASSERT_TRUE(DialogOpen());
    Dialog()->Confirm();
    Settle();
    SettlePage();
  }

  OfferTesting::ItemContent content_;
  Engine::Ref<CraftingScreen> screen_;
};

}  // namespace Tarv::UI::CraftingTesting


namespace Tarv::UI::CraftingTesting {

// One upgrade recipe as the backend sends it.
inline Dto::ExchangeOfferRecord739 Upgrade(
    std::string id, std::string_view category,
    std::vector<std::pair<std::string, std::int32_t>> needs = {},
    std::optional<std::string> required = std::nullopt) {
  Dto::ExchangeOfferRecord739 recipe;
  recipe.id = std::move(id);
  recipe.category = std::string(category);
  recipe.requiredId = std::move(required);
  std::vector<Dto::ExchangeCostRecord739> list;
  for (auto& [material, count] : needs) list.push_back({material, count});
  recipe.costs = std::move(list);
  return recipe;
}

// The recipe-list screens over PlayerDataApi's list of their list id, with a loadout.
class UpgradeFixture : public CraftingFixture {
 protected:
  UpgradeFixture() {
    loadout_ = std::make_shared<Managers::UnitLoadout>();
    state_->SetLoadout(loadout_);
  }
  static std::string PathOf(std::string_view listId, std::string_view sub) {
    return "player/" + std::string(listId) + "/" + std::string(sub);
  }
  void AnswerUpgrades(std::string_view listId, const Dto::PlayerDataRecord739& answer) {
    session_.Route("GET", PathOf(listId, "739"), SessionAnswer::Json(Engine::ToJson(answer)));
    session_.Route("POST", PathOf(listId, "740"), SessionAnswer::Json("[]"));
  }

  std::shared_ptr<Managers::UnitLoadout> loadout_;
};

}  // namespace Tarv::UI::CraftingTesting
