#pragma once
// The player's equipped items: one item id per equipment slot (named by the item category
// keys), a few texts and labels, the commit key, and for slots A, B, C and E the definition
// of the equipped id, loaded in the background whenever the id changes. Only the newest
// load of a slot applies (LatestLoadSlot), and a replaced definition's assets are released.
// Owned by: the player-state manager, which releases a loadout it replaces; always made with
// std::make_shared (loads in flight hold it). Thread: main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerState/ItemClasses.h"
#include "Tarv.Managers/PlayerState/LatestLoadSlot.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {

// Published on Core::TypeEventBus by SetLabelA and SetLabelB.
struct LoadoutLabelAChanged {};
struct LoadoutLabelBChanged {};

class UnitLoadout : public std::enable_shared_from_this<UnitLoadout> {
 public:
  using Text = std::optional<std::string>;
  template <class T>
  using Slot = std::shared_ptr<LatestLoadSlot<Engine::Ref<T>>>;

  // The short list keeps at most this many elements.
  static constexpr std::size_t kShortListLength = 9;

  UnitLoadout();

  // ---- Fields (plain values; the label and commit-key operations below also exist)
  std::vector<Dto::LoadoutListRecord> ShortList;
  Text CategoryAId;
  Text CategoryEId;
  Text CategoryDId;
  std::vector<std::string> IdList;
  Text TextA;
  Text TextB;
  Text TextC;
  Text CategoryBId;
  Text CategoryCId;
  Text LabelA;
  Text LabelB;
  Text LabelC;
  Text LabelD;
  Text CommitKey;
  Engine::Ref<CategoryAItemDefinition> CategoryADefinition;
  Engine::Ref<CategoryBItemDefinition> CategoryBDefinition;
  Engine::Ref<CategoryCItemDefinition> CategoryCDefinition;
  Engine::Ref<CategoryEItemDefinition> CategoryEDefinition;

  const Slot<CategoryAItemDefinition>& LoadSlotA() const { return loadSlotA_; }
  const Slot<CategoryBItemDefinition>& LoadSlotB() const { return loadSlotB_; }
  const Slot<CategoryCItemDefinition>& LoadSlotC() const { return loadSlotC_; }
  const Slot<CategoryEItemDefinition>& LoadSlotE() const { return loadSlotE_; }
  // The equipped ids in the slot order A, B, C, D, E.
  std::array<Text, 5> EquippedIds() const;
  bool IsReleased() const { return loadSlotA_->Released(); }

  // ---- Loading and release
  // Copies the record and starts the refreshes of A, B and C (not awaited); answers the
  // task of C. Definition E stays none until SetEquippedAsync or SetAllAsync loads it.
  // NullReferenceError for no record or no id array (nothing is changed then).
  Engine::Task<void> LoadFrom(const Dto::LoadoutPartRecord* record);
  // The definitions become none and no load applies any more.
  void Release();

  // ---- Commands
  // The first nine elements; none gives an empty list.
  void SetShortList(const std::vector<Dto::LoadoutListRecord>* list);
  void SetLabelA(Text text);
  void SetLabelB(Text text);
  void SetCommitKey(Text text);
  // The player's saved slot selection (the slot picker's save, read by the quick slots): at
  // most the first nine ids; none gives an empty selection.
  void SetSlotIds(const std::vector<Text>* ids) {
    slotIds_.clear();
    if (ids == nullptr) return;
    for (std::size_t i = 0; i < ids->size() && i < 9; ++i) slotIds_.push_back((*ids)[i]);
  }
  const std::vector<Text>& SlotIds() const { return slotIds_; }
  // Compare-and-set of the category's slot (ids compare exactly, none equals none), then
  // the slot's refresh; an unknown category or a different current id changes nothing.
  Engine::Task<void> SetEquippedAsync(Text expectedId, Text newId, std::string_view category);
  Engine::Task<void> SetCategoryAIdAsync(Text expectedId, Text newId);
  // Sets every slot and TextA, then refreshes A, B, C and E together.
  Engine::Task<void> SetAllAsync(Text idA, Text idB, Text idD, Text idC, Text idE, Text textA);
  Engine::Task<void> RefreshCategoryAAsync();
  Engine::Task<void> RefreshCategoryBAsync();
  Engine::Task<void> RefreshCategoryCAsync();
  Engine::Task<void> RefreshCategoryEAsync();

 private:
  template <class T>
  Engine::Task<void> Refresh(const Slot<T>& slot, const Text& id,
                             Engine::Ref<T> UnitLoadout::*field,
                             std::function<Engine::Task<Engine::Ref<T>>(Text)> getter);

  Slot<CategoryAItemDefinition> loadSlotA_;
  Slot<CategoryBItemDefinition> loadSlotB_;
  Slot<CategoryCItemDefinition> loadSlotC_;
  Slot<CategoryEItemDefinition> loadSlotE_;
  std::vector<Text> slotIds_;
};

}  // namespace Tarv::Managers
