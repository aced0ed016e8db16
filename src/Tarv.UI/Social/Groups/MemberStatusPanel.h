#pragma once
// The player's own card in the group screens: the avatar (the loadout's figure, coloured by
// it), name and level, two stats raised by the group's facility levels (stat A by facility 3,
// stat B by facility 2: 30, 60 or 90 percent for levels 1 to 3), wallet B and the balance, the
// group energy as current/cap with its fill, the regeneration bonus (facility 1) and the member
// counter. It also keeps the regeneration clock: on the local clock the group energy
// regenerates at minute 0 and minute 30 (30, 40, 50 or 60 by facility 1), once per half hour
// for every panel (GroupUtil::RegenAppliedFlag, cleared 70 s later), and the timer fill shows
// what is left of the current half hour.
// While enabled it follows the energy, cap, facility, slot E, wallet B and balance messages.
// A refresh replaces the avatar an earlier one made; a cap of 0 shows an empty energy fill.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tarv.Game/Grants/ModeEvents.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Kit/Widgets/PlayerStats.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class MemberStatusPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(MemberStatusPanel, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, valueELabel_, statBLabel_, statALabel_, energyLabel_, regenLabel_,
                walletBLabel_, balanceLabel_, statBFill_, statAFill_, energyFill_, regenFill_,
                variantBParent_, otherParent_, variantBFrame_, otherFrame_, counterLabel_)

 public:
  // The regeneration period, in seconds.
  static constexpr std::int32_t kPeriod = 1800;
  // How long the applied flag stays set after a regeneration, in seconds.
  static constexpr float kRegenFlagSeconds = 70.0f;

  using AvatarLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::optional<std::string>)>;
  // The avatar prefab's load (the loadout's figure id); tests replace it.
  static AvatarLoader& Loader();
  static void ResetStatics();

  MemberStatusPanel() = default;

  // The avatar, then every label; the first refresh starts the regeneration clock and fills
  // the counter. A failed avatar load ends the task with that failure.
  Engine::Task<void> RefreshAsync();
  void ShowAvatar();
  void RefreshStats();
  void RefreshStatA();
  void RefreshStatB();
  void RefreshEnergy();
  void RefreshProfile();
  void RefreshWalletB();
  void RefreshBalance();
  void RefreshRegenBonus();
  void RefreshCounter();
  // The member counter rises by 3 (each slot E change).
  void AddCounter();
  // One tick of the regeneration clock at the local time now.
  void UpdateRegenTimer();
  void UpdateRegenTimerAt(const Engine::DateTime& now);
  void StopTimer() { timerRunning_ = false; }
  // The regeneration of facility 1's level, capped by the member's cap; the applied flag is
  // cleared 70 s later.
  static void ApplyRegen();

  // ---- the tables and arithmetic (level outside 1..3: the last row)
  static std::int32_t StatBonusPercent(std::int64_t level);
  static std::int64_t RegenAmount(std::int64_t level);
  // base + base x percent / 100, truncated toward zero, computed wide and wrapped to 32 bits.
  static std::int32_t RaisedStat(std::int32_t base, std::int32_t percent);
  // What is left of the current half hour, 1.0 at minute 0 and 30.
  static float RegenFill(const Engine::DateTime& localNow);

  bool TimerRunning() const { return timerRunning_; }
  std::int32_t StatA() const { return statA_; }
  std::int32_t StatB() const { return statB_; }
  const Engine::Ref<Engine::GameObject>& AvatarInstance() const { return avatarInstance_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow(bool subscribe);
  void OnCurrent(const Game::ModeCurrentChanged&) { RefreshEnergy(); }
  void OnCap(const Game::ModeMaximumChanged&) { RefreshEnergy(); }
  void OnLevels(const Game::ModeKeyedValuesChanged&);
  void OnSlotE(const Game::ModeCounter1Changed&) { AddCounter(); }
  void OnWalletB(const Managers::WalletValueBChanged&) { RefreshWalletB(); }
  void OnBalance(const Managers::BalanceChanged&) { RefreshBalance(); }
  Engine::Coroutine TimerRoutine();

  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> valueELabel_;
  Engine::Ref<Engine::Text> statBLabel_;
  Engine::Ref<Engine::Text> statALabel_;
  Engine::Ref<Engine::Text> energyLabel_;
  Engine::Ref<Engine::Text> regenLabel_;
  Engine::Ref<Engine::Text> walletBLabel_;
  Engine::Ref<Engine::Text> balanceLabel_;
  Engine::Ref<Engine::Image> statBFill_;
  Engine::Ref<Engine::Image> statAFill_;
  Engine::Ref<Engine::Image> energyFill_;
  Engine::Ref<Engine::Image> regenFill_;
  Engine::Ref<Engine::GameObject> variantBParent_;
  Engine::Ref<Engine::GameObject> otherParent_;
  Engine::Ref<Engine::GameObject> variantBFrame_;
  Engine::Ref<Engine::GameObject> otherFrame_;
  Engine::Ref<Engine::Text> counterLabel_;

  bool timerRunning_ = false;
  Engine::CoroutineHandle timer_;
  Engine::Ref<Engine::GameObject> avatarPrefab_;
  // The equipped sources and passive effects of the last refresh; the facility events redraw
  // the stats from them.
  PlayerStats::Inputs statInputs_;
  Engine::Ref<Engine::GameObject> avatarInstance_;
  std::int32_t statA_ = 0;
  std::int32_t statB_ = 0;
  std::int64_t capCopy_ = 0;
};

}  // namespace Tarv::UI
