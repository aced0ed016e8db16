#pragma once
// The anchor points of a unit object: child objects that its action animations hand to the
// battle's action stage (slot 3) by key, and take back. Registry A moves a target onto the
// stage over a time; registry B places it at the stage's origin. The unit's action set
// fills the points when it comes alive; animation events then call by key, through the unit
// behaviour's entry points and the set's accessors: the registries receive no event of their
// own, since an event reaches every behaviour of the object that lists its name, and a unit
// object carries the behaviour and the registries together (one hand-over per event).
// Owned by: its GameObject; handed targets belong to the scene (the host destroys them in
// its clean-up). Thread: main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/World/StageObjectHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::DataGame {

struct AnchorPoint {
  // Seconds of the move onto the stage (registry A only).
  float MoveTime = 0.0f;
  Engine::Ref<Engine::GameObject> Target;
  // The local position some sets give the target right before a move (registry A).
  Engine::Vector2 StartPosition{0.0f, 0.0f};
  std::string Key;
  // From the stage position (registry A only).
  Engine::Vector2 Offset{0.0f, 0.0f};
  // (0, 0): the registry object's own scale.
  Engine::Vector2 Scale{0.0f, 0.0f};
};

class AnchorRegistry : public StageObjectHost {
  ENGINE_ABSTRACT_COMPONENT(AnchorRegistry, StageObjectHost)

 public:
  using PointList = std::vector<AnchorPoint>;

  // The target of the point used last; empty until the first use.
  const Engine::Ref<Engine::GameObject>& Current() const { return current_; }
  // Empty until the first binding; replaced as a whole by each.
  const std::optional<PointList>& Anchors() const { return anchors_; }
  void SetAnchors(PointList anchors) { anchors_ = std::move(anchors); }

  // Current back under this object's transform, its local placement kept.
  // NullReferenceError before any use.
  void AttachCurrent();

  // The vector "is zero" test: squared length (in float) not above 9.99999944e-11, the float
  // of 1e-10, so (0.00001, 0) is zero.
  static bool IsZero(Engine::Vector2 value);

 protected:
  AnchorRegistry() = default;

  // The first point with the key (exact text); NullReferenceError when there is none or
  // before the binding.
  const AnchorPoint& FindPoint(std::string_view key, const char* step) const;
  // Current = the target; the target joins the handed list (again if it is there).
  void Hand(const Engine::Ref<Engine::GameObject>& target);

 private:
  Engine::Ref<Engine::GameObject> current_;
  std::optional<PointList> anchors_;
};

class AnchorRegistryA final : public AnchorRegistry {
  ENGINE_COMPONENT(AnchorRegistryA, AnchorRegistry)

 public:
  AnchorRegistryA() = default;
  // Hands the point's target to the stage, which moves it over MoveTime to its position plus
  // the offset; then the target's scale: the point's, or (0, 0) this object's own (x, y, 1).
  void MoveToAnchor(std::string_view key);
};

class AnchorRegistryB final : public AnchorRegistry {
  ENGINE_COMPONENT(AnchorRegistryB, AnchorRegistry)

 public:
  AnchorRegistryB() = default;
  // Hands the point's target to the stage, placed at its origin with the point's scale, or
  // (0, 0) this object's own.
  void UseAnchor(std::string_view key);
};

}  // namespace Tarv::DataGame
