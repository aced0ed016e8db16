#include "Tarv.Game/Battle/ActionContext.h"

#include <utility>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::Game {
namespace Keys = Config::BattleKeys;

void ActionContext::Reset() {
  actorId.clear();
  targetId.clear();
  kind.clear();
  peak = 0;
  amount = 0;
  skill.reset();
  opponentSide = false;
}

void ActionContext::RaisePeak(std::int64_t value) {
  if (value > peak) peak = value;
}

void ActionContext::SetSkillAction(std::shared_ptr<Data::SkillRecord> action) {
  kind = std::string(Keys::TargetKindDefault);
  skill = std::move(action);
}

void ActionContext::SetKind(std::string_view text) {
  kind = std::string(text);
  skill.reset();
}

void ActionContext::SetAttackAction() { SetKind(Keys::AttackActionKind); }
void ActionContext::SetFallbackAction() { SetKind(Keys::GuardActionKind); }
void ActionContext::SetPassAction() { SetKind(Keys::WaitState); }
void ActionContext::SetLeaderCommandAction() { SetKind(Keys::EscapeKind); }
void ActionContext::SetItemAction() { SetKind(Keys::ItemKind); }
void ActionContext::SetEnemyAction() { SetKind(Keys::EnemyActionKind); }

bool ActionContext::IsAttackAction() const { return kind == Keys::AttackActionKind; }
bool ActionContext::IsSkillAction() const { return kind == Keys::TargetKindDefault; }
bool ActionContext::IsFallbackAction() const { return kind == Keys::GuardActionKind; }
bool ActionContext::IsPassAction() const { return kind == Keys::WaitState; }
bool ActionContext::IsLeaderCommandAction() const { return kind == Keys::EscapeKind; }
bool ActionContext::IsItemAction() const { return kind == Keys::ItemKind; }
bool ActionContext::IsEnemyAction() const { return kind == Keys::EnemyActionKind; }

bool ActionContext::HasSkillFlag() const { return skill && skill->IsFixedDamageSkill(); }

}  // namespace Tarv::Game
