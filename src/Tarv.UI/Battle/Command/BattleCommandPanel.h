#pragma once
// BattleCommandPanel: the player leader's action panel during a battle: four commands, the
// skill cells of the loadout, up to eight equipment skill buttons and the special skill
// button. A press passes the guide's filter, the special mode, the leader's statuses and the
// leader's energy (all asked of the battle controller in slot 0) before the controller performs
// it. Used skills count down in leader turns; battle effects shorten or lengthen the counts
// through the party cooldown events. Holds scene slot 12, through which the battle side shows,
// hides, ticks and reloads it.
//
// Record i of the skill records always belongs to skill cell i: the loadout's records in cell
// order, the special skill's after them, whichever load finishes first.
// Owned by: its GameObject (single instance). Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Controls/LockableButtons.h"
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Tarv::DataGame {
struct PartyCooldownsReduced;
struct PartyCooldownsExtended;
}  // namespace Tarv::DataGame

namespace Tarv::UI::Panels {

// Published when the leader's special skill changes during a battle; the panel loads it.
struct SpecialSkillEvent {
  std::string SkillId;
};

// The equipment skills the leader brings to a battle, as the battle side hands them over.
struct EquipmentSkillSet {
  // The set applies at all (without it the buttons stay hidden).
  bool Active = false;
  // The id of the equipped entry of the equipment kind, and its weapon type text.
  std::optional<std::string> EquippedEntryId;
  std::optional<std::string> TypeText;
  // Buttons 0 to 3 take the first group's records, 4 to 7 the second's (records of the
  // grouped kind only; a record of level 0 is not available and keeps its button hidden).
  std::vector<std::shared_ptr<Data::SkillRecord>> GroupA;
  std::vector<std::shared_ptr<Data::SkillRecord>> GroupB;
  std::map<std::string, Engine::Ref<Engine::Sprite>> Icons;
  std::map<std::string, std::string> Descriptions;
};

// One greyed target of the special mode.
struct DimTarget {
  ENGINE_STRUCT_FIELDS(swap, graphic, selectable)
  Engine::Ref<MaterialSwapCache> swap;
  Engine::Ref<Engine::Graphic> graphic;
  Engine::Ref<Engine::Selectable> selectable;
};

// The cooldown state of one skill: a skill cell's or an equipment button's.
struct CommandSlotEntry {
  Engine::Ref<InventoryItemCell> cell;
  Engine::Ref<ButtonStateView> button;
  std::int32_t count = 0;
  bool cooling = false;
  bool isButton = false;

