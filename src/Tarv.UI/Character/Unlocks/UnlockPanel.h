#pragma once
// The hub panel where the player acquires unlock entries: a primary set of four keys (one may
// be owned) and a secondary set of five (one from wallet value E 50, two from 60), each entry a
// cell in its set's container. Selecting shows the entry's details and cards; the unlock
// button checks the set rules, the status and the funds, asks for confirmation and buys the
// entry, which subtracts the price locally, records the entry in the player state and leaves
// for the next scene with the overlay up.
//
// Cells of an earlier load wait for their deferred destroy until the frame ends; they are
// marked when the rebuild starts, and nothing that walks the containers takes a marked cell
// (so a reload never selects or redraws an entry of the old list).
// Owned by: its GameObject. Thread: main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Character/Unlocks/UnlockDetailView.h"
#include "Tarv.UI/Character/Unlocks/UnlockSubRecordCard.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class UnlockEntryCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(UnlockEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, iconCard_, button_, statusFlag_, selectionMark_, ownedMark_)

 public:
  UnlockEntryCell() = default;

  // Stores the entry and shows title, status flag and selection; the task is the icon load,
  // which callers do not await.
  Engine::Task<void> Set(std::shared_ptr<const UnlockEntry> entry, bool selected);
  void ShowSelectedMark();
  void ShowOwnedMark();
  void OnClick();
  const std::shared_ptr<const UnlockEntry>& Entry() const { return entry_; }

  std::function<void(std::shared_ptr<const UnlockEntry>)> clicked;
  // Set by the panel when it rebuilds: the cell waits for its destroy at the frame's end.
  bool replaced = false;

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<UnlockSubRecordCard> iconCard_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::GameObject> statusFlag_;
  Engine::Ref<Engine::GameObject> selectionMark_;
  Engine::Ref<Engine::GameObject> ownedMark_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> LoadIconAsync(Engine::Ref<UnlockEntryCell> cell, std::string key);

  std::shared_ptr<const UnlockEntry> entry_;
  bool destroyed_ = false;
};

class UnlockPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(UnlockPanel, Engine::Behaviour)
  ENGINE_FIELDS(mainObject_, infoObject_, primarySetObjects_, secondarySetObjects_,
                primaryContainer_, secondaryContainer_, cellPrefab_, primaryDetailViews_,
                secondaryDetailViews_, titleText_, descriptionText_, numberText_, walletBPriceText_,
                balancePriceText_, walletBPriceGroup_, balancePriceGroup_, statusObject_,
                infoButton_, exitButtonA_, exitButtonB_, unlockButton_)
  // The set tabs of the prefab select by set name.
  ENGINE_INVOKABLE(SetCategory)

 public:
  UnlockPanel() = default;

  void SetCategory(const std::string& set);
  void Select(std::shared_ptr<const UnlockEntry> entry);
  void ShowInfo();
  void Exit();
  void OnUnlockClicked();
  void Confirm();
  // Runs on every enable; public so a panel made in code can be loaded again.
  void Load();

  const std::string& CurrentSet() const { return currentSet_; }
  const std::shared_ptr<const UnlockEntry>& CurrentEntry() const { return current_; }
  const std::vector<std::shared_ptr<const UnlockEntry>>& Entries() const { return entries_; }
  // The cells of the current list in a container, in child order.
  std::vector<Engine::Ref<UnlockEntryCell>> CellsOf(const Engine::Ref<Engine::Transform>& c) const;

  Engine::Ref<Engine::GameObject> mainObject_, infoObject_;
  std::vector<Engine::Ref<Engine::GameObject>> primarySetObjects_, secondarySetObjects_;
  Engine::Ref<Engine::Transform> primaryContainer_, secondaryContainer_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  std::vector<Engine::Ref<Engine::GameObject>> primaryDetailViews_, secondaryDetailViews_;
  Engine::Ref<Engine::Text> titleText_, descriptionText_, numberText_;
  Engine::Ref<Engine::Text> walletBPriceText_, balancePriceText_;
  Engine::Ref<Engine::GameObject> walletBPriceGroup_, balancePriceGroup_, statusObject_;
  Engine::Ref<Engine::Button> infoButton_, exitButtonA_, exitButtonB_, unlockButton_;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> PreloadIconsAsync(std::vector<std::string> keys);
  void Populate();
  void ResetCells();
  void SelectFirst(const std::string& set);
  void ShowDetails(const UnlockEntry& entry);
  void RefreshCells();
  void UpdateUnlockButton();
  void Refuse(std::string_view message);

  std::string currentSet_;
  std::vector<std::shared_ptr<const UnlockEntry>> entries_;
  std::shared_ptr<const UnlockEntry> current_;
  bool loading_ = false;
};

}  // namespace Tarv::UI
