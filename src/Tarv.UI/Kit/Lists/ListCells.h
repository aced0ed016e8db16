#pragma once
// The shop and claim screens' cells, one record each with the item it grants:
//   RewardSetCell      a purchasable set with its price (one owned-kind entry: the definition
//                      cell; otherwise the item cells, as many as there are entries and cells;
//                      cells past the entries keep what they showed)
//   GrantCell          a progress grant, claimed, locked or claimable
//   ExchangeEntryCell  an exchange entry, owned or not (counted kinds are never owned)
// Every bind raises the cell's generation; a load applies its result only while the cell
// lives and that generation holds, so a fast rebind never lets an older answer win. Lookups
// run inside the cell's own lease scope, released with the cell. A missing definition is an
// error line, never the player's problem. Owners set the click callbacks directly.
// Owned by: their prefabs. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardSetCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardSetCell, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, subtitleText_, priceText_, buyButton_, ownedMark_, itemCells_,
                definitionCell_)

 public:
  // The marks at once; the started load is answered (owners do not await it).
  Engine::Task<void> Set(const RewardSetRecord& record);
  // Exactly one entry, of the owned kind.
  static bool IsSingleDefinition(const RewardSetRecord& record);
  const RewardSetRecord& Record() const { return record_; }
  const GenerationCounter& Generation() const { return generation_; }

  std::function<void(const RewardSetRecord&)> clicked;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  static Engine::Task<void> LoadDefinition(Engine::Ref<RewardSetCell> cell, std::string id,
                                           std::int64_t generation);
  static Engine::Task<void> LoadItems(Engine::Ref<RewardSetCell> cell, std::int64_t generation);

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> subtitleText_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::GameObject> ownedMark_;
  std::vector<Engine::Ref<RewardCellView>> itemCells_;
  Engine::Ref<RewardCellView> definitionCell_;
  RewardSetRecord record_;
  GenerationCounter generation_;
};

class GrantCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantCell, Engine::Behaviour)
  ENGINE_FIELDS(requiredText_, overlay_, lockedMark_, claimedMark_, itemCell_, claimButton_,
                definitionCell_)

 public:
  // No record: the cell hides itself. A failure of the lookup ends the task with it.
  Engine::Task<void> SetAsync(const ProgressGrantRecord* record, bool claimed, std::int32_t progress);
  const ProgressGrantRecord& Record() const { return record_; }

  std::function<void(const ProgressGrantRecord&)> clicked;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();

  Engine::Ref<Engine::Text> requiredText_;
  Engine::Ref<Engine::GameObject> overlay_;
  Engine::Ref<Engine::GameObject> lockedMark_;
  Engine::Ref<Engine::GameObject> claimedMark_;
  Engine::Ref<RewardCellView> itemCell_;
  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<RewardCellView> definitionCell_;
  ProgressGrantRecord record_;
  GenerationCounter generation_;
};

class ExchangeEntryCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(ExchangeEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(ownedMark_, notOwnedObject_, buyButton_, priceText_, itemCell_, definitionCell_)

 public:
  // Failures are logged as exceptions; the task always completes.
  Engine::Task<void> SetAsync(const ExchangeListEntry& entry);
  bool IsOwned() const;
  std::string ResolvedId() const;
  void ShowDefinitionCell(bool definition);
  const ExchangeListEntry& Entry() const { return entry_; }

  std::function<void(const ExchangeListEntry&)> clicked;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();

  Engine::Ref<Engine::GameObject> ownedMark_;
  Engine::Ref<Engine::GameObject> notOwnedObject_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<RewardCellView> itemCell_;
  Engine::Ref<RewardCellView> definitionCell_;
  ExchangeListEntry entry_;
  GenerationCounter generation_;
};

}  // namespace Tarv::UI
