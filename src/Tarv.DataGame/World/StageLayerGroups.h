#pragma once
// Builds numbered layer groups on the stage when the scene starts: for each listed group, a
// new object that the stage's focus object takes as a layer, placed against the group's
// offset, with the group's objects moved under it.
// Owned by: its GameObject; the layer objects are listed in Spawned. Thread: main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.DataGame/World/StageObjectHost.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::DataGame {

struct StageLayerGroup {
  ENGINE_STRUCT_FIELDS(Index, Offset, Objects)
  std::int32_t Index = 0;
  Engine::Vector2 Offset;
  std::vector<Engine::Ref<Engine::GameObject>> Objects;
};

class StageLayerGroups final : public StageObjectHost {
  ENGINE_COMPONENT(StageLayerGroups, StageObjectHost)
  ENGINE_FIELDS(groups_)

 public:
  StageLayerGroups() = default;

  std::vector<std::shared_ptr<StageLayerGroup>>& Groups() { return groups_; }

  // With a stage focus object: CreateGroup for every present group that lists objects, with
  // the component's own scale. Without one: a warning, and nothing is built.
  void Build();
  // A new object named after the group's index, handed to the stage as the layer of that
  // index with the scale, then placed at (-offset x * scale x, -offset y * scale y, 0); the
  // group's live objects move under it keeping their local values.
  void CreateGroup(Tarv::Core::IAnchorHandlerSlot& focus, const StageLayerGroup& group,
                   Engine::Vector2 scale);

 protected:
  void StageObjects() override { Build(); }

 private:
  std::vector<std::shared_ptr<StageLayerGroup>> groups_;
};

}  // namespace Tarv::DataGame
