#pragma once
// Engine::SceneInstance: the result of a content scene load: the scene and the activation
// of a scene loaded with activation held back.
// Owned by: a plain value (the operation it holds is shared with the scene manager).
// Thread: main thread only.

#include <memory>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneInstance {
 public:
  SceneInstance() = default;
  SceneInstance(Engine::Scene scene, std::shared_ptr<AsyncOperation> load)
      : scene_(scene), load_(std::move(load)) {}

  Engine::Scene Scene() const { return scene_; }
  // Lets a load made with activation held back finish: the scene's objects wake and it is
  // in place once the operation is done. A load that was active already answers its
  // finished operation. Null for the empty instance.
  std::shared_ptr<AsyncOperation> ActivateAsync() const {
    if (load_) load_->SetAllowSceneActivation(true);
    return load_;
  }

 private:
  Engine::Scene scene_;
  std::shared_ptr<AsyncOperation> load_;
};

}  // namespace Engine
