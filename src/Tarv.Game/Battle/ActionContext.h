#pragma once
// The action the current actor of a battle is performing: who acts on whom, with which kind of
// action or skill, and what it has achieved so far. The battle controller owns one for the
// whole battle and reuses it from turn to turn.
// Owned by: the battle controller. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Data/SkillRecord.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

class ActionContext {
 public:
  ActionContext() = default;

  // ---- Commands
  // Every field empty, zero or none (a turn has ended).
  void Reset();
  // Saturates: a running total past the 64-bit range stays at its limit instead of wrapping.
  void AddAmount(std::int64_t value) { amount = Engine::SaturatingAdd(amount, value); }
  // Keeps the largest single amount of the action.
  void RaisePeak(std::int64_t value);
  // The only kind that carries a skill; every other setter clears it.
  void SetSkillAction(std::shared_ptr<Data::SkillRecord> action);
  void SetAttackAction();
  void SetFallbackAction();
  void SetPassAction();
  void SetLeaderCommandAction();
  void SetItemAction();
  void SetEnemyAction();

  // ---- Queries (exact text)
  bool IsAttackAction() const;
  bool IsSkillAction() const;
  bool IsFallbackAction() const;
  bool IsPassAction() const;
  bool IsLeaderCommandAction() const;
  bool IsItemAction() const;
  bool IsEnemyAction() const;
  // The skill's flag kind (the fixed-damage id); false without a skill.
  bool HasSkillFlag() const;

  // 0 until the action has achieved something.
  std::int64_t peak = 0;
  // The actor stands on side 1.
  bool opponentSide = false;
  std::shared_ptr<Data::SkillRecord> skill;
  // Running total of what the effect resolution applied.
  std::int64_t amount = 0;
  std::string kind;
  std::string actorId;
  std::string targetId;

 private:
  void SetKind(std::string_view text);
};

}  // namespace Tarv::Game
