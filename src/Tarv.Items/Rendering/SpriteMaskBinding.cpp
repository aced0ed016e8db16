/*
 * Feeds a sprite renderer's property block with what its shader needs to sample another sprite as
 * a mask. Enabling, reparenting and validating collect the groups above and clear hasLast_; Apply,
 * run on each LateUpdate, finds the mask, builds a world-to-UV matrix and spread axes, and
 * compares them with the last written values. The mapping joins two parts: a mesh frame cached per
 * mask sprite and the mask's transform, read on each pass. RebuildMaskFrame must have succeeded
 * for the current sprite before the matrix is built.
 */
#include "Tarv.Items/Rendering/SpriteMaskBinding.h"

#include <array>

#include "Tarv.Items/Rendering/ItemTexts.h"
#include "Tarv.Items/Rendering/SpriteEffects.h"
#include "Tarv.Items/Rendering/SpriteUvFrame.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
using Engine::Vector2;
using Engine::Vector4;

// Texture, texel size, world to mask, UV rectangle, axis A, axis B.
const std::array<std::int32_t, 6>& MaskIds() {
  // Resolved once, on the first call. Apply indexes this array by position, so the order must stay
  // as it is.
  static const std::array<std::int32_t, 6> ids = {
      Engine::Shader::PropertyToID(Texts::kMaskTextureProperty),
      Engine::Shader::PropertyToID(Texts::kMaskTexelSizeProperty),
      Engine::Shader::PropertyToID(Texts::kWorldToMaskProperty),
      Engine::Shader::PropertyToID(Texts::kMaskUvRectProperty),
      Engine::Shader::PropertyToID(Texts::kMaskAxisAProperty),
      Engine::Shader::PropertyToID(Texts::kMaskAxisBProperty)};
  return ids;
}

}  // namespace

void SpriteMaskBinding::OnEnable() {
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  RefreshGroups();
  hasLast_ = false;
  Apply();
}

void SpriteMaskBinding::OnTransformParentChanged() {
  RefreshGroups();
  // Clearing the flag only requests a write; the next LateUpdate carries it out with the new
  // groups.
  hasLast_ = false;
}

void SpriteMaskBinding::OnValidate() {
  if (!renderer_) renderer_ = GetComponent<Engine::SpriteRenderer>();
  RefreshGroups();
  hasLast_ = false;
  Apply();
}

void SpriteMaskBinding::RefreshGroups() {
  groups_ = SpriteEffectGroup::GroupsAbove(GetTransform());
}

Engine::Ref<Engine::SpriteMask> SpriteMaskBinding::FindMask() const {
  if (!maskRoot) return nullptr;
  std::vector<Engine::Ref<Engine::SpriteMask>> masks =
      maskRoot->GetGameObject()->GetComponentsInChildren<Engine::SpriteMask>(false);
  // With several masks below the root, the first in search order is used.
  return masks.empty() ? nullptr : masks.front();
}

void SpriteMaskBinding::RebuildMaskFrame(const Engine::Sprite& sprite) {
  frameValid_ = false;
  const std::vector<Vector2>& vertices = sprite.Vertices();
  const std::vector<Vector2>& uvs = sprite.Uv();
  // The frame needs at least one triangle and a UV for each vertex, since both lists are read by
  // the same index.
  if (vertices.size() <= 2 || uvs.size() < vertices.size()) return;
  SpriteUvFrame::UvExtent(uvs, uvMin_, uvMax_);
  if (!SpriteUvFrame::SolveFrame(vertices, uvs, frameX_, frameY_)) return;
  // Vertex 0 anchors the mapping because SolveFrame measures its edges from there.
  uvOrigin_ = uvs[0];
  vertexOrigin_ = vertices[0];
  frameValid_ = true;
}

