#pragma once
// The small scene components the battle stage reads: where a unit view goes (SlotAnchor),
// which holder an acting unit moves into when a target names one (StageHolder, or a
// KindTaggedUnit of the companion kind), and the spawned unit view with its visual.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {

// The anchor under which one unit view is spawned: side 0 or 1, slot from 1.
class SlotAnchor final : public Engine::Behaviour {
  ENGINE_COMPONENT(SlotAnchor, Engine::Behaviour)
  ENGINE_FIELDS(side_, slot_)

 public:
  std::int32_t Side() const { return side_; }
  std::int32_t Slot() const { return slot_; }
  void Set(std::int32_t side, std::int32_t slot) {
    side_ = side;
    slot_ = slot;
  }

 private:
  std::int32_t side_ = 0;
  std::int32_t slot_ = 1;
};

// A target that names the holder its actor moves into.
class StageHolder final : public Engine::Behaviour {
  ENGINE_COMPONENT(StageHolder, Engine::Behaviour)
  ENGINE_FIELDS(holder_)

 public:
  Engine::Ref<Engine::Component> Holder() const { return holder_; }
  void SetHolder(Engine::Ref<Engine::Component> holder) { holder_ = std::move(holder); }

 private:
  Engine::Ref<Engine::Component> holder_;
};

// A unit tagged with a kind text; a companion's names its target object.
class KindTaggedUnit final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindTaggedUnit, Engine::Behaviour)
  ENGINE_FIELDS(kind_, target_)

 public:
  const std::string& Kind() const { return kind_; }
  Engine::Ref<Engine::GameObject> Target() const { return target_; }
  void Set(std::string kind, Engine::Ref<Engine::GameObject> target) {
    kind_ = std::move(kind);
    target_ = std::move(target);
  }

 private:
  std::string kind_;
  Engine::Ref<Engine::GameObject> target_;
};

// What a spawned view shows: one unit's record.
struct UnitViewRecord {
  std::string id;
  // The key of the unit's visual prefab.
  std::string prefabKey;
  // The definition key the visual sets itself up with.
  std::string definitionKey;
  // The unit's scene object (paired with its slot anchor), may be empty.
  Engine::Ref<Engine::GameObject> unitObject;
  // The stat block handed to the visual's set-up.
  std::shared_ptr<const void> stats;
};

// The visual inside a spawned view (on the root of each loaded unit prefab). This base sets
// itself up at once; visuals with content derive.
class UnitVisual : public Engine::Behaviour {
  ENGINE_COMPONENT(UnitVisual, Engine::Behaviour)

 public:
  virtual Engine::Task<void> SetUpAsync(const std::string& definitionKey,
                                        const std::shared_ptr<const void>& stats);
  // Back to the pose of a fresh figure: the animator of this object (if any) returns to its
  // default state and plays the idle state when its controller has one. Visuals with more
  // state of their own derive.
  virtual void Restart();
  const std::string& DefinitionKey() const { return definitionKey_; }

 private:
  std::string definitionKey_;
};

// The view of one unit: its loaded visual sits under the visual root.
class SpawnedUnitView : public Engine::Behaviour {
  ENGINE_COMPONENT(SpawnedUnitView, Engine::Behaviour)
  ENGINE_FIELDS(visualRoot_)

 public:
  Engine::Ref<Engine::Transform> VisualRoot() const { return visualRoot_; }
  void SetVisualRoot(Engine::Ref<Engine::Transform> root) { visualRoot_ = std::move(root); }
  bool SecondSide() const { return secondSide_; }
  void SetSecondSide(bool value) { secondSide_ = value; }
  Engine::Ref<UnitVisual> Visual() const { return visual_; }
  void SetVisual(Engine::Ref<UnitVisual> visual) { visual_ = std::move(visual); }
  const std::shared_ptr<const UnitViewRecord>& BoundUnit() const { return boundUnit_; }
  void SetBoundUnit(std::shared_ptr<const UnitViewRecord> unit) { boundUnit_ = std::move(unit); }
  // Called once the view is registered and active.
  virtual void StartView() { started_ = true; }
  bool Started() const { return started_; }

 private:
  Engine::Ref<Engine::Transform> visualRoot_;
  bool secondSide_ = false;
  Engine::Ref<UnitVisual> visual_;
  std::shared_ptr<const UnitViewRecord> boundUnit_;
  bool started_ = false;
};

}  // namespace Tarv::Game::BattleView
