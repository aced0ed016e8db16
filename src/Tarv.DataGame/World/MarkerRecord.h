#pragma once
// A point placed relative to a transform, with the attributes a scene draws it with: the
// serialised element of a MarkerSet. The override transform, when set, replaces the anchor.
// Owned by: the MarkerSet (or content data) that holds it. Thread: main thread (WorldPoint
// reads transforms).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/SerializedFields.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

class MarkerRecord {
 public:
  ENGINE_STRUCT_FIELDS(owner_, anchor_, number_, mode_, localOffset_, size_, markerColour_, flag_,
                       anchorOverride_, items_, extra_)

  static constexpr float kDefaultSize = 0.15f;

  MarkerRecord() = default;
  MarkerRecord(Engine::Ref<Engine::Object> owner, Engine::Ref<Engine::Transform> anchor,
               std::int32_t number, std::int32_t mode, Engine::Vector3 localOffset, float size,
               Engine::Color colour, bool flag);

  Engine::Ref<Engine::Object> Owner() const { return owner_; }
  Engine::Ref<Engine::Transform> Anchor() const { return anchor_; }
  std::int32_t Number() const { return number_; }
  std::int32_t Mode() const { return mode_; }
  Engine::Vector3 LocalOffset() const { return localOffset_; }
  float Size() const { return size_; }
  Engine::Color MarkerColour() const { return markerColour_; }
  bool Flag() const { return flag_; }
  const std::vector<Engine::Ref<Engine::Object>>& Items() const { return items_; }
  Engine::Ref<Engine::Object> Extra() const { return extra_; }
  // Written by scene data; set in code where a marker is built by hand.
  void SetAnchorOverride(Engine::Ref<Engine::Transform> anchor) {
    anchorOverride_ = std::move(anchor);
  }

  // LocalOffset in world space, relative to the override while it lives, else to Anchor;
  // NullReferenceError when neither lives.
  Engine::Vector3 WorldPoint() const;
  bool IsNotMode1() const { return mode_ != 1; }
  bool IsNotMode0() const { return mode_ != 0; }
  Engine::Color GetColour() const { return markerColour_; }

 private:
  Engine::Ref<Engine::Object> owner_;
  Engine::Ref<Engine::Transform> anchor_;
  std::int32_t number_ = 0;
  std::int32_t mode_ = 0;
  Engine::Vector3 localOffset_;
  float size_ = kDefaultSize;
  Engine::Color markerColour_ = Engine::Color::Yellow();
  bool flag_ = false;
  Engine::Ref<Engine::Transform> anchorOverride_;
  std::vector<Engine::Ref<Engine::Object>> items_;
  Engine::Ref<Engine::Object> extra_;
};

}  // namespace Tarv::DataGame
