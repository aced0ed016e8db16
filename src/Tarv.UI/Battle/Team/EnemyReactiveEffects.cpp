/*
 * Polls the enemies' animators and health every frame and turns what it sees into calls on the
 * pulses, the glow and the emitters. With an empty list Update only searches; with a filled one it
 * reports new animator states to OnStateChanged and sums the health for SetLowHealth. Once no
 * tracked enemy is undefeated it calls Stop, and from then on Update returns at once.
 */
#include "Tarv.UI/Battle/Team/EnemyReactiveEffects.h"

#include <algorithm>
#include <cmath>

#include "Tarv.UI/Battle/Team/TeamBattleTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {
namespace {

namespace Texts = TeamBattleTexts;

// The unit takes part in the battle: the battle has it active and its object is shown.
bool InBattle(const Engine::Ref<DataGame::EnemyUnit>& unit) {
  return unit && unit->Active() && unit->IsActiveAndEnabled();
}

}  // namespace

const std::vector<std::int32_t>& EnemyReactiveEffects::AttackStateHashes() {
  // Built on the first call and kept. The numbering starts at 1 and includes kAttackStates itself.
  static const std::vector<std::int32_t> hashes = [] {
    std::vector<std::int32_t> built;
    for (std::int32_t i = 1; i <= Texts::kAttackStates; ++i)
      built.push_back(Engine::Animator::StringToHash(Engine::Format(Texts::kAttackStateFormat, i)));
    return built;
  }();
  return hashes;
}

std::int32_t EnemyReactiveEffects::SpecialStateHash() {
  static const std::int32_t hash = Engine::Animator::StringToHash(Texts::kSpecialState);
  return hash;
}

void EnemyReactiveEffects::Update() {
  if (stopped_) return;
  if (tracked_.empty()) {
    FindUnits();
    return;
  }
  std::int64_t current = 0;
  std::int64_t maximum = 0;
  std::int64_t alive = 0;
  for (Tracked& entry : tracked_) {
    // One unusable entry drops the whole list, so the sums never cover just part of the group. The
    // return must follow the clear, because the loop's iterators are no longer valid.
    if (!entry.unit || !entry.animator || !InBattle(entry.unit)) {
      tracked_.clear();
      return;
    }
    // A defeated enemy adds nothing to current but still counts in maximum. Two enemies of 100,
    // one defeated and one at 60, give 60 of 200; a ratio of 0.35 puts the limit at about 70, so
    // health is low.
    if (!entry.unit->IsDefeated()) {
      current += entry.unit->GetHp();
      alive += 1;
    }
    maximum += entry.unit->GetMaxHp();
    const std::int32_t hash = entry.animator->GetCurrentAnimatorStateInfo(0).ShortNameHash();
    // Only a change of hash is reported, so a state fires its effect on entry and not on every
    // frame it lasts.
    if (hash != entry.lastHash) {
      entry.lastHash = hash;
      OnStateChanged(hash);
    }
  }
  if (alive == 0) {
    Stop();
    return;
  }
  SetLowHealth(maximum >= 1 && static_cast<double>(maximum) * static_cast<double>(lowHealthRatio_) >
                                   static_cast<double>(current));
}

void EnemyReactiveEffects::FindUnits() {
  const float now = Engine::Time::ScaledTime();
  if (now < nextSearchTime_) return;
  // Set before the search, so a search that finds nothing also waits: one at 10.0 allows the next
  // at 10.5.
  nextSearchTime_ = now + kSearchInterval;
  for (const Engine::Ref<DataGame::EnemyUnit>& unit :
       Engine::Object::FindObjectsByType<DataGame::EnemyUnit>()) {
    if (!InBattle(unit)) continue;
    Engine::Ref<Engine::GameObject> visual = unit->GetVisualObject();
    if (!visual) continue;
    Engine::Ref<Engine::Animator> animator = visual->GetComponent<Engine::Animator>();
    if (!animator) continue;
    // Starting from hash 0 makes the next Update report the state the enemy is already in, unless
    // that state's own hash is 0.
    tracked_.push_back(Tracked{unit, animator, 0});
  }
}

void EnemyReactiveEffects::OnStateChanged(std::int32_t hash) {
  if (hash == SpecialStateHash()) {
    Kick(specialKickAmount_, specialKickDuration_);
    return;
  }
  const std::vector<std::int32_t>& attacks = AttackStateHashes();
  if (std::find(attacks.begin(), attacks.end(), hash) == attacks.end()) return;
  Kick(attackKickAmount_, attackKickDuration_);
  for (const Engine::Ref<EmberEmitter>& emitter : {emitterA_, emitterB_}) {
    if (emitter) emitter->Boost(surgeCount_, surgeRateFactor_, attackKickDuration_);
  }
}

// A duration of zero or less is raised to 0.01 s, which keeps the decay rate finite.
void EnemyReactiveEffects::Kick(float amount, float duration) {
  // The pulse's flash decays linearly over the duration: |amount| / duration per second.
  const float span = std::max(0.01f, duration);
  for (const Engine::Ref<BreathingPulse>& pulse : {pulseA_, pulseB_}) {
    if (pulse) pulse->Flash(amount, span);
  }
}

void EnemyReactiveEffects::SetLowHealth(bool low) {
  // Update calls this every frame; the tempo is sent on only when the flag flips.
  if (low == lowHealth_) return;
  lowHealth_ = low;
  // Leaving low health sends tempo 1 and offset 0, which undoes both changes.
  const float speed = std::max(0.05f, low ? lowHealthSpeedFactor_ : 1.0f);
  if (glow_) glow_->SetTempo(speed, low ? lowHealthGlowOffset_ : 0.0f);
  for (const Engine::Ref<BreathingPulse>& pulse : {pulseA_, pulseB_}) {
    if (pulse) pulse->SetTempo(speed, low ? lowHealthPulseOffset_ : 0.0f);
  }
}

void EnemyReactiveEffects::Stop() {
  stopped_ = true;
  const float fade = std::max(0.01f, fadeOutTime_);
  for (const Engine::Ref<BreathingPulse>& pulse : {pulseA_, pulseB_, glow_}) {
    if (pulse) pulse->FadeOut(fade);
  }
  for (const Engine::Ref<EmberEmitter>& emitter : {emitterA_, emitterB_}) {
    if (emitter) emitter->SetEmitting(false);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EnemyReactiveEffects)
