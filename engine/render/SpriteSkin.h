#pragma once
// Engine::SpriteSkin: bends the sprite of the SpriteRenderer on its object by bones. Each
// vertex of the sprite's mesh is moved by up to four bones (the sprite's bone weights), bone i
// being the i-th transform of BoneTransforms() and the sprite's i-th bind pose.
// Owned by: its GameObject; it refers to the bone transforms, it does not own them.
// Thread: main thread only.

#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {

class SpriteSkin final : public Behaviour {
  ENGINE_COMPONENT(SpriteSkin, Behaviour)
  ENGINE_FIELDS(boneTransforms_)

 public:
  const std::vector<Ref<Transform>>& BoneTransforms() const { return boneTransforms_; }
  void SetBoneTransforms(std::vector<Ref<Transform>> bones) {
    SceneChanges::Mark();
    boneTransforms_ = std::move(bones);
  }

  // The sprite's vertices moved by the bones, in the space worldToLocal leads into (the
  // renderer's object space): vertex k = the sum over its four weights w_j of
  // w_j × (worldToLocal × bone localToWorld × bind pose)[index_j] applied to it, all four
  // terms added in order. Answers false, leaving `out` alone, when the sprite has no bone
  // weights, the bones are not one per bind pose, or a bone is missing (destroyed): the
  // sprite is then drawn as it is.
  bool Deform(const Sprite& sprite, const Matrix4x4& worldToLocal, std::vector<Vector3>& out) const;

 private:
  std::vector<Ref<Transform>> boneTransforms_;
};

}  // namespace Engine
