#pragma once
// Lets the player pick one owned item of the battle item kind during a battle: the
// definitions of the stackable inventory entries of that kind, sorted by requirement
// (highest first) and then by the newest inventory entry, ten to a page on the pre-placed
// slots. Choosing raises GameEventHub Event3 with the definition, closing raises Event4.
// Every load replaces the list, and a load that a newer load or a close overtook is dropped.
// Holds scene slot 9.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class BattleItemPicker : public Engine::Behaviour, public Core::IDialogSlot {
  ENGINE_COMPONENT(BattleItemPicker, Engine::Behaviour)
  ENGINE_FIELDS(slots_, pager_)
  ENGINE_INVOKABLE(Show, Reload, Close, SetPage)

 public:
  static constexpr std::int32_t kPageSize = 10;
  BattleItemPicker() = default;

  void Show();
  void Reload();
  Engine::Task<void> LoadAsync();
  void Close();
  void SetPage(std::int32_t page);
  void OnItemChosen(Engine::Ref<Data::DataDefinition> definition);
  // Negative when a comes first.
  static int Compare(const Data::DataDefinition& a, const Data::DataDefinition& b);
  static std::int64_t GetOwnedAmount(const Engine::Ref<Data::DataDefinition>& definition);

  const std::vector<Engine::Ref<Data::DataDefinition>>& Items() const { return items_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Slots() const { return slots_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  std::int32_t Page() const { return page_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshPage();
  void ClearSlots();

  std::vector<Engine::Ref<Engine::GameObject>> slots_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<Data::DataDefinition>> items_;
  std::int64_t playerValue_ = 0;
  std::int32_t page_ = 1;
  std::int64_t loadGeneration_ = 0;
};

}  // namespace Tarv::UI
