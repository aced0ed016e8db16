/*
 * Works out how a sprite's mesh positions map to UVs and how far spread axes push drawing past its
 * edge, and writes both as shader properties. Apply compares the sprite, texture, flips, transform
 * and axes with the last call, rebuilds the frame if the art changed, and fills the caller's
 * block, which the caller must then set on the renderer. The static functions keep no state:
 * ComputeSpreadAxes yields axes of the kind Apply takes, and SolveFrame and UvExtent fill storage
 * that the caller owns.
 */
#include "Tarv.Items/Rendering/SpriteUvFrame.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Items/Rendering/ItemTexts.h"
#include "Tarv.Items/Rendering/SpriteEffects.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

Vector4 Four(Vector2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 Four(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

void SpriteUvFrame::UvExtent(const std::vector<Vector2>& uvs, Vector2& min, Vector2& max) {
  min = {1.0f, 1.0f};
  max = {0.0f, 0.0f};
  // An empty list leaves min at (1, 1) above max at (0, 0), an inverted rectangle.
  for (Vector2 uv : uvs) {
    min = {std::min(min.x, uv.x), std::min(min.y, uv.y)};
    max = {std::max(max.x, uv.x), std::max(max.y, uv.y)};
  }
}

bool SpriteUvFrame::SolveFrame(const std::vector<Vector2>& vertices,
                               const std::vector<Vector2>& uvs, Vector2& frameX, Vector2& frameY) {
  const std::size_t count = std::min(vertices.size(), uvs.size());
  // One triangle is enough where the whole mesh shares one linear mapping. Fewer than three points
  // skip the loop.
  for (std::size_t i = 1; i + 1 < count; ++i) {
    const Vector2 e1 = vertices[i] - vertices[0];
    const Vector2 e2 = vertices[i + 1] - vertices[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::abs(det) < 1e-10f) continue;
    const Vector2 d1 = uvs[i] - uvs[0];
    const Vector2 d2 = uvs[i + 1] - uvs[0];
    // Cramer's rule. Edges (2, 0) and (0, 4) with UV steps (0.5, 0) and (0, 1) give det 8, frameX
    // (0.25, 0) and frameY (0, 0.25).
    frameX = {(d1.x * e2.y - e1.y * d2.x) / det, (d1.y * e2.y - e1.y * d2.y) / det};
    frameY = {(e1.x * d2.x - d1.x * e2.x) / det, (e1.x * d2.y - d1.y * e2.x) / det};
    return true;
  }
  return false;
}

void SpriteUvFrame::Rebuild(const Engine::Sprite& sprite) {
  UvExtent(sprite.Uv(), uvMin_, uvMax_);
  // A sprite whose triangles are all degenerate keeps a zero frame.
  frameX_ = frameY_ = {0.0f, 0.0f};
  SolveFrame(sprite.Vertices(), sprite.Uv(), frameX_, frameY_);
}

bool SpriteUvFrame::Apply(const Engine::Ref<Engine::SpriteRenderer>& renderer, Vector2 axisA,
                          Vector2 axisB, Engine::MaterialPropertyBlock* block) {
  if (!renderer || !block)
    throw Engine::NullReferenceError("SpriteUvFrame.Apply: no renderer or block");
  const Engine::Ref<Engine::Transform> transform = renderer->GetTransform();
  const Engine::Ref<Engine::Sprite> sprite = renderer->Sprite();
  const Engine::Ref<Engine::Texture2D> texture = sprite ? sprite->GetTexture() : nullptr;
  const bool rebuild =
      !initialized_ || sprite != lastSprite_ || (sprite && texture != lastTexture_);
  const Engine::Matrix4x4 localToWorld = transform->LocalToWorldMatrix();
  if (!rebuild && axisA == lastAxisA_ && axisB == lastAxisB_ && renderer->FlipX() == lastFlipX_ &&
      renderer->FlipY() == lastFlipY_ && localToWorld == lastLocalToWorld_) {
    return false;
  }
  if (rebuild && sprite) Rebuild(*sprite);
  // Stored before the caller has applied the block, so dropping the block after a true result
  // loses the write until an input changes.
  lastSprite_ = sprite;
  lastLocalToWorld_ = localToWorld;
  lastTexture_ = texture;
  lastAxisA_ = axisA;
  lastAxisB_ = axisB;
  lastFlipX_ = renderer->FlipX();
  lastFlipY_ = renderer->FlipY();
  initialized_ = true;

  // A flip mirrors the drawn sprite but not its mesh, so the UV step per local unit changes sign.
  const float sx = renderer->FlipX() ? -1.0f : 1.0f;
  const float sy = renderer->FlipY() ? -1.0f : 1.0f;
  const Vector2 fX = frameX_ * sx;
  const Vector2 fY = frameY_ * sy;
  block->SetVector(Texts::kUvAxisAProperty, Four(fX * axisA.x + fY * axisA.y));
  block->SetVector(Texts::kUvAxisBProperty, Four(fX * axisB.x + fY * axisB.y));
  block->SetVector(Texts::kUvPerLocalXProperty, Four(fX));
  block->SetVector(Texts::kUvPerLocalYProperty, Four(fY));
  block->SetVector(Texts::kUvRectProperty,
                   sprite ? Vector4(uvMin_.x, uvMin_.y, uvMax_.x, uvMax_.y) : Vector4(0, 0, 0, 0));
  // Axes (0.2, 0) and (0, 0.1) give margins of 0.3 and 0.15. Absolute values keep axes of opposite
  // sign from cancelling out.
  const float mX = 1.5f * (std::abs(axisA.x) + std::abs(axisB.x));
  const float mY = 1.5f * (std::abs(axisA.y) + std::abs(axisB.y));
  // UV margins use the unflipped frame while world margins carry the flip sign: going outward
  // along mesh x crosses the same UVs but moves the opposite way in the world.
  block->SetVector(Texts::kUvMarginXProperty, Four(frameX_ * mX));
  block->SetVector(Texts::kUvMarginYProperty, Four(frameY_ * mY));
  block->SetVector(Texts::kWorldMarginXProperty,
                   Four(localToWorld.MultiplyVector(Vector3(mX * sx, 0, 0))));
  block->SetVector(Texts::kWorldMarginYProperty,
                   Four(localToWorld.MultiplyVector(Vector3(0, mY * sy, 0))));

  if (sprite) {
    const Engine::Bounds b = sprite->Bounds();
    const Vector3 c = b.Center();
    const Vector3 e = b.Extents();
    // The inverse frame divided by the half size turns a UV offset from the sprite's centre into
    // -1 to 1. With frame (0.25, 0), (0, 0.25) and half size 2, the x row is (2, 0), so an offset
    // of 0.5 gives 1.
    const float d = frameY_.y * frameX_.x - frameY_.x * frameX_.y;
    if (std::abs(d) > 1e-15f) {
      const float ex = std::max(e.x, 1e-6f);
      const float ey = std::max(e.y, 1e-6f);
      block->SetVector(Texts::kUvInverseXProperty,
                       Four(Vector2(frameY_.y / (ex * d), -frameY_.x / (ex * d))));
      block->SetVector(Texts::kUvInverseYProperty,
                       Four(Vector2(-frameX_.y / (ey * d), frameX_.x / (ey * d))));
    }
    if (mX * mX + mY * mY > 0.0f) {
      // The flips mirror the centre; a half width of 1 with margin 0.3 makes a width of 2.6.
      renderer->SetLocalBounds(Engine::Bounds(Vector3(sx * c.x, sy * c.y, c.z),
                                              Vector3(e.x + mX, e.y + mY, e.z) * 2.0f));
      boundsOverridden_ = true;
    } else if (boundsOverridden_) {
      // Only bounds that this object set are reset; others are left alone while there is no
      // spread.
      renderer->ResetLocalBounds();
      boundsOverridden_ = false;
    }
  }
  return true;
}

void SpriteUvFrame::AccumulateMoments(Vector2 v, float& sxx, float& sxy, float& syy) {
  sxx += v.x * v.x;
  sxy += v.y * v.x;
  syy += v.y * v.y;
}

void SpriteUvFrame::ComputeSpreadAxes(const Engine::Transform& transform, float spreadX,
                                      float spreadY, float count, float pixelsPerUnit,
                                      const std::vector<Engine::Ref<SpriteEffectGroup>>* groups,
                                      Vector2& major, Vector2& minor) {
  // A spread of 8 with count 4 at 100 pixels per unit becomes 8 * 2 / 100 = 0.16. The floors keep
  // the root at 1 or more and the divisor above zero.
  const float k = std::sqrt(std::max(count, 1.0f)) / std::max(pixelsPerUnit, 1e-6f);
  const float ownX = std::max(spreadX, 0.0f) * k;
  const float ownY = std::max(spreadY, 0.0f) * k;
  float sxx = ownX * ownX;
  float syy = ownY * ownY;
  float sxy = 0.0f;
  if (groups) {
    const Engine::Matrix4x4 worldToLocal = transform.WorldToLocalMatrix();
    for (const Engine::Ref<SpriteEffectGroup>& group : *groups) {
      if (!group || !group->drivesChildren) continue;
      const Engine::Matrix4x4 m = worldToLocal * group->GetTransform()->LocalToWorldMatrix();
      const float s = std::sqrt(std::max(group->count, 1.0f)) * group->unit;
      // The radii travel as two separate vectors, so a group's rotation relative to the sprite
      // shows up in sxy.
      const Vector3 u = m.MultiplyVector(Vector3(std::max(group->radiusX, 0.0f) * s, 0, 0));
      const Vector3 v = m.MultiplyVector(Vector3(0, std::max(group->radiusY, 0.0f) * s, 0));
      AccumulateMoments(Vector2(u.x, u.y), sxx, sxy, syy);
      AccumulateMoments(Vector2(v.x, v.y), sxx, sxy, syy);
    }
  }
  // Without spread no direction is defined, so exact zeros are returned.
  if (sxx + syy < 1e-16f) {
    major = minor = {0.0f, 0.0f};
    return;
  }
  // Half this angle is the direction of the larger moment; l1 and l2 are the eigenvalues and their
  // roots the lengths. For sxx = syy = 2.5 and sxy = 1.5, theta is 45 degrees, r is 3 and the
  // lengths are 2 and 1.
  const float theta = std::atan2(2.0f * sxy, sxx - syy) / 2.0f;
  const float r = std::sqrt(std::max(4.0f * sxy * sxy + (sxx - syy) * (sxx - syy), 0.0f));
  const float l1 = std::max((sxx + syy + r) / 2.0f, 0.0f);
  // Rounding can push the smaller eigenvalue just below zero, where its root would be NaN.
  const float l2 = std::max((sxx + syy - r) / 2.0f, 0.0f);
  major = Vector2(std::cos(theta), std::sin(theta)) * std::sqrt(l1);
  minor = Vector2(-std::sin(theta), std::cos(theta)) * std::sqrt(l2);
}

}  // namespace Tarv::Items
