#pragma once
// Marks an object whose target is shown as a display copy (DisplayCopyHost) instead of in
// place: the target is hidden when the source wakes, a copy is built when the source is
// enabled and removed when it is disabled. Nothing here shows the target again.
// Owned by: its GameObject; the copy belongs to the host. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class DisplayCopySource final : public Engine::Behaviour {
  ENGINE_COMPONENT(DisplayCopySource, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  DisplayCopySource() = default;

  void SetTarget(Engine::Ref<Engine::GameObject> target) { target_ = std::move(target); }
  // The copy built for this source, while it is.
  Engine::Ref<Engine::GameObject> Copy() const { return copy_; }

  // Target when it lives, else the first child of this object, else none.
  Engine::Ref<Engine::GameObject> GetTarget() const;
  void SetTargetActive(bool active);
  void HideTarget() { SetTargetActive(false); }
  // Hides the target, then (with a host) replaces the copy by a new one.
  void Show();
  // With a host: replaces the copy by a new one; the target is not touched.
  void Rebuild();
  // With a host: the host destroys the copy when it lists it, and Copy is cleared.
  void RemoveCopy();

 protected:
  void Awake() override { HideTarget(); }
  void OnEnable() override { Show(); }
  void OnDisable() override { RemoveCopy(); }

 private:
  Engine::Ref<Engine::GameObject> target_;
  Engine::Ref<Engine::GameObject> copy_;
};

}  // namespace Tarv::DataGame