  void ShowCount(std::int32_t n) const;
  void SetButtonLocked(bool locked) const;
};

class BattleCommandPanel final : public Core::SingletonBehaviour<BattleCommandPanel>,
                                 public Core::IFeaturePanelSlot {
  ENGINE_COMPONENT(BattleCommandPanel, Core::SingletonBehaviour<BattleCommandPanel>)
  ENGINE_FIELDS(section1_, section2_, section3_, section4_, dimTargets_, skillCells_,
                skillNames_, specialButton_, equipmentButtons_, typeImage_, typeSprites_,
                defaultTypeSprite_)
  ENGINE_INVOKABLE(OnCommandA, OnCommandB, OnCommandC, OnCommandD)

 public:
  using ActionFilterFn = std::function<bool(const std::string&)>;
  using SkillList = std::vector<std::shared_ptr<Data::SkillRecord>>;

  static constexpr std::size_t kEquipmentGroupSize = 4;

  BattleCommandPanel() = default;

  static bool IsSpecialKey(std::string_view key);
  static bool IsOncePerBattleKey(std::string_view key);

  // ---- The battle side's view (slot 12)
  void ShowForTurn() override;
  void Hide() override;
  void TickCooldowns() override;
  Engine::Task<void> ReloadAsync() override;
  bool HasPendingSpecial() override;
  void SetSpecialMode(bool on) override;

  // ---- Click handlers (the prefab wires the commands by name)
  void OnCommandA();
  void OnCommandB();
  void OnCommandC();
  void OnCommandD();
  void OnSkillCellPressed(const Engine::Ref<Data::DataDefinition>& definition);
  void OnSpecialPressed(const Engine::Ref<Data::DataDefinition>& definition);
  void OnEquipmentPressed(const std::shared_ptr<Data::SkillRecord>& record);

  // ---- Cooldown events
  void ReduceCooldowns(std::int32_t amount, std::int32_t group);
  void RaiseCooldowns(std::int32_t amount, std::int32_t group);
  void OnSpecialSkillChanged(const SpecialSkillEvent& event);
  // Hides the sections (every battle action).
  void OnBattleStateChanged();

  // ---- For the guide
  std::size_t CellCount() const { return skillCells_.size(); }
  Engine::Ref<Engine::RectTransform> GetCellRect(std::int32_t index) const;
  // None out of range and for a special skill.
  std::optional<std::string> GetSkillId(std::int32_t index) const;
  bool IsSkillCoolingDown(std::int32_t index) const;
  bool CanAffordSkill(std::int32_t index) const;
  Engine::Ref<Engine::RectTransform> FindCommandButtonRect(std::string_view commandKey);
  // Writes the command buttons' rects (A to D), then the active skill cells', while the
  // buffer has room; answers how many.
  std::size_t CollectHighlightTargets(std::vector<Engine::Ref<Engine::RectTransform>>& buffer);

  ActionFilterFn ActionFilter;
  Engine::Event<const std::string&> ActionPerformed;
  void RaiseActionPerformed(const std::string& key) { ActionPerformed.Invoke(key); }

  // The equipment skills the next load shows (none: every button hidden).
  void SetEquipmentSkills(std::shared_ptr<const EquipmentSkillSet> set) {
    equipment_ = std::move(set);
  }

  // ---- State, for the battle side and the guide
  // The skill records in cell order, the special skill's last.
  SkillList SkillRecords() const;
  std::size_t SkillRecordCount() const;
  const CommandSlotEntry* FindSlot(std::string_view id) const;
  std::size_t SlotCount() const { return slots_.size(); }
  bool SpecialLoaded() const { return specialLoaded_; }
  bool SpecialMode() const { return specialMode_; }
  std::int32_t SpecialCountdown() const { return specialCountdown_; }
  bool WasUsed(std::string_view id) const;
  // The last refusal text a press showed (empty when none since the last load).
  const std::string& LastRefusal() const { return lastRefusal_; }

  const std::vector<Engine::Ref<InventoryItemCell>>& SkillCells() const { return skillCells_; }
  const std::vector<Engine::Ref<ButtonStateView>>& EquipmentButtons() const {
    return equipmentButtons_;
  }
  const Engine::Ref<LockableButton>& SpecialButton() const { return specialButton_; }
  const Engine::Ref<Engine::Image>& TypeImage() const { return typeImage_; }
  Engine::Ref<Engine::GameObject> Section(std::int32_t number) const;

 protected:
  void OnRegistered() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // A press of the skill whose slot this is; the slot may be gone after the controller ran.
  bool IsBlockedByFilter(const std::string& key);
  bool IsBlockedBySpecialMode(std::string_view key);
  bool CanPay(std::int64_t baseCost);
  void Refuse(std::string_view text);
  CommandSlotEntry& RequireSlot(const std::string& id);
  void AddSlot(const std::string& id, CommandSlotEntry entry);
  std::shared_ptr<Data::SkillRecord> FirstRecordWithId(const std::string& id) const;
  // Skill record i: the loadout's in cell order, then the special skill's; none past them.
  std::shared_ptr<Data::SkillRecord> RecordAt(std::int32_t index) const;

  Engine::Task<void> LoadSkillsAsync(std::int64_t generation);
  Engine::Task<void> LoadEquipmentSkillsAsync(std::int64_t generation);
  Engine::Task<void> LoadSpecialAsync(std::int64_t generation);
  Engine::Task<void> LoadSpecialSkillAsync(std::string id);
  Engine::Task<void> Guarded(Engine::Task<void> load);

  void StepSpecialCountdown();
  void RefreshCounterDisplays();
  void RefreshCosts();
  void RefreshBadges();
  void RefreshEquipmentAvailability();
  void ApplySpecialMode(bool on);
  void SetSectionsActive(bool active);
  Engine::Ref<Engine::Sprite> GetTypeSprite(const std::optional<std::string>& typeText) const;
  bool EquippedEntryMatches() const;
  void OnCooldownsReduced(const DataGame::PartyCooldownsReduced& event);
  void OnCooldownsRaised(const DataGame::PartyCooldownsExtended& event);
  void OnLeaveConfirmed();
  void OnLeaveDialogClosed();
  void StopListeningForLeaveAnswer();
  void EnsureGreyedMaterials();

  // ---- Prefab fields
  Engine::Ref<Engine::GameObject> section1_;
  Engine::Ref<Engine::GameObject> section2_;
  Engine::Ref<Engine::GameObject> section3_;
  Engine::Ref<Engine::GameObject> section4_;
  std::vector<DimTarget> dimTargets_;
  std::vector<Engine::Ref<InventoryItemCell>> skillCells_;
  // The skill's name on each cell, in cell order (a cell without one shows its icon alone).
  std::vector<Engine::Ref<Engine::Text>> skillNames_;
  Engine::Ref<LockableButton> specialButton_;
  std::vector<Engine::Ref<ButtonStateView>> equipmentButtons_;
  Engine::Ref<Engine::Image> typeImage_;
  std::vector<Engine::Ref<Engine::Sprite>> typeSprites_;
  Engine::Ref<Engine::Sprite> defaultTypeSprite_;

  // ---- Runtime state
  SkillList loadoutRecords_;
  std::shared_ptr<Data::SkillRecord> specialRecord_;
  // Insertion-ordered: the random pick of a cooldown raise walks them in this order.
  std::vector<std::pair<std::string, CommandSlotEntry>> slots_;
  std::map<std::string, bool, std::less<>> usedFlags_;
  std::vector<std::shared_ptr<Data::SkillRecord>> equipmentRecords_;  // one per button
  std::shared_ptr<const EquipmentSkillSet> equipment_;
  bool specialLoaded_ = false;
  std::string specialId_;
  bool badgesShown_ = false;
  bool specialMode_ = false;
  std::int32_t specialCountdown_ = 0;
  bool countdownArmed_ = false;
  std::int64_t reloadGeneration_ = 0;
  std::int64_t specialGeneration_ = 0;
  bool commandMapBuilt_ = false;
  std::map<std::string, Engine::Ref<Engine::RectTransform>, std::less<>> commandButtons_;
  std::string lastRefusal_;
  bool leaveAsked_ = false;
  std::vector<Engine::EventToken> cellTokens_;
  std::vector<Engine::EventToken> buttonTokens_;
  Engine::EventToken specialToken_;
  Engine::EventToken reloadToken_;
  std::shared_ptr<Engine::Material> greyedMaterial_;
};

}  // namespace Tarv::UI::Panels
