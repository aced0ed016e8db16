/*
 * Stands in for a real unit so that a test can set its state directly, hand it to the battle rules
 * and then read back what they did to it. Rule code works through the virtual methods, which read
 * and write the same public fields the test sees. Writing a field skips the bounds that AddHp and
 * AddEnergy keep, so a test can also build states those two would not produce. Optional fields
 * choose between the test's answer and the base class body at each call, so they may be set or
 * cleared between calls. Visual calls, damage amounts and cooldown calls go to three separate
 * logs.
 */
#pragma once
// FakeUnit: a BattleUnit for rule tests. Every operation without a default reads or writes a
// public field; AddHp and AddEnergy keep their bounds (HP never above max, 0 or below
// defeats; energy within 0 and max); presentation calls are recorded in Calls. The 25
// defaulted operations are left to the contract unless a test sets one of the optional
// overrides (EffectDefinitions, SourceCEffects, CritDamageBonus, DamageReductionPercent).
// Owned by: the test. Thread: the test's thread.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Battle/BattleUnit.h"

namespace Orlith::Testing {

class FakeUnit : public Tarv::DataGame::BattleUnit {
 public:
  // Units built without an id all share "fake-unit". The status table looks entries up by id, so a
  // test with several units gives each its own; otherwise they would share their buffs and
  // debuffs.
  explicit FakeUnit(std::string id = "fake-unit") : Id(std::move(id)) {}

  // ---- overrides a test may set (unset: the contract's default body)
  std::optional<Tarv::Data::EffectRecordList> EffectDefinitions;
  // A list that is set but empty differs from an unset one: it makes the getter answer "no
  // effects", while unset lets the base class answer.
  std::optional<Tarv::Data::EffectRecordList> SourceCEffects;
  std::optional<Tarv::Data::EffectRecordList> SourceAEffects;
  std::optional<Tarv::Data::EffectRecordList> SourceBEffects;
  // When set, FindEffect searches every source list (definitions, then A, B, C) for the key.
  bool FindsEffects = false;
  std::optional<Tarv::DataGame::SkillRecordList> Skills;
  std::optional<std::int32_t> Level;
  std::optional<float> ReflectChance;
  std::optional<std::int64_t> CritDamageBonus;
  std::optional<std::int64_t> DamageReductionPercent;

  // ---- plain fields
  std::string Id;
  std::int32_t Speed = 0;
  bool FlagA = false;
  bool FlagB = false;
  CompletionCallback Callback;
  // Kept apart from Hp: writing Hp = 0 or calling SetHp(0) leaves this false. Of the methods here,
  // AddHp sets it when HP runs out, and nothing but SetDefeated or a direct write clears it, so
  // healing a defeated unit does not revive it.
  bool Defeated = false;
  std::int64_t MaxHp = 1000;
  std::int64_t Hp = 1000;
  std::int64_t MaxEnergy = 100;
  // Starts empty, unlike Hp, which starts full; a test of energy loss has to fill it first.
  std::int64_t Energy = 0;
  std::string SideKey;
  std::int32_t SlotNumber = 1;
  std::int32_t SlotIndex = 0;
  std::int32_t ExtraA = 0;
  std::int32_t ExtraB = 0;
  float CleanseChance = 0.0f;
  float EvasionChance = 0.0f;
  float CritChance = 0.0f;
  float Accuracy = 0.0f;
  float DamageBonusPercent = 0.0f;
  std::int64_t FlatDamageReduction = 0;
  Engine::Vector2 Position;
  // "ShowPopup:<message>|<style>", "ShowDamageNumber:<n>", "PlayHurt", ... in call order.
  std::vector<std::string> Calls;
  // Every TakeDamage amount, and "Reduce:amount,group" / "Extend:amount,group" per cooldown call.
  std::vector<std::int64_t> DamageTaken;
  // Separate from Calls, so the order of a cooldown call relative to a popup or animation is not
  // recorded.
  std::vector<std::string> CooldownCalls;

