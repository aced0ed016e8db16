/*
 * Blends a sprite's mesh vertices by the bones' current poses. It first checks that the sprite and
 * bone list fit together, then builds one matrix per bone, then mixes four of them for each
 * vertex. Every refusal comes before the output is touched, so the caller can draw the unbent
 * mesh.
 */
#include "engine/render/SpriteSkin.h"

namespace Engine {

bool SpriteSkin::Deform(const Sprite& sprite, const Matrix4x4& worldToLocal,
                        std::vector<Vector3>& out) const {
  const std::vector<BoneWeight>& weights = sprite.BoneWeights();
  const std::vector<Matrix4x4>& bindPoses = sprite.BindPoses();
  const std::vector<Vector2>& vertices = sprite.Vertices();
  if (weights.empty() || weights.size() != vertices.size() ||
      bindPoses.size() != boneTransforms_.size()) {
    return false;
  }
  std::vector<Matrix4x4> skin;
  skin.reserve(bindPoses.size());
  for (std::size_t i = 0; i < bindPoses.size(); ++i) {
    const Transform* bone = boneTransforms_[i].Get();
    if (bone == nullptr) return false;
    // Applied right to left: bind pose, then the bone's current pose, then into the renderer's
    // space.
    skin.push_back(worldToLocal * bone->LocalToWorldMatrix() * bindPoses[i]);
  }
  // The sprite checked every index against its bind poses when the weights were set.
  out.resize(vertices.size());
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    const Vector3 v(vertices[k].x, vertices[k].y, 0.0f);
    const BoneWeight& w = weights[k];
    // Weights are not normalised here: a sum of 0.5 halves the position.
    Vector3 p = skin[static_cast<std::size_t>(w.boneIndex0)].MultiplyPoint3x4(v) * w.weight0;
    p = p + skin[static_cast<std::size_t>(w.boneIndex1)].MultiplyPoint3x4(v) * w.weight1;
    p = p + skin[static_cast<std::size_t>(w.boneIndex2)].MultiplyPoint3x4(v) * w.weight2;
    p = p + skin[static_cast<std::size_t>(w.boneIndex3)].MultiplyPoint3x4(v) * w.weight3;
    out[k] = p;
  }
  return true;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::SpriteSkin)
