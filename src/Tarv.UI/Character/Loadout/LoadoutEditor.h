#pragma once
// LoadoutEditor: the player picks which unlocked items make up the current loadout. The
// items of a category fill a grid of twelve per page; the chosen ones sit in the slot list
// (same object, with the item catalogue), which offers add and remove for the selected item
// and reports a new order after a drag. Presets switch the whole list; save sends the ids
// only when they differ from those last applied. A countdown shows the next unlock's period,
// its end moved by a bus message.
// Owned by: its GameObject (a popup registered with PopupRegistry). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord398.h"
#include "Tarv.UI/Character/Loadout/ItemCatalogue.h"
#include "Tarv.UI/Character/Loadout/ItemSlotList.h"
#include "Tarv.UI/Character/Loadout/PresetListPopup.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Controls/CountdownTimer.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Published on Core::TypeEventBus: the countdown's new end, or that it is done.
struct LoadoutCountdownMessage {
  std::optional<std::string> EndTime;
  bool Done = false;
};

// A countdown's period ends, as distinct types so the two texts cannot be swapped.
struct PeriodStartText {
  std::string_view value;
};
struct PeriodEndText {
  std::string_view value;
};
void SetupCountdown(CountdownTimer& timer, std::string_view title, PeriodEndText end,
                    PeriodStartText start);

class LoadoutEditor final : public Engine::Behaviour {
  ENGINE_COMPONENT(LoadoutEditor, Engine::Behaviour)
  ENGINE_FIELDS(tabs_, pager_, gridCells_, presetNameText_, panelRoot_, timer_)
  ENGINE_INVOKABLE(Save, ClearChosen, Preview, OpenPresets, Close)

 public:
  using ValueMap = Engine::OrderedMap<std::string, std::int64_t>;
  using UnlockEntries = std::vector<Dto::AccountCounterEntry398>;

  LoadoutEditor() = default;

  void Open();
  void Reload();
  void Close();
  void SelectCategory(const std::string& key);
  void OnPageChanged(std::int32_t page);
  void OnSlotSelected(const LoadoutItem& item);
  void AddSelected();
  void RemoveSelected();
  void RemoveItem(const LoadoutItem& item);
  void ClearChosen();
  void Preview();
  void OpenPresets();
  void OnPresetChosen(const Preset& preset);
  std::vector<std::string> BuildIdArray() const;
  bool IsChanged(const std::vector<std::string>& ids) const;
  void Save();
  void RefreshGrid();

  // The three bodies: the opening (unlock state, catalogue, chosen items, first category,
  // preset name, pop-in), the save (catalogue ids, then the PATCH, then close) and the
  // countdown set-up for the next unlock.
  Engine::Task<void> OpenFlow(bool showOverlay);
  Engine::Task<void> SaveFlow(std::vector<std::string> ids);
  Engine::Task<void> TimerFlow(UnlockEntries entries, ValueMap ordered);

  // key -> value of the entries in order (the first of a key wins), then ordered by value.
  static ValueMap OrderedValues(const UnlockEntries& entries);
  // Pages for a count of items: ceil(count / 12), 0 for none.
  static std::int32_t PageCount(std::size_t count);

  // ---- Observable state
  std::int32_t Page() const { return page_; }
  const LoadoutItems& Available() const { return available_; }
  const LoadoutItems& Chosen() const { return chosen_; }
  const std::vector<std::string>& SavedIds() const { return savedIds_; }
  const LoadoutItem& SelectedItem() const { return selectedItem_; }
  const std::optional<Preset>& CurrentPreset() const { return preset_; }
  const Engine::Ref<ItemSlotList>& SlotList() const { return slotList_; }
  const Engine::Ref<ItemCatalogue>& Source() const { return source_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& GridCells() const { return gridCells_; }
  const Engine::Ref<CountdownTimer>& Timer() const { return timer_; }
  const Engine::Ref<KeyedTabStrip>& Tabs() const { return tabs_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }

  struct Parts {
    Engine::Ref<KeyedTabStrip> tabs;
    Engine::Ref<PagerControl> pager;
    std::vector<Engine::Ref<Engine::GameObject>> gridCells;
    Engine::Ref<Engine::Text> presetNameText;
    Engine::Ref<Engine::GameObject> panelRoot;
    Engine::Ref<CountdownTimer> timer;
  };
  void SetParts(Parts parts);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using CountdownHandler = Engine::Delegate<const LoadoutCountdownMessage&>;
  void OnCountdownMessage(const LoadoutCountdownMessage& message);
  void BindGridCells();
  void OpenUnlockDetail(const std::string& key);
  void PopIn();

  Engine::Ref<KeyedTabStrip> tabs_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<Engine::GameObject>> gridCells_;
  Engine::Ref<Engine::Text> presetNameText_;
  Engine::Ref<Engine::GameObject> panelRoot_;
  Engine::Ref<CountdownTimer> timer_;

  std::int32_t page_ = 1;
  LoadoutItems available_;
  Engine::Ref<ItemCatalogue> source_;
  Engine::Ref<ItemSlotList> slotList_;
  std::vector<std::string> savedIds_;
  std::optional<Preset> preset_;
  LoadoutItem selectedItem_;
  LoadoutItems chosen_;
  bool started_ = false;
};

}  // namespace Tarv::UI
