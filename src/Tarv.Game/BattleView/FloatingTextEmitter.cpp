/*
 * Passes a unit's text requests on to its lanes and advances those lanes by the scaled frame time.
 * The lanes exist only once a hub has called Bind, so each method that uses them checks for them
 * first.
 */
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"

#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "Tarv.Game/BattleView/FloatingTextLanes.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Tarv::Game::BattleView {

FloatingTextEmitter::FloatingTextEmitter() = default;
FloatingTextEmitter::~FloatingTextEmitter() = default;

bool FloatingTextEmitter::IsPlaying() const {
  return IsActiveAndEnabled() && lanes_ && lanes_->Pending() > 0;
}

void FloatingTextEmitter::Bind(const Engine::Ref<FloatingTextHub>& hub,
                               const Engine::Ref<FloatingTextPool>& pool,
                               const FloatingTextSettings* settings) {
  // The hub registers an emitter again on every show. Without this return, each new text would
  // stop and replace the lanes still showing the earlier ones.
  if (lanes_ && hub_ == hub) return;
  if (lanes_) lanes_->StopAll();
  hub_ = hub;
  lanes_ = std::make_unique<FloatingTextLanes>(pool, settings);
}

void FloatingTextEmitter::Play(const Engine::Ref<Engine::Component>& anchor,
                               const std::string& text, const std::string& colorText, bool laneFlag,
                               bool kindFlag) {
  if (!IsActiveAndEnabled() || !anchor || !anchor->GetGameObject()->ActiveInHierarchy()) return;
  if (!lanes_) return;
  lanes_->Enqueue(anchor, text, colorText, laneFlag, kindFlag);
}

void FloatingTextEmitter::Stop() {
  if (lanes_) lanes_->StopAll();
}

void FloatingTextEmitter::OnEnable() {
  // With no hub yet the emitter simply stays unbound; the first show that finds it registers and
  // binds it.
  if (!FloatingTextHub::HasInstance()) return;
  if (auto hub = FloatingTextHub::Instance()) hub->Register(Engine::Ref<FloatingTextEmitter>(this));
}

void FloatingTextEmitter::OnDisable() { Stop(); }

void FloatingTextEmitter::OnDestroy() {
  if (hub_) hub_->Unregister(Engine::Ref<FloatingTextEmitter>(this));
}

void FloatingTextEmitter::Update() {
  if (lanes_) lanes_->Tick(Engine::Time::DeltaTime());
}

}  // namespace Tarv::Game::BattleView
