#pragma once
// What the exchange shop tests share: the screen from its shipped prefab document over the
// loopback backend (real session envelopes), the offer list and the end time answered from
// the same records the client reads, item definitions of every category and the two
// materials served by the content system, and a loadout on the player state.
// Owned by: each test. Thread: main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord734.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Shop/Exchange/ExchangeShopScreen.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"

namespace Tarv::UI::ExchangeTesting {

namespace Texts = ExchangeTexts;
using TestSupport::SessionAnswer;

inline const std::string kShard(Texts::kMaterialA);
inline const std::string kCore(Texts::kMaterialB);

// One offer as the backend sends it.
inline Dto::ExchangeOfferRecord739 Offer(
    std::string id, std::string_view category,
    std::vector<std::pair<std::string, std::int32_t>> costs = {},
    std::optional<std::string> required = std::nullopt) {
  Dto::ExchangeOfferRecord739 offer;
  offer.id = std::move(id);
  offer.category = std::string(category);
  offer.requiredId = std::move(required);
  std::vector<Dto::ExchangeCostRecord739> list;
  for (auto& [material, amount] : costs) list.push_back({material, amount});
  offer.costs = std::move(list);
  return offer;
}

class ExchangeFixture : public Testing::ActionPopupFixture {
 protected:
  // Where the content serves each category's definitions (class, family prefix).
  struct Family {
    std::string_view category;
    const char* type;
    const char* prefix;
  };
  static constexpr Family kFamilies[] = {
      {Texts::kCategoryTwoSided, "DefinitionKind1", "Items/EquipmentE/"},
      {Texts::kCategoryBodyPart, "DefinitionKind4", "Items/EquipmentD/"},
      {Texts::kCategoryTintedAlt, "DefinitionKind2", "Items/EquipmentB/"},
      {Texts::kCategoryBaseVisual, "DefinitionKind3", "Items/EquipmentC/"},
      {Texts::kCategoryLevelled, "DefinitionKind7", "Items/EquipmentA/"},
  };

  ExchangeFixture() {
    loadout_ = std::make_shared<Managers::UnitLoadout>();
    state_->SetLoadout(loadout_);
    content_.Serve({kShard, kCore});
    session_.Route("POST", ExchangePath(), SessionAnswer::Json("[]"));
    AnswerEndTime(std::nullopt);
    world_.ClearLog();
  }

  std::string ListPath() const { return "player/" + std::string(Texts::kDefaultShopKey) + "/739"; }
  std::string EndTimePath() const {
    return "player/" + std::string(Texts::kDefaultShopKey) + "/734";
  }
  std::string ExchangePath() const {
    return "player/" + std::string(Texts::kDefaultShopKey) + "/740";
  }

  // Definitions of the category for the ids (none for a category the content has no family of).
  void Serve(std::string_view category, const std::vector<std::string>& ids) {
    for (const Family& family : kFamilies) {
      if (family.category == category) content_.Serve(ids, family.type, family.prefix);
    }
  }
  void AnswerList(const Dto::PlayerDataRecord739& answer) {
    session_.Route("GET", ListPath(), SessionAnswer::Json(Engine::ToJson(answer)));
  }
  // All offers in the first list.
  void AnswerOffers(std::vector<Dto::ExchangeOfferRecord739> offers) {
    Dto::PlayerDataRecord739 answer;
    answer.offersA = std::move(offers);
    AnswerList(answer);
  }
  void AnswerEndTime(std::optional<std::string> endTime) {
    Dto::PlayerDataRecord734 answer;
    answer.endTime = std::move(endTime);
    session_.Route("GET", EndTimePath(), SessionAnswer::Json(Engine::ToJson(answer)));
  }

  void SetMaterial(const std::string& id, std::int64_t amount) {
    state_->Inventory->AddStackable(id, amount - state_->Inventory->GetAmount(id));
  }
  std::int64_t Material(const std::string& id) const { return state_->Inventory->GetAmount(id); }

  // Makes the screen (its Start loads both reads) and runs until the overlay went.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(Texts::kScreenPrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<ExchangeShopScreen>();
    ASSERT_TRUE(screen_);
    Settle();
  }
  // Runs until every shown cell has its definition, then the frame's destroys.
  void SettleCells() {
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] {
          for (const auto& cell : screen_->Cells()) {
            if (!cell->Definition()) return false;
          }
          return true;
        },
        10));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& cell : screen_->Cells()) ids.push_back(cell->Offer().Id.value_or("?"));
    return ids;
  }
  Engine::Ref<ExchangeItemCell> CellOf(const std::string& id) const {
    for (const auto& cell : screen_->Cells()) {
      if (cell->Offer().Id == id) return cell;
    }
    return {};
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() { return Dialog()->GetGameObject()->ActiveSelf(); }
  // Clicks the cell's exchange and, when the dialog opened, confirms it and waits for the end.
  void ExchangeAndConfirm(const std::string& id) {
    Engine::Ref<ExchangeItemCell> cell = CellOf(id);
    ASSERT_TRUE(cell);
    cell->OnExchangeClicked();
    ASSERT_TRUE(DialogOpen());
    Dialog()->Confirm();
    Settle();
    SettleCells();
  }

  OfferTesting::ItemContent content_;
  std::shared_ptr<Managers::UnitLoadout> loadout_;
  Engine::Ref<ExchangeShopScreen> screen_;
};

}  // namespace Tarv::UI::ExchangeTesting