void SpriteMaskBinding::Apply() {
  if (!renderer_) renderer_ = GetComponent<Engine::SpriteRenderer>();
  if (!renderer_) return;
  const Engine::Ref<Engine::SpriteMask> mask = FindMask();
  const Engine::Ref<Engine::Sprite> sprite = mask ? mask->Sprite() : nullptr;
  const std::array<std::int32_t, 6>& id = MaskIds();
  if (!sprite) {
    if (hasLast_ && !lastMask_) return;
    if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
    *block_ = renderer_->GetPropertyBlock();
    block_->SetVector(id[3], Vector4(0, 0, 0, 0));
    renderer_->SetPropertyBlock(block_.get());
    // hasLast_ with an empty lastMask_ stands for the zero rectangle: further passes without a
    // mask sprite return early, and a mask that comes back differs from lastMask_ and is written
    // in full.
    hasLast_ = true;
    lastMask_ = nullptr;
    ++writes_;
    return;
  }
  if (sprite != lastMaskSprite_) {
    RebuildMaskFrame(*sprite);
    lastMaskSprite_ = sprite;
  }
  if (!frameValid_) return;

  // U maps the mask sprite's local space to its UV; W carries world positions there.
  Engine::Matrix4x4 u = Engine::Matrix4x4::Identity();
  const Vector2 q = vertexOrigin_;
  // The last column makes vertex q land on its own UV. With a frame of (0.5, 0) and (0, 0.5), q =
  // (-1, -1) and UV origin (0, 0), both offsets are 0.5, so local (0, 0) maps to UV (0.5, 0.5).
  u.SetRow(0, Vector4(frameX_.x, frameY_.x, 0, uvOrigin_.x - frameX_.x * q.x - frameY_.x * q.y));
  u.SetRow(1, Vector4(frameX_.y, frameY_.y, 0, uvOrigin_.y - frameX_.y * q.x - frameY_.y * q.y));
  const Engine::Ref<Engine::Transform> maskTransform = mask->GetTransform();
  const Engine::Matrix4x4 w = u * maskTransform->WorldToLocalMatrix();

  Vector2 axisA{0, 0};
  Vector2 axisB{0, 0};
  if (!groups_.empty()) {
    Vector2 major, minor;
    // Zero own spread leaves just the groups' share, expressed in the mask's local space.
    SpriteUvFrame::ComputeSpreadAxes(*maskTransform, 0, 0, 1, sprite->PixelsPerUnit(), &groups_,
                                     major, minor);
    // Axes are directions, so they take the linear part without the origin offset.
    auto toUv = [&](Vector2 a) {
      return Vector2(frameX_.x * a.x + frameY_.x * a.y, frameX_.y * a.x + frameY_.y * a.y);
    };
    axisA = toUv(major);
    axisB = toUv(minor);
  }
  if (hasLast_ && lastMask_ == mask && w == lastMatrix_ && axisA == lastAxisA_ &&
      axisB == lastAxisB_)
    return;

  if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
  *block_ = renderer_->GetPropertyBlock();
  const Engine::Ref<Engine::Texture2D> texture = sprite->GetTexture();
  block_->SetTexture(id[0], texture);
  // A 256 by 128 texture gives (1/256, 1/128, 256, 128).
  block_->SetVector(id[1], texture ? Vector4(1.0f / static_cast<float>(texture->Width()),
                                             1.0f / static_cast<float>(texture->Height()),
                                             static_cast<float>(texture->Width()),
                                             static_cast<float>(texture->Height()))
                                   : Vector4(0, 0, 0, 0));
  block_->SetMatrix(id[2], w);
  block_->SetVector(id[3], Vector4(uvMin_.x, uvMin_.y, uvMax_.x, uvMax_.y));
  block_->SetVector(id[4], Vector4(axisA.x, axisA.y, 0, 0));
  block_->SetVector(id[5], Vector4(axisB.x, axisB.y, 0, 0));
  renderer_->SetPropertyBlock(block_.get());
  lastMask_ = mask;
  lastMatrix_ = w;
  lastAxisA_ = axisA;
  lastAxisB_ = axisB;
  hasLast_ = true;
  ++writes_;
}

}  // namespace Tarv::Items

ENGINE_DEFINE_FIELDS(Tarv::Items::SpriteMaskBinding)
