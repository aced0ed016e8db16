#pragma once
// BattleUnit: how the battle rules see every unit on the field (party units, opponents and
// summons). The controller, the effect resolver, the effect math and the damage formulas reach
// HP, energy, statuses' owners, stats and presentation only through these operations. The
// contract holds no data; 27 operations carry a default body an implementer may replace.
// Owned by: the implementing unit; the side lists hold plain pointers for one battle.
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
class Object;
}  // namespace Engine

namespace Tarv::DataGame {

class BattleUnit;

// A side's units or a target's allies; a list of the battle, never kept beyond it.
using BattleUnitList = std::vector<BattleUnit*>;
using SkillRecordList = std::vector<std::shared_ptr<Data::SkillRecord>>;

class BattleUnit {
 public:
  // Runs instead of the unit's own continuation at the end of its current animation; an empty
  // function is none.
  using CompletionCallback = std::function<void()>;

  virtual ~BattleUnit() = default;

  // ---- identity and flags
  // The battle id: unique within one battle, the key of the status table's tables.
  virtual std::string GetId() const = 0;
  // Called once, when the unit is added to the battle.
  virtual void SetId(std::string id) = 0;
  virtual std::int32_t GetSpeed() const = 0;
  // Nothing in the rules sets flag A; only an implementer does.
  virtual bool GetPendingFlagA() const = 0;
  virtual void SetPendingFlagA(bool value) = 0;
  // Set on the acting unit when it is found defeated after one of its own hits.
  virtual bool GetPendingFlagB() const = 0;
  virtual void SetPendingFlagB(bool value) = 0;
  virtual CompletionCallback GetCompletionCallback() const = 0;
  virtual void SetCompletionCallback(CompletionCallback callback) = 0;
  virtual bool IsDefeated() const = 0;
  virtual void SetDefeated(bool value) = 0;

  // ---- pools and place
  virtual std::int64_t GetMaxHp() const = 0;
  virtual std::int64_t GetMaxEnergy() const = 0;
  virtual std::int64_t GetEnergy() const = 0;
  virtual std::int64_t GetHp() const = 0;
  // One of the two fixed side key texts, handed to presentation calls.
  virtual std::string GetSideKey() const = 0;
  // 1-based.
  virtual std::int32_t GetSlotNumber() const = 0;
  // 0-based; the controller passes the unit's index in its side list.
  virtual std::int32_t GetSlotIndex() const = 0;
  virtual void SetSlotIndex(std::int32_t index) = 0;
  // No battle rule reads A or B.
  virtual std::int32_t GetExtraValueA() const = 0;
  virtual void SetExtraValueA(std::int32_t value) = 0;
  virtual std::int32_t GetExtraValueB() const = 0;
  virtual void SetExtraValueB(std::int32_t value) = 0;
  // Percent rolled at the start of the unit's turn to clear its debuffs.
  virtual float GetCleanseChance() const = 0;
  virtual std::int32_t GetLevel() const { return 1; }
  // The controller calls it on each party unit right before adding it.
  virtual void RefreshStats() {}
  // Energy += delta, kept within 0 and max energy.
  virtual void AddEnergy(std::int64_t delta) = 0;
  // HP += delta, never above max HP; at 0 or below the unit is defeated unless a keep-alive
  // rule of the implementer holds it at 1.
  virtual void AddHp(std::int64_t delta) = 0;
  // Damage from outside the hit itself (a reflection, a redirected hit). The caller has
  // already raised it for the intake buff and shows the number itself.
  virtual void TakeDamage(std::int64_t amount) {
    // Negating INT64_MIN is undefined; an amount that low never reaches here (it is below 1).
    if (amount >= 1) AddHp(-amount);
  }
  virtual void SetHp(std::int64_t value) = 0;
  virtual void SetEnergy(std::int64_t value) = 0;

  // ---- presentation
  virtual void ShowPopup(const std::string& message, const std::string& style) = 0;
  // A guard turn: chosen, forced by a disabling status or a failed confusion roll.
  virtual void PlayTurnSkipped() = 0;
  virtual Engine::Ref<Engine::GameObject> GetVisualObject() const = 0;
  // The target object of effect presentation between two units.
  virtual Engine::Ref<Engine::GameObject> GetGameObject() const = 0;
  virtual void ReturnToHome() = 0;
  // Back to idle unless defeated.
  virtual void ReturnToIdle() = 0;
  virtual void PlayHurt() = 0;
  virtual void PlayDefeat() = 0;
  virtual void PlayEvade() = 0;
  virtual void ShowDamageNumber(const std::string& number) = 0;
  // Shown instead of ShowDamageNumber for a critical hit.
  virtual void ShowCriticalNumber(const std::string& number) = 0;
  virtual Engine::Vector2 GetLocalPosition() const = 0;

