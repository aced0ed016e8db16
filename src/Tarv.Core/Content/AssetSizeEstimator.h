#pragma once
// Estimates the memory an asset takes, for the asset cache's budget: textures by their mip
// chain, meshes by their vertices, audio by its samples, sprites with their texture, prefabs
// with every asset their components reference, sprite pairs with both sprites and the
// prefab. Each object counts once within one estimate (by instance id).
// Owned by: stateless. Thread: main thread (it reads engine objects).

#include <cstdint>
#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Tarv::Core {

class AssetSizeEstimator {
 public:
  AssetSizeEstimator() = delete;

  using Visited = std::unordered_set<std::int32_t>;

  static constexpr std::int64_t kMeshBytesPerVertex = 48;
  static constexpr std::int64_t kAnimationClipBytes = 262144;
  static constexpr std::int64_t kOtherObjectBytes = 4096;

  static std::int64_t EstimateBytes(const Engine::Ref<Engine::Object>& object);
  static std::int64_t EstimateObjectBytes(const Engine::Ref<Engine::Object>& object,
                                          Visited& visited);
  static std::int64_t EstimateSpriteBytes(const Engine::Ref<Engine::Sprite>& sprite,
                                          Visited& visited);
  static std::int64_t EstimateGameObjectBytes(const Engine::Ref<Engine::GameObject>& gameObject,
                                              Visited& visited);
  static std::int64_t EstimateTextureBytes(const Engine::Texture& texture);
};

}  // namespace Tarv::Core
