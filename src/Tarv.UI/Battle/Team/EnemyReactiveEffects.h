#pragma once
// EnemyReactiveEffects: decoration on a battle screen's interface that follows the enemies.
// When an enemy enters one of its attack states, both pulses get a kick and both ember
// emitters a surge; its special state gives a short negative kick. While the enemies' remaining
// health is below 35 % of their total the pulses and the glow slow down and brighten. Once no
// enemy is left the effects fade over 3 s and the component stops for good. A lost, destroyed or
// inactive enemy sends it back to searching (at most twice a second). It reads the battle and
// never changes it; a missing pulse, glow or emitter is skipped.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <vector>

#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.UI/Kit/Decoration/IdleMotion.h"
#include "Tarv.UI/Kit/Decoration/UiParticles.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class EnemyReactiveEffects final : public Engine::Behaviour {
  ENGINE_COMPONENT(EnemyReactiveEffects, Engine::Behaviour)
  ENGINE_FIELDS(pulseA_, pulseB_, glow_, emitterA_, emitterB_, attackKickAmount_,
                attackKickDuration_, surgeCount_, surgeRateFactor_, specialKickAmount_,
                specialKickDuration_, lowHealthRatio_, lowHealthSpeedFactor_, lowHealthGlowOffset_,
                lowHealthPulseOffset_, fadeOutTime_)

 public:
  static constexpr float kSearchInterval = 0.5f;

  EnemyReactiveEffects() = default;

  void FindUnits();
  void OnStateChanged(std::int32_t hash);
  void Kick(float amount, float duration);
  void SetLowHealth(bool low);
  void Stop();

  // The attack and special state hashes (computed once).
  static const std::vector<std::int32_t>& AttackStateHashes();
  static std::int32_t SpecialStateHash();

  bool Stopped() const { return stopped_; }
  bool LowHealth() const { return lowHealth_; }
  std::size_t TrackedCount() const { return tracked_.size(); }

  Engine::Ref<BreathingPulse> pulseA_;
  Engine::Ref<BreathingPulse> pulseB_;
  Engine::Ref<BreathingPulse> glow_;
  Engine::Ref<EmberEmitter> emitterA_;
  Engine::Ref<EmberEmitter> emitterB_;
  float attackKickAmount_ = 0.8f;
  float attackKickDuration_ = 1.8f;
  std::int32_t surgeCount_ = 5;
  float surgeRateFactor_ = 6.0f;
  float specialKickAmount_ = -0.6f;
  float specialKickDuration_ = 0.6f;
  float lowHealthRatio_ = 0.35f;
  float lowHealthSpeedFactor_ = 0.3f;
  float lowHealthGlowOffset_ = 0.55f;
  float lowHealthPulseOffset_ = 0.3f;
  float fadeOutTime_ = 3.0f;

 protected:
  void Update() override;

 private:
  struct Tracked {
    Engine::Ref<DataGame::EnemyUnit> unit;
    Engine::Ref<Engine::Animator> animator;
    std::int32_t lastHash = 0;
  };

  std::vector<Tracked> tracked_;
  float nextSearchTime_ = 0.0f;
  bool lowHealth_ = false;
  bool stopped_ = false;
};

}  // namespace Tarv::UI