  // ---- stats (percents on a 0-100 scale)
  // The target's side of the evasion roll.
  virtual float GetEvasionChance() const = 0;
  virtual float GetCritChance() const = 0;
  virtual void PlayAttack() = 0;
  virtual void PlayCast() = 0;
  virtual void ShowVisual() = 0;
  virtual void HideVisual() = 0;
  // On success the attacker takes 30 % of the damage through TakeDamage.
  virtual float GetReflectChance() const { return 0.0f; }
  // Percent added to the 1.5-fold critical damage.
  virtual std::int64_t GetCritDamageBonus() const { return 0; }
  // Before the status and effect processing of the unit's turn.
  virtual void OnTurnStart() {}
  // Around the unit's follow-up strike: entered before its move, left when the strike's effect
  // has ended (before the turn ends). A unit kind without a pose for it does nothing.
  virtual void EnterFollowUp() {}
  virtual void ExitFollowUp() {}
  // The source's side of the evasion roll, subtracted from the target's chance.
  virtual float GetAccuracy() const = 0;
  virtual float GetDamageBonusPercent() const = 0;
  virtual std::int64_t GetAuxStatB() const { return 0; }
  // Subtracted from incoming damage.
  virtual std::int64_t GetFlatDamageReduction() const = 0;
  // Taken off incoming damage after the flat reduction.
  virtual std::int64_t GetDamageReductionPercent() const { return 0; }
  virtual float GetAuxStatC() const { return 0.0f; }

  // ---- effect definitions (a null element is a destroyed definition: callers skip it)
  // Every source.
  virtual Data::EffectRecordList GetEffectDefinitions() const { return {}; }
  // The third source: the unit's on-hit passives.
  virtual Data::EffectRecordList GetSourceCEffects() const { return {}; }
  virtual Data::EffectRecordList GetSourceAEffects() const { return {}; }
  virtual Data::EffectRecordList GetSourceBEffects() const { return {}; }
  // The first definition with the key among all sources, or null.
  virtual std::shared_ptr<Data::EffectRecord> FindEffect(std::string_view key) const {
    (void)key;
    return nullptr;
  }
  virtual std::shared_ptr<Data::EffectRecord> FindSourceCEffect(std::string_view key) const {
    (void)key;
    return nullptr;
  }

  // ---- board presentation
  virtual void ShowTargetMarker() {}
  virtual void HideTargetMarker() {}
  virtual void SetSortingOrder(std::int32_t order) { (void)order; }
  // Right after ReturnToHome: the saved sorting order comes back.
  virtual void RestoreSortingOrder() {}
  virtual void SetExtraValues(std::int32_t a, std::int32_t b) {
    SetExtraValueA(a);
    SetExtraValueB(b);
  }
  // No battle rule calls the status view operations.
  virtual std::pair<std::string, Engine::Ref<Engine::Object>> ShowStatusView() {
    return {std::string(), nullptr};
  }
  virtual bool HideStatusView() { return false; }
  // Remaining cooldowns of the skills of the group, never below 0.
  virtual void ReduceCooldowns(std::int32_t amount, std::int32_t skillGroup) {
    (void)amount;
    (void)skillGroup;
  }
  virtual void ExtendCooldowns(std::int32_t amount, std::int32_t skillGroup) {
    (void)amount;
    (void)skillGroup;
  }
  virtual void ShowTurnHighlight() = 0;
  virtual void HideTurnHighlight() = 0;
  virtual void ShowTargetHighlight() = 0;
  virtual void HideTargetHighlight() = 0;
  // The skills the unit can use in this battle.
  virtual SkillRecordList GetSkills() const { return {}; }

 protected:
  BattleUnit() = default;
  BattleUnit(const BattleUnit&) = default;
  BattleUnit& operator=(const BattleUnit&) = default;
};

}  // namespace Tarv::DataGame
