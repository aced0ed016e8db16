#pragma once
// The group home's record panels, each showing the current group as the battle-mode state
// store holds it after the home's load, and, while enabled, following the change messages of
// the values it shows (subscribed in OnEnable, removed in OnDisable with the same handler):
// - GroupFacilitiesPanel: the four facility levels (GroupLevelIndicator), each opening the level
//   upgrade panel with its key and level (a key that is none of the four: level 0).
// - GroupStatusPanel: slot F, the two session values and the flag's object.
// - GroupSummaryPanel: six labels (name and number 1, slot E, slots C/D, slot B, slot A,
//   number 2), each refreshed by its own message.
// - GroupCountdownLabel: days, hours and minutes until the group's timed entry ends, at most
//   once a second of unscaled time, read from the clock; past the end the parts turn negative.
// - GroupOverviewPanel: refreshes the member status panel, then the summary and the countdown,
//   and opens the energy refill panel.
// The upgrade and refill panels are reached through a reference to the panel or to the slot
// that places its document (FindPlacedPanel).
// Owned by: their GameObjects. Thread: main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Tarv.Game/Grants/ModeEvents.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "Tarv.UI/Social/Groups/MemberStatusPanel.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class GroupFacilitiesPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupFacilitiesPanel, Engine::Behaviour)
  ENGINE_FIELDS(indicators_, upgradePanel_)

 public:
  GroupFacilitiesPanel() = default;

  // Indicator k shows facility level k.
  void Refresh();
  // Opens the upgrade panel with the key and the group's level of it (0 for another key).
  void OpenDetail(std::string_view key);
  // The level the group record holds for a facility key; 0 for another key.
  static std::int64_t LevelOf(std::string_view key);

  void SetIndicators(std::vector<Engine::Ref<GroupLevelIndicator>> indicators) {
    indicators_ = std::move(indicators);
  }
  void SetUpgradePanel(Engine::Ref<Engine::Behaviour> panel) { upgradePanel_ = std::move(panel); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevels(const Game::ModeKeyedValuesChanged&) { Refresh(); }

  std::vector<Engine::Ref<GroupLevelIndicator>> indicators_;
  Engine::Ref<Engine::Behaviour> upgradePanel_;
};

class GroupStatusPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupStatusPanel, Engine::Behaviour)
  ENGINE_FIELDS(slotFLabel_, valueALabel_, valueBLabel_, flagObject_)

 public:
  GroupStatusPanel() = default;
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSlotF(const Game::ModeCounter6Changed&) { Refresh(); }

  Engine::Ref<Engine::Text> slotFLabel_;
  Engine::Ref<Engine::Text> valueALabel_;
  Engine::Ref<Engine::Text> valueBLabel_;
  Engine::Ref<Engine::GameObject> flagObject_;
};

class GroupSummaryPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupSummaryPanel, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, slotELabel_, slotsCDLabel_, slotBLabel_, slotALabel_, number2Label_)

 public:
  GroupSummaryPanel() = default;

  void RefreshAll();
  void RefreshName();
  void RefreshSlotE();
  void RefreshSlotsCD();
  void RefreshSlotB();
  void RefreshSlotA();
  void RefreshNumber2();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow(bool subscribe);
  void OnSlotE(const Game::ModeCounter1Changed&) { RefreshSlotE(); }
  void OnSlotB(const Game::ModeCounter5Changed&) { RefreshSlotB(); }
  void OnSlotA(const Game::ModeCounter4Changed&) { RefreshSlotA(); }
  void OnSlotsCD(const Game::ModeCounters23Changed&) { RefreshSlotsCD(); }
  void OnNumber1(const Game::ModeSmallValue1Changed&) { RefreshName(); }
  void OnNumber2(const Game::ModeSmallValue2Changed&) { RefreshNumber2(); }

  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> slotELabel_;
  Engine::Ref<Engine::Text> slotsCDLabel_;
  Engine::Ref<Engine::Text> slotBLabel_;
  Engine::Ref<Engine::Text> slotALabel_;
  Engine::Ref<Engine::Text> number2Label_;
};

class GroupCountdownLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupCountdownLabel, Engine::Behaviour)
  ENGINE_FIELDS(daysLabel_, hoursLabel_, minutesLabel_)

 public:
  GroupCountdownLabel() = default;

  // The end time of the group's timed entry; none without one (the labels stay).
  void LoadEndTime();
  void SetEndTime(std::optional<Engine::DateTime> end) { endTime_ = end; }
  void Refresh();
  const std::optional<Engine::DateTime>& EndTime() const { return endTime_; }

 protected:
  void Start() override { LoadEndTime(); }
  void Update() override;

 private:
  Engine::Ref<Engine::Text> daysLabel_;
  Engine::Ref<Engine::Text> hoursLabel_;
  Engine::Ref<Engine::Text> minutesLabel_;
  std::optional<Engine::DateTime> endTime_;
  float nextUpdate_ = 0.0f;
};

class GroupOverviewPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupOverviewPanel, Engine::Behaviour)
  ENGINE_FIELDS(memberStatus_, summary_, countdown_, refillButton_, refillPanel_)

 public:
  GroupOverviewPanel() = default;

  // The refill panel's values and cap line, then the panel shown.
  void OpenRefill();
  // The member status, then (while this panel lives) the summary and the countdown's end.
  Engine::Task<void> RefreshAsync();

  const Engine::Ref<MemberStatusPanel>& MemberStatus() const { return memberStatus_; }
  void SetRefillPanel(Engine::Ref<Engine::Behaviour> panel) { refillPanel_ = std::move(panel); }

 protected:
  void Start() override;

 private:
  Engine::Ref<MemberStatusPanel> memberStatus_;
  Engine::Ref<GroupSummaryPanel> summary_;
  Engine::Ref<GroupCountdownLabel> countdown_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Behaviour> refillPanel_;
};

}  // namespace Tarv::UI
