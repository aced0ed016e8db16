#pragma once
// Colour and spread effects a hierarchy of sprites shares through the item sprite shader:
// SpriteEffectBinding writes its sprite's colour transform, colour matrix, spread and UV frame
// into its renderer's property block; a SpriteEffectGroup above contributes its own colours,
// may impose its colour matrix (the highest group with a weight above 0.5 wins) and a spread,
// and can drive every binding below it each frame; SilhouetteTint turns its object's group
// into an opacity fade or a flat-colour silhouette. Each writes only when something changed.
// Owned by: their GameObjects. Thread: main thread.

#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Items/Rendering/SpriteUvFrame.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector4.h"

namespace Tarv::Items {

class SpriteEffectBinding;
class SpriteOverlay;

// A colour matrix: four rows and an offset, applied with a weight.
struct ColourMatrix {
  ENGINE_STRUCT_FIELDS(rowR, rowG, rowB, rowA, offset)
  Engine::Vector4 rowR{1, 0, 0, 0};
  Engine::Vector4 rowG{0, 1, 0, 0};
  Engine::Vector4 rowB{0, 0, 1, 0};
  Engine::Vector4 rowA{0, 0, 0, 1};
  Engine::Vector4 offset{0, 0, 0, 0};

  bool operator==(const ColourMatrix& other) const {
    return rowR == other.rowR && rowG == other.rowG && rowB == other.rowB && rowA == other.rowA &&
           offset == other.offset;
  }
};

class SpriteEffectGroup final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteEffectGroup, Engine::Behaviour)
  ENGINE_FIELDS(drivesChildren, radiusX, radiusY, count, unit, multiply, add, matrixWeight, matrix)

 public:
  SpriteEffectGroup() = default;

  // Also whether its spread contributes to the bindings below.
  bool drivesChildren = false;
  float radiusX = 0.0f;
  float radiusY = 0.0f;
  float count = 1.0f;
  float unit = 0.02f;
  Engine::Vector4 multiply{1, 1, 1, 1};
  Engine::Vector4 add{0, 0, 0, 0};
  float matrixWeight = 0.0f;
  ColourMatrix matrix;

  // Applies every binding and overlay below (cached until re-enabled or the children change).
  void ApplyBelow();
  // The groups on the object and its ancestors, inactive ones too, nearest first.
  static std::vector<Engine::Ref<SpriteEffectGroup>> GroupsAbove(
      Engine::Ref<Engine::Transform> from);

 protected:
  void OnEnable() override { ClearCaches(); }
  void OnTransformChildrenChanged() override { ClearCaches(); }
  void LateUpdate() override { ApplyBelow(); }

 private:
  void ClearCaches();

  std::optional<std::vector<Engine::Ref<SpriteEffectBinding>>> bindings_;
  std::optional<std::vector<Engine::Ref<SpriteOverlay>>> overlays_;
};

class SpriteEffectBinding final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteEffectBinding, Engine::Behaviour)
  ENGINE_FIELDS(multiply, add, matrixWeight, matrix, spreadX, spreadY, count)

 public:
  SpriteEffectBinding() = default;

  Engine::Vector4 multiply{1, 1, 1, 1};
  Engine::Vector4 add{0, 0, 0, 0};
  float matrixWeight = 0.0f;
  ColourMatrix matrix;
  // In pixels of the sprite.
  float spreadX = 0.0f;
  float spreadY = 0.0f;
  float count = 1.0f;

  void Refresh();
  void RefreshGroups();
  void Apply();
  // The binding's own transform first, then the nearest group's, then those further up.
  void ComputeColorTransform(Engine::Vector4& outMultiply, Engine::Vector4& outAdd) const;
  void ComputeSpread(Engine::Vector2& major, Engine::Vector2& minor) const;
  static void Compose(Engine::Vector4& multiply, Engine::Vector4& add,
                      Engine::Vector4 groupMultiply, Engine::Vector4 groupAdd);

  const std::vector<Engine::Ref<SpriteEffectGroup>>& Groups() const { return groups_; }
  const SpriteUvFrame* Frame() const { return frame_.get(); }
  // How many times the block was written (a write on change only).
  int WriteCount() const { return writes_; }

 protected:
  void OnEnable() override { Setup(); }
  void OnTransformParentChanged() override;
  void OnValidate() override { dirty_ = true; }
  void LateUpdate() override;
  void OnDidApplyAnimationProperties() override { Apply(); }

 private:
  void Setup();

  Engine::Ref<Engine::SpriteRenderer> renderer_;
  std::unique_ptr<Engine::MaterialPropertyBlock> block_;
  std::vector<Engine::Ref<SpriteEffectGroup>> groups_;
  bool hasLast_ = false;
  Engine::Vector4 lastMultiply_;
  Engine::Vector4 lastAdd_;
  float lastWeight_ = 0.0f;
  ColourMatrix lastMatrix_;
  float lastSpreadX_ = 0.0f;
  float lastSpreadY_ = 0.0f;
  float lastCount_ = 0.0f;
  bool dirty_ = false;
  std::unique_ptr<SpriteUvFrame> frame_;
  int writes_ = 0;
};

class SilhouetteTint final : public Engine::Behaviour {
  ENGINE_COMPONENT(SilhouetteTint, Engine::Behaviour)
  ENGINE_FIELDS(silhouette, colour, opacity, includeInactive)

 public:
  SilhouetteTint() = default;

  bool silhouette = false;
  Engine::Color colour{0.36f, 0.62f, 1.0f, 1.0f};
  // Kept within 0 and 1.
  float opacity = 0.45f;
  bool includeInactive = true;

  void Apply();
  Engine::Ref<SpriteEffectGroup> Group() const { return group_; }
  int ApplyCount() const { return applies_; }

 protected:
  void OnEnable() override;
  void OnValidate() override;
  void LateUpdate() override { Apply(); }

 private:
  Engine::Ref<SpriteEffectGroup> group_;
  bool hasLast_ = false;
  bool lastSilhouette_ = false;
  Engine::Color lastColour_;
  float lastOpacity_ = 0.0f;
  bool lastIncludeInactive_ = false;
  int applies_ = 0;
};

}  // namespace Tarv::Items
