#pragma once
// The floating texts of one unit: sits among the unit's parents, is found by the hub from an
// anchor, and runs that unit's lanes every frame (scaled time: at time scale 0 its texts
// hold still, and so does the hub's busy answer). It registers with the scene's hub when it
// is enabled, stops its texts when disabled, and leaves the hub when destroyed.
// Owned by: its GameObject (it owns its lanes). Thread: main thread.

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::Game::BattleView {

class FloatingTextHub;
class FloatingTextLanes;
class FloatingTextPool;
struct FloatingTextSettings;

class FloatingTextEmitter final : public Engine::Behaviour {
  ENGINE_COMPONENT(FloatingTextEmitter, Engine::Behaviour)

 public:
  FloatingTextEmitter();
  ~FloatingTextEmitter() override;

  // Active and enabled, bound, and a text queued or shown.
  bool IsPlaying() const;
  // Binds to the hub: a second bind to the same hub does nothing; another hub stops and
  // drops the old lanes and builds new ones from (pool, settings).
  void Bind(const Engine::Ref<FloatingTextHub>& hub, const Engine::Ref<FloatingTextPool>& pool,
            const FloatingTextSettings* settings);
  // Queues the text when the emitter and the anchor's object are active and it is bound.
  void Play(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
            const std::string& colorText, bool laneFlag, bool kindFlag);
  void Stop();

  FloatingTextLanes* Lanes() const { return lanes_.get(); }
  Engine::Ref<FloatingTextHub> Hub() const { return hub_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::unique_ptr<FloatingTextLanes> lanes_;
  Engine::Ref<FloatingTextHub> hub_;
};

}  // namespace Tarv::Game::BattleView
