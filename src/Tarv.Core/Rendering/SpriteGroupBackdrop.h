#pragma once
// SpriteGroupBackdrop: renders the glow builder on its own object behind a character every
// frame while begun, with the builder's own colour, blur and strength settings. Stop (and
// disabling) releases the builder.
// Owned by: its GameObject. Thread: main thread.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::Core {

class SpriteMeshBuilder;

class SpriteGroupBackdrop final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGroupBackdrop, Engine::Behaviour)

 public:
  SpriteGroupBackdrop() = default;

  void Begin(const Engine::Ref<Engine::Transform>& root,
             const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers);
  void Stop();
  bool IsBegun() const { return active_; }

 protected:
  // Takes the builder of this object and writes its fixed settings and shaders.
  void Awake() override;
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  Engine::Ref<SpriteMeshBuilder> builder_;
  bool active_ = false;
};

}  // namespace Tarv::Core