  std::string GetId() const override { return Id; }
  void SetId(std::string id) override { Id = std::move(id); }
  std::int32_t GetSpeed() const override { return Speed; }
  bool GetPendingFlagA() const override { return FlagA; }
  void SetPendingFlagA(bool value) override { FlagA = value; }
  bool GetPendingFlagB() const override { return FlagB; }
  void SetPendingFlagB(bool value) override { FlagB = value; }
  CompletionCallback GetCompletionCallback() const override { return Callback; }
  void SetCompletionCallback(CompletionCallback callback) override {
    Callback = std::move(callback);
  }
  bool IsDefeated() const override { return Defeated; }
  void SetDefeated(bool value) override { Defeated = value; }
  std::int64_t GetMaxHp() const override { return MaxHp; }
  std::int64_t GetMaxEnergy() const override { return MaxEnergy; }
  std::int64_t GetEnergy() const override { return Energy; }
  std::int64_t GetHp() const override { return Hp; }
  std::string GetSideKey() const override { return SideKey; }
  std::int32_t GetSlotNumber() const override { return SlotNumber; }
  std::int32_t GetSlotIndex() const override { return SlotIndex; }
  void SetSlotIndex(std::int32_t index) override { SlotIndex = index; }
  std::int32_t GetExtraValueA() const override { return ExtraA; }
  void SetExtraValueA(std::int32_t value) override { ExtraA = value; }
  std::int32_t GetExtraValueB() const override { return ExtraB; }
  void SetExtraValueB(std::int32_t value) override { ExtraB = value; }
  float GetCleanseChance() const override { return CleanseChance; }
  void AddEnergy(std::int64_t delta) override {
    // Saturate comes first so that a huge delta cannot wrap round before the clamp sees it. With
    // Energy 90 and MaxEnergy 100, a delta of 20 gives 110 and then 100, and a delta of -200 gives
    // 0. The inner max keeps the upper bound from falling below the lower one when MaxEnergy is
    // negative, because std::clamp is undefined for reversed bounds.
    Energy = std::clamp(Saturate(Energy, delta), std::int64_t{0}, std::max<std::int64_t>(MaxEnergy, 0));
  }
  void AddHp(std::int64_t delta) override {
    // Only the upper bound is applied here; the lower one is handled below because reaching it
    // also defeats the unit. From Hp 30, a delta of -50 gives -20, which becomes 0 with Defeated
    // set. A MaxHp of 0 or less therefore defeats the unit on any call, even a heal.
    Hp = std::min(Saturate(Hp, delta), MaxHp);
    if (Hp <= 0) {
      Hp = 0;
      Defeated = true;
    }
  }
  // Stores the value as given, with no bounds and no defeat, so it can leave Hp above MaxHp or
  // below zero.
  void SetHp(std::int64_t value) override { Hp = value; }
  void SetEnergy(std::int64_t value) override { Energy = value; }
  void ShowPopup(const std::string& message, const std::string& style) override {
    Calls.push_back("ShowPopup:" + message + "|" + style);
  }
  void PlayTurnSkipped() override { Calls.emplace_back("PlayTurnSkipped"); }
  // There is no scene behind this unit, so code under test has to cope with a null visual object
  // and a null game object.
  Engine::Ref<Engine::GameObject> GetVisualObject() const override { return nullptr; }
  Engine::Ref<Engine::GameObject> GetGameObject() const override { return nullptr; }
  void ReturnToHome() override { Calls.emplace_back("ReturnToHome"); }
  void ReturnToIdle() override { Calls.emplace_back("ReturnToIdle"); }
  void PlayHurt() override { Calls.emplace_back("PlayHurt"); }
  void PlayDefeat() override { Calls.emplace_back("PlayDefeat"); }
  void PlayEvade() override { Calls.emplace_back("PlayEvade"); }
  void ShowDamageNumber(const std::string& number) override {
    Calls.push_back("ShowDamageNumber:" + number);
  }
  void ShowCriticalNumber(const std::string& number) override {
    Calls.push_back("ShowCriticalNumber:" + number);
  }
  Engine::Vector2 GetLocalPosition() const override { return Position; }
  float GetEvasionChance() const override { return EvasionChance; }
  float GetCritChance() const override { return CritChance; }
  void PlayAttack() override { Calls.emplace_back("PlayAttack"); }
  void PlayCast() override { Calls.emplace_back("PlayCast"); }
  void ShowVisual() override { Calls.emplace_back("ShowVisual"); }
  void HideVisual() override { Calls.emplace_back("HideVisual"); }
  std::int64_t GetCritDamageBonus() const override {
    // Tests whether the optional is set, not its value, so an override of 0 is returned as 0. The
    // BattleUnit:: qualifier makes the call non-virtual; without it the method would call itself
    // endlessly. The other overrides with a fallback work the same way.
    return CritDamageBonus ? *CritDamageBonus : BattleUnit::GetCritDamageBonus();
  }
  float GetAccuracy() const override { return Accuracy; }
  float GetDamageBonusPercent() const override { return DamageBonusPercent; }
  std::int64_t GetFlatDamageReduction() const override { return FlatDamageReduction; }
  std::int64_t GetDamageReductionPercent() const override {
    return DamageReductionPercent ? *DamageReductionPercent
                                  : BattleUnit::GetDamageReductionPercent();
  }
  Tarv::Data::EffectRecordList GetEffectDefinitions() const override {
    return EffectDefinitions ? *EffectDefinitions : BattleUnit::GetEffectDefinitions();
  }
  Tarv::Data::EffectRecordList GetSourceCEffects() const override {
    return SourceCEffects ? *SourceCEffects : BattleUnit::GetSourceCEffects();
  }
  Tarv::Data::EffectRecordList GetSourceAEffects() const override {
    return SourceAEffects ? *SourceAEffects : BattleUnit::GetSourceAEffects();
  }
  Tarv::Data::EffectRecordList GetSourceBEffects() const override {
    return SourceBEffects ? *SourceBEffects : BattleUnit::GetSourceBEffects();
  }
  std::shared_ptr<Tarv::Data::EffectRecord> FindEffect(std::string_view key) const override {
    // Setting the lists alone does not change lookups: until this flag is true the base class body
    // answers, whatever the lists hold.
    if (!FindsEffects) return BattleUnit::FindEffect(key);
    // The order decides which record wins when a key stands in several lists. Pointers are used so
    // that the optionals and their lists are not copied on each lookup.
    for (const auto* list : {&EffectDefinitions, &SourceAEffects, &SourceBEffects, &SourceCEffects}) {
      // An unset list is skipped rather than replaced by the base class's list, and must not be
      // dereferenced below.
      if (!*list) continue;
      for (const auto& effect : **list) {
        // Null records in a list are passed over, so a test may include them.
        if (effect && effect->Key == key) return effect;
      }
    }
    return nullptr;
  }
  std::shared_ptr<Tarv::Data::EffectRecord> FindSourceCEffect(std::string_view key) const override {
    // Unlike FindEffect, this also falls back to the base class when the flag is on but the list
    // is unset; a null answer from here means the list was set and lacks the key.
    if (!FindsEffects || !SourceCEffects) return BattleUnit::FindSourceCEffect(key);
    for (const auto& effect : *SourceCEffects) {
      if (effect && effect->Key == key) return effect;
    }
    return nullptr;
  }
  Tarv::DataGame::SkillRecordList GetSkills() const override {
    return Skills ? *Skills : BattleUnit::GetSkills();
  }
  std::int32_t GetLevel() const override { return Level ? *Level : BattleUnit::GetLevel(); }
  float GetReflectChance() const override {
    return ReflectChance ? *ReflectChance : BattleUnit::GetReflectChance();
  }
  void TakeDamage(std::int64_t amount) override {
    // Logged before the base body runs, so the log holds the amount as the caller passed it,
    // whatever that body then does with it.
    DamageTaken.push_back(amount);
    BattleUnit::TakeDamage(amount);
  }
  void ReduceCooldowns(std::int32_t amount, std::int32_t skillGroup) override {
    // Only the call is logged; the records in Skills keep their cooldowns. An amount of 2 for
    // group 5 reads "Reduce:2,5".
    CooldownCalls.push_back("Reduce:" + std::to_string(amount) + "," + std::to_string(skillGroup));
  }
  void ExtendCooldowns(std::int32_t amount, std::int32_t skillGroup) override {
    CooldownCalls.push_back("Extend:" + std::to_string(amount) + "," + std::to_string(skillGroup));
  }
  void ShowTurnHighlight() override { Calls.emplace_back("ShowTurnHighlight"); }
  void HideTurnHighlight() override { Calls.emplace_back("HideTurnHighlight"); }
  void ShowTargetHighlight() override { Calls.emplace_back("ShowTargetHighlight"); }
  void HideTargetHighlight() override { Calls.emplace_back("HideTargetHighlight"); }

 private:
  // Adds without signed overflow, which would be undefined behaviour, and stops at the limits of
  // the type instead.
  static std::int64_t Saturate(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
      // A sum can overflow only when both operands have the same sign, so the sign of b alone
      // tells which limit was passed. Hp 1000 plus INT64_MAX gives INT64_MAX, which AddHp then
      // cuts to MaxHp.
      return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return result;
  }
};

}  // namespace Orlith::Testing
