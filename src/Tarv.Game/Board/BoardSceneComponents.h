#pragma once
// Four small components of the battle and board scenes, reached through engine messages and
// content bindings rather than by name from code:
// - GraphicValueSwitch switches a graphic's material between the one it had and another;
// - AlphaHitImage makes its image answer the pointer only on its opaque pixels;
// - SideObjectLists holds one ordered object list per board side;
// - SortingAnchors hands out one of three anchors by kind and sets its sorting order.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Tarv::Game::Board {

class GraphicValueSwitch final : public Engine::Behaviour {
  ENGINE_COMPONENT(GraphicValueSwitch, Engine::Behaviour)
  ENGINE_FIELDS(target_, alternative_, on_)

 public:
  GraphicValueSwitch() = default;

  void SetTarget(Engine::Ref<Engine::Graphic> target) { target_ = std::move(target); }
  void SetAlternative(Engine::Ref<Engine::Material> value) { alternative_ = std::move(value); }
  bool On() const { return on_; }
  void SetOn(bool value) { on_ = value; }
  Engine::Ref<Engine::Material> Captured() const { return captured_; }

  // Captures the target's material, then applies.
  void Initialise();
  // Flips the switch and answers the new state; does not apply.
  bool Toggle();
  // The alternative when on, else the captured material.
  void Apply();

 private:
  Engine::Ref<Engine::Graphic> target_;
  Engine::Ref<Engine::Material> alternative_;
  bool on_ = false;
  Engine::Ref<Engine::Material> captured_;
};

class AlphaHitImage final : public Engine::Behaviour {
  ENGINE_COMPONENT(AlphaHitImage, Engine::Behaviour)

 public:
  static constexpr float kThreshold = 0.001f;
  AlphaHitImage() = default;

 protected:
  void Awake() override;
};

class SideObjectLists final : public Engine::Behaviour {
  ENGINE_COMPONENT(SideObjectLists, Engine::Behaviour)
  ENGINE_FIELDS(first_, second_)

 public:
  SideObjectLists() = default;

  std::vector<Engine::Ref<Engine::GameObject>>& First() { return first_; }
  std::vector<Engine::Ref<Engine::GameObject>>& Second() { return second_; }
  // Element index of the side's list; any other side text reads element 0 of the first
  // list. An index outside the list is an ArgumentOutOfRangeError.
  Engine::Ref<Engine::GameObject> Get(const std::string& side, std::int32_t index) const;

 private:
  std::vector<Engine::Ref<Engine::GameObject>> first_;
  std::vector<Engine::Ref<Engine::GameObject>> second_;
};

class SortingAnchors final : public Engine::Behaviour {
  ENGINE_COMPONENT(SortingAnchors, Engine::Behaviour)
  ENGINE_FIELDS(first_, second_, third_)

 public:
  SortingAnchors() = default;

  void SetAnchors(Engine::Ref<Engine::GameObject> first, Engine::Ref<Engine::GameObject> second,
                  Engine::Ref<Engine::GameObject> third) {
    first_ = std::move(first);
    second_ = std::move(second);
    third_ = std::move(third);
  }
  Engine::Ref<Engine::SortingGroup> Group() const { return group_; }
  // Kind 2: the second anchor, 3: the third, any other: the first.
  Engine::Ref<Engine::GameObject> GetAnchor(std::int32_t kind) const;
  // Before Awake or without a sorting group: NullReferenceError.
  void SetSortingOrder(std::int32_t order);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> first_;
  Engine::Ref<Engine::GameObject> second_;
  Engine::Ref<Engine::GameObject> third_;
  Engine::Ref<Engine::SortingGroup> group_;
};

}  // namespace Tarv::Game::Board
