/*
 * Keeps the list of stage objects that derived hosts fill and destroys them together.
 */
#include "Tarv.DataGame/World/StageObjectHost.h"

#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

void StageObjectHost::Init() { ownComponent_ = GetComponent<ActionCutIn>(); }

void StageObjectHost::DestroySpawned() {
  if (spawned_.empty()) return;
  for (const auto& object : spawned_) Engine::Object::Destroy(object);
  // Emptied so that a later call, such as the one from OnDestroy, returns early.
  spawned_.clear();
}

Engine::Vector2 StageObjectHost::OwnScale() const {
  const Engine::Vector3 scale = GetTransform()->LocalScale();
  return {scale.x, scale.y};
}

}  // namespace Tarv::DataGame
