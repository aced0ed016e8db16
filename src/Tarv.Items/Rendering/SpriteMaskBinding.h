#pragma once
// SpriteMaskBinding: lets the item sprite shader clip or shape its sprite by the sprite of a
// SpriteMask found under a chosen root: the mask's texture and texel size, a matrix from world
// positions to the mask sprite's UV, its UV rectangle, and the spread of the groups above
// carried into the mask's UV. Writes only when the mask, its placement or the spread changed;
// losing the mask writes one empty rectangle.
// Owned by: its GameObject. Thread: main thread.

#include <memory>
#include <vector>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::Items {

class SpriteEffectGroup;

class SpriteMaskBinding final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteMaskBinding, Engine::Behaviour)
  ENGINE_FIELDS(maskRoot)

 public:
  SpriteMaskBinding() = default;

  // Its object and everything below it are searched for the mask (active objects only).
  Engine::Ref<Engine::Component> maskRoot;

  void RefreshGroups();
  Engine::Ref<Engine::SpriteMask> FindMask() const;
  void Apply();
  void RebuildMaskFrame(const Engine::Sprite& sprite);

  int WriteCount() const { return writes_; }

 protected:
  void OnEnable() override;
  void OnTransformParentChanged() override;
  void OnValidate() override;
  void LateUpdate() override { Apply(); }

 private:
  Engine::Ref<Engine::SpriteRenderer> renderer_;
  std::unique_ptr<Engine::MaterialPropertyBlock> block_;
  std::vector<Engine::Ref<SpriteEffectGroup>> groups_;
  Engine::Ref<Engine::Sprite> lastMaskSprite_;
  Engine::Vector2 frameX_{0.0f, 0.0f};
  Engine::Vector2 frameY_{0.0f, 0.0f};
  Engine::Vector2 uvOrigin_{0.0f, 0.0f};
  Engine::Vector2 vertexOrigin_{0.0f, 0.0f};
  Engine::Vector2 uvMin_{1.0f, 1.0f};
  Engine::Vector2 uvMax_{0.0f, 0.0f};
  bool frameValid_ = false;
  bool hasLast_ = false;
  Engine::Ref<Engine::SpriteMask> lastMask_;
  Engine::Matrix4x4 lastMatrix_;
  Engine::Vector2 lastAxisA_{0.0f, 0.0f};
  Engine::Vector2 lastAxisB_{0.0f, 0.0f};
  int writes_ = 0;
};

}  // namespace Tarv::Items
